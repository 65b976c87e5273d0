#pragma once
// The bindings of the block menu: each command runs its operation on the
// selected block. The menu and the keyboard both come through here, once the
// entry is known to be enabled for that block. And the background menu's.
#include "model/blockmenu.h"
#include "model/commandresult.h"
#include "model/editor.h"

namespace tok {

inline constexpr const char *caseNotLastMessage = "\"Case\" struktura se ne moze ubacivati.";

CommandResult runMenuCommand(Editor &editor, MenuCommand command);

// An entry of the block menu opened on `block`: runs only when that block is
// still the selected one, has the menu and the entry is enabled for it.
CommandResult chooseMenuEntry(Editor &editor, MenuCommand entry, BlockId block);

// "Procedura" (popr) and "Funkcija" (pofu) of the background menu: no block
// stays selected, and the heading's text is asked for.
CommandResult newHeading(Editor &editor, oblici kind);

} // namespace tok
