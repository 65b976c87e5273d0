#include "editing/commands.h"

#include "editing/closing.h"
#include "editing/deletion.h"
#include "editing/insertion.h"
#include "editing/texthandover.h"
#include "layout/moving.h"
#include "model/diagramstore.h"

namespace tok {
namespace {

// A command that asks for text changes nothing until OK.
CommandResult asks(Editor &editor, oblici kind)
{
    askForText(editor, kind);
    return {};
}

// What an insertion or closing in the selected diagram gives.
CommandResult edited(Editor &editor, Refusal why)
{
    // The operation has already run as the argument of this call, so koja_lista below is read
    // after it.
    if (why != Refusal::none)
        return CommandResult::refused(why);
    return {Changes::inDiagram(editor.koja_lista), Refusal::none};
}

// "Case..of" goes only after the last block of its diagram; elsewhere the
// user is told so.
CommandResult caseOfCommand(Editor &editor, const BlockList &list, std::int64_t at)
{
    if (at != count(list) - 1) {
        editor.ui.message(caseNotLastMessage, MessageKind::information, Buttons::ok);
        return CommandResult::refused(Refusal::caseNotLast);
    }
    return asks(editor, oblici::cuslov);
}

CommandResult branchChoice(Editor &editor, bool da)
{
    // Choosing the value already set gives an empty result, so no selection change is reported.
    if (editor.daChecked == da)
        return {};
    editor.daChecked = da;
    return {Changes::selection(), Refusal::none};
}

} // namespace

CommandResult chooseMenuEntry(Editor &editor, MenuCommand entry, BlockId block)
{
    TBlok *b = editor.selectedBlock();
    if (!b)
        return CommandResult::refused(Refusal::noSelection);
    // The menu was opened on another block than the one now selected.
    if (b->serial != block)
        return CommandResult::refused(Refusal::staleBlock);
    // END has no block menu.
    if (!b->hasMenu)
        return CommandResult::refused(Refusal::endBlock);
    // Comes after the other checks because it reads the block: by now b is non-null, is the block
    // the menu was opened on, and has a menu.
    if (const Refusal why = entryRefusal(*b, entry); why != Refusal::none)
        return CommandResult::refused(why);
    return runMenuCommand(editor, entry);
}

CommandResult newHeading(Editor &editor, oblici kind)
{
    selectBlock(editor, nullptr);
    askForText(editor, kind);
    return {Changes::selection(), Refusal::none};
}

CommandResult runMenuCommand(Editor &editor, MenuCommand command)
{
    // Every entry acts where the selection stands as it starts.
    BlockList *selected = editor.selectedDiagram();
    if (!selected)
        return CommandResult::refused(Refusal::noSelection);
    BlockList &list = *selected;
    const std::int64_t at = editor.koje_mesto;
    switch (command) {
    case MenuCommand::prvi: return asks(editor, oblici::prav);
    case MenuCommand::unos: return asks(editor, oblici::ulaz);
    case MenuCommand::iznos: return asks(editor, oblici::izlaz);
    case MenuCommand::elseuslov: return asks(editor, oblici::uslov);
    case MenuCommand::kraj_elseuslova: return edited(editor, closeIfThenElse(editor, list, at));
    case MenuCommand::da: return branchChoice(editor, true);
    case MenuCommand::ne: return branchChoice(editor, false);
    case MenuCommand::Pomeri:
        moveBranch(editor, list, at, editor.daChecked);
        return {Changes::inDiagram(editor.koja_lista), Refusal::none};
    case MenuCommand::uslov: return asks(editor, oblici::dauslov);
    case MenuCommand::kraj_uslova:
        return edited(editor, closeStructure(editor, list, at, oblici::dauslov, oblici::krajda));
    case MenuCommand::cc: return caseOfCommand(editor, list, at);
    case MenuCommand::nbl: return asks(editor, oblici::ctelo);
    case MenuCommand::kc: return edited(editor, closeCase(editor, list, at));
    case MenuCommand::wpo: return asks(editor, oblici::wpetlja);
    case MenuCommand::wkr:
        return edited(editor, closeStructure(editor, list, at, oblici::wpetlja, oblici::krajw));
    case MenuCommand::fpo: return asks(editor, oblici::fpetlja);
    case MenuCommand::fkr:
        return edited(editor, closeStructure(editor, list, at, oblici::fpetlja, oblici::krajf));
    case MenuCommand::rpo: return edited(editor, insertKind(editor, list, at, oblici::rpetlja));
    // The until condition comes first; the completion of the dialog closes the loop.
    case MenuCommand::rkr: return asks(editor, oblici::krajr);
    case MenuCommand::pf: return asks(editor, oblici::func);
    case MenuCommand::brisi: return deleteSelected(editor);
    case MenuCommand::kp: return edited(editor, endProgramCommand(editor, list, at));
    }
    return {};
}

} // namespace tok
