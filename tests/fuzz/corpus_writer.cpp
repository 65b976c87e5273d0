// Writes the seed corpora of the fuzz targets: documents built through the
// editing commands and saved by the editor's own writer; with two more
// folders, the import's programs and the clipboard's copies too.
// Usage: tkv_corpus FOLDER [PASCAL_FOLDER CLIPBOARD_FOLDER]
#include "fuzz/driver.h"
#include "fuzz/editinground.h"

#include "fuzz/clipboarddocument.h"

#include "document/diagramfile.h"
#include "editing/clipboard.h"
#include "pascal/importparser.h"
#include "pascal/translator.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tok;
using C = MenuCommand;

void subDiagram(fuzz::Driver &d, bool function, std::int64_t x, std::int64_t y,
                std::vector<std::string> heading)
{
    d.subDiagram(function, x, y, std::move(heading));
}

// `name` becomes the stem of the .tkv and .pas files, so it must be unique. `build` gets a fresh
// Driver and can run twice in one call of the program, so it must not depend on an earlier run.
struct Document {
    const char *name;
    std::function<void(fuzz::Driver &)> build;
};

// Each command acts on the selection the previous one left, so the order of lines is the shape of
// the diagram. Driver::command returns false for a disabled entry and these builders ignore that:
// a misplaced line drops its block silently, and the select calls with fixed indexes after it then
// hit other blocks.
const std::vector<Document> documents = {
    {"start", [](fuzz::Driver &) {}},
    {"sequence", [](fuzz::Driver &d) {
         d.command(C::unos, {"n"});
         d.command(C::prvi, {"s := 0", "i := 1"});
         d.command(C::pf, {"racunaj(n, s)"});
         d.command(C::iznos, {"s"});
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
         // Back to the outer condition to fill its other branch: START is 0, the input 1, "a > b"
         // 2. The inner structure has to be closed before this.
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
         // Diagram 0 is the main program, so 1 is the procedure just made; it must exist here, as
         // the index is not checked.
         apply(d.editor, command::Drop{(*d.editor.diagrams[1])[0]->serial, 700, 500});
         apply(d.editor, command::Relayout{});
     }},
    {"long_texts", [](fuzz::Driver &d) {
         d.command(C::prvi, {"a", "bb", "ccc", "dddd", "eeeee", "ffffff"});
         // The driver's interface measures 6 units a byte, so this line is 192 wide and the next
         // one 360, whatever fonts the machine has.
         d.command(C::iznos, {std::string(32, 'w')});
         d.command(C::unos, {std::string(60, 'v')});
     }},
    {"round", [](fuzz::Driver &d) { (void)fuzz::editingRound(d); }},
    {"wrapped", [](fuzz::Driver &d) {
         d.command(C::unos, {"prvi, drugi, ", "treci"}, {true});
         // A true flag joins a line to the one after it: the first two lines here are one typed
         // line, and "s := r" is a second one.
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
         d.subDiagram(false, 600, 40, {"racunaj(var a, ", "b: integer)"}, {true});
         d.command(C::prvi, {"a := a - ", "b"}, {true});
         d.command(C::kp);
     }},
    {"unclosed", [](fuzz::Driver &d) {
         // No closer follows any opener here, so the document is saved with structures still open
         // inside one another.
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
         // Counted from START at 0: outer case 1, its branch 2, inner case 3, its branch 4, loop
         // 5, condition 6. The selects of 3 and 1 below use the same count, so a block put in
         // before them means renumbering all three.
         d.select(0, 6);
         d.command(C::ne);
         d.command(C::fpo, {"j := 1 to 2"});
         d.command(C::prvi, {"q"});
         d.command(C::fkr);
         d.command(C::kraj_elseuslova);
         d.command(C::wkr);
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
             // Read again in each pass, since the blocks of earlier passes push the condition to a
             // higher index.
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
             // The da above leaves the condition selected. Without this jump to the last block the
             // next pass would start its loop from there instead of after the finished one.
             d.select(0, d.editor.diagrams[0]->size() - 1);
         }
         d.command(C::kp);
     }},
    {"function_round", [](fuzz::Driver &d) {
         subDiagram(d, true, 700, 20, {"f: integer"});
         d.select(1, 0);
         d.command(C::wpo, {"a"});
         d.command(C::cc, {"b"});
         d.command(C::nbl, {"c"});
         // Comes straight after the first branch, so neither branch holds a statement.
         d.command(C::nbl, {"d"});
         d.command(C::kc);
         d.command(C::wkr);
     }},
};

