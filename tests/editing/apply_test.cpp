// The command path: every command through apply, one change notice for a
// command that changed something, none for one that did not.
#include "editing/apply.h"
#include "support/fixture.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tok {
namespace {

using test::Session;
using C = MenuCommand;
using Scope = Changes::Scope;

// START, an if-then-else "c" with "a" in its yes branch and "b" in its no
// branch, closed; "b" is selected.
void ifThenElse(Session &s)
{
    // The list built here is START at 0, "c" at 1, "a" at 2, "b" at 3 and the join at 4; the tests
    // below address blocks by these indexes. A failed ASSERT_TRUE returns from this helper alone,
    // so the calling test goes on with a partly built document.
    ASSERT_TRUE(s.command(C::elseuslov, {"c"}));
    ASSERT_TRUE(s.command(C::prvi, {"a"}));
    s.select(1);
    // Selecting the condition again and clearing this flag sends the next insertion to the no
    // branch. Without it "b" would be asked for in the yes branch, beside "a".
    s.editor.daChecked = false;
    ASSERT_TRUE(s.command(C::prvi, {"b"}));
    ASSERT_TRUE(s.command(C::kraj_elseuslova));
    s.select(3);
}

// Commands name a block by its serial while the tests think in list positions. The lookup uses the
// list as it is at the call, so it has to be made after the edits that shift positions.
BlockId id(Session &s, std::int64_t index, std::int64_t diagram = 0) { return s.at(index, diagram).serial; }

// One row of a command table. The command is a function of the session, not a ready value, because
// a serial such as that of block 1 can be read only once the session exists and the earlier rows
// have run.
struct Step {
    const char *name;
    std::function<Command(Session &)> command;
    Scope scope;
    Refusal refusal = Refusal::none;
};

// Each command once on the same document; the notices it gives.
TEST(Apply, OneNoticePerCommandThatChangedSomething)
{
    // The rows form one script, and each starts from what the row before left. "Down" reaches the
    // condition from START, the first Shift+D changes the marked branch and the second finds it
    // already marked. An asking command gives no notice when just the dialog opens; its OK gives
    // it. A row with an empty name completes the row above it. Moving or dropping a row changes
    // what the later ones act on.
    const Step steps[] = {
        {"select START", [](Session &s) { return command::Select{id(s, 0)}; }, Scope::selection},
        {"select it again", [](Session &s) { return command::Select{id(s, 0)}; }, Scope::none},
        {"Down", [](Session &) { return command::KeyDown{Key::Down, {}}; }, Scope::selection},
        {"Shift+D on the condition", [](Session &) { return command::KeyDown{letterKey('D'), {.shift = true}}; },
         Scope::selection},
        {"Shift+D again", [](Session &) { return command::KeyDown{letterKey('D'), {.shift = true}}; }, Scope::none},
        {"Prav asks", [](Session &s) { return command::MenuChoice{C::prvi, id(s, 1)}; }, Scope::none},
        {"its OK inserts", [](Session &) { return command::ConfirmText{{"d"}}; }, Scope::diagram},
        {"Ctrl+R inserts at once", [](Session &) { return command::KeyDown{letterKey('R'), {.ctrl = true}}; },
         Scope::diagram},
        {"Pomeri", [](Session &s) { return command::Select{id(s, 1)}; }, Scope::selection},
        {"", [](Session &s) { return command::MenuChoice{C::Pomeri, id(s, 1)}; }, Scope::diagram},
        {"Space asks", [](Session &) { return command::KeyDown{Key::Space, {}}; }, Scope::none},
        {"its OK stores the text", [](Session &) { return command::ConfirmText{{"cc", "dd"}}; }, Scope::document},
        {"Obnovi", [](Session &) { return command::Relayout{}; }, Scope::document},
        {"background press", [](Session &) { return command::BackgroundPress{600, 50}; }, Scope::none},
        {"Procedura", [](Session &) { return command::NewHeading{oblici::popr}; }, Scope::selection},
        {"its OK", [](Session &) { return command::ConfirmText{{"p"}}; }, Scope::document},
        {"drop the procedure", [](Session &s) { return command::Drop{id(s, 0, 1), 700, 80}; }, Scope::diagram},
        {"Otkazi", [](Session &s) { return command::EditText{id(s, 2)}; }, Scope::selection},
        {"", [](Session &) { return command::CancelText{}; }, Scope::none, Refusal::cancelled},
    };
    // One session serves the whole table, unlike the refusal test below, which builds a new one
    // for each row.
    Session s;
    ifThenElse(s);
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        // Notices pile up in the fake interface, so each step is judged by growth from this count:
        // nothing added for Scope::none, exactly one otherwise.
        const std::size_t before = s.ui.changes.size();
        const CommandResult r = s.apply(step.command(s));
        EXPECT_EQ(r.refusal, step.refusal);
        if (step.scope == Scope::none) {
            EXPECT_EQ(s.ui.changes.size(), before);
        } else {
            // This has to be an ASSERT, since back() on the next line needs a notice to read, and
            // an old one would be compared if none had been added.
            ASSERT_EQ(s.ui.changes.size(), before + 1);
            EXPECT_EQ(s.ui.changes.back().scope, step.scope);
        }
    }
}

