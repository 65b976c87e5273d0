/*
 * Answers where the parts of a structure begin and end by scanning a BlockList, and changes
 * nothing in it. Branches and joins are recognised by the parent, pos and yesBranch of their
 * nodes, loops by following `gde` outward, cases by counting. The searches that return an index
 * give -1 when they find nothing.
 */
#include "model/structure.h"

#include <algorithm>

namespace tok {

bool opensNoBranch(const TBlok &b)
{
    return b.nest && b.oblik != oblici::ctelo && b.nest->pos == 1 && !b.nest->yesBranch
        && b.nest->parent;
}

bool opensNoBranchOf(const TBlok &b, const NestNode *condition)
{
    return opensNoBranch(b) && b.nest->parent == condition;
}

std::int64_t noBranchStart(const BlockList &list, std::int64_t from, const NestNode *condition,
                           std::int64_t depth)
{
    // Each block climbs as many parents as it lies deeper than the condition: with depth 2, a
    // block of hy 4 climbs two. Landing anywhere else means the scan has left the condition.
    for (std::int64_t i = std::max<std::int64_t>(from, 0); i < count(list); ++i) {
        const TBlok *x = blockAt(list, i);
        if (!x || !x->nest || x->hy <= depth || nthParent(x->nest, x->hy - depth) != condition)
            return -1;
        if (opensNoBranchOf(*x, condition))
            return i;
    }
    return -1;
}

std::int64_t joinOf(const BlockList &list, std::int64_t cond)
{
    const TBlok *c = blockAt(list, cond);
    if (!c || !c->nest)
        return -1;
    // Conditions in the two branches of one outer condition share a parent, so yesBranch must
    // match too.
    for (std::int64_t j = cond + 1; j < count(list); ++j) {
        const TBlok *x = blockAt(list, j);
        if (x && x->oblik == oblici::krajif && x->nest && x->nest->parent == c->nest->parent
            && x->nest->yesBranch == c->nest->yesBranch)
            return j;
    }
    return -1;
}

std::int64_t loopHeadOf(const BlockList &list, std::int64_t end)
{
    const TBlok *e = blockAt(list, end);
    const TBlok *p = blockAt(list, end - 1);
    if (!e || !p || !isLoopEnd(e->oblik))
        return -1;
    const oblici kind = headKindOf(e->oblik);
    std::int64_t innermost = -1;
    // Each step goes to an earlier index, so a damaged `gde` cannot loop.
    for (std::int64_t h = isLoopHead(p->oblik) ? end - 1 : p->gde; h >= 0 && h < end;) {
        const TBlok *x = blockAt(list, h);
        if (!x)
            break;
        if (x->oblik == kind) {
            if (x->gde == e->gde)
                return h;
            if (innermost < 0)
                innermost = h;
        }
        // A head whose `gde` is not below its own index ends the walk.
        if (x->gde >= h)
            break;
        h = x->gde;
    }
    return innermost;
}

std::int64_t caseEndOf(const BlockList &list, std::int64_t selector)
{
    // The selector itself raises the depth to 1, so with one nested case the depth runs 1, 2, 1, 0
    // and the second krajc is returned.
    std::int64_t depth = 0;
    for (std::int64_t j = std::max<std::int64_t>(selector, 0); j < count(list); ++j) {
        const TBlok *x = blockAt(list, j);
        if (!x)
            continue;
        if (x->oblik == oblici::cuslov)
            ++depth;
        else if (x->oblik == oblici::krajc && --depth == 0)
            return j;
    }
    return -1;
}

} // namespace tok
