// "Kopiraj", "Iseci" and "Nalepi": a paste gives the document that the block
// menu's insertions give, in every context a structure can go into; a paste
// the insertions would refuse changes nothing; a cut loses nothing.
#include "document/blockrecordcodec.h"
#include "editing/clipboard.h"
#include "editing/deletion.h"
#include "editing/history.h"
#include "editing/paste.h"
#include "fuzz/invariants.h"
#include "support/documentdump.h"
#include "support/session.h"
#include "support/undostate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tok {
namespace {

using test::Session;
using C = MenuCommand;

// One step of building something through the block menu: an entry on the
// selected block (with the text its dialog gets), or a click on the block
// of the selected diagram whose first line is `text`.
struct Act {
    bool click = false;
    C entry = C::prvi;
    std::vector<std::string> lines;
    std::string text;
};
using Script = std::vector<Act>;

Act e(C entry, std::vector<std::string> lines = {}) { return {false, entry, std::move(lines), {}}; }
Act sel(std::string text) { return {true, C::prvi, {}, std::move(text)}; }

// Runs `script`; false at the first step the editor refuses.
bool run(Session &s, const Script &script)
{
    for (const Act &a : script) {
        if (a.click) {
            const std::int64_t i = s.indexOfText(a.text, s.editor.koja_lista);
            if (i < 0)
                return false;
            s.select(i, s.editor.koja_lista);
            continue;
        }
        const TBlok *b = s.editor.selectedBlock();
        if (!b || !s.apply(command::MenuChoice{a.entry, b->serial}).done())
            return false;
        if (s.editor.pending && !s.apply(command::ConfirmText{a.lines}).done()) {
            s.apply(command::CancelText{});
            return false;
        }
    }
    return true;
}

// The document without the marks (`modified`, "Da"/"Ne").
std::string document(const Session &s)
{
    const std::string d = test::dumpDocument(s.editor);
    return std::to_string(s.editor.koja_lista) + "." + std::to_string(s.editor.koje_mesto) + "\n"
        + d.substr(d.find('\n') + 1);
}

struct Structure {
    const char *name;
    Script build;
    bool holdsCase; // "Case..of" goes only after a diagram's last block
};

const Structure structures[] = {
    {"a statement", {e(C::prvi, {"s1"})}, false},
    {"a while loop", {e(C::wpo, {"w > 0"}), e(C::prvi, {"w1"}), e(C::iznos, {"w2", "w3"}), e(C::wkr)}, false},
    {"a for loop", {e(C::fpo, {"i := 1 to 3"}), e(C::unos, {"f1"}), e(C::fkr)}, false},
    {"a repeat loop", {e(C::rpo), e(C::prvi, {"r1"}), e(C::rkr, {"r1 > 9"})}, false},
    {"an if-then", {e(C::uslov, {"t > 0"}), e(C::pf, {"t1"}), e(C::kraj_uslova)}, false},
    {"an if-then-else",
     {e(C::elseuslov, {"c"}), e(C::da), e(C::prvi, {"y1"}), e(C::prvi, {"y2"}), sel("c"), e(C::ne),
      e(C::prvi, {"n1"}), e(C::kraj_elseuslova)},
     false},
    {"a case with three branches",
     {e(C::cc, {"k"}), e(C::nbl, {"1"}), e(C::prvi, {"k1"}), sel("k"), e(C::nbl, {"2"}), e(C::prvi, {"k2"}),
      e(C::prvi, {"k22"}), sel("k"), e(C::nbl, {"3"}), e(C::prvi, {"k3"}), e(C::kc)},
     true},
    {"a nested mix",
     {e(C::wpo, {"m > 0"}), e(C::elseuslov, {"mc"}), e(C::da), e(C::fpo, {"j := 1 to 2"}), e(C::prvi, {"mf"}),
      e(C::fkr), sel("mc"), e(C::ne), e(C::uslov, {"mt"}), e(C::prvi, {"mn"}), e(C::kraj_uslova),
      e(C::kraj_elseuslova), e(C::prvi, {"m1"}), e(C::wkr)},
     false},
    {"a loop holding a case",
     {e(C::wpo, {"h > 0"}), e(C::cc, {"hk"}), e(C::nbl, {"1"}), e(C::prvi, {"h1"}), sel("hk"), e(C::nbl, {"2"}),
      e(C::prvi, {"h2"}), e(C::kc), e(C::wkr)},
     true},
};

struct Context {
    const char *name;
    Script build; // in the main program, after START
    Script anchor; // selects where the paste goes, and chooses its branch
    bool atTheEnd; // the paste goes after the main program's last block
};

const Script ifThenElseQ = {e(C::elseuslov, {"q"}), e(C::da), e(C::prvi, {"qy"}), sel("q"), e(C::ne),
                            e(C::prvi, {"qn"}), e(C::kraj_elseuslova)};

const Context contexts[] = {
    {"after a statement", {e(C::prvi, {"x := 0"})}, {sel("x := 0")}, true},
    // Not closed yet: a join needs both branches filled.
    {"into an empty yes branch", {e(C::elseuslov, {"q"}), e(C::ne), e(C::prvi, {"qn"})},
     {sel("q"), e(C::da)}, false},
    {"into a full yes branch", ifThenElseQ, {sel("q"), e(C::da)}, false},
    {"after the last block of a yes branch", ifThenElseQ, {sel("qy")}, false},
    {"into a no branch", ifThenElseQ, {sel("q"), e(C::ne)}, false},
    {"into a case branch",
     {e(C::cc, {"z"}), e(C::nbl, {"1"}), e(C::prvi, {"z1"}), sel("z"), e(C::nbl, {"2"}), e(C::prvi, {"z2"}),
      sel("z"), e(C::nbl, {"3"}), e(C::prvi, {"z3"}), e(C::kc)},
     {sel("z2")}, false},
    // Not after the body's last block: a loop of the same kind opened there
    // takes the end that follows as its own.
    {"inside a loop body", {e(C::wpo, {"v > 0"}), e(C::prvi, {"v1"}), e(C::prvi, {"v2"}), e(C::wkr)},
     {sel("v1")}, false},
};

// The source in a procedure of its own, then the context in the main program.
void prepare(Session &s, const Structure &st, const Context &ctx)
{
    s.ui.answerAny = Answer::ok;
    s.newSubDiagram(false, 600, 40, {"izvor"});
    ASSERT_TRUE(run(s, st.build)) << "the source";
    s.select(0);
    ASSERT_TRUE(run(s, ctx.build)) << "the context";
    ASSERT_TRUE(run(s, ctx.anchor)) << "the anchor";
}

TEST(Paste, GivesWhatTheInsertionsGiveInEveryContext)
{
    for (const Structure &st : structures) {
        for (const Context &ctx : contexts) {
            SCOPED_TRACE(std::string(st.name) + " " + ctx.name);
            Session byMenu, byPaste;
            prepare(byMenu, st, ctx);
            prepare(byPaste, st, ctx);
            if (HasFatalFailure())
                return;

            const std::size_t messages = byMenu.ui.shownMessages.size();
            const bool built = run(byMenu, st.build);
            EXPECT_EQ(built, !st.holdsCase || ctx.atTheEnd);

            // Copy the source: the procedure's first block after its heading.
            const std::int64_t at = byPaste.editor.koje_mesto;
            const bool mark = byPaste.editor.daChecked;
            byPaste.select(1, 1);
            ASSERT_TRUE(copySelected(byPaste.editor));
            byPaste.select(at);
            byPaste.editor.daChecked = mark;
            const std::string before = document(byPaste);
            const std::size_t steps = historyOf(byPaste.editor)->undoCount();

            // Every context offers "Nalepi", as the block menu offers the first entry.
            EXPECT_EQ(pasteRefusal(byPaste.editor, pasteStart(*byPaste.ui.clipboard)), Refusal::none);
            const CommandResult r = byPaste.apply(command::Paste{});
            EXPECT_EQ(r.done(), built);
            const std::vector<std::string> menuSaid(byMenu.ui.shownMessages.begin() + static_cast<std::ptrdiff_t>(messages),
                                                    byMenu.ui.shownMessages.end());
            const std::vector<std::string> pasteSaid(byPaste.ui.shownMessages.begin() + static_cast<std::ptrdiff_t>(messages),
                                                     byPaste.ui.shownMessages.end());
            EXPECT_EQ(pasteSaid, menuSaid);
            EXPECT_EQ(byPaste.editor.daChecked, mark);
            if (built) {
                EXPECT_EQ(document(byPaste), document(byMenu));
                ASSERT_EQ(historyOf(byPaste.editor)->undoCount(), steps + 1);
                EXPECT_EQ(historyOf(byPaste.editor)->toUndo()->name, "Nalepi");
                ASSERT_TRUE(byPaste.apply(command::Undo{}).done());
            }
            EXPECT_EQ(document(byPaste), before);
            EXPECT_EQ(historyOf(byPaste.editor)->undoCount(), steps);
        }
    }
}

// The source procedure itself, copied from its heading, whatever is selected
// where it is pasted: what "Procedura" at the press and the entries give.
TEST(Paste, ACopiedProcedureGivesWhatItsCommandsGiveInEveryContext)
{
    for (const Structure &st : structures) {
        for (const Context &ctx : contexts) {
            SCOPED_TRACE(std::string("a procedure holding ") + st.name + " " + ctx.name);
            Session byMenu, byPaste;
            prepare(byMenu, st, ctx);
            prepare(byPaste, st, ctx);
            if (HasFatalFailure())
                return;
            byMenu.newSubDiagram(false, 1400, 500, {"izvor"});
            ASSERT_TRUE(run(byMenu, st.build));

            const std::int64_t at = byPaste.editor.koje_mesto;
            const bool mark = byPaste.editor.daChecked;
            byPaste.select(0, 1);
            ASSERT_TRUE(copySelected(byPaste.editor));
            byPaste.select(at);
            byPaste.editor.daChecked = mark;
            const std::string before = document(byPaste);
            byPaste.apply(command::BackgroundPress{1400, 500});
            ASSERT_TRUE(byPaste.apply(command::Paste{}).done());
            EXPECT_EQ(document(byPaste), document(byMenu));
            EXPECT_EQ(byPaste.editor.daChecked, mark);
            ASSERT_TRUE(byPaste.apply(command::Undo{}).done());
            EXPECT_EQ(document(byPaste), before);
        }
    }
}

TEST(Paste, ACopiedProcedureBecomesANewOneAtTheBackgroundPress)
{
    const Script body = {e(C::prvi, {"p1"}), e(C::wpo, {"p > 0"}), e(C::prvi, {"p2"}), e(C::wkr), e(C::kp)};
    Session byMenu, byPaste;
    for (Session *s : {&byMenu, &byPaste}) {
        s->newSubDiagram(false, 600, 40, {"p(a)", "var a: integer"});
        ASSERT_TRUE(run(*s, body));
    }
    byMenu.newSubDiagram(false, 900, 300, {"p(a)", "var a: integer"});
    ASSERT_TRUE(run(byMenu, body));

    byPaste.select(0, 1);
    ASSERT_TRUE(copySelected(byPaste.editor));
    byPaste.apply(command::BackgroundPress{900, 300});
    ASSERT_TRUE(byPaste.apply(command::Paste{}).done());
    EXPECT_EQ(document(byPaste), document(byMenu));

    // Pasted again, with no new press: beside the last diagram.
    ASSERT_TRUE(byPaste.apply(command::Paste{}).done());
    ASSERT_EQ(byPaste.editor.diagrams.size(), 4u);
    const TBlok &third = *byPaste.editor.diagram(3).front();
    std::int64_t right = 0;
    for (const auto &b : byPaste.editor.diagram(2))
        right = std::max(right, b->right());
    EXPECT_GT(third.Left, right);
    EXPECT_EQ(third.Top, 300);
}

TEST(Paste, WhatCannotBeCopiedOrPastedIsRefused)
{
    Session s;
    ASSERT_TRUE(run(s, {e(C::wpo, {"w"}), e(C::prvi, {"a"}), e(C::wkr), e(C::kp)}));
    // START, the loop's end and END are not copied.
    for (std::int64_t i : {0, 3, 4}) {
        s.select(i);
        EXPECT_FALSE(copySelected(s.editor)) << i;
    }
    EXPECT_FALSE(s.ui.clipboard);
    EXPECT_EQ(s.apply(command::Paste{}).refusal, Refusal::nothingToPaste);
    s.select(3);
    EXPECT_EQ(s.apply(command::Cut{}).refusal, Refusal::cannotDelete);

    // Bytes that do not decode: a message, and nothing changes.
    s.select(2);
    ASSERT_TRUE(copySelected(s.editor));
    const std::string before = document(s);
    std::vector<std::uint8_t> damaged = *s.ui.clipboard;
    damaged.resize(damaged.size() - 1);
    for (const std::vector<std::uint8_t> &bytes :
         {damaged, std::vector<std::uint8_t>{'x', 'y'}, std::vector<std::uint8_t>{}}) {
        s.ui.clipboard = bytes;
        s.ui.expectMessage(damagedClipboardMessage);
        EXPECT_EQ(s.apply(command::Paste{}).refusal, Refusal::damagedClipboard);
    }
    EXPECT_EQ(document(s), before);

    // A paste after END is refused as an insertion there is.
    s.select(1);
    ASSERT_TRUE(copySelected(s.editor));
    s.select(4);
    EXPECT_EQ(s.apply(command::Paste{}).refusal, Refusal::endBlock);
}

// "Nalepi" is offered where the block menu offers the entry it begins with,
// and a paste it does not offer is refused for that reason.
TEST(Paste, IsOfferedWhereTheBlockMenuOffersItsFirstEntry)
{
    Session s;
    s.ui.answerAny = Answer::ok;
    ASSERT_TRUE(run(s, {e(C::prvi, {"a"}), e(C::cc, {"z"}), e(C::nbl, {"1"}), e(C::prvi, {"z1"}), sel("z"),
                        e(C::nbl, {"2"}), e(C::prvi, {"z2"}), e(C::kc), e(C::kp)}));
    s.newSubDiagram(false, 600, 40, {"p"});
    ASSERT_TRUE(run(s, {e(C::prvi, {"p1"})}));
    const std::int64_t end = count(s.list(0)) - 1;
    auto at = [&](const std::string &text) {
        s.select(0);
        return s.indexOfText(text);
    };
    auto copied = [&](std::int64_t diagram, const std::string &text) {
        s.select(diagram == 0 ? at(text) : 0, diagram);
        EXPECT_TRUE(copySelected(s.editor)) << text;
        return *s.ui.clipboard;
    };
    const struct {
        const char *name;
        std::vector<std::uint8_t> bytes;
        std::vector<std::int64_t> offeredOn, refusedOn; // blocks of the main program
    } cases[] = {
        {"a statement", copied(0, "a"), {0, at("a"), at("z2")}, {at("z"), end}},
        {"a case branch", copied(0, "2"), {at("z")}, {0, at("a"), at("z2"), end}},
        {"a procedure", copied(1, ""), {0, at("z"), end}, {}},
        {"damaged bytes", {'x'}, {0, end}, {}},
    };
    for (const auto &c : cases) {
        const PasteStart start = pasteStart(c.bytes);
        for (bool offered : {true, false}) {
            for (std::int64_t block : offered ? c.offeredOn : c.refusedOn) {
                SCOPED_TRACE(std::string(c.name) + " after block " + std::to_string(block));
                s.select(block);
                const Refusal why = pasteRefusal(s.editor, start);
                EXPECT_EQ(why == Refusal::none, offered);
                if (offered)
                    continue;
                const std::string before = document(s);
                s.ui.clipboard = c.bytes;
                EXPECT_EQ(s.apply(command::Paste{}).refusal, why);
                EXPECT_EQ(document(s), before);
            }
        }
    }
}

// The clipboard is outside input: whatever another program leaves there,
// each byte of real blocks changed in turn, a paste either refuses and
// leaves the document exactly as it was, or makes a sound document that undo
// takes back exactly.
TEST(Paste, ChangedClipboardBytesNeverBreakTheDocument)
{
    Session s;
    s.ui.answerAny = Answer::ok;
    ASSERT_TRUE(run(s, structures[7].build)); // the nested mix
    ASSERT_TRUE(run(s, {sel("m > 0")}));
    ASSERT_TRUE(copySelected(s.editor));
    const std::vector<std::uint8_t> copied = *s.ui.clipboard;
    s.select(0);
    const std::string before = test::undoState(s.editor);
    int pasted = 0;
    for (std::size_t i = 0; i < copied.size(); ++i) {
        for (std::uint8_t change : {std::uint8_t(0x01), std::uint8_t(0x80), std::uint8_t(0xFF)}) {
            std::vector<std::uint8_t> bytes = copied;
            bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ change);
            s.ui.clipboard = bytes;
            const CommandResult r = s.apply(command::Paste{});
            if (r.done()) {
                ++pasted;
                const std::string why = fuzz::storeFault(s.editor, false) + fuzz::poolFault(s.editor);
                ASSERT_EQ(why, "") << "byte " << i << " ^ " << int(change);
                ASSERT_TRUE(s.apply(command::Undo{}).done());
            }
            ASSERT_EQ(test::undoState(s.editor), before) << "byte " << i << " ^ " << int(change);
        }
    }
    // Some changes (a letter of a text, a field the layout sets again) still paste.
    EXPECT_GT(pasted, 0);
}

