#pragma once
// A class of documents with known outcomes against one assignment (read two
// numbers, print their sum): a correct one, a wrong output, no END, a
// compile error, an endless loop, a run-time error, a file that is no
// document and an empty file, each with the status and the test outcomes
// grading must give it.
#include "grading/assignment.h"

#include <string>
#include <vector>

namespace tok::test {

// Two visible tests of a point each and a hidden one of two; the
// declarations every program gets; a time limit of one second.
Assignment sumAssignment();

struct KnownOutcome {
    std::string file; // the name in the class's folder
    const char *status;
    int points;
    // One per test of sumAssignment(), in its order.
    std::vector<const char *> tests;
};

// Writes the class into `folder` and says what each file must get.
std::vector<KnownOutcome> writeSampleClass(const std::string &folder);

// The correct document, built through the block menu, as a file's bytes.
std::vector<std::uint8_t> correctSumDocument();

} // namespace tok::test
