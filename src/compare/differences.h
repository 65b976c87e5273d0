#pragma once
// From the tree edit between two paired diagrams to the differences a
// person reads: a part the edit removes whole is one missing part (a
// branch, when it is one), a part it inserts whole one extra part, the two
// of them alike one part moved; paired nodes of another kind or text are
// changed blocks.
#include "compare/difference.h"
#include "compare/labels.h"
#include "compare/treedistance.h"

#include <vector>

namespace tok::compare {

struct Side {
    const Editor &document;
    std::int64_t diagram;
    const LabelledTree &tree;
    const BlockList &list() const { return *document.diagrams[static_cast<std::size_t>(diagram)]; }
};

std::vector<Difference> differencesOf(const Side &solution, const Side &student, const TreeEdit &edit);

} // namespace tok::compare
