#pragma once
// A program's output held against the expected one by a test's comparison,
// and where the two first part, so that a person sees it at once. Plain C++.
#include "grading/assignment.h"

#include <string>

namespace tok {

// A place in a text: line and column from 1, the column in characters.
struct TextPlace {
    int line = 0;
    int column = 0;
};

struct OutputMatch {
    bool same = true;
    // Where the first difference is in each text; a text that ended before
    // it is marked just past its end.
    TextPlace expected;
    TextPlace actual;
};

OutputMatch compareOutput(const std::string &expected, const std::string &actual, OutputComparison how,
                          double tolerance = 0);

} // namespace tok
