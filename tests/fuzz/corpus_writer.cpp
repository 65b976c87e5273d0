// Writes the seed corpus of the fuzz target: documents built through the
// editing commands and saved by the editor's own writer.
// Usage: tkv_corpus FOLDER
#include "fuzz/driver.h"
#include "fuzz/editinground.h"

#include "document/diagramfile.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tok;
using C = MenuCommand;

// Drops the editor's result: nothing reports whether the new diagram was made. The commands that
// follow a call act on whichever block is then selected, so they belong right after it. There is
// no parameter for wrapped lines; a heading that needs them goes through Driver::subDiagram
// itself.
void subDiagram(fuzz::Driver &d, bool function, std::int64_t x, std::int64_t y,
                std::vector<std::string> heading)
{
    d.subDiagram(function, x, y, std::move(heading));
}

// One seed: build drives a fresh editor into the wanted state, and name becomes the file name, so
// two entries with the same name would write to the same path.
struct Document {
    const char *name;
    std::function<void(fuzz::Driver &)> build;
};

// Driver::command returns false and does nothing when the menu entry is disabled for the selected
// block, and these scripts ignore that result. A step that no longer applies is skipped and the
// rest still runs, so compare the printed block count after changing a script.
const std::vector<Document> documents = {
    {"start", [](fuzz::Driver &) {}},
    {"sequence", [](fuzz::Driver &d) {
         d.command(C::unos, {"n"});
         d.command(C::prvi, {"s := 0", "i := 1"});
         d.command(C::pf, {"racunaj(n, s)"});
         d.command(C::iznos, {"s"});
         // Without a list of lines the driver holds "x" ready, which is used only if the command
         // opens a text dialog.
         d.command(C::kp);
     }},
    {"ifelse", [](fuzz::Driver &d) {
         d.command(C::unos, {"a", "b"});
         d.command(C::elseuslov, {"a > b"});
         d.command(C::da);
         d.command(C::prvi, {"m := a"});
         d.command(C::elseuslov, {"a > 0"});
         d.command(C::prvi, {"p := 1"});
         d.command(C::ne);
         d.command(C::prvi, {"p := 0"});
         d.command(C::kraj_elseuslova);
         // Index 0 is START and 1 is the input, so 2 is the outer condition "a > b". The selection
         // has moved on into the inner structure, and ne must act on the outer condition.
         d.select(0, 2);
         d.command(C::ne);
         d.command(C::prvi, {"m := b"});
         d.command(C::kraj_elseuslova);
         d.command(C::iznos, {"m"});
         d.command(C::kp);
     }},
    {"loops", [](fuzz::Driver &d) {
         d.command(C::unos, {"n"});
         d.command(C::fpo, {"i := 1 to n"});
         d.command(C::wpo, {"j < i"});
         d.command(C::prvi, {"j := j + 1"});
         d.command(C::wkr);
         d.command(C::fkr);
         d.command(C::rpo);
         d.command(C::prvi, {"n := n - 1"});
         d.command(C::uslov, {"n = 3"});
         d.command(C::iznos, {"'tri'"});
         d.command(C::kraj_uslova);
         // The repeat loop takes its condition at its end, so the text goes with rkr and not with
         // rpo.
         d.command(C::rkr, {"n <= 0"});
         d.command(C::kp);
     }},
    {"case", [](fuzz::Driver &d) {
         d.command(C::unos, {"k"});
         d.command(C::cc, {"k"});
         d.command(C::nbl, {"1"});
         d.command(C::iznos, {"'jedan'"});
         d.command(C::nbl, {"2, 3"});
         d.command(C::prvi, {"k := 0"});
         d.command(C::iznos, {"'dva ili tri'"});
         d.command(C::nbl, {"else"});
         d.command(C::prvi, {"k := -1"});
         d.command(C::kc);
         d.command(C::kp);
     }},
    {"subdiagrams", [](fuzz::Driver &d) {
         d.command(C::pf, {"crtaj(5)"});
         d.command(C::kp);
         subDiagram(d, false, 600, 40, {"crtaj(n: integer)", "var i: integer"});
         d.command(C::fpo, {"i := 1 to n"});
         d.command(C::iznos, {"'*'"});
         d.command(C::fkr);
         d.command(C::kp);
         subDiagram(d, true, 900, 40, {"kvadrat(x: real): real"});
         d.command(C::prvi, {"kvadrat := x * x"});
         d.command(C::kp);
     }},
    {"moved", [](fuzz::Driver &d) {
         d.command(C::elseuslov, {"x"});
         d.command(C::prvi, {"y"});
         d.command(C::ne);
         d.command(C::prvi, {"z"});
         d.command(C::kraj_elseuslova);
         d.select(0, 1);
         d.command(C::Pomeri);
         d.command(C::da);
         d.command(C::Pomeri);
         subDiagram(d, false, 500, 300, {"p"});
         d.command(C::prvi, {"q"});
         // Drop has no helper in Driver, so it is applied directly. The block is named by its
         // serial, and diagrams[1] exists only because the sub-diagram was made just before.
         apply(d.editor, command::Drop{(*d.editor.diagrams[1])[0]->serial, 700, 500});
         apply(d.editor, command::Relayout{});
     }},
    {"long_texts", [](fuzz::Driver &d) {
         // AnsweringUi measures six units for each byte, so these lines are 6 to 36 wide, and the
         // two texts below are 192 and 360.
         d.command(C::prvi, {"a", "bb", "ccc", "dddd", "eeeee", "ffffff"});
         d.command(C::iznos, {std::string(32, 'w')});
         d.command(C::unos, {std::string(60, 'v')});
     }},
    {"round", [](fuzz::Driver &d) { (void)fuzz::editingRound(d); }},
    {"wrapped", [](fuzz::Driver &d) {
         d.command(C::unos, {"prvi, drugi, ", "treci"}, {true});
         // One flag for each break between lines: true joins the first two lines into "r := prvi +
         // drugi * treci;", false keeps "s := r" as a line of its own.
         d.command(C::prvi, {"r := prvi + drugi ", "* treci;", "s := r"}, {true, false});
         d.command(C::elseuslov, {"(r > 0) and ", "(s > 0)"}, {true});
         d.command(C::iznos, {"'da', ", "r"}, {true});
         d.select(0, 3);
         d.command(C::ne);
         d.command(C::iznos, {"'ne'"});
         d.command(C::kraj_elseuslova);
         d.command(C::rpo);
         d.command(C::pf, {"racunaj(r, ", "s)"}, {true});
         d.command(C::rkr, {"(r < 0) ", "or (s < 0)"}, {true});
         d.command(C::kp);
         // Calls the driver's own method because the heading is wrapped.
         d.subDiagram(false, 600, 40, {"racunaj(var a, ", "b: integer)"}, {true});
         d.command(C::prvi, {"a := a - ", "b"}, {true});
         d.command(C::kp);
     }},
    {"unclosed", [](fuzz::Driver &d) {
         // Each structure is opened inside the one before and none is closed, so the file is saved
         // with all of them open.
         d.command(C::wpo, {"a"});
         d.command(C::fpo, {"i := 1 to 3"});
         d.command(C::elseuslov, {"b"});
         d.command(C::uslov, {"c"});
         d.command(C::rpo);
         d.command(C::cc, {"k"});
         d.command(C::nbl, {"1"});
         d.command(C::prvi, {"x"});
     }},
    {"nested", [](fuzz::Driver &d) {
         d.command(C::cc, {"a"});
         d.command(C::nbl, {"1"});
         d.command(C::cc, {"b"});
         d.command(C::nbl, {"10"});
         d.command(C::wpo, {"w"});
         d.command(C::elseuslov, {"c"});
         d.command(C::prvi, {"p"});
         // Counting from START at 0, the blocks are case a, 1, case b, 10, w and then c, so 6 is
         // the condition c.
         d.select(0, 6);
         d.command(C::ne);
         d.command(C::fpo, {"j := 1 to 2"});
         d.command(C::prvi, {"q"});
         d.command(C::fkr);
         d.command(C::kraj_elseuslova);
         d.command(C::wkr);
         // Index 3 is the inner case b, which gets its second branch, 20, before it is closed.
         // Index 1 further down is the outer case a, treated the same way.
         d.select(0, 3);
         d.command(C::nbl, {"20"});
         d.command(C::prvi, {"r"});
         d.command(C::kc);
         d.select(0, 1);
         d.command(C::nbl, {"2"});
         d.command(C::prvi, {"s"});
         d.command(C::kc);
         d.command(C::kp);
     }},
    {"big", [](fuzz::Driver &d) {
         // More records than fit in 8 KB, in loops and branches.
         for (int k = 0; k < 12; ++k) {
             const std::string i = "i" + std::to_string(k);
             d.command(C::wpo, {i + " < n"});
             d.command(C::elseuslov, {"odd(" + i + ")"});
             // Keeps the index of the condition just added. Earlier rounds have already added
             // blocks, so it differs from round to round and can't be written as a constant.
             const std::int64_t condition = d.editor.koje_mesto;
             d.command(C::prvi, {"a := a + 1"});
             d.select(0, static_cast<std::size_t>(condition));
             d.command(C::ne);
             d.command(C::prvi, {"b := b + 1"});
             d.command(C::prvi, {i + " := " + i + " + 1"});
             d.command(C::kraj_elseuslova);
             d.command(C::wkr);
             d.select(0, static_cast<std::size_t>(condition));
             d.command(C::da);
             // Goes to the last block of the main diagram, so that the next round's loop is added
             // after this one and not inside its condition.
             d.select(0, d.editor.diagrams[0]->size() - 1);
         }
         d.command(C::kp);
     }},
    {"function_round", [](fuzz::Driver &d) {
         subDiagram(d, true, 700, 20, {"f: integer"});
         d.select(1, 0);
         d.command(C::wpo, {"a"});
         d.command(C::cc, {"b"});
         // Two branches follow each other with no block between, so both stay empty.
         d.command(C::nbl, {"c"});
         d.command(C::nbl, {"d"});
         d.command(C::kc);
         d.command(C::wkr);
     }},
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (const Document &doc : documents) {
        // A new driver for each document, so no selection, diagram or waiting dialog carries over.
        // Its constructor already sets up a new document, which is why "start" needs no steps.
        fuzz::Driver d;
        doc.build(d);
        // For the folder "corpus" and the entry "loops" this gives "corpus/loops.tkv".
        const std::string path = std::string(argv[1]) + "/" + doc.name + ".tkv";
        const FileResult r = writeDiagramFile(d.editor, path);
        // The first failed write ends the run with 1, while wrong usage gives 2. Files written
        // before the failure stay in the folder.
        if (!r.ok()) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), fileErrorText(r, path).c_str());
            return 1;
        }
        std::printf("%s: %lld blocks\n", path.c_str(), static_cast<long long>(d.editor.blockCount()));
    }
    return 0;
}
