#pragma once
// The initial document: one main-program diagram holding the selected START.
#include "model/editor.h"

namespace tok {

// Builds the initial document in an empty editor.
void FormCreate(Editor &editor);

// Left edge of START in its start-up place.
std::int64_t startBlockLeft(Editor &editor);

// FormMouseDown on the background: the press position, in canvas coordinates.
void FormMouseDown(Editor &editor, std::int64_t x, std::int64_t y);

} // namespace tok
