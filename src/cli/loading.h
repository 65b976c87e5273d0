#pragma once
// Opening a file as the editor's "Otvori" does, without a window.
#include "model/editor.h"

#include <string>

namespace tok::cli {

// Reads `path` into `editor` and names the document after it. On failure
// returns false with the reason in `error`; the editor is then unchanged.
bool openDocument(Editor &editor, const std::string &path, std::string *error);

// What the editor's first repaint after "Otvori" does to the model: every
// block gets the height and refy of its drawing, END its text.
void paintAll(Editor &editor);

} // namespace tok::cli
