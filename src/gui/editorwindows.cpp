#include "gui/editorwindows.h"

#include "pascal/pascalimport.h"
#include "pascal/unclosed.h"

namespace tok {

EditorWindows::EditorWindows()
{
    ui.attach(&Form1, &Form3);
    Form3.run = [this](const Command &c) { return Form1.run(c); };
    Form4.stayAbove(&Form1);
    ui.afterChange = [this](const Changes &changes) {
        recovery.documentChanged();
        comparison.documentChanged(changes);
    };
    Form1.onCompare = [this] { comparison.Uporedi1Click(); };
    // What would make the program incomplete is said first; the translation
    // is shown all the same.
    Form1.onTranslate = [this] {
        warnUnclosed(editor);
        Form4.showTranslation();
    };
    // The program's diagrams drawn once they all stand; its declarations
    // typed into the code window, which shows the program as it now reads.
    Form1.onImport = [this] {
        ui.holdViews();
        const ImportCommand imported = UveziPascal1Click(editor);
        ui.releaseViews();
        if (imported.done()) {
            assignments.forget();
            Form4.showImport(imported.import.declarations);
        }
    };
    Form4.onShowBlock = [this](BlockId block) { Form1.showBlock(block); };
}

void EditorWindows::start(const QString &file)
{
    Form1.start();
    // The work an earlier run left unsaved comes first; a file named on the
    // command line then opens as "Otvori" would, with its change prompt.
    Form1.run(command::Recover{});
    recovery.start();
    if (!file.isEmpty())
        Form1.openFile(file);
}

} // namespace tok