// Writes `bytes` to `folder`/`name`; false with a message when it cannot.
bool writeSeed(const std::string &folder, const std::string &name, std::string_view bytes)
{
    const std::string path = folder + "/" + name;
    const WriteResult w = writeFileAtomically(path, bytes);
    // The message is printed here once; callers only pass the false on, and main turns it into
    // exit code 1.
    if (!w.ok())
        std::fprintf(stderr, "%s\n", writeErrorText(w, path).c_str());
    return w.ok();
}

// The view borrows the vector's memory, so it must be used or copied before the vector changes or
// goes away.
std::string_view asText(const std::vector<std::uint8_t> &bytes)
{
    return {reinterpret_cast<const char *>(bytes.data()), bytes.size()};
}

// A program of `levels` of one structure, one opener a line.
std::string nestedProgram(const std::string &opener, const std::string &closer, int levels, bool inExpression)
{
    // With "(" and ")", two levels and inExpression, the lines read x := ( ( 1 ) ) inside the
    // program's begin and end. Otherwise the innermost thing is the statement x := 1.
    std::string s = "program p;\nvar a: boolean; x: integer;\nbegin\n";
    if (inExpression)
        s += "x :=\n";
    for (int k = 0; k < levels; ++k)
        s += opener + "\n";
    s += inExpression ? "1\n" : "x := 1\n";
    // An empty closer adds no lines, for structures that end with their statement: two levels of
    // "if a then" give if a then if a then x := 1.
    for (int k = 0; k < levels && !closer.empty(); ++k)
        s += closer + "\n";
    return s + "end.\n";
}

// Seeds of the import: the translations of the documents, and each structure
// nested as deep as the import takes, and one level deeper.
bool writePascalSeeds(const std::string &folder)
{
    for (const Document &doc : documents) {
        fuzz::Driver d;
        doc.build(d);
        std::string text;
        for (const std::string &line : translateToPascal(d.editor))
            text += line + "\n";
        if (!writeSeed(folder, std::string(doc.name) + ".pas", text))
            return false;
    }
    struct Nesting {
        const char *name, *opener, *closer;
        bool inExpression;
    };
    // Each opener must leave room for exactly one statement, or one expression for the
    // parentheses, because the next level goes there. The case closer also adds a second branch
    // with an empty statement.
    const Nesting nestings[] = {
        {"begin", "begin", "end", false}, {"if", "if a then", "", false},
        {"ifelse", "if a then x := 0 else", "", false}, {"while", "while a do", "", false},
        {"for", "for x := 1 to 2 do", "", false}, {"repeat", "repeat", "until a", false},
        {"case", "case x of 1:", "; 2: end", false}, {"parentheses", "(", ")", true},
    };
    for (const Nesting &n : nestings)
        for (const int levels : {maxPascalNesting, maxPascalNesting + 1}) {
            // The depth is part of the name so that the two seeds of a structure don't overwrite
            // each other. When maxPascalNesting changes, files with the old number stay in the
            // folder.
            const std::string name = std::string("nested_") + n.name + "_" + std::to_string(levels) + ".pas";
            if (!writeSeed(folder, name, nestedProgram(n.opener, n.closer, levels, n.inExpression)))
                return false;
        }
    return true;
}

// A seed of the clipboard's target: the block to paste after, then the bytes.
std::string clipboardSeed(std::uint8_t after, const std::vector<std::uint8_t> &bytes)
{
    // The target takes the first byte modulo its number of blocks and reads the rest as the
    // clipboard, so this layout must match its reading. An `after` of 0 is the main program's
    // START.
    return std::string(1, static_cast<char>(after)) + std::string(asText(bytes));
}

// The clipboard's bytes when the block at `index` of `diagram` is copied.
std::vector<std::uint8_t> copyOf(fuzz::Driver &d, std::size_t diagram, std::size_t index)
{
    d.select(diagram, index);
    // Cleared so that a copy that sets nothing gives an empty result, not the bytes of the copy
    // before it. The block must exist: a failed select keeps the old selection, and that would be
    // copied.
    d.ui.clipboard.reset();
    copySelected(d.editor);
    return d.ui.clipboard.value_or(std::vector<std::uint8_t>{});
}

