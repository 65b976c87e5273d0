#pragma once
// tokovnik-cli assignment: a teacher's script makes an assignment file and
// checks it; tokovnik-cli grade: a class graded by it.
#include "cli/subcommand.h"

#include <vector>

namespace tok::cli {

// The rows of "assignment new", "assignment add-test", "assignment check"
// and "assignment student", named by their second word.
const std::vector<Subcommand> &assignmentCommands();

} // namespace tok::cli
