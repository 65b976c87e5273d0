// Fuzz target: the bytes of a ".tkv" file. A file the editor opens must
// survive layout, translation and a round of every editing command, and what
// the editor then writes must read back to the same bytes.
#include "fuzz/driver.h"
#include "fuzz/editinground.h"

#include "document/diagramfile.h"
#include "layout/placeblocks.h"
#include "pascal/translator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "tkv_fuzz: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tok;
    fuzz::Driver d;
    const std::vector<std::uint8_t> input(data, data + size);
    if (!readDiagramBytes(d.editor, input).ok())
        return 0;
    Sredi1Click(d.editor);
    (void)translateToPascal(d.editor);
    fuzz::editingRound(d);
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
