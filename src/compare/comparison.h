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
#include "model/editor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tok::compare {

enum class DifferenceKind : std::uint8_t {
    missing,        // the solution's block (with what it holds) has no counterpart
    extra,          // the student's block has none
    kindChanged,    // paired blocks of different kinds
    textChanged,    // paired blocks of one kind, with different texts
    branchMissing,  // a condition's "Da"/"Ne" branch or a case branch the student lacks
    branchExtra,    // one the solution lacks
    moved,          // the same block (or structure) at another place
    routineMissing, // a procedure or function of the solution's that nothing answers
    routineExtra,   // one of the student's
    notClosed,      // a structure the solution closes and the student leaves open
};

// The word a difference kind goes by in JSON: "missing", "kind_changed", ...
const char *differenceKindName(DifferenceKind kind);

// A block of one side, and how a difference stands to it. For the side
// that has the block in question, the block itself; for the other side,
// the place it would take there: after a block, or first in a block's body
// or branch. No block (diagram -1) when that side has no place for it (a
// whole routine).
struct BlockRef {
    enum class Relation : std::uint8_t {
        self,      // this block
        after,     // right after this block
        firstIn,   // first in the body of this block (a loop, a case branch, a diagram's start)
        firstInYes, // first in the "Da" branch of this condition
        firstInNo,  // first in its "Ne" branch
    };
    std::int64_t diagram = -1;
    std::int64_t block = -1;
    Relation relation = Relation::self;
    bool exists() const { return diagram >= 0 && block >= 0; }
};

const char *relationName(BlockRef::Relation relation);

struct Difference {
    DifferenceKind kind = DifferenceKind::missing;
    BlockRef solution;
    BlockRef student;
    // How many blocks the missing, extra or moved part holds, itself included.
    int blocks = 1;
    std::string sentence;
};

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

Comparison compareDocuments(const Editor &solution, const Editor &student);

// "glavni program", or "procedura "..."" / "funkcija "..."" with its
// heading's first line: how a diagram is named in the sentences.
std::string diagramName(const Editor &document, std::int64_t diagram);

} // namespace tok::compare
