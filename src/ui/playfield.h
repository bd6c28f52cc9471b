// The play field: a retained picture (kept at the screen's device-pixel
// ratio so lines stay crisp) painted in paintEvent. Refresh is a
// synchronous repaint, so a line is on screen before a cue or pause blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QWidget>

#include "ui/boardaccess.h"
#include "ui/boardlook.h"

class QPainter;

namespace tessary {

// Pointer codes of the play field.
enum PointerCode : std::int16_t { PointerPen = 99, PointerNoDrop = 12, PointerBusy = 11 };

// Transient marks painted over the picture, never into it: the preview of
// the line a press would draw, a hint line and the keyboard cursor's ring.
struct OverlayMarks {
    std::optional<QLineF> Preview;
    std::optional<QLineF> Hint;
    std::optional<QPointF> Ring;
    friend bool operator==(const OverlayMarks&, const OverlayMarks&) = default;
};

class PlayField : public QWidget, public SpeakingBoard {
    Q_OBJECT
public:
    explicit PlayField(QWidget* parent = nullptr);

    // How the next drawing calls draw (the game redraws the board after a
    // change); the default look is the game's own.
    void SetLook(const BoardLook& look) { look_ = look; }
    const BoardLook& Look() const { return look_; }

    // What assistive technology is told of the board, asked for when it
    // asks; drawing a line through it is a press at the line's middle.
    void SetSpokenSource(std::function<SpokenBoard()> source) { spokenSource_ = std::move(source); }
    SpokenBoard Spoken() const override;
    bool DrawSpokenLine(const LineRef& line) override;

    void Clear();
    void SetPenWidth(int width) { penWidth_ = width; }
    int PenWidth() const { return penWidth_; }
    void Point(float x, float y);
    void Line(float x1, float y1, float x2, float y2, std::int32_t colour);
    void FilledRect(float x1, float y1, float x2, float y2, std::int32_t colour);
    // A letter centred in the rectangle, in a colour that stands out on
    // `fill` (a colour value as for FilledRect).
    void Letter(float x1, float y1, float x2, float y2, const QString& letter, std::int32_t fill);
    void Refresh();

    void SetInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    bool InputEnabled() const { return inputEnabled_; }
    void SetPointer(int code);
    int Pointer() const { return pointer_; }

    // The retained picture and one of its pixels in play-field coordinates.
    const QImage& Image() const { EnsureImage(); return image_; }
    QColor PixelAt(int x, int y) const;

    static QColor FromColourValue(std::int32_t value);

    // The overlay; a change is painted at the next repaint.
    void SetOverlay(const OverlayMarks& marks);
    const OverlayMarks& Overlay() const { return overlay_; }

    static inline const QColor PreviewColour{200, 200, 200};
    static inline const QColor HintColour{255, 140, 0};
    static constexpr qreal RingRadius = 7;
    // The keyboard cursor's ring around the dot at `centre`; the lessons'
    // board draws it too.
    static void PaintRing(QPainter& painter, const QPointF& centre);

signals:
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(float x, float y);
    void MouseLeave();
    // Arrow keys only; shift as for MouseDown (1 Shift, 2 Ctrl, 4 Alt).
    void KeyDown(int key, int shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void EnsureImage() const;
    void PaintOverlay(QPainter& painter) const;

    mutable QImage image_;
    int penWidth_ = 3;
    bool inputEnabled_ = false;
    int pointer_ = PointerNoDrop;
    OverlayMarks overlay_;
    BoardLook look_;
    std::function<SpokenBoard()> spokenSource_;
};

}  // namespace tessary
