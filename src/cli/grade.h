#pragma once
// tokovnik-cli grade: every student's document of a class through an
// assignment's tests, in parallel, into CSV, JSON and an HTML report; or the
// JSON parts of a grading on several machines merged into the same.
#include "cli/subcommand.h"

namespace tok::cli {

const Subcommand &gradeCommand();

} // namespace tok::cli
