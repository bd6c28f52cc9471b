/*
 * Sets the board's dimensions, clears it for a game and counts what is on it. SetGridSize has to
 * run first, since the loops and line totals use the size it stores. ClearBoard and
 * StartFirstTurnState then prepare a game, but neither touches the scores.
 */
#include "engine/gamestate.h"

namespace tessary {

void SetGridSize(GameState& state, int choice)
{
    // The choice is a row of GridSizes, not a number of dots; the -1 that GridSizeChoice returns
    // for an unknown size makes at() throw.
    const GridSizeRow& row = GridSizes.at(static_cast<std::size_t>(choice));
    state.GridSize = row.GridSize;
    state.DotSpacing = row.DotSpacing;
    state.GridStart = state.DotSpacing;
    state.BoxesPerSide = static_cast<std::int16_t>(state.GridSize - 1);
    state.GridEnd = static_cast<std::int16_t>(state.DotSpacing * state.GridSize);
}

int GridSizeChoice(int gridSize)
{
    for (std::size_t i = 0; i < GridSizes.size(); ++i)
        if (GridSizes[i].GridSize == gridSize)
            return static_cast<int>(i);
    return -1;
}

bool IsKnownGeometry(int gridSize, int dotSpacing, int boxesPerSide, int gridStart, int gridEnd)
{
    // Accepts just the sets of five values that SetGridSize itself would produce.
    for (const GridSizeRow& row : GridSizes) {
        if (row.GridSize == gridSize && row.DotSpacing == dotSpacing && boxesPerSide == gridSize - 1
            && gridStart == dotSpacing && gridEnd == dotSpacing * gridSize)
            return true;
    }
    return false;
}

void SetStartupDefaults(GameState& state)
{
    SetGridSize(state, 0);
    state.PlayMode = VsComputer;
    state.SoundOn = True;
}

int LineCount(const GameState& state)
{
    // Each direction has GridSize rows of GridSize - 1 lines: 6 dots give 2 * 6 * 5 = 60.
    return 2 * state.GridSize * (state.GridSize - 1);
}

void ClearBoard(GameState& state)
{
    // Entries beyond the current size keep their old values.
    const int n = state.GridSize;
    for (int c = 1; c <= n - 1; ++c)
        for (int r = 1; r <= n; ++r)
            state.HorizontalLines(c, r) = False;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n - 1; ++r)
            state.VerticalLines(c, r) = False;
    for (int c = 1; c <= n - 1; ++c)
        for (int r = 1; r <= n - 1; ++r)
            state.BoxOwned(c, r) = False;
}

void StartFirstTurnState(GameState& state)
{
    state.CurrentPlayer = 0;
    // Equals LineCount; PlayLine takes one off for each line drawn.
    state.LinesLeft = static_cast<std::int16_t>(state.BoxesPerSide * state.GridSize * 2);
}

int DrawnLineCount(const GameState& state)
{
    const int n = state.GridSize;
    int count = 0;
    for (int c = 1; c <= n - 1; ++c)
        for (int r = 1; r <= n; ++r)
            count += state.HorizontalLines(c, r) != 0;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n - 1; ++r)
            count += state.VerticalLines(c, r) != 0;
    return count;
}

int OwnedBoxCount(const GameState& state)
{
    const int n = state.GridSize;
    int count = 0;
    for (int c = 1; c <= n - 1; ++c)
        for (int r = 1; r <= n - 1; ++r)
            count += state.BoxOwned(c, r) != 0;
    return count;
}

}  // namespace tessary
