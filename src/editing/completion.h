#pragma once
// The main window's activation after the "Tekst" dialog: completes the command
// that waited for text, or stores an edited text.
#include "model/editor.h"

namespace tok {

// Does nothing unless the dialog was confirmed.
void FormActivate(Editor &editor);

} // namespace tok
