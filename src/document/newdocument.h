#pragma once
// The document the program starts with and "Novi" returns to: one main
// program holding its selected START.
#include "model/editor.h"

#include <memory>

namespace tok {

// Left edge of START in its start-up place: half the client width, halved
// toward zero, less 70.
std::int64_t startBlockLeft(Editor &editor);

// The first block of a new diagram of `kind` (START, a procedure or function
// heading): at the top level, selected, carrying its diagram when dragged.
// Its place, text, chain node and diagram are the caller's to give.
std::unique_ptr<TBlok> makeFirstBlock(Editor &editor, oblici kind);

// A START block as start-up makes it, in its start-up place, with no chain
// node yet.
std::unique_ptr<TBlok> makeStartBlock(Editor &editor);

// Builds the initial document in `editor`, whatever it held.
void FormCreate(Editor &editor);

} // namespace tok
