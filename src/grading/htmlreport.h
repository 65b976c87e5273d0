#pragma once
// The grading report as one HTML file that opens in any browser, with no
// server and nothing beside it: the class table by points, then each student
// with the picture of their diagrams, what was said on which block and each
// failed test's input, expected and actual output. Plain C++.
#include "grading/gradingresult.h"

#include <string>

namespace tok {

std::string resultsHtml(const ClassResults &results);

// `text` with HTML's special characters escaped.
std::string htmlEscaped(const std::string &text);

} // namespace tok
