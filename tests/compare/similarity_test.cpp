// Copies across a class: a copy disguised by other names, its independent
// statements in another order and an empty statement put in is the same
// document again, and ranks above every two solutions written apart.
#include "compare/similarity.h"

#include "support/classwork.h"

#include <gtest/gtest.h>

#include <set>

namespace tok::compare {
namespace {

using test::Session;

TEST(Similarity, TheCopiesOfAClassAreItsMostSimilarPairs)
{
    const std::vector<test::ClassWork> &works = test::classWithCopies();
    ClassComparison group;
    for (const test::ClassWork &w : works) {
        Session s;
        test::buildClassWork(s, w);
        group.add(s.editor);
    }
    const std::vector<SimilarPair> ranked = group.rank(4);
    ASSERT_EQ(ranked.size(), works.size() * (works.size() - 1) / 2);
    std::set<std::pair<std::size_t, std::size_t>> copies, top;
    for (std::size_t i = 0; i < works.size(); ++i)
        if (works[i].copyOf >= 0)
            copies.insert({static_cast<std::size_t>(works[i].copyOf), i});
    for (std::size_t k = 0; k < copies.size(); ++k)
        top.insert({ranked[k].first, ranked[k].second});
    EXPECT_EQ(top, copies);
    // Disguises take nothing away; what two students wrote apart differs.
    for (std::size_t k = 0; k < copies.size(); ++k)
        EXPECT_EQ(ranked[k].similarity, 1.0);
    EXPECT_LT(ranked[copies.size()].similarity, 1.0);
    for (std::size_t k = 1; k < ranked.size(); ++k)
        EXPECT_GE(ranked[k - 1].similarity, ranked[k].similarity);
    // The same order on one thread as on four.
    const std::vector<SimilarPair> alone = group.rank(1);
    for (std::size_t k = 0; k < ranked.size(); ++k) {
        EXPECT_EQ(alone[k].first, ranked[k].first);
        EXPECT_EQ(alone[k].second, ranked[k].second);
    }
}

// What each disguise alone leaves of the similarity: nothing of names,
// order or empty statements, but a reorder that changes what the program
// computes, or one changed expression, shows.
TEST(Similarity, OnlyWhatChangesTheAlgorithmCounts)
{
    // The program with its lines from `from` on replaced by `lines`.
    const std::vector<std::string> base = {
        "readln(n);", "s := 0;", "p := 1;", "for i := 1 to n do", "begin", "s := s + i;", "p := p * i",
        "end;", "r := s - p;", "r := r * 2;", "writeln(r)",
    };
    auto program = [&](std::vector<std::string> lines) {
        std::string text = "program p;\nbegin\n";
        for (const std::string &l : lines)
            text += "  " + l + "\n";
        return text + "end.\n";
    };
    auto with = [&](std::size_t at, std::vector<std::string> lines) {
        std::vector<std::string> l = base;
        std::copy(lines.begin(), lines.end(), l.begin() + static_cast<std::ptrdiff_t>(at));
        return program(l);
    };
    struct Variant {
        const char *name;
        std::string pascal;
        bool emptyStatement;
        bool same;
    };
    const Variant variants[] = {
        {"renamed", program({"readln(m);", "zbir := 0;", "proizvod := 1;", "for k := 1 to m do", "begin",
                             "zbir := zbir + k;", "proizvod := proizvod * k", "end;", "raz := zbir - proizvod;",
                             "raz := raz * 2;", "writeln(raz)"}),
         false, true},
        {"independent statements swapped", with(1, {"p := 1;", "s := 0;", "for i := 1 to n do", "begin", "p := p * i;", "s := s + i"}),
         false, true},
        {"the reading and a start value swapped", with(0, {"s := 0;", "readln(n);"}), false, true},
        {"an empty statement", program(base), true, true},
        {"a dependent pair swapped", with(8, {"r := r * 2;", "r := s - p;"}), false, false},
        {"the reading after the loop",
         program({"s := 0;", "p := 1;", "for i := 1 to n do", "begin", "s := s + i;", "p := p * i", "end;", "readln(n);",
                  "r := s - p;", "r := r * 2;", "writeln(r)"}),
         false, false},
        {"one expression changed", with(5, {"s := s + 2 * i;"}), false, false},
    };
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.name);
        ClassComparison group;
        Session a, b;
        test::buildPascal(a, program(base));
        test::buildPascal(b, v.pascal);
        if (v.emptyStatement)
            test::insertEmptyStatement(b, 3);
        group.add(a.editor);
        group.add(b.editor);
        TreeDistance zs;
        const SimilarPair p = group.compare(0, 1, zs);
        if (v.same)
            EXPECT_EQ(p.similarity, 1.0);
        else
            EXPECT_LT(p.similarity, 1.0);
        EXPECT_GT(p.similarity, 0.8);
        EXPECT_EQ(group.compare(1, 0, zs).similarity, p.similarity);
    }
}

} // namespace
} // namespace tok::compare
