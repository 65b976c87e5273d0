/*
 * Connects the forms on construction, so Form1's translate request reaches Form4.
 */
#include "editorwindows.h"

namespace tok {

EditorWindows::EditorWindows()
{
    ui.attach(&Form1, &Form3);
    Form1.onTranslate = [this] { Form4.showTranslation(); };
}

void EditorWindows::start() { Form1.start(); }

} // namespace tok