// Refused commands change nothing and give no notice; the reason is typed.
TEST(Apply, ARefusedCommandGivesNoNotice)
{
    // Each row is given with START selected. That is why the menu row is stale: it names block 1
    // while block 0 is selected. It is also why Shift+T meets rightAfterOpener, and why the
    // deletion is tried on the selected block itself.
    const Step refusals[] = {
        {"Brisi blok on START", [](Session &s) { return command::MenuChoice{C::brisi, id(s, 0)}; }, Scope::none,
         Refusal::cannotDelete},
        {"a menu opened on another block", [](Session &s) { return command::MenuChoice{C::prvi, id(s, 1)}; },
         Scope::none, Refusal::staleBlock},
        {"a block that is gone", [](Session &) { return command::Select{987654}; }, Scope::none, Refusal::staleBlock},
        {"Kraj uslova right after START", [](Session &) { return command::KeyDown{letterKey('T'), {.shift = true}}; },
         Scope::none, Refusal::rightAfterOpener},
        {"Procedura's menu has no third entry", [](Session &) { return command::NewHeading{oblici::prav}; },
         Scope::none, Refusal::noSuchEntry},
        {"a key that is no command", [](Session &) { return command::KeyDown{letterKey('Z'), {.ctrl = true}}; },
         Scope::none, Refusal::noSuchKey},
        {"dropping a block that is not first", [](Session &s) { return command::Drop{id(s, 1), 500, 500}; },
         Scope::none, Refusal::notDraggable},
        {"OK with no dialog", [](Session &) { return command::ConfirmText{{"x"}}; }, Scope::none,
         Refusal::noTextPending},
    };
    for (const Step &step : refusals) {
        SCOPED_TRACE(step.name);
        // A new document for each row keeps the refusals independent, so rows can be added or
        // reordered freely.
        Session s;
        ifThenElse(s);
        s.select(0);
        const std::size_t before = s.ui.changes.size();
        // The dump is taken before the command and compared after it, which catches a change made
        // to the document without any notice.
        const std::string document = test::layoutDump(s.editor);
        const CommandResult r = s.apply(step.command(s));
        EXPECT_EQ(r.refusal, step.refusal);
        EXPECT_EQ(s.ui.changes.size(), before);
        EXPECT_EQ(test::layoutDump(s.editor), document);
    }
}

// These two refusals also show a message. The message is not a change notice, so the count of
// notices has to stay the same through both.
TEST(Apply, RefusalsThatTellTheUserGiveNoNoticeEither)
{
    Session s;
    // With "a" after START and START selected, a case inserted here would have a block behind it,
    // which is what caseNotLast refuses.
    ASSERT_TRUE(s.command(C::prvi, {"a"}));
    s.select(0);
    const std::size_t before = s.ui.changes.size();
    // The expected text is registered before the command that shows it.
    s.ui.expectMessage("\"Case\" struktura se ne moze ubacivati.");
    EXPECT_EQ(s.apply(command::MenuChoice{C::cc, id(s, 0)}).refusal, Refusal::caseNotLast);
    EXPECT_EQ(s.ui.changes.size(), before);

    // Seven lines keep the dialog waiting; Otkazi ends it with nothing made.
    EXPECT_EQ(s.apply(command::MenuChoice{C::prvi, id(s, 0)}).refusal, Refusal::none);
    // Seven lines are one more than the six a block may hold. The menu choice before this returned
    // Refusal::none because opening the dialog is a success; the refusal comes from the OK.
    s.ui.expectMessage("Blok moze da sadrzi najvise 6 linija");
    EXPECT_EQ(s.apply(command::ConfirmText{{"1", "2", "3", "4", "5", "6", "7"}}).refusal, Refusal::tooManyLines);
    // The dialog is still open after the refusal, and the document still holds just START and "a",
    // so the user can shorten the text and press OK again.
    EXPECT_TRUE(s.editor.pending);
    EXPECT_EQ(s.editor.blockCount(), 2);
    EXPECT_EQ(s.ui.changes.size(), before);
}

