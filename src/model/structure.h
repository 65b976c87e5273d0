#pragma once
// Facts about the structures of a diagram that insertion, closing, deletion,
// layout, connectors, moving and the translator all ask. Each is one rule
// here, so that a repair of it is one repair.
#include "model/editor.h"

#include <cstdint>

namespace tok {

// `block` is the first block of the "Ne" branch of an if-then-else: the first
// of its sequence, outside the "Da" branch, under a condition. A case branch
// head never is, though a new one carries pos 1 until the next layout.
bool opensNoBranch(const TBlok &block);

// The same for the no branch of the condition whose node is `condition`.
bool opensNoBranchOf(const TBlok &block, const NestNode *condition);

// Index of the first block of the "Ne" branch of the condition whose node is
// `condition` and whose depth (`hy`) is `depth`, looking from `from` on
// while the blocks lie inside that condition; -1 when the branch is empty.
std::int64_t noBranchStart(const BlockList &list, std::int64_t from, const NestNode *condition,
                           std::int64_t depth);

// Index of the join that closes the if-then-else whose condition stands at
// `cond`: the first later krajif with the condition's parent and branch. A
// nested if-then-else has another parent, so its join is passed over. -1
// when the condition has no join.
std::int64_t joinOf(const BlockList &list, std::int64_t cond);

// Index of the head that the loop or if-then end at `end` closes. The heads
// that enclose the block before the end (that block itself when it is a
// head) are walked outward by their `gde`; of those of the end's kind, the
// one at the level the end was made at (its `gde` is the end's) is taken, so
// that an open nested head of the same kind, or one of another kind, is
// passed over. Without such a level, the innermost head of the kind; -1 when
// there is none.
std::int64_t loopHeadOf(const BlockList &list, std::int64_t end);

// Index of the case end that closes the selector at `selector`, found by
// counting the selectors and ends of nested cases (a `cgde` may be one off
// until the next layout). -1 when the case has no end.
std::int64_t caseEndOf(const BlockList &list, std::int64_t selector);

} // namespace tok
