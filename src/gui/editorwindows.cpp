#include "gui/editorwindows.h"

#include "gui/printing.h"

namespace tok {

EditorWindows::EditorWindows()
{
    ui.attach(&Form1, &Form3);
    Form1.onTranslate = [this] { Form4.showTranslation(); };
    Form1.onPrint = [this] { Stampaj1Click(editor, &Form1); };
}

void EditorWindows::start(const QString &file)
{
    Form1.start();
    if (!file.isEmpty())
        Form1.openFile(file);
}

} // namespace tok
