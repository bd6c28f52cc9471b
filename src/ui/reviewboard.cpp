/*
 * Paints one position of a game as a square in logical pixels, fitted and centred in the widget.
 * The setters copy what they are given and schedule a repaint; paintEvent then sets up one
 * transform and runs PaintBoard, PaintValues and PaintOverlay in the same logical coordinates,
 * each over the last. BoardImage runs PaintBoard alone at scale 1. Spoken hands out the same scale
 * and origin that paintEvent computes, so a change to the fitting has to be made in both.
 */
#include "ui/reviewboard.h"

#include <QPainter>

#include "ui/playfield.h"

namespace tessary {

namespace {
constexpr int PenWidth = 3;
constexpr int DotWidth = 5;

// An estimate of -3 reads as an almost-equal sign, a true minus sign and 3; an exact 2 reads "+2".
QString ValueText(const LineValue& v)
{
    const QString number = v.Value > 0 ? QStringLiteral("+%1").arg(v.Value)
        : v.Value < 0                  ? QStringLiteral("\u2212%1").arg(-v.Value)
                                       : QStringLiteral("0");
    return v.Exact ? number : QStringLiteral("\u2248") + number;
}
}  // namespace

ReviewBoard::ReviewBoard(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReviewBoard"));
    setAccessibleName(tr("Board"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // -1 marks a box without an owner, which PaintBoard skips.
    position_.Owners.fill(-1);
    InstallBoardAccessibility();
}

// The analysis stays as it was, so a caller that moves to another position also passes the
// matching analysis, or nothing; otherwise the old values are drawn over the new board.
void ReviewBoard::SetPosition(const ReviewPosition& position)
{
    position_ = position;
    update();
    NotifyBoardChanged(this);
}

void ReviewBoard::SetLook(const BoardLook& look)
{
    look_ = look;
    update();
}

void ReviewBoard::SetNames(const std::array<QString, 2>& names)
{
    names_ = names;
    update();
    NotifyBoardChanged(this);
}

SpokenBoard ReviewBoard::Spoken() const
{
    SpokenBoard board;
    board.Position = position_;
    board.Names = names_;
    const int side = std::min(width(), height());
    const int logical = LogicalSide();
    // A 400 by 360 widget with a logical side of 329 gets a scale of about 1.09 and an origin of
    // (20, 0).
    board.Scale = logical > 0 ? static_cast<qreal>(side) / logical : 1;
    board.Origin = QPointF((width() - side) / 2.0, (height() - side) / 2.0);
    return board;
}

void ReviewBoard::SetAnalysis(const std::optional<PositionAnalysis>& analysis)
{
    analysis_ = analysis;
    update();
}

// The dots stand at 1 to GridSize spacings, so GridSize + 1 spacings leave a margin of one spacing
// on each side: 12 dots 20 apart would need 260 pixels.
int ReviewBoard::LogicalSide() const
{
    const GameState& s = position_.State;
    // The play field's side for the game's boards; other sizes (a file may
    // hold any size the engine takes) get their own.
    return GridSizeChoice(s.GridSize) >= 0 ? 329 : (s.GridSize + 1) * s.DotSpacing;
}

void ReviewBoard::PaintBoard(QPainter& p) const
{
    const GameState& s = position_.State;
    const int n = s.GridSize;
    const int sp = s.DotSpacing;
    const auto pen = [this](std::int32_t colour) {
        return QPen(LookColour(look_, colour), PenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    };
    // BoardImage hands over an image with uninitialised pixels, so this fill has to cover the
    // whole square.
    p.fillRect(QRectF(0, 0, LogicalSide(), LogicalSide()), LookGround(look_));
    // Dots, box fills, black lines, the green newest line: the play
    // field's order.
    p.save();
    // Smoothing is switched on for the round dots; the restore gives the lines back the caller's
    // setting, which is off in BoardImage and keeps their pixels crisp.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(LookDot(look_));
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            p.drawEllipse(QPointF(c * sp, r * sp), DotWidth / 2.0, DotWidth / 2.0);
    p.restore();
    for (int c = 1; c <= n - 1; ++c)
        for (int r = 1; r <= n - 1; ++r) {
            const int owner = position_.Owner(c, r);
            if (!s.BoxOwned(c, r) || owner < 0)
                continue;
            const std::int32_t colour = owner == 0 ? ColourRed : ColourBlue;
            p.setPen(pen(colour));
            p.setBrush(LookColour(look_, colour));
            const QRectF box(QPointF(c * sp + PenWidth + 1, r * sp + PenWidth + 1),
                             QPointF((c + 1) * sp - PenWidth - 1, (r + 1) * sp - PenWidth - 1));
            p.drawRect(box);
            if (look_.Initials && box.height() >= 4) {
                QFont font = p.font();
                font.setBold(true);
                font.setPixelSize(std::max(6, static_cast<int>(box.height() * 0.75)));
                p.save();
                p.setFont(font);
                p.setPen(LetterColour(LookColour(look_, colour)));
                p.drawText(box, Qt::AlignCenter, PlayerInitial(names_[static_cast<std::size_t>(owner & 1)], owner));
                p.restore();
            }
        }
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ColourBlack));
    for (int c = 1; c <= n - 1; ++c)
        for (int r = 1; r <= n; ++r)
            if (s.HorizontalLines(c, r))
                p.drawLine(QPointF(c * sp, r * sp), QPointF((c + 1) * sp, r * sp));
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n - 1; ++r)
            if (s.VerticalLines(c, r))
                p.drawLine(QPointF(c * sp, r * sp), QPointF(c * sp, (r + 1) * sp));
    // Drawn last, so that the green covers the black line already drawn in the same place.
    if (position_.Newest && IsOnBoard(s, *position_.Newest)) {
        float x1, y1, x2, y2;
        LineEnds(s, *position_.Newest, x1, y1, x2, y2);
        p.setPen(pen(ColourGreen));
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
}

void ReviewBoard::PaintValues(QPainter& p) const
{
    if (!analysis_)
        return;
    const GameState& s = position_.State;
    const qreal sp = s.DotSpacing;
    QFont font = p.font();
    font.setPixelSize(std::max(6, static_cast<int>(sp * 0.3)));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const LineValue& v : analysis_->Lines) {
        float x1, y1, x2, y2;
        LineEnds(s, v.Line, x1, y1, x2, y2);
        // Compared by value, so lines that tie for the best are all marked.
        const bool best = v.Value == analysis_->Best;
        if (best) {
            // The best lines, dashed in the hint's orange.
            p.setPen(QPen(PlayField::HintColour, PenWidth, Qt::DashLine, Qt::FlatCap));
            p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
        }
        // The font is set before the text is measured, because fontMetrics reads the painter's
        // current font and bold text can be wider.
        font.setBold(best);
        p.setFont(font);
        const QString text = ValueText(v);
        const QPointF mid((x1 + x2) / 2.0, (y1 + y2) / 2.0);
        QRectF box = p.fontMetrics().boundingRect(text);
        box.adjust(-2, 0, 2, 0);
        box.moveCenter(mid);
        p.setPen(Qt::NoPen);
        p.setBrush(best ? QColor(255, 236, 200, 235) : QColor(255, 255, 255, 215));
        p.drawRoundedRect(box, 2, 2);
        p.setPen(best ? QColor(150, 60, 0) : QColor(60, 60, 60));
        p.drawText(box, Qt::AlignCenter, text);
    }
}

QImage ReviewBoard::BoardImage() const
{
    QImage image(LogicalSide(), LogicalSide(), QImage::Format_RGB32);
    QPainter p(&image);
    PaintBoard(p);
    return image;
}

void ReviewBoard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const int side = std::min(width(), height());
    const qreal scale = static_cast<qreal>(side) / LogicalSide();
    // The shift comes before the scaling, so that it counts in widget pixels.
    p.translate((width() - side) / 2.0, (height() - side) / 2.0);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, scale != 1.0);
    PaintBoard(p);
    PaintValues(p);
    PaintOverlay(p);
}

}  // namespace tessary