// A text with characters that Windows-1250 has no byte for would be saved
// with "?" in their place: OK names them and the dialog keeps waiting, for
// a new block and for an edited one alike. The letters of Serbian Latin, the
// other Central European ones and "?" itself are stored. So too for control
// characters, whatever brings them into the dialog.
TEST(Apply, TextABlockCannotHoldKeepsTheDialogWaiting)
{
    // The message does two jobs: it is the text to expect, and its being empty marks a row whose
    // text is stored. The reason is compared for refused rows alone.
    struct Case {
        std::vector<std::string> lines;
        std::string message; // "" when the text is taken
        Refusal why = Refusal::unstorableText;
    };
    const std::string storable = "Blok ne moze da sadrzi ove znakove: ";
    const std::string control = "Blok ne moze da sadrzi kontrolne znakove: ";
    // Each bad character is named once, in order of first appearance across the lines: "ñ" occurs
    // three times in the second row but is listed once, before the other two. Control characters
    // take precedence, so the row with U+0007 and U+007F does not mention its "ж". The bytes C2 85
    // are the UTF-8 form of U+0085. The explicit length 3 keeps the zero byte inside the string,
    // where a plain literal would end at it.
    const Case cases[] = {
        {{"x := 'ж'"}, storable + "ж"},
        {{"a", "b ñ c ñ", "😀 ж ñ"}, storable + "ñ, 😀, ж"},
        {{"čćžšđ ČĆŽŠĐ äöüß ő ł € ?"}, ""},
        // A line end or a tab would split the block's line in the translation.
        {{"end.\r\nbegin writeln('x')"}, control + "kraj reda (CR), kraj reda (LF)", Refusal::controlCharacters},
        {{"a\tb", "c"}, control + "tab", Refusal::controlCharacters},
        {{"x\x07", "\x7F y ж"}, control + "U+0007, U+007F", Refusal::controlCharacters},
        {{"a \xC2\x85 b", std::string("c\0d", 3)}, control + "U+0085, U+0000", Refusal::controlCharacters},
    };
    for (const bool editing : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.lines[0] + (editing ? " (edited)" : " (new)"));
            Session s;
            // Block "y" at index 1 is the one edited in one round and the one the new block would
            // follow in the other.
            ASSERT_TRUE(s.command(C::prvi, {"y"}));
            if (editing)
                s.apply(command::EditText{id(s, 1)});
            else
                s.apply(command::MenuChoice{C::prvi, id(s, 1)});
            ASSERT_TRUE(s.editor.pending);
            // Counted after the dialog has opened, so a notice given by the opening command cannot
            // be mistaken for one from the OK.
            const std::size_t notices = s.ui.changes.size();
            if (!c.message.empty())
                s.ui.expectMessage(c.message);
            const CommandResult r = s.apply(command::ConfirmText{c.lines});
            // An empty list here means the registered message was really shown.
            EXPECT_TRUE(s.ui.expected.empty());
            if (c.message.empty()) {
                EXPECT_TRUE(r.done());
                // Both the new and the edited block end up selected, so one check covers both
                // rounds, and the line must come back byte for byte.
                EXPECT_EQ(s.editor.selectedBlock()->lines[0], c.lines[0]);
                continue;
            }
            EXPECT_EQ(r.refusal, c.why);
            EXPECT_TRUE(s.editor.pending);
            EXPECT_EQ(s.ui.changes.size(), notices);
            // START and "y" alone remain: a refused new text made no block, and the next check
            // shows that a refused edit left the old text.
            EXPECT_EQ(s.editor.blockCount(), 2);
            EXPECT_EQ(s.at(1).lines[0], "y");
        }
    }
}

