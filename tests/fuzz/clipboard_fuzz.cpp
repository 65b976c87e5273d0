// Fuzz target: bytes on the clipboard in the editor's own type, as a damaged
// copy, another program or a hostile one leaves them. The first byte chooses
// the block of a small document that "Nalepi" goes after; the rest are the
// clipboard's. A refused paste changes nothing, the selection and `modified`
// included; a paste leaves a document that keeps the store's invariants, with
// no control character in a block, which one undo takes back and one redo
// gives again. The text for other programs beside the blocks is made too.
#include "fuzz/clipboarddocument.h"
#include "fuzz/driver.h"
#include "fuzz/invariants.h"

#include "document/diagramfile.h"
#include "editing/clipboard.h"
#include "editing/history.h"
#include "editing/paste.h"
#include "pascal/clipboardpascal.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tok;

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "clipboard_fuzz: %s\n", what.c_str());
    std::abort();
}

// What a paste must leave alone when it is refused, and undo give back.
struct State {
    std::vector<std::uint8_t> bytes;
    std::int64_t diagram = 0, index = 0;
    bool marked = false, modified = false;

    explicit State(Editor &e)
        : bytes(encodeDiagramBytes(e)), diagram(e.koja_lista), index(e.koje_mesto),
          marked(e.selectedBlock() && e.selectedBlock()->selektovan), modified(e.modified)
    {
    }
    bool operator==(const State &) const = default;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::Driver d;
    fuzz::buildClipboardDocument(d);
    // The block the paste goes after, any block of any diagram.
    std::vector<std::pair<std::size_t, std::size_t>> blocks;
    for (std::size_t k = 0; k < d.editor.diagrams.size(); ++k)
        for (std::size_t i = 0; i < d.editor.diagrams[k]->size(); ++i)
            blocks.emplace_back(k, i);
    const auto &[diagram, index] = blocks[data[0] % blocks.size()];
    d.select(diagram, index);
    d.ui.clipboard = std::vector<std::uint8_t>(data + 1, data + size);

    (void)pasteRefusal(d.editor, pasteStart(*d.ui.clipboard));
    (void)pascalOfClipboard(*d.ui.clipboard);

    const State before(d.editor);
    const std::size_t steps = historyFor(d.editor).undoCount();
    const CommandResult pasted = apply(d.editor, command::Paste{});
    if (!pasted.done()) {
        if (!(State(d.editor) == before))
            fail("a refused paste changed the document or the selection");
        if (historyFor(d.editor).undoCount() != steps)
            fail("a refused paste left a step to undo");
        return 0;
    }
    if (const std::string why = fuzz::documentFault(d.editor); !why.empty())
        fail("after the paste: " + why);
    if (const std::string why = fuzz::textFault(d.editor); !why.empty())
        fail("after the paste: " + why);
    const State after(d.editor);
    if (!apply(d.editor, command::Undo{}).done() || encodeDiagramBytes(d.editor) != before.bytes)
        fail("undo does not give the document before the paste");
    if (!apply(d.editor, command::Redo{}).done() || encodeDiagramBytes(d.editor) != after.bytes)
        fail("redo does not give the pasted document");
    return 0;
}
