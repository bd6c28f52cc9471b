/*
 * Paints the cursor, toolbar pictures, icon and splash banner with QPainter at run time instead of
 * loading image files. Each function stands alone: it makes a pixmap, paints it from back to front
 * and returns it by value, so no state is shared and the calls may come in any order. Pixmaps need
 * a running QGuiApplication, so none of these may be called before it exists.
 */
#include "ui/artwork.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tessary {

QCursor PenCursor()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A slanted pen from the top-left point to the bottom right: black
    // point, a body striped red and dark green.
    p.translate(0.5, 0.5);
    // From here the pen lies along the x axis and the rotation turns it onto the diagonal. Its 39
    // units of length reach about 39 * 0.707 + 0.5 = 28 pixels right and down, which leaves room
    // for its width inside the 32.
    p.rotate(45);
    QPainterPath tip;
    tip.moveTo(0, 0);
    tip.lineTo(9, -3.5);
    tip.lineTo(9, 3.5);
    tip.closeSubpath();
    p.fillPath(tip, QColor(235, 210, 160));
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(3.5, -1.4);
    point.lineTo(3.5, 1.4);
    point.closeSubpath();
    // Painted over the wood so that only the first 3.5 of its 9 units turn black; both triangles
    // have nearly the same slope.
    p.fillPath(point, Qt::black);
    const QColor stripes[2] = {QColor(200, 0, 0), QColor(0, 100, 0)};
    // Six stripes of 5 units run from 9 to 39, exactly the length of the outline drawn below.
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(9 + i * 5, -3.5, 5, 7), stripes[i % 2]);
    p.setPen(QPen(Qt::black, 0.8));
    p.drawRect(QRectF(9, -3.5, 30, 7));
    // Painting ends before the cursor copies the pixmap, since p itself lives until the function
    // returns.
    p.end();
    return QCursor(pixmap, 0, 0);
}

QPixmap NewGamePicture()
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A tiny board: a red box, a blue box and the dots around them.
    p.fillRect(QRectF(4, 4, 6, 6), QColor(255, 0, 0));
    p.fillRect(QRectF(12, 12, 6, 6), QColor(0, 0, 255));
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(3, 3), QPointF(11, 3));
    p.drawLine(QPointF(3, 3), QPointF(3, 11));
    p.drawLine(QPointF(11, 11), QPointF(19, 11));
    p.drawLine(QPointF(19, 11), QPointF(19, 19));
    p.setBrush(Qt::black);
    // Dots at 3, 11 and 19 both ways, painted last to cover the line ends. The 1.2 pen is still
    // set and widens each radius from 1.6 to 2.2.
    for (int y = 3; y <= 19; y += 8)
        for (int x = 3; x <= 19; x += 8)
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
    return pixmap;
}

QPixmap OptionsPicture()
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A check box and two option buttons.
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 7, 7));
    p.setPen(QPen(QColor(0, 130, 0), 1.8));
    p.drawLine(QPointF(3.8, 6.0), QPointF(5.8, 8.0));
    p.drawLine(QPointF(5.8, 8.0), QPointF(9.2, 3.5));
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(6, 15.5), 3.5, 3.5);
    // The grey pen stays on, so the blue dot gets a grey rim and still fits inside the ring of
    // radius 3.5.
    p.setBrush(QColor(0, 0, 200));
    p.drawEllipse(QPointF(6, 15.5), 1.5, 1.5);
    p.setPen(QPen(QColor(60, 60, 60), 1.4));
    p.drawLine(QPointF(12, 6), QPointF(20, 6));
    p.drawLine(QPointF(12, 15.5), QPointF(20, 15.5));
    return pixmap;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    // Each size is painted anew rather than scaled from one bitmap, which keeps the edges sharp.
    for (int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing, true);
        // All coordinates below are on a 32-unit square; at size 48 the factor is 1.5, so the
        // 2-unit pen becomes 3 pixels wide.
        p.scale(size / 32.0, size / 32.0);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
        p.fillRect(QRectF(6, 6, 9, 9), QColor(255, 0, 0));
        p.fillRect(QRectF(17, 17, 9, 9), QColor(0, 0, 255));
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(4, 4), QPointF(16, 4));
        p.drawLine(QPointF(16, 16), QPointF(28, 16));
        p.drawLine(QPointF(28, 16), QPointF(28, 28));
        p.setPen(QPen(QColor(0, 200, 0), 2));
        p.drawLine(QPointF(4, 4), QPointF(4, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int y = 4; y <= 28; y += 12)
            for (int x = 4; x <= 28; x += 12)
                p.drawEllipse(QPointF(x, y), 2.2, 2.2);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap SplashBanner()
{
    // Needs no transparent fill, because the ground gradient covers every pixel.
    QPixmap pixmap(418, 186);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // Glossy blue ground: a deep vertical gradient with a soft highlight.
    QLinearGradient ground(0, 0, 0, 186);
    ground.setColorAt(0.0, QColor(40, 90, 200));
    ground.setColorAt(0.5, QColor(12, 40, 140));
    ground.setColorAt(1.0, QColor(4, 18, 80));
    p.fillRect(pixmap.rect(), ground);
    // Fades to nothing at y = 90, just where the rounded shape ends (6 + 84), so its lower edge
    // does not show.
    QLinearGradient gloss(0, 0, 0, 90);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(8, 6, 402, 84), 40, 40);

    // A faint grid of dots as a watermark.
    p.setBrush(QColor(255, 255, 255, 45));
    for (int y = 20; y < 186; y += 24)
        for (int x = 20; x < 418; x += 24)
            p.drawEllipse(QPointF(x, y), 2, 2);

    QFont title(QStringLiteral("DejaVu Serif"));
    // Pixel sizes, not point sizes, keep the texts in their fixed rectangles at any screen
    // resolution.
    title.setPixelSize(64);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(190, 225, 255));
    p.drawText(QRectF(28, 36, 300, 90), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tessary"));

    QFont version(QStringLiteral("DejaVu Sans"));
    version.setPixelSize(26);
    version.setBold(true);
    p.setFont(version);
    p.setPen(QColor(255, 220, 40));
    p.drawText(QRectF(330, 52, 80, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1.0"));

    QFont credit(QStringLiteral("DejaVu Sans"));
    credit.setPixelSize(10);
    p.setFont(credit);
    // Still in the yellow of the version number. The text is looked up at this call, so a
    // translator must be installed before the banner is painted.
    p.drawText(QRectF(0, 160, 408, 20), Qt::AlignRight | Qt::AlignVCenter,
               QCoreApplication::translate("Artwork", "Free software by the Tessary developers"));
    return pixmap;
}

}  // namespace tessary
