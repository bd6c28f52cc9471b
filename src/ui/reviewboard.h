// The review window's board: the position at one move of a game, drawn as
// the play field draws it (white ground, black dots and lines, box fills in
// the owner's colour inset from the lines, the newest line green), scaled
// to the widget, with the analysis's value beside every free line.
#pragma once

#include <array>
#include <optional>

#include <QString>

#include <QImage>
#include <QWidget>

#include "ai/analysis.h"
#include "engine/board.h"
#include "ui/boardaccess.h"
#include "ui/boardposition.h"
#include "ui/boardlook.h"

class QPainter;

namespace tessary {

class ReviewBoard : public QWidget, public SpeakingBoard {
    Q_OBJECT
public:
    explicit ReviewBoard(QWidget* parent = nullptr);

    void SetLook(const BoardLook& look);
    // The players by index, for the boxes' initials and what a screen
    // reader is told.
    void SetNames(const std::array<QString, 2>& names);
    // Read-only: the lines have no action here.
    SpokenBoard Spoken() const override;

    void SetPosition(const ReviewPosition& position);
    // Nothing: no values shown (while thinking, or at the end).
    void SetAnalysis(const std::optional<PositionAnalysis>& analysis);

    // The board alone at the play field's own size (329 x 329 for the
    // game's boards), without the values: what tests read pixels from.
    QImage BoardImage() const;
    // The board's logical side in pixels (the play field's 329 for the
    // game's sizes).
    int LogicalSide() const;

    QSize sizeHint() const override { return {360, 360}; }
    QSize minimumSizeHint() const override { return {160, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Marks over the board in the position's own pixels (after the values);
    // none here.
    virtual void PaintOverlay(QPainter& /*painter*/) const {}
    const ReviewPosition& Position() const { return position_; }

private:
    void PaintBoard(QPainter& p) const;
    void PaintValues(QPainter& p) const;

    ReviewPosition position_;
    std::optional<PositionAnalysis> analysis_;
    BoardLook look_;
    std::array<QString, 2> names_;
};

}  // namespace tessary
