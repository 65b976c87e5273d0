#pragma once
// Small diagrams of the shapes the layout relies on, built directly in the model
// with the fixture. The session's START block is 100 wide at Left 430, Top 0,
// 41 high (centre x 480); one-line blocks are 41 high.
#include "support/fixture.h"

namespace tok::test {

using K = oblici;

// 0 START, 1 prav, 2 uslov, 3-4 yes branch, 5 no branch, 6 krajif, 7 prav.
inline void buildIfThenElse(Session &s, std::int64_t d = 0)
{
    appendBlock(s, {.kind = K::prav}, d);
    appendBlock(s, {.kind = K::uslov}, d);
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = 2}, d);
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 2, .yesBranch = true, .parent = 2}, d);
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = false, .parent = 2}, d);
    appendBlock(s, {.kind = K::krajif, .hy = 1}, d);
    appendBlock(s, {.kind = K::prav}, d);
}

// 0 START, 1 uslov, 2-3 no branch, 4 krajif: the yes branch is empty.
inline void buildEmptyYes(Session &s)
{
    appendBlock(s, {.kind = K::uslov});
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .parent = 1});
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 2, .parent = 1});
    appendBlock(s, {.kind = K::krajif, .hy = 1});
}

// 0 START, 1 cuslov, then `branches` branches of a ctelo and one prav each,
// then krajc. Branch b (1-based) has its head at 2b and its prav at 2b + 1.
inline void buildCase(Session &s, int branches, bool close = true)
{
    appendBlock(s, {.kind = K::cuslov});
    for (int b = 1; b <= branches; ++b) {
        appendBlock(s, {.kind = K::ctelo, .cgde = 1, .chy = b, .pos = 1});
        appendBlock(s, {.kind = K::prav, .cgde = 1, .chy = b});
    }
    if (close)
        appendBlock(s, {.kind = K::krajc});
}

} // namespace tok::test
