#pragma once
// "Alg >> Pas": every diagram becomes one Pascal program, as memo lines.
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

// The lines of the code window for the document in `editor`.
std::vector<std::string> translateToPascal(Editor &editor);

} // namespace tok
