#pragma once
// Inserting blocks and opening structures after a block.
#include "model/blockrecord.h"
#include "model/blocktext.h"
#include "model/commandresult.h"
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

// Inserts a block of `kind` with `text` after the block at `at` of `list`,
// or where that condition or selector puts it; the new block becomes the
// selected one.
Refusal insertKind(Editor &editor, BlockList &list, std::int64_t at, oblici kind,
                   const BlockText &text = {});

// Builds the block of `request` (its kind, anchor node, centre x, top, depth
// and text) in the gap that the caller opened at `pos` of `list`; `ref` is
// the anchor's index. False, with the gap closed again, when the gap or the
// anchor is not where they should be (a damaged diagram).
bool createBlock(Editor &editor, BlockList &list, const BlockRecord &request, std::int64_t pos,
                 std::int64_t ref);

// The request's text: the first six lines of `text`, with their wraps.
void setRequestText(BlockRecord &request, const BlockText &text);

// Menu entry "Kraj programa" on the block at `at` of `list`.
Refusal endProgramCommand(Editor &editor, BlockList &list, std::int64_t at);

} // namespace tok
