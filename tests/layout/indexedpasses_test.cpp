// The layout's passes keep indexes and add up nested structures run by run;
// on documents of every structure nested in every other, built through the
// block menu, read back from their file, and after edits in their middle,
// they must give exactly what the plain scans of the rules give
// (fuzz/referencelayout.h).
#include "document/diagramfile.h"
#include "fuzz/invariants.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tok::test {
namespace {

using C = MenuCommand;

// splitmix64, for the same documents everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 7) {}
    int below(int n)
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<int>((z ^ (z >> 31)) % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t state_;
};

// Appends random structures at the end of the main program, each command
// acting on its last block, so that every kind nests in every other: loops
// and if-then in bodies, if-then-else in either branch, cases in branches
// of cases.
class Builder {
public:
    Builder(Session &s, std::uint64_t seed) : s_(s), rng_(seed) { s.ui.answerAny = Answer::ok; }

    // Items after the selected block, which is the diagram's last, or the
    // condition whose "Ne" branch they start.
    void items(int depth, int n)
    {
        for (int k = 0; k < n; ++k)
            item(depth);
    }

private:
    std::int64_t last() { return count(s_.list()) - 1; }
    void run(C c, std::vector<std::string> lines = {"x"})
    {
        const oblici on = s_.editor.selectedBlock()->oblik;
        const std::int64_t before = count(s_.list());
        ASSERT_TRUE(s_.command(c, std::move(lines))) << "entry " << int(c) << " on " << kindName(on);
        if (c != C::da && c != C::ne)
            ASSERT_GT(count(s_.list()), before) << "entry " << int(c) << " refused on " << kindName(on);
    }
    int width() { return 1 + rng_.below(3); }

    void item(int depth)
    {
        const int kind = depth <= 0 ? 0 : rng_.below(8);
        const std::string n = std::to_string(last());
        switch (kind) {
        case 0: case 1: run(C::prvi, {"s" + n}); return;
        case 2: loop(C::wpo, C::wkr, depth); return;
        case 3: loop(C::fpo, C::fkr, depth); return;
        case 4: loop(C::uslov, C::kraj_uslova, depth); return;
        case 5: {
            run(C::rpo);
            items(depth - 1, width());
            run(C::rkr, {"r" + n});
            return;
        }
        case 6: {
            run(C::elseuslov, {"c" + n});
            const std::int64_t condition = last();
            run(C::da);
            items(depth - 1, width());
            s_.select(condition);
            run(C::ne);
            items(depth - 1, width());
            run(C::kraj_elseuslova);
            return;
        }
        default: {
            // "Case..of" goes only after the diagram's last block.
            if (s_.editor.koje_mesto != last())
                run(C::prvi, {"q" + n});
            run(C::cc, {"k" + n});
            const std::int64_t selector = last();
            const int branches = 2 + rng_.below(2);
            for (int b = 0; b < branches; ++b) {
                s_.select(selector);
                run(C::nbl, {std::to_string(b)});
                items(depth - 1, width());
            }
            run(C::kc);
            return;
        }
        }
    }

    void loop(C open, C close, int depth)
    {
        run(open, {"h" + std::to_string(last())});
        items(depth - 1, width());
        run(close);
    }

    Session &s_;
    Random rng_;
};

class IndexedPasses : public ::testing::TestWithParam<int> {};

TEST_P(IndexedPasses, GiveWhatThePlainScansGive)
{
    Session s;
    Builder b(s, static_cast<std::uint64_t>(GetParam()));
    b.items(6, 3);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(fuzz::layoutFault(s.editor), "");
    // And as the file reader builds it, block by block.
    ASSERT_EQ(fuzz::readingFault(encodeDiagramBytes(s.editor)), "");

    // Edits in the middle: a statement in, a branch moved, a text widened,
    // the statement out again, each checked.
    Random rng(static_cast<std::uint64_t>(GetParam()) + 1000);
    s.ui.answerAny = Answer::ok;
    for (int round = 0; round < 6; ++round) {
        const std::int64_t at = 1 + rng.below(static_cast<int>(count(s.list()) - 1));
        s.select(at);
        const C edit = round % 3 == 0 ? C::prvi : round % 3 == 1 ? C::Pomeri : C::brisi;
        s.command(edit, {"wide " + std::string(static_cast<std::size_t>(rng.below(40)), 'w')});
        EXPECT_EQ(fuzz::layoutFault(s.editor), "") << "after edit " << round << " at " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, IndexedPasses, ::testing::Range(0, 60));

} // namespace
} // namespace tok::test
