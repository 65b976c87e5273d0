// Each comparison: what counts as the same output, and where the first
// difference is marked in each text.
#include "grading/outputcompare.h"

#include <gtest/gtest.h>

namespace tok {
namespace {

// Runs compareOutput over pairs of texts in its three modes and checks both the verdict and the
// place of the first difference. One table covers the modes with a fixed tolerance, and a second
// test moves the tolerance to show where numbers stop counting as equal. Places are a line and a
// column for each text separately, since in the numbers mode the same word may stand on different
// lines.
TEST(OutputCompare, EachModeAndItsFirstDifference)
{
    using O = OutputComparison;
    const struct {
        O how;
        const char *expected, *actual;
        bool same;
        TextPlace e, a;
    } cases[] = {
        {O::exact, "3\n", "3\n", true, {}, {}},
        {O::exact, "3\n", "3 \n", false, {1, 2}, {1, 2}},
        {O::exact, "3\n", "3", false, {1, 2}, {1, 2}},
        {O::exact, "a\nbcd\n", "a\nbxd\n", false, {2, 2}, {2, 2}},
        // A character of two bytes differs as one, counted as one column.
        {O::exact, "\xc5\xa1" "a\xc4\x8d\n", "\xc5\xa1" "a\xc4\x87\n", false, {1, 3}, {1, 3}},
        {O::trim, "3\n4\n", "3   \r\n4\t\n\n\n", true, {}, {}},
        {O::trim, "3\n4", "3\n4\n", true, {}, {}},
        {O::trim, "", "\n\n", true, {}, {}},
        {O::trim, "3\n4\n", "3\n\n4\n", false, {2, 1}, {2, 1}},
        {O::trim, "zbir je 7\n", "zbir je  7\n", false, {1, 9}, {1, 9}},
        {O::trim, "1\n2\n3\n", "1\n2\n", false, {3, 1}, {3, 1}},
        {O::trim, "1\n", "1\n2\n", false, {2, 1}, {2, 1}},
        {O::trim, " 3\n", "3\n", false, {1, 1}, {1, 1}},
        {O::numbers, "3.14\n", " 3.1400000000000001E+000\n", true, {}, {}},
        {O::numbers, "x = 2 y = 3\n", "x =\n2   y = 3.0000001", true, {}, {}},
        {O::numbers, "x = 2\n", "x = 2.1\n", false, {1, 5}, {1, 5}},
        {O::numbers, "1 2 3\n", "1\n2\n4\n", false, {1, 5}, {3, 1}},
        {O::numbers, "1 2\n", "1\n", false, {1, 3}, {2, 1}},
        {O::numbers, "zbir 3\n", "Zbir 3\n", false, {1, 1}, {1, 1}},
        // A word that only looks like a number is compared as written.
        {O::numbers, "3.\n", "3.0\n", false, {1, 1}, {1, 1}},
        {O::numbers, "1e3\n", "1000\n", true, {}, {}},
    };
    for (const auto &c : cases) {
        // With a tolerance of 1e-6, 3 and 3.0000001 are equal, being 1e-7 apart, while 2 and 2.1
        // are not.
        const OutputMatch m = compareOutput(c.expected, c.actual, c.how, 1e-6);
        const std::string what = std::string(comparisonName(c.how)) + ": \"" + c.expected + "\" / \"" + c.actual + "\"";
        EXPECT_EQ(m.same, c.same) << what;
        if (c.same)
            continue;
        EXPECT_EQ(m.expected.line, c.e.line) << what;
        EXPECT_EQ(m.expected.column, c.e.column) << what;
        EXPECT_EQ(m.actual.line, c.a.line) << what;
        EXPECT_EQ(m.actual.column, c.a.column) << what;
    }
}

TEST(OutputCompare, TheToleranceIsTheLargestDifferenceThatCounts)
{
    // The differences are 0.0099 and 0.0101, just to either side of 0.01. The bound itself is
    // avoided, because 2.51 - 2.50 is not exact in binary.
    EXPECT_TRUE(compareOutput("2.50", "2.5099", OutputComparison::numbers, 0.01).same);
    EXPECT_FALSE(compareOutput("2.50", "2.5101", OutputComparison::numbers, 0.01).same);
    EXPECT_FALSE(compareOutput("7", "8", OutputComparison::numbers, 0).same);
}

} // namespace
} // namespace tok
