#pragma once
// Paints the diagrams of an editor: connector segments first, blocks over them.
// The screen, the printer and image export all use it.
#include "model/editor.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <set>
#include <vector>

namespace tok {

// Converts model coordinates to Qt's int, clamped far inside its range.
int toInt(std::int64_t v);

// The rectangle a block covers, in canvas coordinates.
QRect blockRect(const TBlok &block);
// The rectangle a segment covers; empty when the segment shows nothing.
QRect segmentRect(const Segment &segment);

// Every block, bottom to top: in the order the blocks were made, as the
// other library stacked its block controls, whatever their lists say.
std::vector<const TBlok *> blockStacking(const Editor &editor);

// What a program run block by block adds to the screen: the block it stopped
// on, drawn in its own colours, and a dot on every block with a breakpoint.
// The windows' state, not the document's.
struct RunMarks {
    BlockId current = 0;
    std::set<BlockId> breakpoints;
};

// Paints everything that intersects `clipInCanvasCoords`. The painter maps
// canvas coordinates to its device. The selected block is outlined in red
// only when `markSelection` is set. Blocks are painted in `stacking` order,
// bottom first; `marks`, when given, are drawn on them.
void paintScene(const Editor &editor, QPainter &painter, const QRect &clipInCanvasCoords,
                bool markSelection, const std::vector<const TBlok *> &stacking,
                const RunMarks *marks = nullptr);

// The rectangle covering every block and every visible segment; empty when
// there is nothing to draw.
QRect sceneBounds(const Editor &editor);

// The whole scene on white, `margin` pixels around its bounds.
QImage renderScene(const Editor &editor, bool markSelection, int margin = 10);

} // namespace tok
