#pragma once
// The picture of every diagram that "Izvezi sliku..." and the batch tool's
// "image" write, as PNG, SVG or PDF, cropped
// to what is drawn plus a white margin, at its on-screen size, painted by the
// screen's own paint code without the red selection outline. Each picture is
// drawn and written piece by piece (a PNG in bands of rows, in grey as it has
// no colour; an SVG element by element), so that its size is bounded only by
// what its format allows, and that is checked before anything is drawn.
#include "render/sceneindex.h"
#include "model/editor.h"

#include <QString>

namespace tok {

inline constexpr int exportMargin = 20;

// The exported area in document coordinates: the scene with its margin.
DocRect exportArea(const Editor &editor);

// The scales a PNG can be written at: `scale` pixels a side for each of the
// screen's, marked at 96 times as many dpi, so that it prints at the same size.
inline constexpr int largestPngScale = 4;

// Writes the picture to `path` and nothing else, the format chosen by its
// extension (.png, .svg, .pdf, any case), a PNG at `scale` (1 to
// largestPngScale; SVG and PDF draw lines and text, sharp at any size).
// On failure returns false with the reason in `error`. Leaves `modified`.
bool exportImage(const Editor &editor, const QString &path, QString *error, int scale = 1);

} // namespace tok
