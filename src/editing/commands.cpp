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
    if (why != Refusal::none)
        return CommandResult::refused(why);
    return {Changes::inDiagram(editor.koja_lista), Refusal::none};
}

// "Case..of" goes only after the last block of its diagram; elsewhere the
// user is told so.
Refusal caseOfCommand(Editor &editor)
{
    BlockList *list = editor.selectedDiagram();
    if (!list)
        return Refusal::noSelection;
    if (editor.koje_mesto != count(*list) - 1) {
        editor.ui.message(caseNotLastMessage, MessageKind::information, Buttons::ok);
        return Refusal::caseNotLast;
    }
    askForText(editor, oblici::cuslov);
    return Refusal::none;
}

CommandResult branchChoice(Editor &editor, bool da)
{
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
    switch (command) {
    case MenuCommand::prvi: return asks(editor, oblici::prav);
    case MenuCommand::unos: return asks(editor, oblici::ulaz);
    case MenuCommand::iznos: return asks(editor, oblici::izlaz);
    case MenuCommand::elseuslov: return asks(editor, oblici::uslov);
    case MenuCommand::kraj_elseuslova: return edited(editor, closeIfThenElse(editor));
    case MenuCommand::da: return branchChoice(editor, true);
    case MenuCommand::ne: return branchChoice(editor, false);
    case MenuCommand::Pomeri:
        moveBranch(editor);
        return {Changes::inDiagram(editor.koja_lista), Refusal::none};
    case MenuCommand::uslov: return asks(editor, oblici::dauslov);
    case MenuCommand::kraj_uslova: return edited(editor, closeStructure(editor, oblici::dauslov, oblici::krajda));
    case MenuCommand::cc: return CommandResult::refused(caseOfCommand(editor));
    case MenuCommand::nbl: return asks(editor, oblici::ctelo);
    case MenuCommand::kc: return edited(editor, closeCase(editor));
    case MenuCommand::wpo: return asks(editor, oblici::wpetlja);
    case MenuCommand::wkr: return edited(editor, closeStructure(editor, oblici::wpetlja, oblici::krajw));
    case MenuCommand::fpo: return asks(editor, oblici::fpetlja);
    case MenuCommand::fkr: return edited(editor, closeStructure(editor, oblici::fpetlja, oblici::krajf));
    case MenuCommand::rpo: return edited(editor, insertKind(editor, oblici::rpetlja));
    // The until condition comes first; the completion of the dialog closes the loop.
    case MenuCommand::rkr: return asks(editor, oblici::krajr);
    case MenuCommand::pf: return asks(editor, oblici::func);
    case MenuCommand::brisi: return deleteSelected(editor);
    case MenuCommand::kp: return edited(editor, endProgramCommand(editor));
    }
    return {};
}

} // namespace tok
