#pragma once
// The layout's rules as plain step-by-step scans, without the indexes the
// editor's passes keep: what the fast passes must give, kept for comparison.
#include "model/editor.h"

namespace tok::reference {

// placeBlocks of layout/placeblocks.h: lays out `list`.
void placeBlocks(BlockList &list);

// placeConnectors of layout/connectors.h: the full pass and the incremental one.
void placeConnectors(Editor &editor);
void placeConnectors(Editor &editor, BlockList &list, std::int64_t index);

} // namespace tok::reference
