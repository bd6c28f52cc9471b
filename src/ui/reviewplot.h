// The review's plot: player 1's expected final margin after every move,
// exact values as filled dots on a solid line, estimates as hollow dots on
// a dashed one, mistakes ringed in the mover's colour, the move on show as
// a vertical bar. A click goes to the nearest move. Painted by hand: one
// small line plot with clickable points needs no chart library.
#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "ai/analysis.h"

namespace tessary {

class ReviewPlot : public QWidget {
    Q_OBJECT
public:
    explicit ReviewPlot(QWidget* parent = nullptr);

    // One entry per position (0 = the start); empty while not yet known.
    // `movers[k]` is the player who drew line k (k >= 1).
    void SetPoints(const std::vector<std::optional<GamePoint>>& points, const std::vector<int>& movers);
    void SetCurrent(int move);
    int Current() const { return current_; }

    // The move a click at widget x would go to.
    int MoveAt(qreal x) const;
    // The widget x of move k (for tests and the bar).
    qreal XOf(int move) const;

    QSize sizeHint() const override { return {360, 140}; }
    QSize minimumSizeHint() const override { return {160, 90}; }

signals:
    void MoveClicked(int move);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF PlotArea() const;

    std::vector<std::optional<GamePoint>> points_;
    std::vector<int> movers_;
    int current_ = 0;
};

}  // namespace tessary
