#pragma once
// The one way into the core for everything the user does to the document: a
// gesture becomes a command value at the widget boundary (editing/command.h),
// `apply` carries it out and tells the user interface once what changed.
#include "editing/command.h"
#include "model/commandresult.h"
#include "model/editor.h"

namespace tok {

// Carries out `command`. Calls editor.ui.changed once when it changed
// something and not at all when it did not. While the "Tekst" dialog waits,
// only its OK and Otkazi are taken. A command that changed the document is
// one step of the history (editing/history.h).
CommandResult apply(Editor &editor, const Command &command);

} // namespace tok
