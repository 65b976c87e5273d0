#include "editing/keyboard.h"
#include "editing/deletion.h"
#include "model/diagramstore.h"
#include "editing/texthandover.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tok {
namespace {

using test::Session;
using K = oblici;
using C = MenuCommand;

constexpr Modifiers none{};
constexpr Modifiers ctrl{.ctrl = true};
constexpr Modifiers shift{.shift = true};

// Drops the handler's result, so tests that check a refusal or the scope of a change call
// FormKeyDown themselves.
void press(Session &s, Key key, Modifiers m = none) { FormKeyDown(s.editor, key, m); }
void press(Session &s, char letter, Modifiers m) { FormKeyDown(s.editor, letterKey(letter), m); }

int selectedCount(Session &s)
{
    int n = 0;
    // Goes through every diagram, not just the selected one, so a mark left behind elsewhere makes
    // the count differ from 1.
    for (auto &d : s.editor.diagrams)
        for (auto &b : *d)
            n += b->selektovan;
    return n;
}

// START and three statements.
void threeStatements(Session &s)
{
    // A failed ASSERT in a helper returns only from the helper, and the calling test goes on. On
    // success "a", "b" and "c" stand at 1, 2 and 3.
    for (const char *t : {"a", "b", "c"})
        ASSERT_TRUE(s.command(C::prvi, {t}));
}

TEST(Keyboard, SelectionKeysWalkTheListAndStopAtItsEnds)
{
    Session s;
    threeStatements(s);
    s.select(0);
    EXPECT_EQ(FormKeyDown(s.editor, Key::Up, none).refusal, Refusal::noFurtherBlock);
    press(s, Key::Left);
    EXPECT_EQ(s.editor.koje_mesto, 0);
    EXPECT_TRUE(s.at(0).selektovan);

    struct Step { Key key; Modifiers m; std::int64_t to; };
    // The steps run as one sequence, each from where the last one stopped: 0, 1, 2, 3, then twice
    // held at 3 by the end of the list, then back to 2 and 1. The modifiers vary to show that they
    // don't alter the walk on these blocks.
    const Step steps[] = {
        {Key::Down, none, 1}, {Key::Right, none, 2}, {Key::Down, shift, 3},
        {Key::Down, none, 3}, {Key::Right, ctrl, 3}, {Key::Up, Modifiers{.alt = true}, 2},
        {Key::Left, Modifiers{.ctrl = true, .shift = true}, 1},
    };
    for (const Step &st : steps) {
        press(s, st.key, st.m);
        EXPECT_EQ(s.editor.koje_mesto, st.to);
        EXPECT_EQ(s.editor.koja_lista, 0);
        // The selection is held as an index, a pointer and a mark on the block, and all three must
        // move together.
        EXPECT_EQ(s.editor.currentBlock, &s.at(st.to));
        EXPECT_TRUE(s.at(st.to).selektovan);
        EXPECT_EQ(selectedCount(s), 1);
    }
    EXPECT_EQ(s.ui.dialogShows, 3); // only the three insertions
}

TEST(Keyboard, SelectionKeysStayInTheirDiagram)
{
    Session s;
    s.newSubDiagram(false, 400, 50, {"p"});
    ASSERT_EQ(s.editor.koja_lista, 1);
    // The new diagram has only its heading, so neither key has a block to go to. Diagram 0 still
    // holds START, which a walk across diagrams could reach.
    press(s, Key::Up);
    press(s, Key::Down);
    EXPECT_EQ(s.editor.koja_lista, 1);
    EXPECT_EQ(s.editor.koje_mesto, 0);
    EXPECT_TRUE(s.at(0, 1).selektovan);
}

TEST(Keyboard, ViewFollowsTheSelection)
{
    Session s;
    threeStatements(s);
    s.select(0);
    s.ui.sx = s.ui.sy = 0;
    TBlok &a = s.at(1);
    // A window that ends above the first statement's bottom, and narrower
    // than its right edge.
    s.ui.height = a.bottom() - 1;
    s.ui.width = a.right() - 1;
    press(s, Key::Down);
    // From an origin of 0, the view moves on each axis by the size of the newly selected block
    // plus 15.
    EXPECT_EQ(s.ui.sy, a.Height + 15);
    EXPECT_EQ(s.ui.sx, a.Width + 15);

    // Inside the window now, with the last block far below: back by one step.
    s.ui.height = 10000;
    s.ui.width = 10000;
    // Saved before the key press because the expected value is relative: the view goes back by the
    // height of block 2, the newly selected one, plus 15. With blocks of equal height that undoes
    // the first step and gives 0.
    const std::int64_t sy = s.ui.sy;
    s.at(3).Top += 30000;
    press(s, Key::Down);
    EXPECT_EQ(s.ui.sy, sy - (s.at(2).Height + 15));
}

TEST(Keyboard, CommandsNeedExactlyTheirModifier)
{
    struct Case { const char *name; Modifiers m; };
    const Case cases[] = {
        {"plain", none},
        {"ctrl+shift", Modifiers{.ctrl = true, .shift = true}},
        {"alt", Modifiers{.alt = true}},
        {"ctrl+alt", Modifiers{.ctrl = true, .alt = true}},
        {"ctrl with a mouse button", Modifiers{.ctrl = true, .mouseButton = true}},
        {"shift (no Shift+B here)", shift},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        threeStatements(s);
        s.select(2);
        // The insertions above are edits too; clearing the flag here means that only the key press
        // can set it again.
        s.editor.modified = false;
        press(s, 'B', c.m);
        EXPECT_EQ(s.kinds().size(), 4u);
        EXPECT_FALSE(s.editor.modified);
    }
    Session s;
    threeStatements(s);
    s.select(2);
    press(s, 'B', ctrl);
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::prav, K::prav}));
    // "b" was at 2. Once it is gone "c" moves into that index, so the selection stays at 2 and is
    // now on the last block.
    EXPECT_EQ(s.editor.koje_mesto, 2);
}

