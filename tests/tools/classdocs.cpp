// Writes a class of documents for the benchmark of `tokovnik-cli similar`:
// each a random program of about BLOCKS blocks (loops, conditions and case
// structures nested three deep), built as "Uvezi Pascal..." builds it,
// through the block menu. Usage: classdocs OUTDIR [COUNT [BLOCKS]]
#include "document/diagramfile.h"
#include "pascal/pascalimport.h"
#include "support/session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

using namespace tok;

namespace {

// A recursive generator: statement() draws one statement and calls statements() for a nested body,
// which calls statement() again one level deeper. Both draw on the one budget left_, so a large
// early branch leaves less for what follows.
class Program {
public:
    explicit Program(std::mt19937 &rng) : rng_(rng) {}

    // Statements until about `blocks` blocks: each statement one block, each
    // structure its head and end (a case one more for each branch).
    std::string text(int blocks)
    {
        std::string body;
        left_ = blocks - 2; // START and END
        while (left_ > 0)
            body += statement(1, 2);
        // The closing writeln(a) is added outside the budget and gives the program a statement
        // even when blocks is 2 or less and body stays empty.
        return "program razred;\nbegin\n" + body + "  writeln(a)\nend.\n";
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::string name() { return std::string(1, "abcdefgh"[pick(8)]); }
    std::string value() { return pick(2) ? name() : std::to_string(pick(10)); }
    std::string condition() { return name() + (pick(2) ? " > " : " <> ") + value(); }

    std::string statements(int depth, int indent)
    {
        std::string s = "begin\n";
        // The budget is tested before each statement, so a body opened after it has run out is
        // just begin and end.
        for (int n = 1 + pick(3); n > 0 && left_ > 0; --n)
            s += statement(depth + 1, indent + 1);
        return s + std::string(static_cast<std::size_t>(2 * indent), ' ') + "end";
    }

    std::string statement(int depth, int indent)
    {
        const std::string pad(static_cast<std::size_t>(2 * indent), ' ');
        // Kinds 0 to 2 are simple statements, 3 to 8 structures. The outermost call has depth 1,
        // so structures open at depths 1, 2 and 3 and a body at depth 4 holds simple statements
        // only. Below 6 blocks left, no new structure starts either.
        const int kind = depth > 3 || left_ < 6 ? pick(3) : pick(9);
        left_ -= kind < 3 ? 1 : 2;
        switch (kind) {
        case 0: return pad + name() + " := " + name() + (pick(2) ? " + " : " * ") + value() + ";\n";
        case 1: return pad + "readln(" + name() + ");\n";
        case 2: return pad + "writeln(" + name() + ");\n";
        case 3: return pad + "if " + condition() + " then\n" + pad + statements(depth, indent) + ";\n";
        case 4: {
            // Drawn into a variable first because C++ leaves the order of two calls within one +
            // expression open, and both spend left_. This way the then branch takes its share
            // before the else branch.
            const std::string yes = statements(depth, indent);
            return pad + "if " + condition() + " then\n" + pad + yes + "\n" + pad + "else\n" + pad
                 + statements(depth, indent) + ";\n";
        }
        case 5: return pad + "while " + condition() + " do\n" + pad + statements(depth, indent) + ";\n";
        // The counter i lies outside the letters a to h that name() draws from, so no drawn
        // assignment or readln changes it inside the loop.
        case 6: return pad + "for i := 1 to " + value() + " do\n" + pad + statements(depth, indent) + ";\n";
        case 7: {
            std::string s = pad + "repeat\n";
            for (int n = 1 + pick(3); n > 0 && left_ > 0; --n)
                s += statement(depth + 1, indent + 1);
            return s + pad + "until " + condition() + ";\n";
        }
        default: {
            std::string s = pad + "case " + name() + " mod 3 of\n";
            // The bound is drawn anew at each test: b = 0 and 1 always pass, b = 2 passes half the
            // time and b = 3 never, giving two or three branches.
            for (int b = 0; b < 2 + pick(2); ++b) {
                // Charged without a test, so left_ can fall below zero; that is why the loops
                // compare with > 0 and not with != 0.
                --left_;
                s += pad + "  " + std::to_string(b) + ": " + statements(depth, indent + 1) + ";\n";
            }
            return s + pad + "end;\n";
        }
        }
    }

    // A reference, so successive Program objects continue one random sequence instead of repeating
    // the same program.
    std::mt19937 &rng_;
    int left_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: classdocs OUTDIR [COUNT [BLOCKS]]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const int documents = argc > 2 ? std::atoi(argv[2]) : 200;
    const int blocks = argc > 3 ? std::atoi(argv[3]) : 100;
    std::filesystem::create_directories(out);
    // The fixed seed lets the same build, run with the same arguments, draw the same programs
    // again.
    std::mt19937 rng(2027);
    long total = 0;
    for (int d = 0; d < documents; ++d) {
        test::Session s;
        // Programs whose import is too far from the size asked for are drawn again.
        for (;;) {
            const std::string pascal = Program(rng).text(blocks);
            if (!importPascal(s.editor, pascal, "Razred").done()) {
                std::fprintf(stderr, "classdocs: the import refused\n%s", pascal.c_str());
                return 1;
            }
            const std::int64_t n = s.editor.blockCount();
            // Integer arithmetic: 100 blocks accept 95 to 105, and 50 accept 47 to 52.
            if (n >= blocks * 95 / 100 && n <= blocks * 105 / 100)
                break;
        }
        total += s.editor.blockCount();
        char name[32];
        std::snprintf(name, sizeof name, "rad%03d.tkv", d + 1);
        const std::string path = (out / name).string();
        const FileResult r = writeDiagramFile(s.editor, path);
        if (!r.ok()) {
            std::fprintf(stderr, "classdocs: %s\n", fileErrorText(r, path).c_str());
            return 1;
        }
    }
    std::printf("%d documents, %.1f blocks each on average, in %s\n", documents,
                static_cast<double>(total) / documents, out.string().c_str());
    return 0;
}
