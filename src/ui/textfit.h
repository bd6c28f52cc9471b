// Fixed, pixel-placed dialogs meet fonts wider than the ones they were drawn
// for (DejaVu Sans, a desktop's larger default, a scale factor's rounding).
// FitTexts keeps such a layout and lets only the texts that need it take
// more room.
#pragma once

class QWidget;

namespace tessary {

// The width a control needs to show its whole text on one line, in its own
// font; 0 for a control without text, or whose text wraps or scrolls.
int TextWidthNeeded(const QWidget* control);

// Widens every child control of `window` (at any depth) whose text does not
// fit to exactly the width it needs. Whatever stands to the right of a
// widened control on the same row moves right by as much, keeping its gap;
// a frame grows to hold what it holds, keeping its right margin; a window
// of fixed size grows likewise. Nothing moves left or down and nothing
// shrinks below its designed size: a layout whose texts fit stays exactly
// as drawn. The first call remembers each control's designed geometry, so
// calling again after a text changed (or a control was added) fits anew
// from the design.
void FitTexts(QWidget* window);

}  // namespace tessary
