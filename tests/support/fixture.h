#pragma once
// A small builder for diagrams made directly in the model, bypassing the
// editing commands: each call appends one block with exactly the bookkeeping
// fields the test gives, so tests can build well-formed shapes as well as malformed ones that no editor writes.
//
// Blocks are owned by their diagram's list, nodes by the editor's NodePool,
// as everywhere else.
#include "support/session.h"

#include "model/editor.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tok {
// Lets GoogleTest print segments as (left, top, width, height).
inline void PrintTo(const Segment &s, std::ostream *os)
{
    *os << '(' << s.left << ", " << s.top << ", " << s.width << ", " << s.height << ')';
}
} // namespace tok

namespace tok::test {

// What appendBlock puts into the new block. Designated initialisers read well:
//   appendBlock(s, {.kind = oblici::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = 1});
struct BlockShape {
    oblici kind = oblici::prav;
    std::int64_t hy = 1;
    std::int64_t gde = -1;
    std::int64_t cgde = -1;
    std::int64_t chy = 0;
    // nest.pos; 0 means the previous block's pos + 1.
    std::int64_t pos = 0;
    bool yesBranch = false;
    // Index, in the same diagram, of the block whose node becomes the parent;
    // -1 for none. Taken as given, also for a krajif (no pushNestNode step).
    std::int64_t parent = -1;
    std::int64_t pomak = 0;
    // Number of text lines ("x1", "x2", ...); -1: one line for kinds that
    // carry text, none for the others.
    std::int64_t lines = -1;
    std::int64_t width = 100;
    // Centre x; when absent: a branch opener (pos 1 with a parent) 100 px right
    // ("Da") or left ("Ne") of its condition, a krajif under the nearest
    // earlier uslov of its depth, anything else under the previous block.
    std::optional<std::int64_t> centre = std::nullopt;
    // Top; when absent, the bottom of the previous block.
    std::optional<std::int64_t> top = std::nullopt;
};

// Appends a block to diagram `diagram` of the session; Height and refy are
// set by updateBlockHeight. Returns the block; its index is count - 1.
TBlok &appendBlock(Session &s, const BlockShape &shape, std::int64_t diagram = 0);

// Appends a new procedure (popr) or function (pofu) diagram whose heading has
// its top-left corner at (left, top). Returns the new diagram's index.
std::int64_t appendDiagram(Session &s, oblici heading, std::int64_t left, std::int64_t top);

// Every field the layout and the connector passes write, one line per block,
// then one line per segment of the pool: for comparing two states.
std::string layoutDump(Editor &editor);

// Index of `node`'s block in `list`, or -1.
std::int64_t indexOfNode(const BlockList &list, const NestNode *node);

} // namespace tok::test
