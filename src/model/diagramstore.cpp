/*
 * Keeps the selection and the block lists consistent while blocks are inserted, closed or removed.
 * A list entry may be empty for a while: openGap makes such a place and closeGap takes it out
 * again, both shifting the gde indexes of the blocks behind it. findOpener goes by nesting nodes
 * instead of indexes.
 */
#include "diagramstore.h"

#include <algorithm>

namespace tok {

void selectBlock(Editor &editor, TBlok *sender)
{
    // Walk every block so that a stray second selection is cleared too.
    for (auto &list : editor.diagrams)
        for (auto &b : *list)
            b->selektovan = false;
    if (!sender)
        return;
    sender->selektovan = true;
    for (std::size_t j = 0; j < editor.diagrams.size(); ++j) {
        auto &list = *editor.diagrams[j];
        const auto it = std::find_if(list.begin(), list.end(),
                                     [sender](const auto &b) { return b.get() == sender; });
        if (it != list.end()) {
            editor.setSelection(static_cast<std::int64_t>(j), it - list.begin());
            break;
        }
    }
}

void openGap(BlockList &list, std::int64_t index)
{
    index = std::clamp<std::int64_t>(index, 0, count(list));
    list.insert(list.begin() + index, nullptr);
    // Example: a gap opened at 3 turns a gde of 3 into 4, while 2 stays. The value -1 is no index
    // and is never shifted.
    for (std::int64_t b = index + 1; b < count(list); ++b) {
        TBlok *x = list[static_cast<std::size_t>(b)].get();
        if (x && x->gde != -1 && x->gde >= index)
            ++x->gde;
    }
}

void closeGap(BlockList &list, std::int64_t index)
{
    // Only an empty entry is removed; a place that has since been filled keeps its block.
    if (index < 0 || index >= count(list) || list[static_cast<std::size_t>(index)])
        return;
    list.erase(list.begin() + index);
    for (std::int64_t b = index; b < count(list); ++b) {
        TBlok *x = list[static_cast<std::size_t>(b)].get();
        // Strictly greater, since after openGap no later block points at the gap itself: 4 goes
        // back to 3.
        if (x && x->gde != -1 && x->gde > index)
            --x->gde;
    }
}

std::int64_t findOpener(const BlockList &list, std::int64_t index, const TBlok &block)
{
    const NestNode *target = block.nest ? block.nest->parent : nullptr;
    if (!target)
        return -1;
    // Searches backwards from just before index, so the nearest match wins; an index past the end
    // starts at the last entry.
    for (std::int64_t k = std::min(index, count(list)) - 1; k >= 0; --k) {
        const TBlok *x = list[static_cast<std::size_t>(k)].get();
        if (x && x->nest == target)
            return k;
    }
    return -1;
}

BlockRecord makeInsertRequest(oblici kind, NestNode *node, std::int64_t x, std::int64_t y,
                              std::int64_t hy)
{
    BlockRecord r;
    r.oblik = kind;
    r.node = node;
    r.Left = x;
    r.Top = y;
    r.hy = hy;
    return r;
}

} // namespace tok
