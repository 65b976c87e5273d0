#include "editing/deletion.h"

#include "layout/connectors.h"
#include "layout/placeblocks.h"
#include "model/diagramstore.h"
#include "model/structure.h"

#include <algorithm>

namespace tok {
namespace {

// Every removal takes a contiguous run [s, end) out of the list. The run is
// found first and erased in one go, so a large structure costs one pass.
struct Run {
    std::int64_t end = 0;
    // The run ends with the structure's own end block (or is a single plain
    // block): the block that moves up into s may take over `pos` 1.
    bool final = false;
};

std::int64_t posOf(const TBlok &b) { return b.nest ? b.nest->pos : 0; }

NestNode *contextOf(const TBlok &head) { return head.nest ? head.nest->parent : nullptr; }

// `x` lies directly in the other branch of the if-then-else whose branch holds
// `head`. The context test alone matches both branches of that condition.
bool inOtherBranch(const TBlok &x, const TBlok &head)
{
    const NestNode *c = contextOf(head);
    return c && x.nest && x.nest->parent == c && x.nest->yesBranch != head.nest->yesBranch;
}

// `x` belongs to the rest of the sequence that holds `head`: its body, what is
// nested in it and what follows it in the same branch or diagram level.
bool inContext(const TBlok &x, const TBlok &head)
{
    if (nthParent(x.nest, x.hy - head.hy + 1) != contextOf(head))
        return false;
    return !inOtherBranch(x, head);
}

// `x` is the condition `cond` itself or lies in one of its branches.
bool insideCondition(const TBlok &x, const TBlok &cond)
{
    return cond.nest && nthParent(x.nest, x.hy - cond.hy) == cond.nest;
}

// An if-then-else condition at `s`: the condition, both branches and its join.
Run conditionRun(BlockList &list, std::int64_t s)
{
    const TBlok &a = *blockAt(list, s);
    for (std::int64_t i = s;; ++i) {
        const TBlok *x = blockAt(list, i);
        if (!x)
            return {i, false};
        if (x->oblik == oblici::krajif && x->hy == a.hy)
            return {i + 1, true};
        if (!insideCondition(*x, a))
            return {i, false};
    }
}

// A loop, if-then or case head at `s`: the head, its body and its own end; a
// head that was never closed takes the rest of its branch or level.
Run headRun(BlockList &list, std::int64_t s)
{
    const TBlok &a = *blockAt(list, s);
    const oblici endKind = endKindOf(a.oblik);
    std::int64_t openLoops = 1;
    for (std::int64_t i = s;;) {
        const TBlok *x = blockAt(list, i);
        if (!x)
            return {i, false};
        const std::int64_t owner = endKind == oblici::krajc ? x->cgde : x->gde;
        if (x->oblik == endKind && openLoops == 0 && owner != s)
            return {i + 1, true};
        if (!inContext(*x, a))
            return {i, false};
        x = blockAt(list, ++i);
        if (!x)
            return {i, false};
        if (x->oblik == a.oblik)
            ++openLoops;
        else if (x->oblik == endKind)
            --openLoops;
    }
}

// A case branch head at `s`: the head and its blocks, up to the next branch
// head or the case end. A case nested in the branch goes with it whole.
Run branchRun(BlockList &list, std::int64_t s)
{
    const TBlok &a = *blockAt(list, s);
    for (std::int64_t i = s;;) {
        const TBlok *x = blockAt(list, i);
        if (!x || x->oblik == oblici::krajc || !inContext(*x, a))
            return {i, false};
        if (x->oblik == oblici::cuslov) {
            const std::int64_t e = caseEndOf(list, i);
            i = e < 0 ? count(list) : e + 1;
        } else {
            ++i;
        }
        x = blockAt(list, i);
        if (!x || x->oblik == oblici::ctelo)
            return {i, false};
    }
}

enum class BranchCount { tooFew, enough, unfinished };

// Whether the case of the branch head at `s` has at least three branches.
BranchCount countBranches(BlockList &list, std::int64_t s)
{
    const TBlok &a = *blockAt(list, s);
    const std::int64_t h = a.cgde;
    if (h < 0 || h >= s)
        return BranchCount::unfinished;
    int n = 0;
    for (std::int64_t i = h + 1;;) {
        const TBlok *x = blockAt(list, i);
        if (!x)
            return BranchCount::unfinished;
        if (x->oblik == oblici::krajc || !inContext(*x, a))
            return BranchCount::tooFew;
        if (x->oblik == oblici::cuslov) {
            const std::int64_t e = caseEndOf(list, i);
            if (e < 0)
                return BranchCount::unfinished;
            i = e + 1;
            continue;
        }
        if (x->oblik == oblici::ctelo && x->cgde == h && ++n == 3)
            return BranchCount::enough;
        ++i;
    }
}

bool asked(Editor &editor, const char *question, MessageKind kind = MessageKind::confirmation)
{
    return editor.ui.message(question, kind, Buttons::okCancel) == Answer::ok;
}

void tell(Editor &editor, const char *text)
{
    editor.ui.message(text, MessageKind::information, Buttons::ok);
}

struct Deletion {
    Editor &editor;
    BlockList *list = nullptr;
    std::int64_t s = 0;
    std::int64_t removedCount = 0;
    bool relayoutNeeded = true;
    bool wasFirst = false;
    bool procedureRemoved = false;

