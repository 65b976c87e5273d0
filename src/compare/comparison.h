#pragma once
// A student's document against a model solution: which diagrams answer
// which, which names of the student's stand for which of the solution's,
// and each difference of their structures, named on both sides and told in
// a Serbian sentence. The grading report and the editor's "Uporedi sa..."
// show these; `tokovnik-cli compare` prints them.
//
// The diagrams are compared as ordered trees of their nesting (diagramtree.h)
// by an edit distance (treedistance.h) with one cost model (labels.h): first
// with names away, to find which names play the same role (renaming.h), then
// with the student's names read as the solution's. Texts are compared after
// spaces and letter case are normalised; statements without text are left
// out on both sides.
#include "compare/diagrammatch.h"
#include "compare/difference.h"
#include "model/editor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tok::compare {

struct NamePair {
    std::string solution;
    std::string student;
};

struct Comparison {
    // In the solution's order of diagrams and blocks; within one place, the
    // student's order.
    std::vector<Difference> differences;
    // Which diagram answers which: `first` the solution's, `second` the
    // student's, -1 where nothing answers the other.
    std::vector<DiagramPair> diagrams;
    // The student's names that stand for another name of the solution's.
    std::vector<NamePair> renamed;
    // The edit distance over all diagrams, in 1/20 of a block, and 1 minus
    // it over what removing everything and inserting everything would cost.
    int distance = 0;
    double similarity = 1.0;
    // A pair of diagrams too large to be compared: the solution's and the
    // student's numbers. Nothing else is then filled in.
    std::optional<DiagramPair> tooLarge;

    bool same() const { return !tooLarge && differences.empty(); }
};

// A pair of diagrams whose distance would fill more than `largest` cells
// (diagrammatch.h) is not compared: the result says which (`tooLarge`).
Comparison compareDocuments(const Editor &solution, const Editor &student,
                            std::uint64_t largest = largestComparison);

} // namespace tok::compare
