#pragma once
// Inserting blocks and opening structures relative to the selected block.
#include "model/blockrecord.h"
#include "model/blocktext.h"
#include "model/commandresult.h"
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

// Inserts a block of `kind` with `text` after the selected block, or where
// the selected condition or selector puts it.
Refusal insertKind(Editor &editor, oblici kind, const BlockText &text = {});

// Builds the block of `request` (its kind, anchor node, centre x, top, depth
// and text) in the gap that the caller opened at `pos` of currentDiagram;
// `ref` is the anchor's index. False, with the gap closed again, when the
// gap or the anchor is not where they should be (a damaged diagram).
bool createBlock(Editor &editor, const BlockRecord &request, std::int64_t pos, std::int64_t ref);

// The request's text: the first six lines of `text`, with their wraps.
void setRequestText(BlockRecord &request, const BlockText &text);

// Menu entry "Kraj programa".
Refusal endProgramCommand(Editor &editor);

} // namespace tok
