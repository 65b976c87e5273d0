/*
 * Builds the parent chains of blocks in the pool and climbs them, stopping quietly where a chain
 * runs out.
 */
#include "nestnode.h"

namespace tok {

NestNode *nthParent(NestNode *node, std::int64_t n)
{
    for (; n > 0 && node; --n)
        node = node->parent;
    return node;
}

NestNode *NodePool::make(NestNode *parent, std::int64_t pos, oblici kind, bool yesBranch)
{
    nodes_.push_back(NestNode{pos, parent, kind, yesBranch});
    return &nodes_.back();
}

NestNode *pushNestNode(NodePool &pool, NestNode *parent, std::int64_t pos, oblici kind,
                       bool yesBranch)
{
    // A join without a parent stays without one, so no null pointer is followed here.
    if (parent && kind == oblici::krajif)
        parent = parent->parent;
    return pool.make(parent, pos, kind, yesBranch);
}

} // namespace tok
