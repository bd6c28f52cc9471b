// The lessons' and puzzles' board: the review board, played. A press on a
// line, Shift with an arrow key, or a screen reader's action on a line
// reports the line; the window judges it. The arrow keys move the keyboard
// cursor as on the play field, with the same ring while the board has the
// keyboard, and the line it points at is the focused line for assistive
// technology.
#pragma once

#include "engine/cursor.h"
#include "ui/reviewboard.h"

namespace tessary {

class LearnBoard : public ReviewBoard {
    Q_OBJECT
public:
    explicit LearnBoard(QWidget* parent = nullptr);
    void Show(const ReviewPosition& position);
    SpokenBoard Spoken() const override;
    bool DrawSpokenLine(const LineRef& line) override;

    Dot Cursor() const { return cursor_; }

signals:
    void LineClicked(tessary::LineRef line);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void PaintOverlay(QPainter& painter) const override;

private:
    bool Playable() const { return shown_.State.GridSize >= 2; }
    void CursorChanged();

    ReviewPosition shown_;
    Dot cursor_;
    Direction heading_ = Direction::Right;
};

}  // namespace tessary
