#pragma once
// Vertical placement of a diagram and the repair of its bookkeeping fields.
#include "model/editor.h"

namespace tok {

// Lays out `list`, one of the editor's diagrams. The first block never moves.
void placeBlocks(Editor &editor, BlockList &list);

// First index after `start` whose block of `list` no longer lies under
// `node`; the list's count when the list ends first.
std::int64_t subtreeEnd(const BlockList &list, const NestNode *node, std::int64_t baseDepth,
                        std::int64_t start);

// Every diagram in order, then the connectors of all: what a full connector
// pass after each diagram's placement leaves.
void placeAllDiagrams(Editor &editor);

// "Obnovi" (F1): placeAllDiagrams.
void Sredi1Click(Editor &editor);

} // namespace tok
