#pragma once
// "Uvezi Pascal...": a Pascal program becomes a new document, the main
// program and one diagram for each procedure and function, built through
// the editing commands as a person builds it with the block menu, so that
// "Alg >> Pas" of it gives the program again.
#include "model/editor.h"
#include "pascal/importlexer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

struct PascalImport {
    // Why nothing was built; none when the document holds the program.
    std::optional<ImportRefusal> refusal;
    // The main program's declarations, as the lines typed into the code
    // window after the "program" line.
    std::vector<std::string> declarations;
    bool done() const { return !refusal; }
};

// Replaces the document by `text` as a new document named `name`, without
// the change prompt (the caller has settled the unsaved changes). On a
// refusal the document is as it was.
PascalImport importPascal(Editor &editor, std::string_view text, const std::string &name);

// The menu entry: the change prompt, the file dialog, then the import of
// the file, named after it. A file that cannot be read, or a program that
// cannot be drawn, is shown in a box naming its line and column, and the
// document stays. Cancelled: the prompt or the dialog was.
struct ImportCommand {
    bool cancelled = false;
    PascalImport import;
    bool done() const { return !cancelled && import.done(); }
};
ImportCommand UveziPascal1Click(Editor &editor);

// The text of a Pascal file, read no further than the import takes it (one
// byte past `maxPascalBytes`, so that it names where the file crosses the
// limit): a huge file costs no time and no memory. Opened without blocking,
// so that a FIFO cannot hang it, and only a regular file. Nothing, with the
// system's text in `error`, when the file cannot be read.
std::optional<std::string> readPascalFile(const std::string &path, std::string *error);

// "red 3, kolona 7: ..." for a refusal.
std::string importRefusalText(const ImportRefusal &refusal);

} // namespace tok
