#pragma once
// One difference between a model solution and a student's document: what
// kind, which block of each side, and the sentence that tells it.
#include <cstdint>
#include <string>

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

} // namespace tok::compare