TEST(Keyboard, DeleteKeyRefusedOnStartAndStructureEnds)
{
    Session s;
    ASSERT_TRUE(s.command(C::wpo, {"w"}));
    ASSERT_TRUE(s.command(C::prvi, {"a"}));
    ASSERT_TRUE(s.command(C::wkr));
    ASSERT_TRUE(s.command(C::uslov, {"t"}));
    ASSERT_TRUE(s.command(C::prvi, {"b"}));
    ASSERT_TRUE(s.command(C::kraj_uslova));
    const auto kinds = s.kinds();
    // The list is START 0, while 1, "a" 2, loop end 3, if 4, "b" 5, if end 6, so these are START
    // and the two structure ends.
    for (std::int64_t i : {0, 3, 6}) {
        s.select(i);
        s.editor.modified = false;
        press(s, 'B', ctrl);
        EXPECT_EQ(s.kinds(), kinds) << i;
        EXPECT_FALSE(s.editor.modified) << i;
    }
}

TEST(Keyboard, EndBlockTakesOnlySelectionKeysAndSpace)
{
    Session s;
    ASSERT_TRUE(s.command(C::prvi, {"a"}));
    ASSERT_TRUE(s.command(C::kp));
    ASSERT_EQ(s.editor.selectedBlock()->oblik, K::krajp);
    const auto kinds = s.kinds();
    // Many of these commands open a dialog before they insert a block, so an unchanged list alone
    // would not show that the key was ignored.
    const int shows = s.ui.dialogShows;
    for (char letter : {'P', 'B', 'W', 'R', 'E'})
        press(s, letter, ctrl);
    for (char letter : {'W', 'E', 'T', 'C'})
        press(s, letter, shift);
    EXPECT_EQ(s.kinds(), kinds);
    EXPECT_EQ(s.ui.dialogShows, shows);
    EXPECT_EQ(s.editor.koje_mesto, 2);

    press(s, Key::Space);
    EXPECT_EQ(s.ui.dialogShows, shows + 1);
    EXPECT_TRUE(s.editingText());
    // Ends the pending edit, so that Up is tried with no text waiting.
    s.apply(command::CancelText{});

    press(s, Key::Up);
    EXPECT_EQ(s.editor.koje_mesto, 1);
}

TEST(Keyboard, SpaceEditsAnyBlock)
{
    Session s;
    ASSERT_TRUE(s.command(C::wpo, {"w"}));
    ASSERT_TRUE(s.command(C::prvi, {"a", "b"}));
    ASSERT_TRUE(s.command(C::wkr));
    for (std::int64_t i : {1, 2, 3}) {
        s.select(i);
        const int shows = s.ui.dialogShows;
        press(s, Key::Space);
        EXPECT_EQ(s.ui.dialogShows, shows + 1) << i;
        EXPECT_TRUE(s.editingText()) << i;
        s.apply(command::CancelText{});
    }
    // The last dialog of the loop was for block 3, the loop's end, which was inserted without
    // text.
    EXPECT_EQ(s.ui.dialogLines, std::vector<std::string>{});
    s.select(2);
    press(s, Key::Space);
    EXPECT_EQ(s.ui.dialogLines, (std::vector<std::string>{"a", "b"}));
}

