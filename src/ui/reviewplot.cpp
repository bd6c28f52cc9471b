/*
 * Plots a margin for each position of a game and turns a click into a move number. PlotArea fixes
 * the frame, and XOf and MoveAt convert between moves and widget x in opposite directions, so
 * painting and clicking agree as long as both keep the same formula. A click emits MoveClicked and
 * leaves the bar where it is; the bar moves when SetCurrent is called.
 */
#include "ui/reviewplot.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tessary {

ReviewPlot::ReviewPlot(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReviewPlot"));
    setAccessibleName(tr("Plot of the game"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ReviewPlot::SetPoints(const std::vector<std::optional<GamePoint>>& points, const std::vector<int>& movers)
{
    points_ = points;
    movers_ = movers;
    update();
}

// The number is stored as given, not clamped to the points: one past the last point would put the
// bar to the right of the plot area.
void ReviewPlot::SetCurrent(int move)
{
    current_ = move;
    update();
}

// The margins hold the scale's labels on the left and the captions below. The floor of 10 keeps
// MoveAt from dividing by a zero width in a tiny widget.
QRectF ReviewPlot::PlotArea() const
{
    return QRectF(30, 8, std::max(10, width() - 38), std::max(10, height() - 24));
}

// At a widget width of 360 the area is 322 wide, so with 21 points move 10 falls at 30 + 322 * 10
// / 20 = 191. The minimum of 1 avoids dividing by zero with one point or none.
qreal ReviewPlot::XOf(int move) const
{
    const QRectF a = PlotArea();
    const int last = std::max<int>(1, static_cast<int>(points_.size()) - 1);
    return a.left() + a.width() * move / last;
}

int ReviewPlot::MoveAt(qreal x) const
{
    const QRectF a = PlotArea();
    const int last = std::max<int>(1, static_cast<int>(points_.size()) - 1);
    // Rounds to the nearest move: with those numbers x = 200 gives 10.56, so move 11. Clicks in
    // the margins are clamped to the first or last move.
    const int move = static_cast<int>(std::lround((x - a.left()) / a.width() * last));
    return std::clamp(move, 0, std::max(0, static_cast<int>(points_.size()) - 1));
}

void ReviewPlot::mousePressEvent(QMouseEvent* event)
{
    if (points_.empty())
        return;
    emit MoveClicked(MoveAt(event->position().x()));
}

void ReviewPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QRectF a = PlotArea();
    // At least 4, so that a margin of 1 in a close game does not fill the height.
    int range = 4;
    for (const std::optional<GamePoint>& pt : points_)
        if (pt)
            range = std::max(range, std::abs(pt->Margin));
    // The product is floating point before the division, so no fraction is lost: with a range of
    // 8, a margin of 4 lies halfway between the zero line and the top.
    const auto yOf = [&](int margin) { return a.center().y() - a.height() / 2.0 * margin / range; };

    // Axes: zero, the range, and the ground above (player 1 ahead) and
    // below (player 2 ahead) in the players' colours, faintly.
    p.fillRect(QRectF(a.left(), a.top(), a.width(), a.height() / 2), QColor(255, 240, 240));
    p.fillRect(QRectF(a.left(), a.center().y(), a.width(), a.height() / 2), QColor(240, 240, 255));
    p.setPen(QColor(120, 120, 120));
    p.drawLine(QPointF(a.left(), yOf(0)), QPointF(a.right(), yOf(0)));
    QFont small = font();
    small.setPixelSize(10);
    p.setFont(small);
    p.drawText(QRectF(0, yOf(range) - 6, 26, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("+%1").arg(range));
    p.drawText(QRectF(0, yOf(0) - 6, 26, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    p.drawText(QRectF(0, yOf(-range) - 6, 26, 12), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("\u2212%1").arg(range));
    p.drawText(QRectF(a.left(), a.bottom() + 2, a.width(), 14), Qt::AlignLeft | Qt::AlignTop, tr("start"));
    p.drawText(QRectF(a.left(), a.bottom() + 2, a.width(), 14), Qt::AlignRight | Qt::AlignTop,
               tr("move %1").arg(std::max<int>(0, static_cast<int>(points_.size()) - 1)));

    // The move on show.
    if (!points_.empty()) {
        p.setPen(QPen(QColor(0, 160, 0), 2));
        p.drawLine(QPointF(XOf(current_), a.top()), QPointF(XOf(current_), a.bottom()));
    }

    p.setRenderHint(QPainter::Antialiasing, true);
    // Segments between known neighbours: solid where both ends are exact.
    for (std::size_t k = 1; k < points_.size(); ++k) {
        // An unknown position leaves a gap; its neighbours are not joined across it.
        if (!points_[k - 1] || !points_[k])
            continue;
        const bool exact = points_[k - 1]->Exact && points_[k]->Exact;
        p.setPen(QPen(Qt::black, 1.5, exact ? Qt::SolidLine : Qt::DashLine));
        p.drawLine(QPointF(XOf(static_cast<int>(k - 1)), yOf(points_[k - 1]->Margin)),
                   QPointF(XOf(static_cast<int>(k)), yOf(points_[k]->Margin)));
    }
    // The dots come after all the segments, so that the white of a hollow dot covers the line
    // beneath it.
    for (std::size_t k = 0; k < points_.size(); ++k) {
        if (!points_[k])
            continue;
        const GamePoint& pt = *points_[k];
        const QPointF at(XOf(static_cast<int>(k)), yOf(pt.Margin));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(pt.Exact ? QBrush(Qt::black) : QBrush(Qt::white));
        p.drawEllipse(at, 2.2, 2.2);
        if (pt.Mistake) {
            // A loss measured between two estimates is itself an estimate:
            // a thin dashed ring, where an exact one is solid.
            const bool sure = pt.Exact && k > 0 && points_[k - 1] && points_[k - 1]->Exact;
            // A move without a recorded mover is ringed as player index 0.
            const int mover = k < movers_.size() ? movers_[k] : 0;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(mover == 0 ? QColor(220, 0, 0) : QColor(0, 0, 220), sure ? 2 : 1,
                          sure ? Qt::SolidLine : Qt::DashLine));
            p.drawEllipse(at, 6, 6);
        }
    }
}

}  // namespace tessary
