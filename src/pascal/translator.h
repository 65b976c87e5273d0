#pragma once
// "Alg >> Pas": every diagram becomes one Pascal program, as memo lines, each
// with the block that produced it.
#include "model/editor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

// The program's lines and, line for line, the serial of the block each came
// from (Editor::find gives its diagram and place); 0 for the program line and
// for the empty lines the folds leave at the end. A folded statement keeps
// its own block; the "end;", "else" and "begin" between the branches of an
// if-then-else, and the "end;" before a case label, belong to the block
// before them (the last of the branch they close); the "end;" of a structure
// to its end block.
struct Translation {
    std::vector<std::string> lines;
    std::vector<BlockId> blocks;
};

// The lines of the code window for the document in `editor`.
std::vector<std::string> translateToPascal(const Editor &editor);
// The same lines with their blocks.
Translation translateWithBlocks(const Editor &editor);

// The two halves of translateWithBlocks, apart for tests: the lines as the
// blocks give them, and the three passes that finish them in place (final
// full stop, folding one-line bodies, no ";" before "else").
Translation emitTranslation(const Editor &editor);
void finishTranslation(Translation &translation);
// The same on lines alone.
std::vector<std::string> emitPascal(const Editor &editor);
void finishPascal(std::vector<std::string> &lines);

// What the translator writes around each text line of a block of `kind`
// ("for " and " do"); nullopt for a kind whose text it does not use (START,
// the ends, the repeat start).
struct Affixes {
    std::string_view prefix;
    std::string_view suffix;
};
std::optional<Affixes> affixesOf(oblici kind);

// The lines the translator writes for `block` standing alone, before the
// finishing passes: "while x do" and "begin" for a while head, "end;" for
// its end.
std::vector<std::string> blockPascal(const TBlok &block);

} // namespace tok
