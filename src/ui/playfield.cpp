/*
 * Keeps the board as a picture that the drawing calls add to, and turns input into signals. The
 * calls change only image_; paintEvent copies it to the screen and lays the overlay on top, so a
 * drawing is seen at the next repaint. Pen width and look are read at each call and do not alter
 * what is already drawn. Presses, by mouse or through assistive technology, leave as MouseDown and
 * only while input is enabled; moves and arrow keys are reported regardless.
 */
#include "ui/playfield.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include "engine/cursor.h"
#include "ui/artwork.h"

namespace tessary {

PlayField::PlayField(QWidget* parent)
    : QWidget(parent)
{
    // Qt then skips clearing the background, which holds because paintEvent covers the whole
    // exposed area from the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetPointer(PointerNoDrop);
    // Tab and a click give it the keyboard; moves feed the preview.
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    InstallBoardAccessibility();
}

SpokenBoard PlayField::Spoken() const
{
    // Until a source is set, the answer is a default board.
    return spokenSource_ ? spokenSource_() : SpokenBoard{};
}

// Sends a left press without modifiers at the line's middle. True means that the press was sent,
// not that the line was drawn.
bool PlayField::DrawSpokenLine(const LineRef& line)
{
    const SpokenBoard board = Spoken();
    if (!inputEnabled_ || !board.Drawable || !IsOnBoard(board.Position.State, line))
        return false;
    const DotPoint middle = LineMiddle(board.Position.State, line);
    emit MouseDown(static_cast<int>(Qt::LeftButton), 0, middle.X, middle.Y);
    return true;
}

void PlayField::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    NotifyBoardChanged(this, true);
}

