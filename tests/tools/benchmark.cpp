// Times the editor's commands on large documents, to show that they grow
// linearly with the document. Not a test: run it through scripts/bench.sh.
#include "document/diagramfile.h"
#include "editing/commands.h"
#include "editing/history.h"
#include "layout/placeblocks.h"
#include "pascal/translator.h"
#include "support/session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace tok;
using tok::test::Session;

namespace {

// A main program of `loops` while loops, each holding an if-then-else with a
// statement in each branch and one more statement: 7 blocks a loop.
void build(Session &s, int loops)
{
    for (int i = 0; i < loops; ++i) {
        s.command(MenuCommand::wpo, {"i" + std::to_string(i) + " > 0"});
        s.command(MenuCommand::elseuslov, {"a > b"});
        s.command(MenuCommand::da);
        s.command(MenuCommand::prvi, {"a := a - b"});
        s.select(s.editor.koje_mesto - 1);
        s.command(MenuCommand::ne);
        s.command(MenuCommand::prvi, {"b := b - a"});
        s.command(MenuCommand::kraj_elseuslova);
        s.command(MenuCommand::prvi, {"i := i - 1"});
        s.command(MenuCommand::wkr);
    }
    if (s.editor.blockCount() != 1 + 7 * loops)
        std::fprintf(stderr, "benchmark: the document came out with %lld blocks\n",
                     static_cast<long long>(s.editor.blockCount()));
}

// Median time of `f`, with `before` and `after` run untimed around each run.
double medianMs(int runs, const std::function<void()> &f, const std::function<void()> &before = {},
                const std::function<void()> &after = {})
{
    std::vector<double> t;
    for (int r = 0; r < runs; ++r) {
        if (before)
            before();
        const auto a = std::chrono::steady_clock::now();
        f();
        t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
        if (after)
            after();
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

} // namespace

int main()
{
    const auto dir = std::filesystem::temp_directory_path() / "tokovnik-bench";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "big.tkv").string();
    std::printf("%8s %8s %8s %8s %8s %8s %8s %9s %9s %8s %9s %8s %8s\n", "blocks", "insert", "delete",
                "undo", "redo", "ins B", "del B", "steps KB", "image KB", "obnovi", "alg>>pas", "snimi", "otvori");
    for (int loops : {250, 500, 1000, 2000, 2858}) {
        Session s;
        build(s, loops);
        const auto blocks = s.editor.blockCount();
        const std::int64_t middle = blocks / 2;
        s.ui.answerAny = Answer::ok;
        auto addOne = [&] {
            s.select(middle);
            s.command(MenuCommand::prvi, {"x := 1"});
        };
        auto removeIt = [&] { s.command(MenuCommand::brisi); };
        const double insert = medianMs(9, addOne, {}, removeIt);
        const double del = medianMs(9, removeIt, addOne);
        // Undo and redo of the insertion; the step it makes, and the image of
        // the document that the history keeps beside its steps.
        auto undo = [&] { s.apply(command::Undo{}); };
        auto redo = [&] { s.apply(command::Redo{}); };
        const double undone = medianMs(9, undo, addOne);
        const double redone = medianMs(9, redo, [&] { addOne(); undo(); }, removeIt);
        addOne();
        const std::size_t insertStep = bytesOf(*historyOf(s.editor)->toUndo());
        removeIt();
        const std::size_t deleteStep = bytesOf(*historyOf(s.editor)->toUndo());
        const double imageKb = static_cast<double>(historyOf(s.editor)->imageBytes()) / 1024.0;
        const double historyKb = static_cast<double>(historyOf(s.editor)->stepBytes()) / 1024.0;
        const double obnovi = medianMs(9, [&] { Sredi1Click(s.editor); });
        const double pas = medianMs(9, [&] { (void)translateToPascal(s.editor); });
        const double save = medianMs(9, [&] { (void)writeDiagramFile(s.editor, file); });
        const double open = medianMs(9, [&] { (void)readDiagramFile(s.editor, file); });
        std::printf("%8lld %8.2f %8.2f %8.2f %8.2f %8zu %8zu %9.0f %9.0f %8.2f %9.2f %8.2f %8.2f\n",
                    static_cast<long long>(blocks), insert, del, undone, redone, insertStep, deleteStep,
                    historyKb, imageKb, obnovi, pas, save, open);
    }
    std::printf("medians of 9 runs, milliseconds; insert and delete: one statement in the middle;\n"
                "undo and redo: of that insertion; ins B, del B: bytes of their history steps;\n"
                "steps KB: every step the history holds (its newest %zu), image KB: its image of the document\n",
                History::maxSteps);
    std::filesystem::remove_all(dir);
    return 0;
}
