// The boards as assistive technology sees them. A board widget (the play
// field, the review's and the lessons' boards) is a SpeakingBoard: it tells
// its position, and may draw a line. Its accessible interface then lists
// every line and then every box as a child with a name a person
// understands ("line from dot (2, 1) to dot (3, 1), drawn by Ann, newest",
// "box at dot (2, 1), taken by Ann"), the line the keyboard cursor points at as the
// focused child, and drawing a free line as the line's default action.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QPointF>
#include <QRectF>
#include <QString>

#include "engine/board.h"
#include "ui/boardposition.h"

class QWidget;

namespace tessary {

struct SpokenBoard {
    ReviewPosition Position;
    // The players by index, for "drawn by" and the boxes' owners.
    std::array<QString, 2> Names;
    // Who drew each line, by LineRef of the line; lines missing from it are
    // just "drawn".
    std::vector<std::pair<LineRef, int>> Drawers;
    // The line the keyboard cursor points at, if any.
    std::optional<LineRef> Focus;
    // Free lines may be drawn now through their action.
    bool Drawable = false;
    // Widget pixels of dot (0, 0) and the scale of the position's own
    // pixels (DotSpacing apart).
    QPointF Origin;
    qreal Scale = 1;
};

class SpeakingBoard {
public:
    virtual ~SpeakingBoard() = default;
    virtual SpokenBoard Spoken() const = 0;
    // Draws `line` as a press on it would; false when the board refuses.
    virtual bool DrawSpokenLine(const LineRef& /*line*/) { return false; }
};

// The children in order: row by row, the row's horizontal lines, then the
// vertical lines below it, then the boxes column by column.
struct BoardItem {
    enum Kind { Line, Box } What = Line;
    LineRef L;      // the line
    int C = 0;      // the box
    int R = 0;
};
std::vector<BoardItem> BoardItems(int gridSize);
int LineItemIndex(int gridSize, const LineRef& line);

// What the item is called and where it lies in widget pixels.
QString ItemName(const SpokenBoard& board, const BoardItem& item);
QRectF ItemArea(const SpokenBoard& board, const BoardItem& item);

// Installs the factory that makes every SpeakingBoard accessible (once).
void InstallBoardAccessibility();

// The board changed: tells assistive technology of every item whose name
// changed and, when the board has the keyboard focus, of the focused line.
void NotifyBoardChanged(QWidget* board, bool focusGained = false);

}  // namespace tessary
