/*
 * Finishes a command whose text has been confirmed: it rewrites a block found by its id, builds a
 * new diagram, or inserts or closes a structure at the selected block.
 */
#include "editing/completion.h"

#include "editing/closing.h"
#include "editing/insertion.h"
#include "editing/subdiagram.h"
#include "layout/placeblocks.h"
#include "model/blocktext.h"

namespace tok {
namespace {

CommandResult storeEditedText(Editor &editor, TBlok &b, const BlockText &text)
{
    // Read before the width changes, so the block grows evenly on both sides: centre 200 and new
    // width 90 give Left 155.
    const std::int64_t centre = b.centerX();
    b.Width = setBlockText(b, text, editor.ui);
    b.Left = centre - b.Width / 2;
    updateBlockHeight(b);
    placeAllDiagrams(editor);
    return {Changes::document(), Refusal::none};
}

} // namespace

CommandResult completeText(Editor &editor, const PendingText &pending, const BlockText &text)
{
    if (pending.editingExisting) {
        TBlok *b = editor.block(pending.target);
        if (!b)
            return CommandResult::refused(Refusal::staleBlock);
        return storeEditedText(editor, *b, text);
    }
    // Headings must branch off before the selection check: newHeading clears the selection, so
    // that check would refuse them.
    if (pending.pendingKind == oblici::popr || pending.pendingKind == oblici::pofu)
        return createSubDiagram(editor, pending.pendingKind, text);

    // The main window was disabled while the dialog was open, so the block
    // the command was given on is still the selected one.
    const TBlok *anchor = editor.selectedBlock();
    if (!anchor || anchor->serial != pending.target)
        return CommandResult::refused(Refusal::staleBlock);
    const std::int64_t diagram = editor.koja_lista;
    BlockList &list = *editor.selectedDiagram();
    const std::int64_t at = editor.koje_mesto;
    // Only krajr closes something: the innermost loop around `at` must be an rpetlja, and the text
    // becomes its until condition.
    const Refusal why = pending.pendingKind == oblici::krajr
        ? closeStructure(editor, list, at, oblici::rpetlja, oblici::krajr, text)
        : insertKind(editor, list, at, pending.pendingKind, text);
    if (why != Refusal::none)
        return CommandResult::refused(why);
    return {Changes::inDiagram(diagram), Refusal::none};
}

} // namespace tok
