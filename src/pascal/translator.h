#pragma once
// "Alg >> Pas": every diagram becomes one Pascal program, as memo lines.
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

// The lines of the code window for the document in `editor`. Leaves the
// editor's cursors on the main program and its last block.
std::vector<std::string> translateToPascal(Editor &editor);

// The two halves of translateToPascal, apart for tests: the lines as the
// blocks give them, and the three passes that finish them in place (final
// full stop, folding one-line bodies, no ";" before "else").
std::vector<std::string> emitPascal(Editor &editor);
void finishPascal(std::vector<std::string> &lines);

} // namespace tok
