/*
 * Builds large diagrams for benchmarks by running menu commands on a Session, and writes them to
 * disk. fill adds repeated loops and plain statements up to a block count, while buildNested opens
 * structures one inside another and closes them in reverse order. Commands work on the selected
 * block, so each step has to leave the selection where the next one expects it. A command that
 * isn't offered ends the process, so no benchmark runs on a half-built document.
 */
#include "benchdocs.h"

#include "document/diagramfile.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tok::bench {
namespace {

using C = MenuCommand;

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "benchmark: building a document: %s\n", why.c_str());
    std::exit(1);
}

// Runs a block menu command on the selected block; it must be offered.
void run(test::Session &s, C c, std::vector<std::string> lines = {})
{
    if (!s.command(c, std::move(lines)))
        fail("command " + std::to_string(static_cast<int>(c)) + " is not offered");
}

std::int64_t last(test::Session &s) { return count(s.list(s.editor.koja_lista)) - 1; }

// One while loop of 7 blocks after the selected block, which must be its
// diagram's last.
void appendLoop(test::Session &s, int n)
{
    const std::int64_t d = s.editor.koja_lista;
    run(s, C::wpo, {"i" + std::to_string(n) + " > 0"});
    run(s, C::elseuslov, {"a > b"});
    const std::int64_t condition = s.editor.koje_mesto;
    // da and ne choose a branch without adding a block, so the nine commands here make seven
    // blocks.
    run(s, C::da);
    run(s, C::prvi, {"a := a - b"});
    // d is passed because select would otherwise take diagram 0, while this loop may belong to a
    // subprogram.
    s.select(condition, d);
    run(s, C::ne);
    run(s, C::prvi, {"b := b - a"});
    run(s, C::kraj_elseuslova);
    run(s, C::prvi, {"i" + std::to_string(n) + " := i" + std::to_string(n) + " - 1"});
    run(s, C::wkr);
}

// Fills the selected diagram with loops and statements up to `blocks` blocks.
void fill(test::Session &s, std::int64_t blocks, bool end)
{
    const std::int64_t d = s.editor.koja_lista;
    // Leaves a place for the end block. With blocks = 20 and a heading already there, two loops
    // bring the count from 1 to 15, four statements to 19, and kp to 20.
    const std::int64_t room = blocks - (end ? 1 : 0);
    int n = 0;
    while (count(s.list(d)) + 7 <= room)
        appendLoop(s, n++);
    while (count(s.list(d)) < room)
        run(s, C::prvi, {"s := s + " + std::to_string(count(s.list(d)))});
    if (end)
        run(s, C::kp);
}

enum class Level { whileLoop, ifYes, forLoop, ifThen, repeatLoop, ifNo, caseOf };

} // namespace

void buildFlat(test::Session &s, int blocks) { fill(s, blocks, true); }

void buildManyDiagrams(test::Session &s, int diagrams, int blocks)
{
    const std::int64_t each = blocks / diagrams;
    // The main program takes the remainder: 103 blocks in 10 diagrams give it 13 and each
    // procedure 10. diagrams must not be zero.
    fill(s, blocks - each * (diagrams - 1), true);
    for (int d = 1; d < diagrams; ++d) {
        // A grid of procedures to the right of the main program.
        s.newSubDiagram(false, 1200 + (d % 20) * 700, (d / 20) * 2600, {"p" + std::to_string(d)});
        fill(s, each, false);
    }
}

// Expects the main program to be selected, since its select calls use diagram 0.
void buildNested(test::Session &s, int levels, int caseEvery)
{
    static const Level cycle[] = {Level::whileLoop, Level::ifYes, Level::forLoop,
                                  Level::ifThen, Level::repeatLoop, Level::ifNo};
    struct Open {
        Level kind;
        std::int64_t head;
    };
    std::vector<Open> open;
    // Down: every head is appended after the one before.
    for (int k = 0; k < levels; ++k) {
        const std::string n = std::to_string(k);
        // caseEvery = 4 makes levels 3, 7 and 11 case structures in place of what the cycle has
        // there; zero or less makes none.
        const Level kind = caseEvery > 0 && k % caseEvery == caseEvery - 1 ? Level::caseOf
                                                                            : cycle[k % 6];
        switch (kind) {
        case Level::whileLoop: run(s, C::wpo, {"w" + n + " > 0"}); break;
        case Level::forLoop: run(s, C::fpo, {"i" + n + " := 1 to n"}); break;
        case Level::ifThen: run(s, C::uslov, {"t" + n + " > 0"}); break;
        case Level::repeatLoop: run(s, C::rpo); break;
        case Level::ifYes:
            run(s, C::elseuslov, {"c" + n + " > 0"});
            run(s, C::da);
            break;
        case Level::ifNo: {
            run(s, C::elseuslov, {"d" + n + " > 0"});
            const std::int64_t condition = last(s);
            run(s, C::da);
            run(s, C::prvi, {"y := " + n});
            s.select(condition);
            run(s, C::ne);
            break;
        }
        case Level::caseOf: {
            // "Case..of" goes only after a diagram's last block.
            if (s.editor.koje_mesto != last(s))
                run(s, C::prvi, {"q := " + n});
            run(s, C::cc, {"k" + n});
            const std::int64_t selector = last(s);
            run(s, C::nbl, {"1"});
            run(s, C::prvi, {"s := " + n});
            s.select(selector);
            run(s, C::nbl, {"2"});
            break;
        }
        }
        // Index of the block that opens the structure. A case has added a label, a statement and
        // another label after its selector, hence 3 back; ifNo has added one statement after its
        // condition.
        open.push_back({kind, kind == Level::caseOf ? last(s) - 3
                              : kind == Level::ifNo ? last(s) - 1
                                                    : last(s)});
    }
    run(s, C::prvi, {"x := x + 1"});
    // Up: each structure is closed after the end of the one inside it.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        // Here n is the head's index, not the level number used on the way down.
        const std::string n = std::to_string(it->head);
        switch (it->kind) {
        case Level::whileLoop: run(s, C::wkr); break;
        case Level::forLoop: run(s, C::fkr); break;
        case Level::ifThen: run(s, C::kraj_uslova); break;
        case Level::repeatLoop: run(s, C::rkr, {"r" + n + " > 0"}); break;
        case Level::caseOf: run(s, C::kc); break;
        case Level::ifNo: run(s, C::kraj_elseuslova); break;
        case Level::ifYes:
            s.select(it->head);
            run(s, C::ne);
            run(s, C::prvi, {"z := " + n});
            run(s, C::kraj_elseuslova);
            break;
        }
        // Closing commands act on the selected block, so the selection must be on the last one
        // before the next structure out is closed.
        if (s.editor.koje_mesto != last(s))
            fail("closing level " + n + " did not end the diagram");
    }
    run(s, C::kp);
}

std::int64_t innermostStatement(const test::Session &s)
{
    const BlockList &l = *s.editor.diagrams.front();
    // Finds the statement by its text, which has to stay the same as the one buildNested writes;
    // the first match wins.
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i]->oblik == oblici::prav && l[i]->lines[0] == "x := x + 1")
            return static_cast<std::int64_t>(i);
    return -1;
}

bool saveDocument(test::Session &s, const std::string &path)
{
    const FileResult r = writeDiagramFile(s.editor, path);
    if (!r.ok())
        std::fprintf(stderr, "benchmark: %s: %s\n", path.c_str(), fileErrorText(r, path).c_str());
    return r.ok();
}

} // namespace tok::bench
