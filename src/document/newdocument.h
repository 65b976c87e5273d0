#pragma once
// The document the program starts with and "Novi" returns to: one main
// program holding its selected START.
#include "model/editor.h"

#include <memory>

namespace tok {

// Left edge of START in its start-up place: half the client width, halved
// toward zero, less 70.
std::int64_t startBlockLeft(Editor &editor);

// A START block as start-up makes it, in its start-up place, with no chain
// node yet.
std::unique_ptr<TBlok> makeStartBlock(Editor &editor);

// Builds the initial document in `editor`, whatever it held.
void FormCreate(Editor &editor);

} // namespace tok