// `levels` of the loop `open` ... `close` one in the other around a statement.
std::vector<std::uint8_t> nestedCopy(C open, C close, int levels)
{
    fuzz::Driver d;
    // Driver::command uses the text only if the entry opens a dialog. Passing one to both opener
    // and closer lets the same code build a repeat loop, whose condition comes with its closer.
    for (int k = 0; k < levels; ++k)
        d.command(open, {"a"});
    d.command(C::prvi, {"x := 1"});
    for (int k = 0; k < levels; ++k)
        d.command(close, {"b"});
    // Block 1 is the outermost opener, next to START. With `levels` of 0 it would be the bare
    // statement.
    return copyOf(d, 0, 1);
}

// Seeds of the clipboard: every block of the target's own document copied,
// structures nested as deep as 64 KB of copy holds, a copy whose line holds
// a line end, and a procedure's whole diagram.
bool writeClipboardSeeds(const std::string &folder)
{
    fuzz::Driver d;
    fuzz::buildClipboardDocument(d);
    // Counts blocks diagram by diagram, the order in which the target lists them, so each seed
    // pastes a copy after the very block it was taken from. It advances for blocks without a copy
    // too, or later seeds would point elsewhere. The cast to one byte holds up to 255; 256 would
    // become 0.
    std::size_t k = 0;
    int written = 0;
    for (std::size_t diagram = 0; diagram < d.editor.diagrams.size(); ++diagram)
        for (std::size_t i = 0; i < d.editor.diagrams[diagram]->size(); ++i, ++k) {
            const std::vector<std::uint8_t> copy = copyOf(d, diagram, i);
            // The copy is tested first, so `written` grows only with a seed and the file names
            // have no gaps.
            if (!copy.empty()
                && !writeSeed(folder, "copy_" + std::to_string(written++) + ".bin",
                              clipboardSeed(static_cast<std::uint8_t>(k), copy)))
                return false;
        }
    struct Deep {
        const char *name;
        C open, close;
    };
    // At 100 levels a copy holds 100 openers, one statement and 100 closers. Raise the depth only
    // while a copy is still made: an empty one would leave a seed of just the position byte.
    for (const Deep &deep : {Deep{"while", C::wpo, C::wkr}, Deep{"for", C::fpo, C::fkr},
                             Deep{"repeat", C::rpo, C::rkr}, Deep{"ifthen", C::uslov, C::kraj_uslova}})
        if (!writeSeed(folder, std::string("nested_") + deep.name + ".bin",
                       clipboardSeed(0, nestedCopy(deep.open, deep.close, 100))))
            return false;
    // The line end a hand-edited or hostile copy carries in a line.
    fuzz::Driver crlf;
    crlf.command(C::prvi, {"x"});
    // Set directly in the block, past the text dialog, so the copy is taken from a line that
    // really contains the line end. The prvi above has just made and selected this block, which is
    // the block 1 copied below.
    crlf.editor.selectedBlock()->lines[0] = "end.\r\nbegin writeln('INJECTED')";
    return writeSeed(folder, "line_end.bin", clipboardSeed(0, copyOf(crlf, 0, 1)));
}

} // namespace

// Returns 2 for a wrong call, 1 at the first file that can't be written and 0 otherwise. Files
// written before a failure stay.
int main(int argc, char **argv)
{
    // The two extra folders come together or not at all, so two folders in total are refused.
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s FOLDER [PASCAL_FOLDER CLIPBOARD_FOLDER]\n", argv[0]);
        return 2;
    }
    for (const Document &doc : documents) {
        fuzz::Driver d;
        doc.build(d);
        const std::string path = std::string(argv[1]) + "/" + doc.name + ".tkv";
        const FileResult r = writeDiagramFile(d.editor, path);
        if (!r.ok()) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), fileErrorText(r, path).c_str());
            return 1;
        }
        // The count is the quickest sign that a builder lost a block to a disabled entry, which
        // gives no error.
        std::printf("%s: %lld blocks\n", path.c_str(), static_cast<long long>(d.editor.blockCount()));
    }
    // Evaluated left to right, so the clipboard seeds are not begun when a Pascal seed fails.
    if (argc == 4 && (!writePascalSeeds(argv[2]) || !writeClipboardSeeds(argv[3])))
        return 1;
    return 0;
}