// Each command from a document with no unsaved changes: whether it leaves
// changes that a save would write.
TEST(Apply, EveryCommandThatChangesWhatIsSavedSetsModified)
{
    // A row may give several commands, since a dialog needs its opening and its answer. The flag
    // is compared after the last of them.
    struct Case {
        const char *name;
        std::function<void(Session &)> give;
        bool modifies;
    };
    const Case cases[] = {
        {"a stored text", [](Session &s) {
             s.apply(command::EditText{id(s, 1)});
             s.apply(command::ConfirmText{{"c2"}});
         }, true},
        {"a new procedure", [](Session &s) {
             s.apply(command::BackgroundPress{700, 40});
             s.apply(command::NewHeading{oblici::popr});
             s.apply(command::ConfirmText{{"P"}});
         }, true},
        {"Pomeri", [](Session &s) {
             // ifThenElse leaves "b" selected, and a menu choice on a block that is not selected
             // is refused as stale, so the condition is selected first.
             s.select(1);
             s.apply(command::MenuChoice{C::Pomeri, id(s, 1)});
         }, true},
        {"a drop", [](Session &s) { s.apply(command::Drop{id(s, 0), 300, 200}); }, true},
        {"Obnovi that moves a block", [](Session &s) {
             // The block "a" is pushed 40 down by hand so that the layout has something to put
             // back. The row "Obnovi of a laid-out document" gives the same command without the
             // push and expects no change.
             s.at(2).Top += 40;
             s.apply(command::Relayout{});
         }, true},
        {"an insertion", [](Session &s) { s.apply(command::KeyDown{letterKey('R'), {.ctrl = true}}); }, true},
        {"a delete refused for the no branch", [](Session &s) {
             // Ctrl+B is given on "b", the one block of the no branch. All five blocks are still
             // there afterwards, and the row nevertheless expects the flag to be set.
             s.apply(command::KeyDown{letterKey('B'), {.ctrl = true}});
             EXPECT_EQ(s.editor.blockCount(), 5);
         }, true},
        {"Obnovi of a laid-out document", [](Session &s) { s.apply(command::Relayout{}); }, false},
        {"a selection", [](Session &s) { s.apply(command::Select{id(s, 1)}); }, false},
        {"an arrow key", [](Session &s) { s.apply(command::KeyDown{Key::Up, {}}); }, false},
        {"Otkazi of a text", [](Session &s) {
             s.apply(command::EditText{id(s, 1)});
             s.apply(command::CancelText{});
         }, false},
        {"a procedure whose heading is cancelled", [](Session &s) {
             s.apply(command::NewHeading{oblici::pofu});
             s.apply(command::CancelText{});
         }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        ifThenElse(s);
        // Laying out comes before the flag is cleared, so that neither a correction made here nor
        // the building of the document counts as the row's own change.
        s.apply(command::Relayout{});
        s.editor.modified = false;
        // The rows name no messages in advance, so any that appears is answered with OK.
        s.ui.answerAny = Answer::ok;
        c.give(s);
        EXPECT_EQ(s.editor.modified, c.modifies);
    }
}

// The end block stands last, at index 2. The entry tried on it asks for no text, so an accepted
// choice would show at once as a fourth block.
TEST(Apply, EndTakesNoMenuEntry)
{
    Session s;
    ASSERT_TRUE(s.command(C::prvi, {"x"}));
    ASSERT_TRUE(s.command(C::kp));
    const std::size_t before = s.ui.changes.size();
    EXPECT_EQ(s.apply(command::MenuChoice{C::rpo, id(s, 2)}).refusal, Refusal::endBlock);
    EXPECT_EQ(s.editor.blockCount(), 3);
    EXPECT_EQ(s.ui.changes.size(), before);
}

// The dialog locks the editor. A relayout, a shortcut, a new document, closing and a plain
// selection are all turned away with textPending, even though the selected serial is valid.
TEST(Apply, WhileTheDialogWaitsOnlyItsAnswerIsTaken)
{
    Session s;
    EXPECT_EQ(s.apply(command::KeyDown{letterKey('P'), {.ctrl = true}}).refusal, Refusal::none);
    ASSERT_TRUE(s.editor.pending);
    // The count is taken after the question was asked. The five refusals must leave it alone, and
    // the answer at the end must raise it by exactly one.
    const std::size_t before = s.ui.changes.size();
    for (const Command &c : {Command{command::Relayout{}}, Command{command::KeyDown{letterKey('R'), {.ctrl = true}}},
                             Command{command::NewDocument{}}, Command{command::Close{}},
                             Command{command::Select{id(s, 0)}}})
        EXPECT_EQ(s.apply(c).refusal, Refusal::textPending);
    EXPECT_EQ(s.ui.changes.size(), before);
    EXPECT_EQ(s.editor.blockCount(), 1);
    // The answer completes the command that asked, after the block it was given on.
    s.apply(command::ConfirmText{{"x := 1"}});
    // The refused commands did not disturb the waiting question: its answer still puts the block
    // right after START.
    EXPECT_FALSE(s.editor.pending);
    ASSERT_EQ(s.editor.blockCount(), 2);
    EXPECT_EQ(s.at(1).lines[0], "x := 1");
    EXPECT_EQ(s.ui.changes.size(), before + 1);
}

} // namespace
} // namespace tok
