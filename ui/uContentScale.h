#pragma once
// Scaling of windows and pages laid out in fixed pixels.
//
// A widget tree is adopted once its controls are made: every control that no layout places
// keeps the rectangle it was given (its designed rectangle, in pixels at scale 1), every
// control with a font of its own keeps that font's pixel size, and the root gets the design
// font. Applying a scale then gives each of them its designed rectangle and font at that
// scale; widgets made later (before their tree is adopted again) are left alone.
#include <QRect>
#include <QSize>

class QTabWidget;
class QWidget;

namespace ContentScale {

// The pixel size of the design font: the fixed layouts were drawn for texts of this size.
constexpr int DesignFontPixels = 12;

// Records `root` and every widget below it that is not recorded yet (with `rootFontPixels`
// as the root's design font), then gives the whole tree `scale`.
void adopt(QWidget *root, double scale, int rootFontPixels = DesignFontPixels);
// Gives every recorded widget of the tree under `root` (root included) `scale`.
void apply(QWidget *root, double scale);
// The scale last applied to `widget`'s tree (1 when none was).
double scaleOf(const QWidget *widget);

// Makes the font of a row of tabs as much smaller as it takes for all tabs to fit the width of
// `tabs` (tab captions keep a fixed padding that does not scale, and a window may be no wider
// than its screen allows).
void fitTabBar(QTabWidget *tabs);

// The designed rectangle of a recorded widget; an invalid rectangle when it has none.
QRect designRect(const QWidget *widget);

// Marks a widget that its parent places itself (from scaleOf() of the parent): only its
// font is scaled.
void setPlacedByParent(QWidget *widget);

// Marks a label that sizes itself to its text: only its place is scaled, its size is what
// adjustSize() gives in the scaled font.
void setSizedByText(QWidget *widget);

// For a window of fixed size `design` (at scale 1): adopts it at the scale the desktop font
// asks for, shrunk so that it fits the available area of its screen, and fixes its size
// at that scale. Returns the scale.
double fitFixedWindow(QWidget *window, QSize design);

// The scale a desktop font asks for: the application font's pixel height over the design
// font's, never below 1.
double preferredScale();

} // namespace ContentScale
