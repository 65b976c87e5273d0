#pragma once
// Closing structures with their end blocks; every refusal is silent.
#include "model/commandresult.h"
#include "model/blocktext.h"
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

// Each closes the structure that holds the block at `anchor` of `list` with
// its end right after that block, which the end follows as the selection.
// While, for, repeat and if-then; `text` is the until condition of krajr.
Refusal closeStructure(Editor &editor, BlockList &list, std::int64_t anchor, oblici headKind,
                       oblici endKind, const BlockText &text = {});
Refusal closeIfThenElse(Editor &editor, BlockList &list, std::int64_t anchor);
Refusal closeCase(Editor &editor, BlockList &list, std::int64_t anchor);

} // namespace tok