TEST(Keyboard, BranchMarkOnlyOnACondition)
{
    Session s;
    ASSERT_TRUE(s.command(C::elseuslov, {"c"}));
    press(s, 'D', shift);
    EXPECT_TRUE(s.editor.daChecked);
    press(s, 'N', shift);
    EXPECT_FALSE(s.editor.daChecked);
    // Sets the mark back to true after "N" cleared it. Otherwise the check on START below could
    // not tell an ignored "N" from one that worked.
    press(s, 'D', shift);
    EXPECT_TRUE(s.editor.daChecked);

    // START has no branches, so "N" must leave the mark as the condition left it.
    s.select(0);
    press(s, 'N', shift);
    EXPECT_TRUE(s.editor.daChecked);
}

TEST(Keyboard, CtrlCommandRunsItsEntry)
{
    Session s;
    press(s, 'P', ctrl);
    EXPECT_EQ(s.ui.dialogShows, 1);
    EXPECT_EQ(s.pendingKind(), K::prav);
    s.apply(command::CancelText{});

    struct Case { char letter; K kind; };
    const Case asking[] = {{'U', K::ulaz}, {'I', K::izlaz}, {'E', K::uslov}, {'T', K::dauslov},
                           {'W', K::wpetlja}, {'F', K::fpetlja}, {'C', K::cuslov}};
    for (const Case &c : asking) {
        const int shows = s.ui.dialogShows;
        press(s, c.letter, ctrl);
        EXPECT_EQ(s.ui.dialogShows, shows + 1) << c.letter;
        // The kind is read from the pending edit because the block is not in the list until its
        // text is confirmed.
        EXPECT_EQ(s.pendingKind(), c.kind) << c.letter;
        s.apply(command::CancelText{});
    }

    // Repeat starts at once, without text.
    press(s, 'R', ctrl);
    // START and the loop alone also show that the eight cancelled dialogs before it added no
    // block.
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::rpetlja}));
}

TEST(Keyboard, ShiftCommandRunsItsEntry)
{
    Session s;
    ASSERT_TRUE(s.command(C::wpo, {"w"}));
    ASSERT_TRUE(s.command(C::prvi, {"a"}));
    press(s, 'W', shift);
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::wpetlja, K::prav, K::krajw}));
    // The loop's end goes in after "a" at 2, without asking for text, and becomes the selected
    // block.
    EXPECT_EQ(s.editor.koje_mesto, 3);
}

TEST(Keyboard, DisabledEntryDoesNothing)
{
    Session s;
    ASSERT_TRUE(s.command(C::cc, {"sel"}));
    // Only "Novi blok" and "Brisi blok" act on a selector.
    press(s, 'W', ctrl);
    press(s, 'P', ctrl);
    // The one dialog is from inserting the selector itself, so neither Ctrl key opened another.
    EXPECT_EQ(s.ui.dialogShows, 1);
    press(s, 'B', shift);
    EXPECT_EQ(s.ui.dialogShows, 2);
    EXPECT_EQ(s.pendingKind(), K::ctelo);
}

// Delete alone is "Brisi blok", with its questions and refusals; with a
// modifier it belongs to other commands.
TEST(Keyboard, DeleteAloneIsBrisiBlok)
{
    const Modifiers others[] = {shift, ctrl, Modifiers{.alt = true}, Modifiers{.mouseButton = true}};
    for (const Modifiers &m : others) {
        Session s;
        threeStatements(s);
        s.select(2);
        EXPECT_EQ(FormKeyDown(s.editor, Key::Delete, m).refusal, Refusal::noSuchKey);
        EXPECT_EQ(s.kinds().size(), 4u);
    }
    Session s;
    threeStatements(s);
    s.select(2);
    // The result is checked as well as the list, since a refused key is reported only there.
    EXPECT_EQ(FormKeyDown(s.editor, Key::Delete, none).refusal, Refusal::none);
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::prav, K::prav}));
    EXPECT_TRUE(s.editor.modified);

    s.select(0);
    EXPECT_EQ(FormKeyDown(s.editor, Key::Delete, none).refusal, Refusal::cannotDelete);
    s.select(2);
    // The list is now START and two statements, so the loop goes in at 3 as the fourth block and
    // is the selected one for both deletions below.
    ASSERT_TRUE(s.command(C::wpo, {"w"}));
    s.ui.expectMessage(deleteLoopQuestion, Answer::cancel);
    EXPECT_EQ(FormKeyDown(s.editor, Key::Delete, none).refusal, Refusal::cancelled);
    EXPECT_EQ(s.kinds().size(), 4u);
    s.ui.expectMessage(deleteLoopQuestion, Answer::ok);
    EXPECT_EQ(FormKeyDown(s.editor, Key::Delete, none).refusal, Refusal::none);
    // The loop was never closed and nothing follows it, so confirming removes just that one block.
    EXPECT_EQ(s.kinds().size(), 3u);
}

