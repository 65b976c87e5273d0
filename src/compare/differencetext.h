#pragma once
// The words of the difference sentences: a block as the user reads it in
// the editor, a place in a diagram, a diagram.
#include "compare/diagramtree.h"
#include "compare/difference.h"
#include "model/editor.h"

#include <string>

namespace tok::compare {

// "Prav \"s := s + i\"", "Kraj programa"; a repeat loop by its until condition,
// a branch as "grana Da bloka ...".
std::string nodeDescription(const BlockList &list, const TreeNode &node);
// The block a reference names, as nodeWords names a block.
std::string blockDescription(const BlockList &list, std::int64_t block);

// "posle bloka ...", "na pocetku grane Ne bloka ...", with the diagram
// when it is a procedure or function ("..., u proceduri \"p\"").
std::string placeDescription(const Editor &document, const BlockRef &place);

// "1 blok", "3 bloka", "12 blokova".
std::string blockCount(int n);

// "glavni program", or "procedura "..."" / "funkcija "..."" with its
// heading's first line: how a diagram is named in the sentences.
std::string diagramName(const Editor &document, std::int64_t diagram);

} // namespace tok::compare
