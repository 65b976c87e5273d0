#pragma once
// The layout's rules as plain step-by-step scans, without the indexes the
// editor's passes keep: what the fast passes must give, kept for comparison.
#include "model/editor.h"

namespace tok::reference {

// placeBlocks of layout/placeblocks.h: lays out editor.currentDiagram.
void placeBlocks(Editor &editor);

// placeConnectors of layout/connectors.h.
void placeConnectors(Editor &editor, bool incremental, std::int64_t index);

} // namespace tok::reference
