#pragma once
// "Izvezi sliku...": the picture of every diagram as PNG, SVG or PDF, cropped
// to what is drawn plus a white margin, at its on-screen size, painted by the
// screen's own paint code without the red selection outline. Each picture is
// drawn and written piece by piece (a PNG in bands of rows, in grey as it has
// no colour; an SVG element by element), so that its size is bounded only by
// what its format allows, and that is checked before anything is drawn.
#include "gui/sceneindex.h"
#include "model/editor.h"

#include <QString>

class QWidget;

namespace tok {

inline constexpr int exportMargin = 20;

// The exported area in document coordinates: the scene with its margin.
DocRect exportArea(const Editor &editor);

// Writes the picture to `path`, the format chosen by its extension (.png,
// .svg, .pdf, any case). A PNG also gets a twice-as-large copy beside it,
// named with "@2x" before the extension and marked 192 dpi, for sharp print.
// On failure returns false with the reason in `error`. Leaves `modified`.
bool exportImage(const Editor &editor, const QString &path, QString *error);

// The name of the 2x copy of a PNG: "a/b.png" gives "a/b@2x.png".
QString doubleSizePath(const QString &pngPath);

// The menu entry: asks for a file name, exports, shows a failure in a box.
// Returns whether a file was written.
bool exportImageDialog(const Editor &editor, QWidget *parent);

} // namespace tok
