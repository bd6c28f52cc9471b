// The one game state: grid geometry, line and box flags, scores, turn,
// mode and the network flags. Pure data plus the resets every game runs.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tessary {

// Flags are 16-bit: -1 for true, 0 for false; any non-zero value tests true.
using Flag = std::int16_t;
inline constexpr Flag True = -1;
inline constexpr Flag False = 0;

enum PlayModes : std::int16_t { SharedMouse = 0, Internet = 1, VsComputer = 2 };

inline constexpr int MaxGridSize = 12;

// Colour values: red + 256 * green + 65536 * blue.
inline constexpr std::int32_t ColourBlack = 0;
inline constexpr std::int32_t ColourGreen = 65280;
inline constexpr std::int32_t ColourRed = 255;
inline constexpr std::int32_t ColourBlue = 16711680;

// A flag array indexed from 1, column first, like the board it describes.
// Indices outside 1..Size are a programming error and throw rather than
// write somewhere else.
template <int Size>
class FlagGrid {
public:
    Flag& operator()(int c, int r) { return cells_.at(Index(c, r)); }
    Flag operator()(int c, int r) const { return cells_.at(Index(c, r)); }
    void Fill(Flag value) { cells_.fill(value); }

private:
    static std::size_t Index(int c, int r)
    {
        if (c < 1 || c > Size || r < 1 || r > Size)
            throw std::out_of_range("board index outside the grid");
        return static_cast<std::size_t>((c - 1) * Size + (r - 1));
    }
    std::array<Flag, Size * Size> cells_{};
};

struct GridSizeRow {
    const char* Caption;
    std::int16_t GridSize;
    std::int16_t DotSpacing;
};

// The four grid sizes, by the options dialog's choice index 0..3.
inline constexpr std::array<GridSizeRow, 4> GridSizes{{
    {"6 x 6", 6, 46},
    {"8 x 8", 8, 37},
    {"10 x 10", 10, 30},
    {"12 x 12", 12, 25},
}};

struct GameState {
    std::int16_t GridSize = 0;
    std::int16_t DotSpacing = 0;
    std::int16_t BoxesPerSide = 0;
    std::int16_t GridStart = 0;
    std::int16_t GridEnd = 0;
    FlagGrid<MaxGridSize> HorizontalLines;
    FlagGrid<MaxGridSize> VerticalLines;
    std::array<std::string, 2> EnteredNames;  // UTF-8, empty when a prompt was closed
    FlagGrid<MaxGridSize - 1> BoxOwned;
    std::int16_t PlayMode = 0;
    Flag SoundOn = False;
    std::array<std::int32_t, 2> PlayerColors{};
    std::array<std::int16_t, 2> Scores{};
    std::uint8_t CurrentPlayer = 0;
    std::int16_t LinesLeft = 0;
    Flag IsHost = False;
    Flag PeerConnected = False;
    std::int32_t NetPort = 0;
    Flag MoveFromPeer = False;
};

// Sets GridSize and DotSpacing from row `choice` of the size table and
// derives the other three geometry fields.
void SetGridSize(GameState& state, int choice);

// The size-table row whose GridSize is `gridSize`, or -1.
int GridSizeChoice(int gridSize);

// True when the five geometry fields are exactly one row of the size table.
bool IsKnownGeometry(int gridSize, int dotSpacing, int boxesPerSide, int gridStart, int gridEnd);

// Start-up defaults: 6 x 6, vs the computer, sound on.
void SetStartupDefaults(GameState& state);

// 2 * N * (N - 1): 60, 112, 180 or 264.
int LineCount(const GameState& state);

// Clears the line and box flags of the current board only.
void ClearBoard(GameState& state);

// The state half of StartFirstTurn: player 0 to move, every line left.
void StartFirstTurnState(GameState& state);

// Number of set line flags inside the current board.
int DrawnLineCount(const GameState& state);

// Number of owned boxes inside the current board.
int OwnedBoxCount(const GameState& state);

}  // namespace tessary