    void remove(const Run &run, const TBlok &a)
    {
        const NestNode *parent = contextOf(a);
        const bool yes = a.nest && a.nest->yesBranch;
        const std::int64_t end = std::min(run.end, count(*list));
        if (end <= s)
            return;
        if (run.final && posOf(*blockAt(*list, end - 1)) == 1)
            wasFirst = true;
        list->erase(list->begin() + s, list->begin() + end);
        removedCount += end - s;
        // Only a block of the same sequence becomes its first; a block of the
        // enclosing sequence would be taken for the start of a branch.
        TBlok *next = blockAt(*list, s);
        if (run.final && wasFirst && next && next->nest && next->nest->parent == parent
            && next->nest->yesBranch == yes)
            next->nest->pos = 1;
    }

    void removeProcedure()
    {
        const std::int64_t index = editor.indexOfDiagram(list);
        if (index <= 0)
            return; // the main program's list is never destroyed
        editor.diagrams.erase(editor.diagrams.begin() + index);
        for (std::size_t i = 0; i < editor.diagrams.size(); ++i)
            for (auto &b : *editor.diagrams[i])
                b->prip = static_cast<std::int64_t>(i);
        list = editor.diagrams.front().get();
        s = 0;
        editor.setSelection(0, editor.koje_mesto);
        editor.lastDiagramIndex = static_cast<std::int64_t>(editor.diagrams.size()) - 1;
        procedureRemoved = true;
    }

    // The structure headed by `a`, after its question; as the first block of
    // a "Ne" branch it may not take that whole branch.
    Refusal removeStructure(TBlok &a, const char *question, bool condition)
    {
        if (!asked(editor, question))
            return Refusal::cancelled;
        if (posOf(a) == 1) {
            wasFirst = true;
            if (opensNoBranch(a) && !noBranchGuard(editor, *list, s, !condition))
                return Refusal::noBranchEmpty;
        }
        remove(condition ? conditionRun(*list, s) : headRun(*list, s), a);
        return Refusal::none;
    }

