/*
 * Maps the two enums of a difference to the fixed words that comparisonJson writes, so changing a
 * word here changes the JSON its readers see.
 */
#include "compare/difference.h"

namespace tok::compare {

// The returned pointers are to string literals, so callers need not copy or free them.
const char *differenceKindName(DifferenceKind kind)
{
    switch (kind) {
    case DifferenceKind::missing: return "missing";
    case DifferenceKind::extra: return "extra";
    case DifferenceKind::kindChanged: return "kind_changed";
    case DifferenceKind::textChanged: return "text_changed";
    case DifferenceKind::branchMissing: return "branch_missing";
    case DifferenceKind::branchExtra: return "branch_extra";
    case DifferenceKind::moved: return "moved";
    case DifferenceKind::routineMissing: return "routine_missing";
    case DifferenceKind::routineExtra: return "routine_extra";
    case DifferenceKind::notClosed: return "not_closed";
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return "?";
}

const char *relationName(BlockRef::Relation relation)
{
    // firstInYes and firstInNo stay apart from firstIn because a condition has two bodies, and its
    // block index alone would not tell which one is meant.
    switch (relation) {
    case BlockRef::Relation::self: return "self";
    case BlockRef::Relation::after: return "after";
    case BlockRef::Relation::firstIn: return "first_in";
    case BlockRef::Relation::firstInYes: return "first_in_yes";
    case BlockRef::Relation::firstInNo: return "first_in_no";
    }
    return "?";
}

} // namespace tok::compare
