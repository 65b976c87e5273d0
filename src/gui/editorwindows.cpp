#include "gui/editorwindows.h"

#include "gui/printing.h"
#include "pascal/unclosed.h"

namespace tok {

EditorWindows::EditorWindows()
{
    ui.attach(&Form1, &Form3);
    // What would make the program incomplete is said first; the translation
    // is shown all the same.
    Form1.onTranslate = [this] {
        warnUnclosed(editor);
        Form4.showTranslation();
    };
    Form1.onPrint = [this] { Stampaj1Click(editor, &Form1); };
}

void EditorWindows::start() { Form1.start(); }

} // namespace tok
