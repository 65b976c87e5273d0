#pragma once
// Vertical placement of a diagram and the repair of its bookkeeping fields.
#include "model/editor.h"

namespace tok {

// Lays out editor.currentDiagram. The first block never moves.
void placeBlocks(Editor &editor);

// First index after `start` whose block no longer lies under `node`; the
// list's count when the list ends first.
std::int64_t subtreeEnd(Editor &editor, const NestNode *node, std::int64_t baseDepth,
                        std::int64_t start);

// "Obnovi" (F1): every diagram in order, each followed by a full connector pass.
void Sredi1Click(Editor &editor);

} // namespace tok
