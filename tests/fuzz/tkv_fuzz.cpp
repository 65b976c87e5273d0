// Fuzz target: the bytes of a ".tkv" file. A file the editor opens must
// survive layout, translation and a round of every editing command with the
// store's invariants kept, every step of that round must undo and redo
// exactly, and what the editor then writes must read back to the same bytes.
#include "fuzz/driver.h"
#include "fuzz/editinground.h"
#include "fuzz/historywatch.h"
#include "fuzz/invariants.h"

#include "document/diagramfile.h"
#include "layout/placeblocks.h"
#include "pascal/translator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void fail(const std::string &what)
{
    std::fprintf(stderr, "tkv_fuzz: %s\n", what.c_str());
    std::abort();
}

std::string faults(tok::Editor &e)
{
    std::string why = tok::fuzz::storeFault(e, false);
    return why.empty() ? tok::fuzz::poolFault(e) : why;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tok;
    fuzz::Driver d;
    const std::vector<std::uint8_t> input(data, data + size);
    if (!readDiagramBytes(d.editor, input).ok())
        return 0;
    if (const std::string why = faults(d.editor); !why.empty())
        fail("after opening: " + why);
    Sredi1Click(d.editor);
    (void)translateToPascal(d.editor);
    fuzz::HistoryWatch history(d.editor);
    d.ui.onChange = [&](const Changes &) { history.noticed(); };
    history.noticed();
    history.markSaved();
    if (const std::string why = fuzz::editingRound(d, [&] { return faults(d.editor); }); !why.empty())
        fail("in the editing round: " + why);
    if (const std::string why = history.walkTheWholeHistory(); !why.empty())
        fail("undoing and redoing the round: " + why);
    if (const std::string why = faults(d.editor); !why.empty())
        fail("after undoing and redoing the round: " + why);
    d.ui.onChange = nullptr;
    Sredi1Click(d.editor);
    (void)translateToPascal(d.editor);

    const std::vector<std::uint8_t> written = encodeDiagramBytes(d.editor);
    fuzz::Driver back;
    if (!readDiagramBytes(back.editor, written).ok())
        fail("the editor refuses a file it wrote");
    if (encodeDiagramBytes(back.editor) != written)
        fail("a written file reads back to other bytes");
    return 0;
}