// A file record cuts a line to 32 characters; the clipboard keeps it whole,
// and where the memo wrapped the text.
TEST(Paste, LongAndWrappedLinesComeBackWhole)
{
    Session s;
    const std::vector<std::string> lines = {std::string(60, 'w') + " := 1", "a := b + ", "c", "čćšđž"};
    s.apply(command::MenuChoice{C::prvi, s.at(0).serial});
    ASSERT_TRUE(s.apply(command::ConfirmText{lines, {false, true, false}}).done());
    ASSERT_TRUE(copySelected(s.editor));
    ASSERT_TRUE(s.apply(command::Paste{}).done());
    const TBlok &made = s.at(1), &pasted = s.at(2);
    EXPECT_EQ(std::vector<std::string>(pasted.lines.begin(), pasted.lines.begin() + 4), lines);
    EXPECT_EQ(pasted.lines, made.lines);
    EXPECT_EQ(pasted.wrapped, made.wrapped);
    EXPECT_TRUE(pasted.runsOn(1));
}

// "Iseci" removes what "Brisi blok" removes, which is what it copied: the
// whole branch of a case, the rest of a level after a head never closed.
TEST(Cut, CopiesWhatItRemovesAndUndoGivesItBack)
{
    const struct {
        const char *name;
        Script build;
        std::string cut;
    } cases[] = {
        {"a case branch",
         {e(C::cc, {"z"}), e(C::nbl, {"1"}), e(C::prvi, {"z1"}), sel("z"), e(C::nbl, {"2"}), e(C::prvi, {"z2"}),
          e(C::prvi, {"z22"}), sel("z"), e(C::nbl, {"3"}), e(C::prvi, {"z3"}), e(C::kc)},
         "2"},
        {"a head never closed", {e(C::prvi, {"a"}), e(C::wpo, {"w"}), e(C::prvi, {"b"}), e(C::prvi, {"c"})}, "w"},
        {"a closed loop", {e(C::wpo, {"w"}), e(C::prvi, {"b"}), e(C::wkr), e(C::prvi, {"c"})}, "w"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.ui.answerAny = Answer::ok;
        ASSERT_TRUE(run(s, c.build));
        ASSERT_TRUE(run(s, {sel(c.cut)}));
        const std::int64_t at = s.editor.koje_mesto;
        const std::int64_t removed = deletedRunEnd(s.list(), at) - at;
        const std::string before = document(s);
        const std::int64_t blocks = s.editor.blockCount();
        ASSERT_TRUE(s.apply(command::Cut{}).done());
        EXPECT_EQ(s.editor.blockCount(), blocks - removed);
        const auto copied = clipboardRecords(*s.ui.clipboard);
        ASSERT_TRUE(copied);
        EXPECT_EQ(static_cast<std::int64_t>(copied->first.size()), removed);
        EXPECT_EQ(historyOf(s.editor)->toUndo()->name, "Iseci");
        ASSERT_TRUE(s.apply(command::Undo{}).done());
        EXPECT_EQ(document(s), before);
    }
}

// A cut that deletes nothing copies nothing: answered "Cancel", or refused
// as the deletion is (it would leave a no branch empty).
TEST(Cut, ThatDeletesNothingLeavesTheClipboard)
{
    Session s;
    ASSERT_TRUE(run(s, {e(C::prvi, {"a"}), e(C::wpo, {"w"}), e(C::prvi, {"b"}), e(C::wkr), e(C::elseuslov, {"q"}),
                        e(C::da), e(C::prvi, {"qy"}), sel("q"), e(C::ne), e(C::prvi, {"qn"}), e(C::kraj_elseuslova)}));
    ASSERT_TRUE(run(s, {sel("a")}));
    ASSERT_TRUE(copySelected(s.editor));
    const std::vector<std::uint8_t> copied = *s.ui.clipboard;
    const std::int64_t blocks = s.editor.blockCount();
    const std::size_t steps = historyOf(s.editor)->undoCount();

    ASSERT_TRUE(run(s, {sel("w")}));
    s.ui.expectMessage(deleteLoopQuestion, Answer::cancel);
    EXPECT_EQ(s.apply(command::Cut{}).refusal, Refusal::cancelled);
    ASSERT_TRUE(run(s, {sel("qn")}));
    s.ui.expectMessage(noBranchMessage);
    EXPECT_FALSE(s.apply(command::Cut{}).done());

    EXPECT_EQ(*s.ui.clipboard, copied);
    EXPECT_EQ(s.editor.blockCount(), blocks);
    EXPECT_EQ(historyOf(s.editor)->undoCount(), steps);
}

// The clipboard's bytes for `levels` of the loop or if-then `head`, one
// inside the other around "x := 1", each closed by `end`.
std::vector<std::uint8_t> nestedBlob(oblici head, oblici end, int levels)
{
    std::vector<std::uint8_t> out = {'T', 'K', 'V', '1', 0};
    const auto records = static_cast<std::uint32_t>(2 * levels + 1);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(records >> (8 * i)));
    Cp1250 text;
    std::vector<std::string> lines;
    auto add = [&](oblici kind, const char *line) {
        BlockRecord r;
        r.oblik = kind;
        r.hy = 1;
        r.gde = r.cgde = -1;
        r.pos = 1;
        r.brred = line ? 1 : 0;
        if (line)
            r.lines[0] = line;
        const RecordBytes bytes = encodeRecord(r, text);
        out.insert(out.end(), bytes.begin(), bytes.end());
        lines.push_back(line ? line : "");
    };
    for (int i = 0; i < levels; ++i)
        add(head, "a");
    add(oblici::prav, "x := 1");
    for (int i = 0; i < levels; ++i)
        add(end, end == oblici::krajr ? "b" : nullptr);
    for (const std::string &line : lines) {
        out.push_back(line.empty() ? 0 : 1);
        if (!line.empty()) {
            out.push_back(static_cast<std::uint8_t>(line.size()));
            out.push_back(0);
            out.insert(out.end(), line.begin(), line.end());
        }
    }
    return out;
}

