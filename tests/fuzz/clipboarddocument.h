#pragma once
// The document the clipboard's fuzz target pastes into, and whose copies are
// its seeds: every kind of block and structure in the main program, a
// structure left open, and a procedure.
#include "fuzz/driver.h"

namespace tok::fuzz {

void buildClipboardDocument(Driver &d);

} // namespace tok::fuzz
