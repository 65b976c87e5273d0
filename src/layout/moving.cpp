#include "moving.h"

#include "layout/connectors.h"
#include "model/structure.h"

namespace tok {
namespace {

// The diagram that really holds `block`: the one its prip names when that
// holds it, else the one found by search; nullptr when none does.
BlockList *diagramOf(Editor &editor, const TBlok &block)
{
    auto holds = [&](BlockList &list) {
        for (auto &b : list)
            if (b.get() == &block)
                return true;
        return false;
    };
    if (block.prip >= 0 && block.prip < static_cast<std::int64_t>(editor.diagrams.size())
        && holds(editor.diagram(block.prip)))
        return &editor.diagram(block.prip);
    for (auto &list : editor.diagrams)
        if (holds(*list))
            return list.get();
    return nullptr;
}

} // namespace

void moveBranch(Editor &editor, BlockList &list, std::int64_t index, bool yes)
{
    const TBlok *S = blockAt(list, index);
    if (S && S->nest) {
        BlockList &L = list;
        const std::int64_t d = S->hy;
        const NestNode *N = S->nest;
        // The first block of S's no branch, or the join, back at depth d,
        // ends the walk of the yes branch.
        auto opensNo = [N](const TBlok &F) { return opensNoBranchOf(F, N); };
        if (yes) {
            for (std::int64_t k = index + 1; k < count(L); ++k) {
                TBlok *F = blockAt(L, k);
                if (!F || opensNo(*F) || F->hy <= d)
                    break;
                F->Left = F->Left + branchStep;
                if (F->hy == d + 1)
                    F->pomak = F->pomak + branchStep;
            }
        } else {
            std::int64_t k = index + 1;
            for (; k < count(L); ++k) {
                const TBlok *F = blockAt(L, k);
                if (!F || F->hy <= d || opensNo(*F))
                    break;
            }
            const TBlok *F = blockAt(L, k);
            if (F && opensNo(*F)) {
                for (; k < count(L); ++k) {
                    TBlok *G = blockAt(L, k);
                    if (!G || nthParent(G->nest, G->hy - d) != N)
                        break;
                    G->Left = G->Left - branchStep;
                    if (G->hy == d + 1)
                        G->pomak = G->pomak - branchStep;
                }
            }
        }
    }
    placeConnectors(editor);
}

bool FormDragOver(const TBlok *source)
{
    return source && isStartKind(source->oblik);
}

void FormDragDrop(Editor &editor, TBlok &source, std::int64_t x, std::int64_t y)
{
    if (!FormDragOver(&source))
        return;
    BlockList *list = diagramOf(editor, source);
    if (!list)
        return;
    const std::int64_t dx = x - dropOffset - source.Left;
    const std::int64_t dy = y - dropOffset - source.Top;
    for (auto &b : *list) {
        if (!b)
            continue;
        b->Left = b->Left + dx;
        b->Top = b->Top + dy;
        b->refy = b->bottom();
    }
    placeConnectors(editor);
}

} // namespace tok
