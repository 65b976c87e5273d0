#pragma once
// Closing structures with their end blocks; every refusal is silent.
#include "model/commandresult.h"
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

// While, for, repeat and if-then; `lines` is the until condition of krajr.
Refusal closeStructure(Editor &editor, oblici headKind, oblici endKind,
                       const std::vector<std::string> &lines = {});
Refusal closeIfThenElse(Editor &editor);
Refusal closeCase(Editor &editor);

} // namespace tok
