#pragma once
// A block named in the interface's words wherever the program speaks of one:
// the code window's messages, the console, the batch tool.
#include "model/editor.h"

#include <string>

namespace tok {

// The kind as the block menu names the entry that makes it: "Prav",
// "If..then..else", "While petlja > Pocetak", "Kraj programa"; "START",
// "Procedura" and "Funkcija" for the first blocks, which it does not make.
std::string kindMenuName(oblici kind);

// The block's first text line in double quotes (a quote or backslash in it
// escaped by a backslash), or its kind's name when it has no text of its
// own (START and END included): "\"s := s div k\"", "Kraj programa".
std::string blockMention(const TBlok &block);

// "dijagram 0, blok 2 (Prav, \"s := n * 2\")", "dijagram 0, blok 0 (START)";
// empty when no block has `id`.
std::string blockLabel(const Editor &editor, BlockId id);
// The same for the block at `index` of diagram `diagram`, which stands there.
std::string blockLabel(const Editor &editor, std::int64_t diagram, std::int64_t index);

} // namespace tok
