// Fuzz target: the bytes of a ".tkv" file, taken along the whole path a file
// takes in the editor. A file the editor opens must survive "Obnovi", the
// check and translation of "Alg >> Pas", "Izvezi sliku..." when its picture
// is small, and a round of every editing command with the store's invariants
// kept; every step of that round must undo and redo exactly, and what the
// editor then writes must read back to the same bytes. Compared with
// itself, as opened and as read back, it has no difference.
#include "fuzz/driver.h"
#include "fuzz/editinground.h"
#include "fuzz/historywatch.h"
#include "fuzz/invariants.h"

#include "compare/comparison.h"
#include "compare/similarity.h"
#include "document/diagramfile.h"
#include "layout/placeblocks.h"
#include "pascal/translator.h"
#include "pascal/unclosed.h"

#ifdef TOKOVNIK_FUZZ_EXPORT
#include "render/imageexport.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#endif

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
    std::string why = tok::fuzz::documentFault(e);
    return why.empty() ? tok::fuzz::textFault(e) : why;
}

// "Uporedi sa..." and `similar` of a document with itself, where they cost
// little: the largest inputs would only slow the fuzzer down.
void compareWithItself(const tok::Editor &e)
{
    const tok::compare::Comparison c = tok::compare::compareDocuments(e, e, 2'000'000);
    if (c.tooLarge)
        return;
    if (!c.same())
        fail("a document differs from itself: " + (c.differences.empty() ? std::string("?") : c.differences[0].sentence));
    tok::compare::ClassComparison group;
    group.add(e);
    group.add(e);
    tok::compare::TreeDistance distance;
    if (group.compare(0, 1, distance).similarity != 1.0)
        fail("a document is not wholly similar to itself");
}

// "Alg >> Pas" as the menu runs it: the check's box first, then the text.
void translate(tok::Editor &e)
{
    tok::warnUnclosed(e);
    if (tok::translateToPascal(e).empty())
        fail("the translation has no line");
}

#ifdef TOKOVNIK_FUZZ_EXPORT
// Pictures up to this size are exported; larger ones would only slow the
// fuzzer down. A PNG's compression, which is no code of ours, costs most:
// it is chosen for the smallest pictures only.
constexpr int largestExport = 800;
constexpr int largestPng = 200;

// One of the three formats, chosen by the input, written to a folder of its own.
void exportSmall(const tok::Editor &e, std::uint8_t choice)
{
    static int argc = 1;
    static char name[] = "tkv_fuzz";
    static char *argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    static QTemporaryDir dir;
    (void)offscreen;
    const tok::DocRect area = tok::exportArea(e);
    if (area.width() > largestExport || area.height() > largestExport)
        return;
    const bool png = choice % 3 == 0 && area.width() <= largestPng && area.height() <= largestPng;
    const char *format = png ? "png" : choice % 2 ? "svg" : "pdf";
    const QString path = QDir(dir.path()).filePath(QStringLiteral("slika.") + format);
    QString error;
    if (!tok::exportImage(e, path, &error))
        fail("a small picture is not exported: " + error.toStdString());
}
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tok;
    fuzz::Driver d;
    const std::vector<std::uint8_t> input(data, data + size);
    if (!readDiagramBytes(d.editor, input).ok())
        return 0;
    if (const std::string why = fuzz::readingFault(input); !why.empty())
        fail(why);
    if (const std::string why = faults(d.editor); !why.empty())
        fail("after opening: " + why);
    compareWithItself(d.editor);
    Sredi1Click(d.editor);
    translate(d.editor);
#ifdef TOKOVNIK_FUZZ_EXPORT
    exportSmall(d.editor, size > 0 ? data[size - 1] : 0);
#endif
    fuzz::HistoryWatch history(d.editor, fuzz::HistoryWatch::Check::endsOnly);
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
    translate(d.editor);

    const std::vector<std::uint8_t> written = encodeDiagramBytes(d.editor);
    fuzz::Driver back;
    if (!readDiagramBytes(back.editor, written).ok())
        fail("the editor refuses a file it wrote");
    if (encodeDiagramBytes(back.editor) != written)
        fail("a written file reads back to other bytes");
    compareWithItself(back.editor);
    return 0;
}
