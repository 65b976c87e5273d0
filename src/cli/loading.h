#pragma once
// Opening a file as the editor's "Otvori" does, without a window.
#include "model/editor.h"

#include <string>

namespace tok::cli {

// Reads `path` into `editor` and names the document after it. On failure
// returns false with the reason in `error`; the editor is then unchanged.
bool openDocument(Editor &editor, const std::string &path, std::string *error);

} // namespace tok::cli
