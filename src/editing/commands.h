#pragma once
// The bindings of the block menu: each command runs its operation on the
// selected block. The menu and the keyboard both come through here, once the
// entry is known to be enabled for that block.
#include "model/blockmenu.h"
#include "model/commandresult.h"
#include "model/editor.h"

namespace tok {

CommandResult runMenuCommand(Editor &editor, MenuCommand command);

} // namespace tok
