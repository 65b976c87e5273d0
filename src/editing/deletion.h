#pragma once
// "Brisi blok": removing a block with everything that depends on it.
#include "model/commandresult.h"
#include "model/editor.h"

namespace tok {

inline constexpr const char *deleteConditionQuestion = "Brise se i telo uslova";
inline constexpr const char *deleteLoopQuestion = "Brise se i telo petlje";
inline constexpr const char *deleteCaseQuestion = "Brise se i telo CASE strukture";
inline constexpr const char *deleteBranchQuestion = "Brise se cela grana strukture";
inline constexpr const char *deleteProcedureQuestion = "Brise se cela procedura!";
inline constexpr const char *caseTwoBranchesMessage = "\"Case\" struktura mora da sadrzi bar dve grane";
inline constexpr const char *noBranchMessage = "\"Ne\" grana mora da sadrzi bar jedan blok.";

// Sets `modified` whatever happens; the diagram is laid out again also after
// a refusal or a cancelled question, except where a case branch is refused.
CommandResult deleteSelected(Editor &editor);
// Whether removing the structure headed by the block at `index` of `list`,
// the first block of a "Ne" branch, leaves that branch a block; when not,
// after the message.
bool noBranchGuard(Editor &editor, BlockList &list, std::int64_t index, bool headMode);

// Where the blocks that "Brisi blok" takes with the block at `index` of
// `list` end: its structure, its case branch, the rest of its branch or level
// for a head never closed, or the block alone. -1 for START and end blocks,
// which it never takes alone, and for a procedure's or function's heading,
// which takes the whole diagram.
std::int64_t deletedRunEnd(BlockList &list, std::int64_t index);

} // namespace tok
