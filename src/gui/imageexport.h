#pragma once
// "Izvezi sliku...": the picture of every diagram as PNG, SVG or PDF, cropped
// to what is drawn plus a white margin, at its on-screen size, painted by the
// screen's own paint code without the red selection outline.
#include "model/editor.h"

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace tok {

inline constexpr int exportMargin = 20;

// The exported area in canvas coordinates: the scene with its margin.
QRect exportArea(const Editor &editor);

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
