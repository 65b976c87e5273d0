#include "render/zoom.h"

#include <algorithm>
#include <cmath>

namespace tok {

double clampZoom(double zoom)
{
    if (!(zoom > 0) || !std::isfinite(zoom))
        return 1.0;
    return std::clamp(zoom, smallestZoom, largestZoom);
}

// A zoom within a hair of a step counts as that step, so that rounding never
// leaves "Uvecaj" or "Umanji" where it was.
constexpr double sameStep = 1e-6;

double zoomIn(double zoom)
{
    for (const int p : zoomPercents)
        if (p / 100.0 > zoom + sameStep)
            return p / 100.0;
    return largestZoom;
}

double zoomOut(double zoom)
{
    for (auto p = zoomPercents.rbegin(); p != zoomPercents.rend(); ++p)
        if (*p / 100.0 < zoom - sameStep)
            return *p / 100.0;
    return smallestZoom;
}

} // namespace tok
