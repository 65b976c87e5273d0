#pragma once
// The whole document as text, one line per block and per connector segment.
#include "model/editor.h"

#include <string>

namespace tok::test {

// Every field the editor keeps, as text, in the order of blockFields (all
// but the node's address and the serial, which name things rather than say
// what they are): two states are the same exactly when their dumps are.
std::string dumpDocument(const Editor &e);

} // namespace tok::test
