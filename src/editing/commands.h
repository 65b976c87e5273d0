#pragma once
// The bindings of the block menu: each command runs its operation on the
// selected block. The menu and the keyboard both come through here.
#include "model/blockmenu.h"
#include "model/editor.h"

namespace tok {

void runMenuCommand(Editor &editor, MenuCommand command);

} // namespace tok