    Refusal run()
    {
        TBlok &a = *blockAt(*list, s);
        const oblici k = a.oblik;
        if (k == oblici::uslov) {
            if (Refusal why = removeStructure(a, deleteConditionQuestion, true); why != Refusal::none)
                return why;
        } else if (isLoopHead(k) || k == oblici::cuslov) {
            const char *question = k == oblici::cuslov ? deleteCaseQuestion
                : k == oblici::dauslov                ? deleteConditionQuestion
                                                      : deleteLoopQuestion;
            if (Refusal why = removeStructure(a, question, false); why != Refusal::none)
                return why;
        } else if (k == oblici::ctelo) {
            relayoutNeeded = false;
            switch (countBranches(*list, s)) {
            case BranchCount::unfinished:
                return Refusal::unfinishedCase;
            case BranchCount::tooFew:
                tell(editor, caseTwoBranchesMessage);
                return Refusal::caseNeedsTwoBranches;
            case BranchCount::enough:
                break;
            }
            relayoutNeeded = true;
            if (!asked(editor, deleteBranchQuestion))
                return Refusal::cancelled;
            remove(branchRun(*list, s), a);
        } else if (k == oblici::popr || k == oblici::pofu) {
            if (!asked(editor, deleteProcedureQuestion, MessageKind::information))
                return Refusal::cancelled;
            removeProcedure();
        } else if (k == oblici::krug || isStructureEnd(k)) {
            // The menu never offers these: removing them would break the diagram.
            return Refusal::cannotDelete;
        } else {
            const TBlok *next = blockAt(*list, s + 1);
            if (posOf(a) == 1 && a.nest && !a.nest->yesBranch && next
                && next->oblik == oblici::krajif) {
                tell(editor, noBranchMessage);
                return Refusal::noBranchEmpty;
            }
            remove({s + 1, true}, a);
        }
        return Refusal::none;
    }

    void finish()
    {
        TBlok *t = blockAt(*list, s);
        if (!t && count(*list) > 0)
            t = blockAt(*list, count(*list) - 1);
        selectBlock(editor, t);
        if (relayoutNeeded && t) {
            for (std::int64_t i = s; i < count(*list); ++i) {
                TBlok &x = *(*list)[static_cast<std::size_t>(i)];
                if (x.cgde >= s)
                    x.cgde -= removedCount;
                if (x.gde >= s)
                    x.gde -= removedCount;
            }
            placeBlocks(editor, *list);
            placeConnectors(editor);
        }
    }
};

} // namespace

std::int64_t deletedRunEnd(BlockList &list, std::int64_t index)
{
    const TBlok *a = blockAt(list, index);
    if (!a || a->oblik == oblici::krug || a->oblik == oblici::popr || a->oblik == oblici::pofu
        || a->oblik == oblici::krajp || isStructureEnd(a->oblik))
        return -1;
    if (a->oblik == oblici::uslov)
        return conditionRun(list, index).end;
    if (isLoopHead(a->oblik) || a->oblik == oblici::cuslov)
        return headRun(list, index).end;
    if (a->oblik == oblici::ctelo)
        return branchRun(list, index).end;
    return index + 1;
}

CommandResult deleteSelected(Editor &editor)
{
    editor.modified = true;
    if (!editor.selectedBlock())
        return CommandResult::refused(Refusal::noSelection);
    Deletion d{editor};
    d.list = editor.selectedDiagram();
    d.s = editor.koje_mesto;
    const TBlok *before = editor.selectedBlock();
    const bool wasSelected = before->selektovan;
    CommandResult result{{}, d.run()};
    d.finish();
    if (d.procedureRemoved)
        result.changed = Changes::document();
    else if (d.removedCount > 0 || d.relayoutNeeded)
        result.changed = Changes::inDiagram(editor.koja_lista);
    else if (!wasSelected || editor.selectedBlock() != before)
        result.changed = Changes::selection();
    return result;
}

bool noBranchGuard(Editor &editor, BlockList &list, std::int64_t index, bool headMode)
{
    const TBlok *x = blockAt(list, index);
    if (!x || !x->nest)
        return true;
    const NestNode *g = nthParent(x->nest, 2);
    std::int64_t j = index + 1;
    for (; j < count(list); ++j) {
        const TBlok &b = *list[static_cast<std::size_t>(j)];
        if (b.oblik == oblici::krajif && b.nest && b.nest->parent == g)
            break;
    }
    if (j >= count(list))
        return true;
    const TBlok *y = blockAt(list, j - 2);
    bool fills;
    if (headMode)
        fills = y && (y->gde == index || y->cgde == index);
    else
        fills = y && findOpener(list, j, *y) == index;
    // The look at the block two places before the join misses a structure
    // that ends later than its own body (a head with an emptied body, one that
    // was never closed): it fills the branch when its removal reaches the join.
    if (!fills)
        fills = (headMode ? headRun(list, index) : conditionRun(list, index)).end >= j;
    if (fills)
        tell(editor, noBranchMessage);
    return !fills;
}

} // namespace tok
