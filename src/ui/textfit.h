// Fixed, pixel-placed dialogs meet fonts wider than the ones they were drawn
// for (DejaVu Sans, a desktop's larger default, a scale factor's rounding).
// FitTexts keeps such a layout and lets only the texts that need it take
// more room.
#pragma once

class QLineEdit;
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
//
// A window is also made at least as wide as its title needs (see
// TitleWidthNeeded); what it holds then moves right by half the extra
// width, so a small dialog stays balanced around its controls.
void FitTexts(QWidget* window);

// What a window manager takes around the title on a title bar: the
// window's icon and its minimize, maximize and close buttons, about 24
// pixels each with their spacing. Openbox's Clearlooks needs 73 of it,
// KDE's Breeze about 90.
constexpr int TitleBarAllowance = 96;

// The width a window needs for its whole title on a window manager's bar:
// the title in the bold title font (the bars' usual face, never smaller
// than the application's) and TitleBarAllowance.
int TitleWidthNeeded(const QWidget* window);

// For a window with a layout: widens it, if needed, to its title's width
// (TitleWidthNeeded) and keeps that as its least width.
void FitTitle(QWidget* window);

// The width a line edit needs to show its whole placeholder text, frame
// and margins included; 0 without one.
int PlaceholderWidthNeeded(const QLineEdit* box);

}  // namespace tessary
