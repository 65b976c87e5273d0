#pragma once
// Inserting blocks and opening structures relative to the selected block.
#include "model/blockrecord.h"
#include "model/editor.h"

namespace tok {

inline constexpr const char *caseNotLastMessage = "\"Case\" struktura se ne moze ubacivati.";

void insertKind(Editor &editor, oblici kind);
void createBlock(Editor &editor, const BlockRecord &request, std::int64_t pos, std::int64_t ref);

// Menu entry "Case..of": refused with a message unless the anchor is last.
void caseOfCommand(Editor &editor);
// Menu entry "Kraj programa".
void endProgramCommand(Editor &editor);

} // namespace tok
