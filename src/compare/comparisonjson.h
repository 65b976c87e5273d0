#pragma once
// A comparison as JSON: what `tokovnik-cli compare --json` prints and what
// the grading report keeps of each student, in one shape.
//
// {"solution_file": "...", "student_file": "...", "same": false,
//  "similarity": 0.8571, "distance": 40,
//  "too_large": null | {"solution": D, "student": D},
//  "diagrams": [{"solution": D | null, "student": D | null,
//                "by": "main" | "name" | "shape" | "none"}, ...],
//  "renamed": [{"solution": "s", "student": "zbir"}, ...],
//  "differences": [{"kind": "missing" | "extra" | "kind_changed" |
//                   "text_changed" | "branch_missing" | "branch_extra" |
//                   "moved" | "routine_missing" | "routine_extra" | "not_closed",
//                   "sentence": "...", "blocks": N,
//                   "solution": PLACE | null, "student": PLACE | null}, ...]}
// PLACE = {"diagram": D, "block": K, "relation": "self" | "after" |
//          "first_in" | "first_in_yes" | "first_in_no",
//          "oblik": "prav", "lines": ["s := s + i", ...]}
// D and K are indexes as in `tokovnik-cli dump` (diagram 0 is the main
// program); the files are the documents' paths as they were opened.
#include "compare/comparison.h"

#include <string>

namespace tok::compare {

// One line, no trailing newline.
std::string comparisonJson(const Comparison &comparison, const Editor &solution, const Editor &student);

} // namespace tok::compare
