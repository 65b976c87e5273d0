// The code window's line map: generated lines keep their blocks through the
// user's edits, and typed lines survive the next translation.
#include "pascal/codelines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tok {
namespace {

// "text@7" is a line of block 7 (its first line), "text@7.1" its second, "text"
// a typed line; "@0" is the program line, "@0.2" an empty line at the end.
CodeLine line(const std::string &notation)
{
    const auto at = notation.rfind('@');
    if (at == std::string::npos)
        return {notation, std::nullopt};
    const std::string origin = notation.substr(at + 1);
    const auto dot = origin.find('.');
    const BlockId block = std::stoll(origin.substr(0, dot));
    const int ordinal = dot == std::string::npos ? 0 : std::stoi(origin.substr(dot + 1));
    return {notation.substr(0, at), LineOrigin{block, ordinal}};
}

std::vector<CodeLine> lines(const std::vector<std::string> &notations)
{
    std::vector<CodeLine> out;
    for (const std::string &s : notations)
        out.push_back(line(s));
    return out;
}

std::string shown(const std::vector<CodeLine> &ls)
{
    // The inverse of line(), with a line break after each entry. An ordinal of 0 is left out, so
    // the block's first line prints as "@7" and never "@7.0". Comparing the strings makes a
    // failure show both lists in full.
    std::string s;
    for (const CodeLine &l : ls) {
        s += l.text;
        if (l.origin)
            s += "@" + std::to_string(l.origin->block)
                + (l.origin->ordinal ? "." + std::to_string(l.origin->ordinal) : "");
        s += "\n";
    }
    return s;
}

// first counts from 0, and removed is how many lines from there on give way to added. before and
// after use the notation of line().
struct Edit {
    const char *what;
    std::vector<std::string> before;
    std::size_t first, removed;
    std::vector<std::string> added;
    std::vector<std::string> after;
};

TEST(CodeLines, EditsLeaveEachOriginWithItsText)
{
    // An origin follows the text, not the position: when "" and "  readln(n);" replace "
    // readln(n);@4", the second line keeps @4 and the empty one counts as typed. A single line
    // changed in place keeps its origin, but q, put in place of two generated lines, gets none.
    const std::vector<Edit> edits = {
        {"a character typed inside a line", {"a@1", "x := 1;@2", "b@3"}, 1, 1, {"x := 12;"},
         {"a@1", "x := 12;@2", "b@3"}},
        {"a character typed before a line", {"x := 1;@2"}, 0, 1, {"{x := 1;"}, {"{x := 1;@2"}},
        {"Enter at the end of a line", {"program p;@0", "begin@5"}, 0, 1, {"program p;", ""},
         {"program p;@0", "", "begin@5"}},
        {"Enter at the start of a line", {"a@1", "  readln(n);@4"}, 1, 1, {"", "  readln(n);"},
         {"a@1", "", "  readln(n);@4"}},
        {"a declaration pasted above a line", {"a@1", "  x := n;@4"}, 1, 1, {"var x: integer;", "  x := n;"},
         {"a@1", "var x: integer;", "  x := n;@4"}},
        {"a line broken in two", {"  x := 1; y := 2;@4"}, 0, 1, {"  x := 1;", " y := 2;"},
         {"  x := 1;@4", " y := 2;"}},
        {"a typed line deleted with its line end", {"a@1", "var x;", "b@2"}, 1, 2, {"b"},
         {"a@1", "b@2"}},
        {"a generated line joined to the typed line above", {"var x;", "b@2"}, 0, 2, {"var x;b"},
         {"var x;b@2"}},
        {"a generated line deleted", {"a@1", "b@2", "c@3"}, 1, 2, {"c"}, {"a@1", "c@3"}},
        {"a typed line replacing two generated ones", {"a@1", "b@2", "c@3", "d@4"}, 1, 2, {"q"},
         {"a@1", "q", "d@4"}},
        {"the same text twice, Enter at the second", {"end;@7", "end;@8"}, 1, 1, {"", "end;"},
         {"end;@7", "", "end;@8"}},
        {"typing into an empty line at the end", {"end.@9", "@0.1", "@0.2"}, 1, 1, {"{ kraj }"},
         {"end.@9", "{ kraj }", "@0.2"}},
        {"an edit reported wider than it was", {"a@1", "b@2", "c@3"}, 0, 3, {"a", "bX", "c"},
         {"a@1", "bX@2", "c@3"}},
    };
    for (const Edit &e : edits) {
        std::vector<CodeLine> ls = lines(e.before);
        // Works on ls in place. In the last row three lines are handed over though only the middle
        // one changed; a and c must still keep their own blocks, and bX that of b.
        replaceLines(ls, e.first, e.removed, e.added);
        EXPECT_EQ(shown(ls), shown(lines(e.after))) << e.what;
    }
}

Translation translation(const std::vector<std::pair<std::string, BlockId>> &lines)
{
    // lines and blocks run in parallel: blocks[i] is the block that wrote lines[i], with 0 for
    // lines of no block.
    Translation t;
    for (const auto &[text, block] : lines) {
        t.lines.push_back(text);
        t.blocks.push_back(block);
    }
    return t;
}

TEST(CodeLines, GeneratedLinesCountTheLinesOfEachBlock)
{
    // Ordinals count over the whole text, not over a run of neighbouring lines: block 0 owns the
    // first line and the last two, which become @0, @0.1 and @0.2.
    EXPECT_EQ(shown(generatedLines(translation({{"program p;", 0}, {"begin", 1}, {"  a;", 2}, {"  b;", 2},
                                                 {"end.", 3}, {"", 0}, {"", 0}}))),
              shown(lines({"program p;@0", "begin@1", "  a;@2", "  b;@2.1", "end.@3", "@0.1", "@0.2"})));
}

struct Retranslation {
    const char *what;
    std::vector<std::string> before;
    std::vector<std::pair<std::string, BlockId>> fresh;
    std::vector<std::string> after;
};

TEST(CodeLines, TypedLinesSurviveTheNextTranslation)
{
    const std::vector<Retranslation> cases = {
        {"after the program line and after a heading",
         {"program p;@0", "var n: integer;", "procedure q;@4", "var i: integer;", "begin@4.1", "end;@5"},
         {{"program p;", 0}, {"procedure q;", 4}, {"begin", 4}, {"  i := 1;", 6}, {"end;", 5}},
         {"program p;@0", "var n: integer;", "procedure q;@4", "var i: integer;", "begin@4.1",
          "  i := 1;@6", "end;@5"}},
        {"after a block whose text changed",
         {"begin@1", "  x := 1;@2", "{ x je brojac }", "end.@3"},
         {{"begin", 1}, {"  x := 2;", 2}, {"end.", 3}},
         {"begin@1", "  x := 2;@2", "{ x je brojac }", "end.@3"}},
        {"after the nearest line above when its own block is gone",
         {"begin@1", "  a;@2", "  b;@3", "{ o b }", "{ jos }", "end.@4"},
         {{"begin", 1}, {"  a;", 2}, {"end.", 4}},
         {"begin@1", "  a;@2", "{ o b }", "{ jos }", "end.@4"}},
        {"at the top, above every generated line",
         {"{ zadatak 3 }", "program p;@0", "begin.@1"},
         {{"program r;", 0}, {"begin.", 1}},
         {"{ zadatak 3 }", "program r;@0", "begin.@1"}},
        {"at the top when nothing above is left",
         {"begin@7", "{ x }", "end.@8"},
         {{"program p;", 0}, {"begin.", 1}},
         {"{ x }", "program p;@0", "begin.@1"}},
    };
    for (const Retranslation &c : cases) {
        const Translation fresh = translation(c.fresh);
        // once is fed back in below, so the result must itself be a valid input, with origins that
        // match the same fresh translation.
        const std::vector<CodeLine> once = withTypedLines(lines(c.before), fresh);
        EXPECT_EQ(shown(once), shown(lines(c.after))) << c.what;
        // A second translation of the same document changes nothing.
        EXPECT_EQ(shown(withTypedLines(once, fresh)), shown(once)) << c.what;
    }
}

TEST(CodeLines, BlockOfLine)
{
    // 0 answers for the program line, for a typed line and for an index before the start or past
    // the end, so a caller cannot tell these apart by the result.
    const std::vector<CodeLine> ls = lines({"program p;@0", "var x;", "  x := 1;@2"});
    EXPECT_EQ(blockOfLine(ls, 0), 0);
    EXPECT_EQ(blockOfLine(ls, 1), 0);
    EXPECT_EQ(blockOfLine(ls, 2), 2);
    EXPECT_EQ(blockOfLine(ls, 3), 0);
    EXPECT_EQ(blockOfLine(ls, -1), 0);
}

} // namespace
} // namespace tok
