// Times the editor's commands on large documents, to show that they grow
// linearly with the document. Not a test: run it through scripts/bench.sh.
#include "document/diagramfile.h"
#include "editing/commands.h"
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
    return 0;
}
