#pragma once
// Closing structures with their end blocks; every refusal is silent.
#include "model/editor.h"

namespace tok {

void closeStructure(Editor &editor, oblici headKind, oblici endKind);
void closeIfThenElse(Editor &editor);
void closeCase(Editor &editor);

} // namespace tok
