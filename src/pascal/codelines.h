#pragma once
// The code window's text line by line. A line "Alg >> Pas" wrote keeps the
// block it came from while the user edits around it, and the lines the user
// typed (declarations, comments) survive the next translation.
#include "pascal/translator.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tok {

// Which line of a translation a line is: its block and which of that block's
// lines (0, 1, ...). Block 0 holds the program line (0) and the empty lines
// the folds leave at the end (1, 2, ...).
struct LineOrigin {
    BlockId block = 0;
    int ordinal = 0;
    bool operator==(const LineOrigin &) const = default;
};

struct CodeLine {
    std::string text;
    std::optional<LineOrigin> origin; // none: typed by the user
};

std::vector<CodeLine> generatedLines(const Translation &translation);

// `fresh` with the lines the user typed into `before`: each goes after the
// generated line it followed, or after the nearest one above it that is still
// there when that one is gone, or at the top when none is.
std::vector<CodeLine> withTypedLines(const std::vector<CodeLine> &before, const Translation &fresh);

// The user's edit replaced lines [first, first + removed) by `added`. Lines
// the edit left as they were keep their origin; a changed line keeps its
// origin in the part that still holds its first character (or, failing that,
// its last), so a line typed above or below a generated one, or a line broken
// in two, leaves the origin where the generated text is. Typing into one of
// the empty lines at the end makes it the user's.
void replaceLines(std::vector<CodeLine> &lines, std::size_t first, std::size_t removed,
                  const std::vector<std::string> &added);

// The block line `index` came from; 0 for a typed line, a line of no block or
// an index outside the text.
BlockId blockOfLine(const std::vector<CodeLine> &lines, std::ptrdiff_t index);

std::vector<std::string> textOf(const std::vector<CodeLine> &lines);

// The lines the user typed before the first line of a block: the main
// program's declarations.
std::vector<std::string> typedDeclarations(const std::vector<CodeLine> &lines);

} // namespace tok
