#pragma once
// What the user sees a step called in "Uredi" ("Ponisti: Brisi blok").
#include "editing/apply.h"

namespace tok {

// The name of the step `command` would begin, or nullptr for a command that
// never changes the document.
const char *stepName(const Command &command);

} // namespace tok
