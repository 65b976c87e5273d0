#pragma once
// The canvas's zoom: how many screen pixels one document pixel takes, from
// 25% to 400%. The document never changes with it; only the view does.
#include <array>

namespace tok {

inline constexpr double smallestZoom = 0.25;
inline constexpr double largestZoom = 4.0;

// The steps "Uvecaj" and "Umanji" go through, and the "Pogled" menu's entries.
inline constexpr std::array<int, 8> zoomPercents = {25, 50, 75, 100, 150, 200, 300, 400};

// `zoom` within the range; 100% for what is no zoom at all (zero, NaN).
double clampZoom(double zoom);

// The next step above or below `zoom`, which need not be a step itself (a
// fitted zoom); the largest or smallest where there is none.
double zoomIn(double zoom);
double zoomOut(double zoom);

} // namespace tok
