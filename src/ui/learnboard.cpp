#include "ui/learnboard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "game/keyboard.h"
#include "ui/playfield.h"

namespace tessary {

LearnBoard::LearnBoard(QWidget* parent)
    : ReviewBoard(parent)
{
    setObjectName(QStringLiteral("LearnBoard"));
    // Tab and a click give it the keyboard, as the play field.
    setFocusPolicy(Qt::StrongFocus);
}

void LearnBoard::Show(const ReviewPosition& position)
{
    // A new exercise may be a smaller board: the cursor stays on it.
    const bool resized = position.State.GridSize != shown_.State.GridSize;
    shown_ = position;
    cursor_ = ClampToBoard(shown_.State.GridSize, cursor_);
    SetPosition(position);
    if (resized)
        CursorChanged();
    else
        setAccessibleDescription(Playable() ? QString::fromStdString(CursorDescription(shown_.State, cursor_))
                                            : QString());
}

SpokenBoard LearnBoard::Spoken() const
{
    SpokenBoard board = ReviewBoard::Spoken();
    board.Drawable = Playable() && isEnabled();
    if (Playable())
        board.Focus = PointedLine(shown_.State.GridSize, cursor_, heading_);
    return board;
}

bool LearnBoard::DrawSpokenLine(const LineRef& line)
{
    if (!Playable() || !IsOnBoard(shown_.State, line))
        return false;
    emit LineClicked(line);
    return true;
}

void LearnBoard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !Playable())
        return;
    // The inverse of the painting's centring and scaling.
    const int side = std::min(width(), height());
    if (side <= 0)
        return;
    const qreal scale = static_cast<qreal>(side) / LogicalSide();
    const QPointF p = event->position();
    const float x = static_cast<float>((p.x() - (width() - side) / 2.0) / scale);
    const float y = static_cast<float>((p.y() - (height() - side) / 2.0) / scale);
    if (const std::optional<PressResolution> press = ResolvePress(shown_.State, x, y))
        emit LineClicked(press->Line);
}

void LearnBoard::keyPressEvent(QKeyEvent* event)
{
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    const std::optional<CursorKeyOutcome> outcome =
        Playable() ? CursorKey(shown_.State.GridSize, cursor_, event->key(), shift) : std::nullopt;
    if (!outcome) {
        ReviewBoard::keyPressEvent(event);
        return;
    }
    event->accept();
    cursor_ = outcome->Cursor;
    heading_ = outcome->Heading;
    CursorChanged();
    // After the cursor's change: the window's answer may show a new
    // exercise, which keeps the cursor where it can.
    if (outcome->Draw)
        emit LineClicked(*outcome->Draw);
}

void LearnBoard::focusInEvent(QFocusEvent* event)
{
    ReviewBoard::focusInEvent(event);
    update();
    NotifyBoardChanged(this, true);
}

void LearnBoard::focusOutEvent(QFocusEvent* event)
{
    ReviewBoard::focusOutEvent(event);
    update();
}

void LearnBoard::PaintOverlay(QPainter& p) const
{
    // The ring shows where the keys act, so only while they do.
    if (!hasFocus() || !Playable())
        return;
    const qreal sp = shown_.State.DotSpacing;
    p.setRenderHint(QPainter::Antialiasing, true);
    PlayField::PaintRing(p, QPointF(cursor_.C * sp, cursor_.R * sp));
}

void LearnBoard::CursorChanged()
{
    setAccessibleDescription(Playable() ? QString::fromStdString(CursorDescription(shown_.State, cursor_))
                                        : QString());
    update();
    NotifyBoardChanged(this);
}

}  // namespace tessary
