#include "ui/playfield.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include "ui/artwork.h"

namespace tessary {

PlayField::PlayField(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetPointer(PointerNoDrop);
}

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
    QImage fresh(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    fresh.setDevicePixelRatio(dpr);
    fresh.fill(Qt::white);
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
    image_.fill(Qt::white);
}

void PlayField::Point(float x, float y)
{
    EnsureImage();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const qreal radius = penWidth_ / 2.0;
    p.drawEllipse(QPointF(x, y), radius, radius);
}

void PlayField::Line(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    EnsureImage();
    QPainter p(&image_);
    p.setPen(QPen(FromColourValue(colour), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PlayField::FilledRect(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    EnsureImage();
    QPainter p(&image_);
    const QColor c = FromColourValue(colour);
    p.setPen(QPen(c, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(c);
    p.drawRect(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))));
}

void PlayField::Refresh()
{
    repaint();
}

QColor PlayField::PixelAt(int x, int y) const
{
    EnsureImage();
    const qreal dpr = image_.devicePixelRatio();
    return image_.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}

void PlayField::SetPointer(int code)
{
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
    p.drawImage(event->rect(), image_, QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                                               QSizeF(event->rect().size()) * image_.devicePixelRatio()));
}

void PlayField::mousePressEvent(QMouseEvent* event)
{
    if (!inputEnabled_)
        return;
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    const QPointF pos = event->position();
    emit MouseDown(static_cast<int>(event->button()), shift, static_cast<float>(pos.x()), static_cast<float>(pos.y()));
}

}  // namespace tessary
