#pragma once
// The fixed round of editing commands the fuzz target runs on an opened file,
// and the corpus writer on the documents it builds.
#include "fuzz/driver.h"

namespace tok::fuzz {

// On a few blocks of each of the first diagrams: every insertion kind, every
// closing, "Pomeri", the selection keys, a text edit and deletions.
void editingRound(Driver &d);

} // namespace tok::fuzz
