/*
 * Builds the documents grading is tried on by giving a Session the menu commands a person would
 * choose, then writes them as files or returns their bytes. sumLike makes each diagram, and its
 * arguments put in the fault: another output expression, an endless loop or a missing END. The
 * expected results in writeSampleClass rest on the inputs and points of sumAssignment, so a change
 * to either has to be carried over to the other.
 */
#include "grading/support/classdocuments.h"

#include "document/diagramfile.h"
#include "support/programs.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tok::test {
namespace {

using C = MenuCommand;

// Reads two numbers and prints `output`, with `loop` between when asked.
void sumLike(Session &s, const std::string &output, bool loop = false, bool end = true)
{
    step(s, C::unos, {"a, b"});
    // For the input 1 2 the condition is 1 > -999998 and the body leaves a as it was, so the loop
    // does not end.
    if (loop) {
        step(s, C::wpo, {"a > b - 1000000"});
        step(s, C::prvi, {"a := a + 0"});
        step(s, C::wkr);
    }
    step(s, C::iznos, {output});
    if (end)
        step(s, C::kp);
}

void save(Session &s, const std::string &path)
{
    const FileResult r = writeDiagramFile(s.editor, path);
    EXPECT_TRUE(r.ok()) << path;
}

void writeBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

Assignment sumAssignment()
{
    Assignment a;
    a.title = "Zbir dva broja";
    a.text = "Procitati dva cela broja i ispisati njihov zbir.\n";
    a.declarations = {"var a, b: integer;"};
    for (auto [name, input, output, points, hidden] :
         {std::tuple{"mali", "1 2\n", "3\n", 1, false}, std::tuple{"veci", "5 7\n", "12\n", 1, false},
          std::tuple{"negativni", "-4 4\n", "0\n", 2, true}}) {
        TestCase t;
        t.name = name;
        t.input = input;
        t.expected = output;
        t.points = points;
        t.hidden = hidden;
        t.timeoutSeconds = 1;
        a.tests.push_back(t);
    }
    return a;
}

std::vector<std::uint8_t> correctSumDocument()
{
    Session s;
    sumLike(s, "a + b");
    return encodeDiagramBytes(s.editor);
}

std::vector<KnownOutcome> writeSampleClass(const std::string &folder)
{
    const auto path = [&](const std::string &name) { return folder + "/" + name; };
    struct Built {
        const char *file;
        std::string output;
        bool loop, end;
    };
    // With a - b the tests give -1, -2 and -8 instead of 3, 12 and 0, so none passes by chance; c
    // in a + c is missing from the declarations; b - b is zero for any input.
    for (const Built &b : {Built{"ispravan.tkv", "a + b", false, true}, Built{"pogresan.tkv", "a - b", false, true},
                           Built{"bez_kraja.tkv", "a + b", false, false}, Built{"ne_prevodi.tkv", "a + c", false, true},
                           Built{"beskonacna.tkv", "a + b", true, true}, Built{"deljenje.tkv", "a div (b - b)", false, true}}) {
        Session s;
        sumLike(s, b.output, b.loop, b.end);
        save(s, path(b.file));
    }
    writeBytes(path("tekst.tkv"), "Ovo je pismo, a ne dokument.\n");
    writeBytes(path("prazan.tkv"), "");
    const char *passed = "prosao", *wrong = "pogresan_izlaz", *notRun = "nije_pokrenut";
    // Listed by file name, not in the order written above. The 4 points of ispravan.tkv are 1 + 1
    // + 2, the hidden test included.
    return {
        {"beskonacna.tkv", "ok", 0, {"isteklo_vreme", "isteklo_vreme", "isteklo_vreme"}},
        {"bez_kraja.tkv", "nezavrsen", 0, {notRun, notRun, notRun}},
        {"deljenje.tkv", "ok", 0, {"greska_u_izvrsavanju", "greska_u_izvrsavanju", "greska_u_izvrsavanju"}},
        {"ispravan.tkv", "ok", 4, {passed, passed, passed}},
        {"ne_prevodi.tkv", "ne_prevodi_se", 0, {notRun, notRun, notRun}},
        {"pogresan.tkv", "ok", 0, {wrong, wrong, wrong}},
        {"prazan.tkv", "nije_dokument", 0, {notRun, notRun, notRun}},
        {"tekst.tkv", "nije_dokument", 0, {notRun, notRun, notRun}},
    };
}

} // namespace tok::test
