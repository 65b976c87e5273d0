#pragma once
// The whole document as text, one line per block and per connector segment.
#include "model/editor.h"

#include <string>

namespace tok::test {

// Every field the editor keeps, as text: two states are the same exactly when
// their dumps are.
std::string dumpDocument(const Editor &e);

} // namespace tok::test
