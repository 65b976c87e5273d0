#pragma once
// What keeps the translation of a document from being a whole program: a
// structure opened and never closed, an end block without its structure, a
// diagram without END. "Alg >> Pas" names them first; `tokovnik-cli check`
// lists them.
#include "model/editor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tok {

struct Unclosed {
    enum class Kind : std::uint8_t { openStructure, endWithoutStructure, noEnd };
    Kind kind = Kind::openStructure;
    std::int64_t diagram = 0;
    std::int64_t block = -1; // the head or the end; -1 for a missing END
    std::string text;        // one line, in the program's words
};

// Every unclosed part of every diagram, diagram by diagram, each in list
// order with a missing END last. A structure's end is matched to its head
// as the editor matches them (model/structure.h), so the list names the
// structure the diagram shows open.
std::vector<Unclosed> findUnclosed(const Editor &editor);

// "glavni program", or "procedura"/"funkcija" with its heading's first line.
std::string diagramLabel(const Editor &editor, std::int64_t diagram);

// The information box of "Alg >> Pas" for `found` (not empty): what is
// unclosed, at most `unclosedShown` lines and how many more.
inline constexpr std::size_t unclosedShown = 12;
std::string unclosedMessage(const std::vector<Unclosed> &found);

// Before the translation: the box when something is unclosed, else nothing.
void warnUnclosed(Editor &editor);

} // namespace tok
