#include "commands.h"

#include "editing/closing.h"
#include "editing/deletion.h"
#include "editing/insertion.h"
#include "layout/moving.h"
#include "editing/texthandover.h"

namespace tok {

void runMenuCommand(Editor &editor, MenuCommand command)
{
    switch (command) {
    case MenuCommand::prvi: askForText(editor, oblici::prav); break;
    case MenuCommand::unos: askForText(editor, oblici::ulaz); break;
    case MenuCommand::iznos: askForText(editor, oblici::izlaz); break;
    case MenuCommand::elseuslov: askForText(editor, oblici::uslov); break;
    case MenuCommand::kraj_elseuslova: closeIfThenElse(editor); break;
    case MenuCommand::da: editor.menu.daChecked = true; break;
    case MenuCommand::ne: editor.menu.daChecked = false; break;
    case MenuCommand::Pomeri: moveBranch(editor); break;
    case MenuCommand::uslov: askForText(editor, oblici::dauslov); break;
    case MenuCommand::kraj_uslova: closeStructure(editor, oblici::dauslov, oblici::krajda); break;
    case MenuCommand::cc: caseOfCommand(editor); break;
    case MenuCommand::nbl: askForText(editor, oblici::ctelo); break;
    case MenuCommand::kc: closeCase(editor); break;
    case MenuCommand::wpo: askForText(editor, oblici::wpetlja); break;
    case MenuCommand::wkr: closeStructure(editor, oblici::wpetlja, oblici::krajw); break;
    case MenuCommand::fpo: askForText(editor, oblici::fpetlja); break;
    case MenuCommand::fkr: closeStructure(editor, oblici::fpetlja, oblici::krajf); break;
    case MenuCommand::rpo: insertKind(editor, oblici::rpetlja); break;
    // The until condition comes first; the completion of the dialog closes the loop.
    case MenuCommand::rkr: askForText(editor, oblici::krajr); break;
    case MenuCommand::pf: askForText(editor, oblici::func); break;
    case MenuCommand::brisi: deleteSelected(editor); break;
    case MenuCommand::kp: endProgramCommand(editor); break;
    }
}

} // namespace tok
