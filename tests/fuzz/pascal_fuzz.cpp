// Fuzz target: the text of a Pascal program as "Uvezi Pascal..." takes it,
// whatever a file holds. A refusal names a place inside the text and leaves
// the open document as it was, byte for byte; an import leaves a document
// that keeps the store's invariants, with no control character in a block,
// and its translation reads back to a document that translates the same.
#include "fuzz/driver.h"
#include "fuzz/invariants.h"

#include "document/diagramfile.h"
#include "editing/history.h"
#include "pascal/pascalimport.h"
#include "pascal/translator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tok;

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "pascal_fuzz: %s\n", what.c_str());
    std::abort();
}

// The translation as one text, the way "Snimi PAS" would hand it to the import.
std::string translationOf(Editor &e)
{
    std::string text;
    for (const std::string &line : translateToPascal(e))
        text += line + "\n";
    return text;
}

// Whether `at` names a character of `text`, or the place just past its end.
bool inside(std::string_view text, SourcePlace at)
{
    int line = 1, column = 1;
    for (std::size_t i = 0;; ++i) {
        if (line == at.line && column == at.column)
            return true;
        if (i == text.size())
            return false;
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    fuzz::Driver d;
    d.command(MenuCommand::prvi, {"stari := 1"});
    const std::vector<std::uint8_t> before = encodeDiagramBytes(d.editor);
    const PascalImport imported = importPascal(d.editor, text, "Uvoz");
    if (!imported.done()) {
        if (!inside(text, imported.refusal->at))
            fail("a refusal names no place of the text: " + importRefusalText(*imported.refusal));
        if (encodeDiagramBytes(d.editor) != before || d.editor.caption != newDocumentCaption)
            fail("a refused import changed the document");
        return 0;
    }
    if (const std::string why = fuzz::documentFault(d.editor); !why.empty())
        fail("after the import: " + why);
    if (const std::string why = fuzz::textFault(d.editor); !why.empty())
        fail("after the import: " + why);
    if (d.editor.history && historyOf(d.editor)->toUndo())
        fail("the import left steps to undo");

    const std::string translation = translationOf(d.editor);
    fuzz::Driver back;
    const PascalImport again = importPascal(back.editor, translation, "Uvoz");
    if (!again.done())
        fail("the translation of an import is refused: " + importRefusalText(*again.refusal) + "\n" + translation);
    if (translationOf(back.editor) != translation)
        fail("the translation of an import reads back to another program:\n" + translation);
    return 0;
}
