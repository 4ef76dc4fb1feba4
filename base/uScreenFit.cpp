#include "base/uScreenFit.h"

#include <algorithm>
#include <cmath>

double FitContentScale(QSize design, QSize chrome, QSize available, double preferred)
{
    if (design.width() <= 0 || design.height() <= 0)
        return preferred;
    // One pixel of slack for the rounding of ScaledSize.
    const double byWidth = double(available.width() - chrome.width() - 1) / design.width();
    const double byHeight = double(available.height() - chrome.height() - 1) / design.height();
    const double fits = std::min(byWidth, byHeight);
    return std::max(MinContentScale, std::min(preferred, fits));
}

QRect ScaledRect(const QRect &design, double scale)
{
    auto at = [scale](int v) { return int(std::lround(v * scale)); };
    const int left = at(design.left());
    const int top = at(design.top());
    return QRect(left, top, at(design.left() + design.width()) - left,
                 at(design.top() + design.height()) - top);
}

QSize ScaledSize(QSize design, double scale)
{
    return ScaledRect(QRect(QPoint(0, 0), design), scale).size();
}