// START, condition "c" with "a" then a nested condition "d" in "Da", "n1",
// "n2" in "Ne"; "c" is selected.
void twoBranches(Session &s)
{
    ASSERT_TRUE(s.command(C::elseuslov, {"c"}));
    ASSERT_TRUE(s.command(C::prvi, {"a"}));
    ASSERT_TRUE(s.command(C::elseuslov, {"d"}));
    // Back to "c" first: with "d" still selected, "n1" would go into a branch of "d".
    s.select(1);
    // The mark chooses which branch an insertion on a condition goes into. "n2" then follows "n1"
    // because "n1" is selected by that time.
    s.editor.daChecked = false;
    ASSERT_TRUE(s.command(C::prvi, {"n1"}));
    ASSERT_TRUE(s.command(C::prvi, {"n2"}));
    s.editor.daChecked = true;
    s.select(1);
}

TEST(Keyboard, AltArrowsEnterTheBranchesOfACondition)
{
    const Modifiers alt{.alt = true};
    Session s;
    twoBranches(s);
    ASSERT_EQ(s.at(1).lines[0], "c");
    // A plain Right from "c" at 1 would reach "a" at 2, so landing on "n1" shows that the "Ne"
    // branch was entered. Left enters "Da", where a plain Left would go up to START.
    EXPECT_EQ(FormKeyDown(s.editor, Key::Right, alt).changed.scope, Changes::Scope::selection);
    EXPECT_EQ(s.editor.selectedBlock()->lines[0], "n1");
    s.select(1);
    FormKeyDown(s.editor, Key::Left, alt);
    EXPECT_EQ(s.editor.selectedBlock()->lines[0], "a");
    EXPECT_EQ(selectedCount(s), 1);

    // The nested condition has empty branches: the selection stays.
    s.select(3);
    ASSERT_EQ(s.at(3).lines[0], "d");
    EXPECT_EQ(FormKeyDown(s.editor, Key::Right, alt).refusal, Refusal::emptyBranch);
    EXPECT_EQ(FormKeyDown(s.editor, Key::Left, alt).refusal, Refusal::emptyBranch);
    // A fallback to the ordinary walk would have moved off 3, so the index confirms that the
    // refusal changed nothing.
    EXPECT_EQ(s.editor.koje_mesto, 3);

    // Anywhere else, and with other modifiers, the arrows keep walking the list.
    s.select(2);
    FormKeyDown(s.editor, Key::Right, alt);
    EXPECT_EQ(s.editor.koje_mesto, 3);
    s.select(1);
    // Alt must be alone to enter a branch. With Ctrl added, Right goes from 1 to "a" at 2 instead
    // of to "n1".
    FormKeyDown(s.editor, Key::Right, Modifiers{.ctrl = true, .alt = true});
    EXPECT_EQ(s.editor.koje_mesto, 2);
}

// The keys are the shortcuts the block menu shows, so the two cannot differ.
TEST(Keyboard, KeysAreTheShortcutsTheMenuShows)
{
    // The cast relies on the menu commands being numbered from 0 without gaps, so a newly added
    // command is checked here as well.
    for (int i = 0; i < menuCommandCount; ++i) {
        const auto c = static_cast<MenuCommand>(i);
        const std::optional<Chord> chord = commandKey(c);
        if (c == C::pf) {
            EXPECT_FALSE(chord); // "Ctrl+/" is only shown
            continue;
        }
        // Stops the test before an empty chord is dereferenced below.
        ASSERT_TRUE(chord) << itemOf(c).name;
        // Looking the chord up again must give the same command, which fails if two commands share
        // a chord.
        EXPECT_EQ(keyCommand(chord->key, chord->shift), c);
        EXPECT_EQ(keyName(chord->key, chord->shift), itemOf(c).shortcut);
    }
    EXPECT_EQ(keyCommand(letterKey('Z'), ctrl), std::nullopt);
    EXPECT_EQ(keyCommand(letterKey('P'), Modifiers{.ctrl = true, .shift = true}), std::nullopt);
    EXPECT_EQ(keyName(Key::Right, Modifiers{.alt = true}), "Alt+Desno");
}

} // namespace
} // namespace tok
