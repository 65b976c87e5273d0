#pragma once
// tokovnik-cli import: a Pascal program as a document, as "Uvezi Pascal..."
// builds it, saved as a ".tkv" file, with the main program's declarations
// in a file of their own for `run --declarations`.
#include "cli/subcommand.h"

namespace tok::cli {

constexpr int exitNotImported = 3; // the program cannot be drawn

int importCommand(const Arguments &line);

} // namespace tok::cli
