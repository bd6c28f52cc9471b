// The game file reader on any bytes: it never crashes, and a file it
// accepts holds a game that replays on its board (every line on the board
// and drawn once), writes back to a file that reads as the same game, and
// whose text is valid UTF-8.
#include <cstdint>
#include <string>
#include <string_view>

#include "invariant.h"
#include "text/codepage_text.h"
#include "records/gamefile.h"

using namespace tessary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const GameFileResult r = ReadGameFile(bytes);
    if (!r.Game) {
        Check(!r.Error.Message.empty(), "a refused file without an error");
        Check(IsValidUtf8(r.Error.Text()), "the error is not valid UTF-8");
        return 0;
    }
    const GameRecord& g = *r.Game;
    Check(g.GridSize >= 2 && g.GridSize <= MaxGridSize, "board size out of range");
    Check(g.Given >= 0 && g.Given <= static_cast<int>(g.Lines.size()), "more lines given than held");
    GameState s = ReplayBoard(g.GridSize);
    for (const LineRef& line : g.Lines) {
        Check(IsOnBoard(s, line), "a line off the board");
        Check(!LineFlag(s, line), "a line drawn twice");
        PlayLine(s, line);
    }
    Check(s.LinesLeft == LineCount(s) - DrawnLineCount(s), "lines left disagree with the board");
    const std::string text = WriteGameFile(g);
    Check(IsValidUtf8(text), "the written file is not valid UTF-8");
    const GameFileResult again = ReadGameFile(text);
    Check(again.Game.has_value(), "a written file does not read back");
    Check(again.Game->Lines == g.Lines && again.Game->GridSize == g.GridSize && again.Game->Given == g.Given,
          "a written file reads back as another game");
    Check(WriteGameFile(*again.Game) == text, "writing is not stable");
    return 0;
}
