// The affixes the translator reports are the ones it writes, so that the
// "Tekst" dialog's hint and the block shapes window never disagree with it.
#include "pascal/translator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tok {
namespace {

// Each kind is translated with a marker as its only text, and the line holding it must be exactly
// prefix, marker and suffix. A kind without affixes must not write its text at all.
TEST(Affixes, AreWhatTheTranslatorWritesAroundTheText)
{
    for (int k = 0; k < kindCount; ++k) {
        const auto kind = static_cast<oblici>(k);
        SCOPED_TRACE(kindName(kind));
        TBlok b;
        b.oblik = kind;
        b.chy = 1;
        b.brred = 1;
        // The marker must not occur in the translator's own words, or the search would find the
        // wrong line.
        b.lines[0] = "Q7";
        const std::vector<std::string> lines = blockPascal(b);
        const auto withText = std::find_if(lines.begin(), lines.end(), [](const std::string &l) {
            return l.find("Q7") != std::string::npos;
        });
        if (const std::optional<Affixes> a = affixesOf(kind)) {
            ASSERT_NE(withText, lines.end());
            EXPECT_EQ(*withText, std::string(a->prefix) + "Q7" + std::string(a->suffix));
        } else {
            EXPECT_EQ(withText, lines.end());
        }
    }
}

TEST(Affixes, BlockPascalIsTheBlocksOwnLines)
{
    struct Case { oblici kind; std::vector<std::string> lines; };
    // The same text goes into each row, though it only makes sense for fpetlja: ulaz wraps it
    // unread in readln, while krajw, rpetlja, krug and krajc leave it out. krajc writes two lines
    // of its own.
    const Case cases[] = {
        {oblici::fpetlja, {"for i := 1 to n do", "begin"}},
        {oblici::ulaz, {"readln(i := 1 to n);"}},
        {oblici::krajw, {"end;"}},
        {oblici::rpetlja, {"repeat"}},
        {oblici::krug, {"begin"}},
        {oblici::krajc, {"end;", "end;"}},
    };
    for (const Case &c : cases) {
        TBlok b;
        b.oblik = c.kind;
        b.brred = 1;
        b.lines[0] = "i := 1 to n";
        EXPECT_EQ(blockPascal(b), c.lines) << kindName(c.kind);
    }
}

} // namespace
} // namespace tok
