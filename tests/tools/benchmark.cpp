// Times the editor's commands on large documents, to show that they grow
// linearly with the document. Not a test: run it through scripts/bench.sh.
#include "document/diagramfile.h"
#include "editing/clipboard.h"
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

// Undo and redo of three steps in the middle of a document of 20,000 blocks,
// and what the history takes there: its image of the document and its steps,
// once the document is built (the newest steps of building it) and after as
// many insertions in the middle as the history keeps, each of which moves
// half the document down.
void historyFigures()
{
    Session s;
    build(s, 2858);
    // Laid out as a file opens, so that the steps are what they will be.
    s.apply(command::Relayout{});
    s.ui.answerAny = Answer::ok;
    const std::int64_t blocks = s.editor.blockCount();
    const std::int64_t middle = blocks / 2;
    const History &h = *historyOf(s.editor);
    const double mb = 1024.0 * 1024.0;
    const double builtSteps = static_cast<double>(h.stepBytes()) / mb;
    const double image = static_cast<double>(h.imageBytes()) / mb;

    // A loop's head near the middle, to delete and to copy.
    std::int64_t loop = middle;
    while (s.at(loop).oblik != oblici::wpetlja)
        ++loop;
    s.select(loop);
    copySelected(s.editor);
    const struct {
        const char *name;
        std::function<void()> run;
    } steps[] = {
        {"a statement inserted", [&] { s.select(middle); s.command(MenuCommand::prvi, {"x := 1"}); }},
        {"a loop deleted", [&] { s.select(loop); s.command(MenuCommand::brisi); }},
        {"a loop pasted", [&] { s.select(middle); s.apply(command::Paste{}); }},
    };
    auto undo = [&] { s.apply(command::Undo{}); };
    auto redo = [&] { s.apply(command::Redo{}); };
    std::printf("\nundo and redo at %lld blocks (medians of 9 runs, milliseconds; the step's bytes)\n",
                static_cast<long long>(blocks));
    for (const auto &step : steps) {
        step.run();
        const std::size_t bytes = bytesOf(*h.toUndo());
        const double undone = medianMs(9, undo, {}, redo);
        const double redone = medianMs(9, redo, undo);
        undo();
        std::printf("  %-22s undo %6.2f  redo %6.2f  %8zu bytes\n", step.name, undone, redone, bytes);
    }

    // The image a document just opened gets: no room left over from growing.
    const double fresh = static_cast<double>(DocumentImage(s.editor).bytes()) / mb;
    for (std::size_t i = 0; i < History::maxSteps; ++i)
        steps[0].run();
    std::printf("history at %lld blocks: image of the document %.1f MB (%.1f MB for one just opened);"
                " steps %.1f MB once built, %.1f MB after %zu insertions in the middle\n",
                static_cast<long long>(blocks), image, fresh, builtSteps, static_cast<double>(h.stepBytes()) / mb,
                History::maxSteps);
}

} // namespace

int main()
{
    const auto dir = std::filesystem::temp_directory_path() / "tokovnik-bench";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "big.tkv").string();
    std::printf("%8s %10s %10s %10s %10s %10s %10s\n", "blocks", "insert", "delete", "obnovi",
                "alg>>pas", "snimi", "otvori");
    for (int loops : {250, 500, 1000, 2000}) {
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
        const double obnovi = medianMs(9, [&] { Sredi1Click(s.editor); });
        const double pas = medianMs(9, [&] { (void)translateToPascal(s.editor); });
        const double save = medianMs(9, [&] { (void)writeDiagramFile(s.editor, file); });
        const double open = medianMs(9, [&] { (void)readDiagramFile(s.editor, file); });
        std::printf("%8lld %10.2f %10.2f %10.2f %10.2f %10.2f %10.2f\n",
                    static_cast<long long>(blocks), insert, del, obnovi, pas, save, open);
    }
    std::printf("medians of 9 runs, milliseconds; insert and delete: one statement in the middle\n");
    std::filesystem::remove_all(dir);
    historyFigures();
    return 0;
}
