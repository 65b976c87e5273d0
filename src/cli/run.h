#pragma once
// tokovnik-cli run and trace: a document translated, completed with typed
// declarations, compiled with fpc and run, as the code window's "Pokreni"
// does, or stepped under gdb to its end, as "Korak" does, for its trace table.
#include "cli/subcommand.h"

#include <vector>

namespace tok::cli {

constexpr int exitNotCompiled = 2; // the program did not compile
constexpr int exitTimedOut = 3;    // the program ran out of time and was ended
constexpr int exitProgramFailed = 4; // it ended with a run-time error or an exit code other than 0

// --declarations, --input and --timeout, which both take.
const std::vector<ValueOption> &runOptions();

int runCommand(const Arguments &line);
int traceCommand(const Arguments &line);

} // namespace tok::cli
