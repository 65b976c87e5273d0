#pragma once
// Paints the diagrams of an editor: connector segments first, blocks over them.
// The screen, the printer and image export all use it.
#include "render/sceneindex.h"
#include "model/editor.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <set>

namespace tok {

// Converts model coordinates to Qt's int, clamped far inside its range.
int toInt(std::int64_t v);

// The rectangle a block covers, in canvas coordinates.
QRect blockRect(const TBlok &block);
// The rectangle a segment covers; empty when the segment shows nothing.
QRect segmentRect(const Segment &segment);
// `r` moved by -(originX, originY), as a QRect.
QRect toQRect(const DocRect &r, std::int64_t originX = 0, std::int64_t originY = 0);

// What a program run block by block adds to the screen: the block it stopped
// on, drawn in its own colours, and a dot on every block with a breakpoint.
// The windows' state, not the document's.
struct RunMarks {
    BlockId current = 0;
    std::set<BlockId> breakpoints;
};

// The blocks a comparison with a model solution found different ("Uporedi
// sa..."): drawn in amber, with a wider outline and a diamond at the top
// right, so that they stand apart from the selection's red outline and the
// stopped block's green however the colours are seen. The windows' state,
// not the document's.
struct DifferenceMarks {
    std::set<BlockId> blocks;
};

// What a picture of the scene shows besides the blocks and segments. The
// screen marks the selected block in red, a stepped program's marks and a
// comparison's; the printer and the exports do none of them.
struct PaintOptions {
    bool markSelection = false;
    const RunMarks *marks = nullptr;
    const DifferenceMarks *differences = nullptr;

    // Whether the picture may hold any colour but black, white and grey.
    bool colours() const { return markSelection || marks || differences; }
};

// The document's pixels are the screen's at this many dots per inch: what a
// printed page, a PDF, an SVG and a PNG's resolution are measured from.
inline constexpr int documentDpi = 96;

// Paints everything of `scene` that meets `area` (document coordinates),
// with the document point (originX, originY) at the painter's (0, 0).
void paintScene(const SceneIndex &scene, QPainter &painter, const DocRect &area,
                std::int64_t originX, std::int64_t originY, const PaintOptions &options);

// The rectangle covering every block and every visible segment; empty when
// there is nothing to draw.
DocRect sceneBounds(const Editor &editor);

// What a picture of the whole scene shows: its bounds, or the pixel at the
// origin when there is nothing to draw, with `margin` pixels around.
DocRect drawnArea(const SceneIndex &scene, int margin = 0);

// The whole scene on white, `margin` pixels around its bounds.
QImage renderScene(const Editor &editor, bool markSelection, int margin = 10);

} // namespace tok
