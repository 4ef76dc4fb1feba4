#pragma once
// How much a window laid out in fixed pixels is scaled so that it fits the screen it is on.
#include <QRect>
#include <QSize>

// The smallest content scale a window is shrunk to; below it texts are no longer legible.
constexpr double MinContentScale = 0.3;

// The content scale for a window whose client area is `design` at scale 1 and whose
// unscaled parts (frame, menu bar) take `chrome`: `preferred` when the window then fits
// `available`, else the largest scale at which it does (not below MinContentScale).
double FitContentScale(QSize design, QSize chrome, QSize available, double preferred);

// `design` at `scale`, with every edge rounded on its own, so that rectangles that touch at
// scale 1 still touch and never overlap.
QRect ScaledRect(const QRect &design, double scale);

// The size of `design` at `scale`, edges rounded as ScaledRect does.
QSize ScaledSize(QSize design, double scale);
