#pragma once
// tokovnik-cli compare: a student's document against a model solution, each
// difference of their structures a sentence (or JSON for the grading
// report). tokovnik-cli similar: every pair of a class ranked by how alike
// their structures are, to find copies.
#include "cli/subcommand.h"

#include <vector>

namespace tok::cli {

// compare: 0 the structures are the same, 1 they differ, 2 a file cannot be
// read (or the command line is wrong, or the diagrams are too large).
constexpr int exitDiffer = 1;
int compareCommand(const Arguments &line);

// similar: 0 done, 1 some file could not be read or written (the others are
// ranked all the same), 2 a bad command line.
std::vector<ValueOption> similarOptions(); // --top, --csv, --jobs
int similarCommand(const Arguments &line);

} // namespace tok::cli
