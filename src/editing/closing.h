#pragma once
// Closing structures with their end blocks; every refusal is silent.
#include "model/commandresult.h"
#include "model/blocktext.h"
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

// Each closes the structure that holds the block at `at` of `list` with its
// end right after that block; the end becomes the selected block.
// While, for, repeat and if-then; `text` is the until condition of krajr.
Refusal closeStructure(Editor &editor, BlockList &list, std::int64_t at, oblici headKind,
                       oblici endKind, const BlockText &text = {});
Refusal closeIfThenElse(Editor &editor, BlockList &list, std::int64_t at);
Refusal closeCase(Editor &editor, BlockList &list, std::int64_t at);

} // namespace tok
