// Writes the example documents behind the pictures under docs/, building each
// through the block menu exactly as a user would. Usage: exampledocs OUTDIR
#include "document/diagramfile.h"
#include "support/session.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tok;
using tok::test::Session;
using C = MenuCommand;

namespace {

// Exits with status 1 at the first problem. std::exit does not unwind the stack, so a caller's
// Builder is not destroyed, and documents saved earlier in the run stay on disk.
[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "exampledocs: %s\n", why.c_str());
    std::exit(1);
}

struct Builder {
    Session s;
    // Index of the block list that on() searches and selects in. run() does not read it; commands
    // go through the session as it stands.
    std::int64_t diagram = 0;

    // Selects the first block in list order that matches both kind and first line, so a repeated
    // text finds the earliest one. An empty firstLine accepts any block of that kind. No match
    // ends the program.
    void on(const std::string &firstLine, oblici kind)
    {
        auto &l = s.list(diagram);
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i]->oblik == kind && (firstLine.empty() || l[i]->lines[0] == firstLine)) {
                s.select(static_cast<std::int64_t>(i), diagram);
                return;
            }
        fail("no " + std::string(kindName(kind)) + " \"" + firstLine + "\"");
    }
    void run(C c, std::vector<std::string> lines = {})
    {
        // Taken before the command so that one which was enabled but added nothing can be told
        // apart from one that worked.
        const auto before = s.editor.blockCount();
        if (!s.command(c, std::move(lines)))
            fail("command " + std::to_string(static_cast<int>(c)) + " was disabled");
        // These three may leave the block count unchanged; any other command that does so counts
        // as refused.
        if (c != C::da && c != C::ne && c != C::Pomeri && s.editor.blockCount() == before)
            fail("command " + std::to_string(static_cast<int>(c)) + " was refused");
    }
    void save(const std::string &path)
    {
        const FileResult r = writeDiagramFile(s.editor, path);
        if (!r.ok())
            fail(path + ": " + fileErrorText(r, path));
    }
};

// Every structure nested in another: an if-then-else in a while in a case
// branch, a repeat with a two-line until, a for inside an if-then.
void nested(const std::string &path)
{
    Builder b;
    b.run(C::unos, {"n"});
    b.run(C::cc, {"n mod 3"});
    b.run(C::nbl, {"0"});
    b.run(C::wpo, {"n > 0"});
    b.run(C::elseuslov, {"n > 5"});
    b.run(C::prvi, {"n := n - 2"});
    // The block placed by elseuslov is looked up as kind uslov. It must be selected again before
    // ne, so that "n := n - 1" lands in the other branch from "n := n - 2".
    b.on("n > 5", oblici::uslov);
    b.run(C::ne);
    b.run(C::prvi, {"n := n - 1"});
    b.run(C::kraj_elseuslova);
    b.run(C::wkr);
    // Goes back to the case block, found by its text "n mod 3", before the second branch "1, 2" is
    // added.
    b.on("n mod 3", oblici::cuslov);
    b.run(C::nbl, {"1, 2"});
    b.run(C::iznos, {"'ostatak'"});
    b.run(C::kc);
    b.run(C::rpo);
    b.run(C::prvi, {"n := n + 3"});
    b.run(C::rkr, {"(n > 10) or", "(n = 7)"});
    b.run(C::uslov, {"n > 8"});
    b.run(C::fpo, {"i := 1 to n"});
    b.run(C::iznos, {"i"});
    b.run(C::fkr);
    b.run(C::kraj_uslova);
    b.run(C::kp);
    b.s.editor.daChecked = true;
    b.save(path);
}

// A factorial with a while loop holding an if-then-else, and a procedure.
void program(const std::string &path, bool withProcedure)
{
    Builder b;
    b.run(C::unos, {"n"});
    b.run(C::prvi, {"f := 1"});
    b.run(C::wpo, {"n > 1"});
    b.run(C::elseuslov, {"n mod 2 = 0"});
    b.run(C::prvi, {"f := f * n"});
    b.on("n mod 2 = 0", oblici::uslov);
    b.run(C::ne);
    b.run(C::pf, {"pokazi(n)"});
    b.run(C::prvi, {"f := f * n"});
    b.run(C::kraj_elseuslova);
    b.run(C::prvi, {"n := n - 1"});
    b.run(C::wkr);
    b.run(C::iznos, {"'n! = ', f"});
    b.run(C::kp);
    // Up to here both variants are built identically; the flag only adds the sub-diagram.
    if (withProcedure) {
        b.s.newSubDiagram(false, 40, 40, {"pokazi(k : integer)"});
        b.diagram = 1;
        b.run(C::uslov, {"k > 100"});
        b.run(C::iznos, {"'veliko: ', k"});
        b.run(C::kraj_uslova);
        b.run(C::kp);
    }
    b.s.editor.daChecked = true;
    // Puts the selection back on the first block of diagram 0, whichever variant was built.
    b.s.select(0, 0);
    b.save(path);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        fail("usage: exampledocs OUTDIR");
    const std::string dir = argv[1];
    // The documents are written in turn, so a failure in one also prevents those after it.
    nested(dir + "/nested.tkv");
    program(dir + "/factorial.tkv", false);
    program(dir + "/showcase.tkv", true);
    return 0;
}
