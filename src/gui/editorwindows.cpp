#include "gui/editorwindows.h"

#include "gui/printing.h"

namespace tok {

EditorWindows::EditorWindows()
{
    ui.attach(&Form1, &Form3);
    Form1.onTranslate = [this] { Form4.showTranslation(); };
    Form1.onPrint = [this] { Stampaj1Click(editor, &Form1); };
    Form4.onShowBlock = [this](BlockId block) { Form1.showBlock(block); };
}

void EditorWindows::start() { Form1.start(); }

} // namespace tok
