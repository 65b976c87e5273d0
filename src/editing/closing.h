#pragma once
// Closing structures with their end blocks; every refusal is silent.
#include "model/commandresult.h"
#include "model/blocktext.h"
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

// While, for, repeat and if-then; `text` is the until condition of krajr.
Refusal closeStructure(Editor &editor, oblici headKind, oblici endKind, const BlockText &text = {});
Refusal closeIfThenElse(Editor &editor);
Refusal closeCase(Editor &editor);

} // namespace tok
