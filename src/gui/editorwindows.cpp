#include "gui/editorwindows.h"

#include "gui/printing.h"

namespace tok {

EditorWindows::EditorWindows()
{
    ui.attach(&Form1, &Form3);
    editor.recoveryFolder = RecoveryTimer::defaultFolder();
    ui.afterChange = [this] { recovery.documentChanged(); };
    Form1.onTranslate = [this] { Form4.showTranslation(); };
    Form1.onPrint = [this] { Stampaj1Click(editor, &Form1); };
}

void EditorWindows::start()
{
    Form1.start();
    Form1.run(command::Recover{});
}

} // namespace tok
