/*
 * Checks block heights and drawing calls against a canvas that records each call as text.
 * updateBlockHeight sets Height and refy, so the helper measures a block before it is drawn. With
 * true, drawBlock works from the block's own corner; with false it adds Left and Top. The expected
 * text positions rely on the recording canvas giving a character 6 pixels at size 8.
 */
#include "model/canvas.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

namespace tok {
namespace {

// Builds a measured block at Left 400. Measuring comes last because it needs the kind, brred and
// Top: refy is Top + Height.
TBlok block(oblici kind, std::int64_t width, std::vector<std::string> lines, std::int64_t top = 200)
{
    TBlok b;
    b.oblik = kind;
    b.Width = width;
    b.Left = 400;
    b.Top = top;
    b.brred = static_cast<std::int64_t>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        b.lines[i] = lines[i];
    updateBlockHeight(b);
    return b;
}

TEST(DrawBlock, StatementOfOneLine)
{
    const TBlok b = block(oblici::prav, 100, {"x:=1"});
    // The heights in these tests fit 16 plus 15 a line, but at least 41: one line would need 31
    // and gets 41, two take 46, three 61 and six 106.
    EXPECT_EQ(b.Height, 41);
    EXPECT_EQ(b.refy, 241);
    test::RecordingCanvas c;
    drawBlock(b, c, true);
    const std::vector<std::string> arrow = {"move (50,0)", "line (50,10)", "move (50,10)",
                                            "line (47,7)", "move (50,10)", "line (53,7)"};
    // ASSERT keeps the iterator range below inside calls. The comparison starts at index 1, so the
    // first recorded call is left unchecked.
    ASSERT_GE(c.calls.size(), arrow.size() + 1);
    EXPECT_EQ(std::vector<std::string>(c.calls.begin() + 1, c.calls.begin() + 1 + arrow.size()), arrow);
    EXPECT_TRUE(c.has("polygon (20,10) (80,10) (80,40) (20,40)"));
    // "x:=1" is 24 px wide on the recording canvas: 50 - 12 + 1.
    EXPECT_TRUE(c.has("text (39,18) x:=1 size 8"));
}

TEST(DrawBlock, WideStatementOfThreeLines)
{
    const TBlok b = block(oblici::prav, 180, {"a", "b", "c"});
    EXPECT_EQ(b.Height, 61);
    test::RecordingCanvas c;
    drawBlock(b, c, true);
    // The sides stand in by a fifth of the width: 180 / 5 = 36 and 180 - 36 = 144. The bottom is
    // Height - 1. Three lines start at 13 and go down by 15; a single line starts at 18, which
    // halves the 10 pixels it leaves spare.
    EXPECT_TRUE(c.has("polygon (36,10) (144,10) (144,60) (36,60)"));
    EXPECT_TRUE(c.has("text (88,13) a size 8"));
    EXPECT_TRUE(c.has("text (88,28) b size 8"));
    EXPECT_TRUE(c.has("text (88,43) c size 8"));
}

TEST(DrawBlock, ConditionHexagonMarkAndStubs)
{
    TBlok b = block(oblici::uslov, 100, {"a>b"});
    test::RecordingCanvas c;
    drawBlock(b, c, true);
    // The side points lie 5 in from the edges, halfway between 10 and 40, and the stubs run from
    // them out to x 0 and x 100.
    EXPECT_TRUE(c.has("polygon (20,10) (80,10) (95,25) (80,40) (20,40) (5,25)"));
    EXPECT_TRUE(c.has("text (95,15) T size 6"));
    EXPECT_TRUE(c.has("move (95,25)") && c.has("line (100,25)"));
    EXPECT_TRUE(c.has("move (5,25)") && c.has("line (0,25)"));
    // The T is drawn at size 6, so the font must be back at 8 afterwards or later text would come
    // out small.
    EXPECT_EQ(c.fontPoints, 8);
}

TEST(DrawBlock, SixLinesAndOtherTargets)
{
    const TBlok b = block(oblici::ulaz, 100, {"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(b.Height, 106);
    EXPECT_EQ(b.refy, 306);
    test::RecordingCanvas screen;
    drawBlock(b, screen, true);
    EXPECT_TRUE(screen.has("text (48,88) 6 size 8"));

    // On another canvas the block is drawn at its place.
    test::RecordingCanvas printer;
    drawBlock(b, printer, false);
    // The same shape shifted by Left 400 and Top 200: (5,10) lands on (405,210), and the text at
    // (48,88) on (448,288).
    EXPECT_TRUE(printer.has("polygon (405,210) (495,210) (480,305) (420,305)"));
    EXPECT_TRUE(printer.has("text (448,288) 6 size 8"));
}

TEST(DrawBlock, StartEllipseIgnoresWidth)
{
    const TBlok b = block(oblici::krug, 260, {"START"});
    EXPECT_EQ(b.Height, 41);
    test::RecordingCanvas c;
    drawBlock(b, c, true);
    // The ellipse lies where a width of 100 would put it. An entry arrow would start at 260 / 2 =
    // 130, which the check below rules out.
    EXPECT_TRUE(c.has("ellipse (20,10)-(80,41)"));
    EXPECT_FALSE(c.has("move (130,0)")); // no entry arrow
}

TEST(DrawBlock, EndAlwaysShowsEnd)
{
    const TBlok fresh = block(oblici::krajp, 100, {});
    EXPECT_EQ(fresh.Height, 41);
    // Measuring gives the block its END line and sets brred, so both hold before anything is
    // drawn.
    EXPECT_EQ(fresh.brred, 1);
    EXPECT_EQ(fresh.lines[0], "END");
    test::RecordingCanvas c;
    drawBlock(fresh, c, true);
    EXPECT_TRUE(c.has("text (42,18) END size 8"));

    // Three lines from a file: END measures as one line, the first time as
    // every time after.
    TBlok loaded = block(oblici::krajp, 100, {"x", "y", "z"});
    EXPECT_EQ(loaded.brred, 1);
    EXPECT_EQ(loaded.Height, 41);
    updateBlockHeight(loaded);
    EXPECT_EQ(loaded.Height, 41);
    test::RecordingCanvas c2;
    drawBlock(loaded, c2, true);
    EXPECT_TRUE(c2.has("text (42,18) END size 8"));
    EXPECT_FALSE(c2.has("text (48,28) y size 8"));
}

TEST(DrawBlock, HeightsByKind)
{
    struct Case { oblici kind; std::int64_t lines; std::int64_t height; };
    // Kinds with text follow the line rule even when they have no lines: popr and func get 41. The
    // other kinds have fixed heights of 15, 20 or 30. Top is 7 here, so refy is checked against
    // another position.
    const Case cases[] = {
        {oblici::rpetlja, 0, 15}, {oblici::krajda, 0, 15}, {oblici::krajf, 0, 20},
        {oblici::krajif, 0, 15}, {oblici::krajc, 0, 15}, {oblici::krajw, 0, 30},
        {oblici::popr, 0, 41}, {oblici::pofu, 2, 46}, {oblici::ctelo, 1, 41},
        {oblici::krajr, 3, 61}, {oblici::func, 0, 41},
    };
    for (const Case &cs : cases) {
        const TBlok b = block(cs.kind, 100, std::vector<std::string>(cs.lines, "t"), 7);
        EXPECT_EQ(b.Height, cs.height) << kindName(cs.kind);
        EXPECT_EQ(b.refy, 7 + cs.height) << kindName(cs.kind);
    }
}

TEST(DrawBlock, KindsWithoutTextDrawNone)
{
    for (oblici k : {oblici::krajif, oblici::krajw, oblici::krajc, oblici::rpetlja,
                     oblici::krajf, oblici::krajda}) {
        TBlok b = block(k, 100, {"stale"});
        test::RecordingCanvas c;
        drawBlock(b, c, true);
        // rfind with position 0 matches only at the start, so this asks whether a recorded call
        // begins with "text".
        for (const auto &call : c.calls)
            EXPECT_EQ(call.rfind("text", 0), std::string::npos) << kindName(k) << ": " << call;
    }
}

} // namespace
} // namespace tok