// Structures nested as deep as a paste takes are pasted; deeper ones, up to
// what a hostile program may put on the clipboard, are refused with their
// own message before anything is made, without overflowing the stack.
TEST(Paste, StructuresNestedPastTheLimitAreRefused)
{
    const std::pair<oblici, oblici> kinds[] = {{oblici::wpetlja, oblici::krajw}, {oblici::fpetlja, oblici::krajf},
                                               {oblici::rpetlja, oblici::krajr}, {oblici::dauslov, oblici::krajda}};
    for (const auto &[head, end] : kinds) {
        SCOPED_TRACE(kindName(head));
        Session s;
        s.ui.clipboard = nestedBlob(head, end, maxFragmentNesting);
        ASSERT_TRUE(s.apply(command::Paste{}).done());
        EXPECT_EQ(s.editor.blockCount(), 2 * maxFragmentNesting + 2);
        EXPECT_EQ(fuzz::storeFault(s.editor, true), "");

        for (const int levels : {maxFragmentNesting + 1, 100000}) {
            Session t;
            const std::string before = test::dumpDocument(t.editor);
            t.ui.clipboard = nestedBlob(head, end, levels);
            EXPECT_FALSE(decodeClipboard(*t.ui.clipboard));
            t.ui.expectMessage(tooDeepClipboardMessage());
            EXPECT_EQ(t.apply(command::Paste{}).refusal, Refusal::clipboardTooDeep);
            EXPECT_TRUE(t.ui.expected.empty());
            EXPECT_EQ(test::dumpDocument(t.editor), before);
        }
    }
}

} // namespace
} // namespace tok