namespace {
// The bits add up: Shift with Alt gives 1 + 4 = 5.
int ShiftState(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

// A line of the overlay stops short of the dots at its ends, so the dots
// stay whole under it.
QLineF BetweenDots(const QLineF& line)
{
    const qreal inset = 3;
    const qreal length = line.length();
    // So short a line would turn around when cut at both ends, and a length of zero would divide
    // by zero. A line from (0, 0) to (30, 0) has the step (3, 0) and becomes (3, 0) to (27, 0).
    if (length <= 2 * inset)
        return line;
    const QPointF step = (line.p2() - line.p1()) * (inset / length);
    return {line.p1() + step, line.p2() - step};
}
}  // namespace

// Red is the lowest byte, then green, then blue: 0x0080FF gives red 255, green 128, blue 0.
QColor PlayField::FromColourValue(std::int32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void PlayField::EnsureImage() const
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (!image_.isNull() && image_.size() == pixels)
        return;
    // At least one pixel, since a painter cannot work on a null image.
    QImage fresh(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    fresh.setDevicePixelRatio(dpr);
    fresh.fill(LookGround(look_));
    // What was drawn stays at the top left; a smaller picture cuts it off, and a larger one shows
    // the ground around it.
    if (!image_.isNull()) {
        QPainter p(&fresh);
        p.drawImage(QPointF(0, 0), image_);
    }
    image_ = fresh;
}

void PlayField::resizeEvent(QResizeEvent*)
{
    EnsureImage();
}

void PlayField::Clear()
{
    EnsureImage();
    image_.fill(LookGround(look_));
}

void PlayField::Point(float x, float y)
{
    EnsureImage();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(LookDot(look_));
    // A dot is as wide as a line: pen width 3 gives a radius of 1.5.
    const qreal radius = penWidth_ / 2.0;
    p.drawEllipse(QPointF(x, y), radius, radius);
}

void PlayField::Line(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    EnsureImage();
    QPainter p(&image_);
    // The square cap reaches half the pen width past each end, so lines that meet at a corner
    // leave no notch.
    p.setPen(QPen(LookColour(look_, colour), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PlayField::FilledRect(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    EnsureImage();
    QPainter p(&image_);
    const QColor c = LookColour(look_, colour);
    p.setPen(QPen(c, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(c);
    // The corners may come in either order. The outline has the fill's colour and widens the area
    // by half the pen width.
    p.drawRect(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))));
}

void PlayField::Letter(float x1, float y1, float x2, float y2, const QString& letter, std::int32_t fill)
{
    EnsureImage();
    const QRectF box(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    if (box.height() < 4 || letter.isEmpty())
        return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font = p.font();
    font.setBold(true);
    // Three quarters of the height, but no less than 6: a box 40 high gives 30, one 5 high gives
    // 6.
    font.setPixelSize(std::max(6, static_cast<int>(box.height() * 0.75)));
    p.setFont(font);
    p.setPen(LetterColour(LookColour(look_, fill)));
    p.drawText(box, Qt::AlignCenter, letter);
}

void PlayField::Refresh()
{
    repaint();
}

QColor PlayField::PixelAt(int x, int y) const
{
    EnsureImage();
    // At a ratio of 2, the point (10, 5) is read from pixel (20, 10).
    const qreal dpr = image_.devicePixelRatio();
    return image_.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}

void PlayField::SetPointer(int code)
{
    // The code is kept as given, even one that falls to the default and shows the forbidden
    // cursor.
    pointer_ = code;
    switch (code) {
    case PointerPen:
        setCursor(PenCursor());
        break;
    case PointerBusy:
        setCursor(Qt::WaitCursor);
        break;
    default:
        setCursor(Qt::ForbiddenCursor);
        break;
    }
}

void PlayField::paintEvent(QPaintEvent* event)
{
    EnsureImage();
    QPainter p(this);
    // Only the exposed part is copied. The source is in image pixels: at a ratio of 2, a 20 by 20
    // area at (10, 10) reads 40 by 40 pixels from (20, 20).
    p.drawImage(event->rect(), image_, QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                                               QSizeF(event->rect().size()) * image_.devicePixelRatio()));
    PaintOverlay(p);
}

void PlayField::SetOverlay(const OverlayMarks& marks)
{
    // Equal marks cost no repaint, which matters when every mouse move may set them.
    if (marks == overlay_)
        return;
    overlay_ = marks;
    update();
}

void PlayField::PaintOverlay(QPainter& p) const
{
    if (overlay_ == OverlayMarks{})
        return;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    if (overlay_.Hint) {
        // Flat caps end the mark where BetweenDots does; square ones would reach back towards the
        // dots. The preview comes later, so it covers a hint on the same line.
        p.setPen(QPen(HintColour, penWidth_, Qt::DashLine, Qt::FlatCap));
        p.drawLine(BetweenDots(*overlay_.Hint));
    }
    if (overlay_.Preview) {
        p.setPen(QPen(PreviewColour, penWidth_, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(BetweenDots(*overlay_.Preview));
    }
    if (overlay_.Ring)
        PaintRing(p, *overlay_.Ring);
}

void PlayField::PaintRing(QPainter& p, const QPointF& centre)
{
    // The brush is cleared here because the caller's painter may carry one, and a filled ring
    // would hide the dot.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(PreviewColour, 2));
    p.drawEllipse(centre, RingRadius, RingRadius);
}

void PlayField::mousePressEvent(QMouseEvent* event)
{
    if (!inputEnabled_)
        return;
    const QPointF pos = event->position();
    emit MouseDown(static_cast<int>(event->button()), ShiftState(event->modifiers()), static_cast<float>(pos.x()),
                   static_cast<float>(pos.y()));
}

void PlayField::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    emit MouseMove(static_cast<float>(pos.x()), static_cast<float>(pos.y()));
}

void PlayField::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit MouseLeave();
}

void PlayField::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit KeyDown(event->key(), ShiftState(event->modifiers()));
        event->accept();
        break;
    default:
        // QWidget leaves keys it does not use unaccepted, so they go on to the parent.
        QWidget::keyPressEvent(event);
        break;
    }
}

}  // namespace tessary
