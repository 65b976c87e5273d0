// Undo and redo: every kind of step gives back exactly the state before it
// and after it, commands that change nothing make no step, and `modified`
// follows the document last saved.
#include "document/diagramfile.h"
#include "document/documentcommands.h"
#include "editing/deletion.h"
#include "editing/history.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/undostate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tok {
namespace {

using test::Session;
using test::undoState;
using C = MenuCommand;

// An editor for which historyOf gives null counts as having zero steps, so a test can compare the
// counts of a fresh session without first asking whether a history exists.
std::size_t undoCount(const Session &s) { return historyOf(s.editor) ? historyOf(s.editor)->undoCount() : 0; }
std::size_t redoCount(const Session &s) { return historyOf(s.editor) ? historyOf(s.editor)->redoCount() : 0; }
// With no step to undo the name is the empty string, so names can be compared before and after a
// command even while the history is empty.
std::string undoName(const Session &s)
{
    const History *h = historyOf(s.editor);
    return h && h->toUndo() ? h->toUndo()->name : "";
}

// START, "x := 0", a while "i > 0" holding an if-then-else "a > b" with "a"
// and "b" in its branches and "i := i - 1" after it, then "y := x"; and a
// procedure "p" with "z := 1".
void document(Session &s)
{
    // Built through menu commands, so the order matters: a command acts on the selected block, and
    // a block just inserted becomes the selected one. The helper returns void because the fatal
    // ASSERT macros need that.
    ASSERT_TRUE(s.command(C::prvi, {"x := 0"}));
    ASSERT_TRUE(s.command(C::wpo, {"i > 0"}));
    ASSERT_TRUE(s.command(C::elseuslov, {"a > b"}));
    s.command(C::da);
    ASSERT_TRUE(s.command(C::prvi, {"a"}));
    // "a" is selected at this point, so the condition has to be picked again: with the mark on Ne,
    // a block inserted on the condition itself heads its no branch. Without these two lines "b"
    // would follow "a" in the yes branch.
    s.selectText("a > b");
    s.command(C::ne);
    ASSERT_TRUE(s.command(C::prvi, {"b"}));
    // The mark outlasts the insertion it was set for. Setting it back to Da leaves the branch
    // choice as a fresh session has it.
    s.command(C::da);
    ASSERT_TRUE(s.command(C::kraj_elseuslova));
    ASSERT_TRUE(s.command(C::prvi, {"i := i - 1"}));
    ASSERT_TRUE(s.command(C::wkr));
    ASSERT_TRUE(s.command(C::prvi, {"y := x"}));
    s.newSubDiagram(false, 500, 40, {"p"});
    ASSERT_TRUE(s.command(C::prvi, {"z := 1"}));
    // The new procedure was the current diagram until here. Selecting a block of the main program
    // goes back there, so a gesture without a set-up of its own acts on "x := 0": the one named
    // "Prav" puts "w := 2" between "x := 0" and the loop.
    s.selectText("x := 0");
}

// setUp runs before the steps are counted and may make steps of its own; run holds what is tested.
// In the first test run must make one step called name; in the second it must make none, and name
// is just a label for the failure trace.
struct Gesture {
    const char *name; // the step's name, as "Uredi" shows it
    std::function<void(Session &)> setUp;
    std::function<void(Session &)> run;
};

void nothing(Session &) {}

// A document whose file puts "y := x" 300 pixels too low: "Obnovi" moves it.
void misplaced(Session &s)
{
    // Block records follow one another from the start of the encoded bytes, so a block's index
    // times recordSize finds its record, and Top begins five bytes into it.
    std::vector<std::uint8_t> bytes = encodeDiagramBytes(s.editor);
    const std::size_t at = static_cast<std::size_t>(s.indexOfText("y := x")) * recordSize + 5; // Top
    bytes[at + 1] = static_cast<std::uint8_t>(bytes[at + 1] + 1);
    // Reading puts the changed bytes in place of the document and leaves the block where they say.
    // Were it laid out here, the "Obnovi" gesture would find nothing to move and make no step.
    ASSERT_TRUE(readDiagramBytes(s.editor, bytes).ok());
}

TEST(History, EveryKindOfStepGoesBackAndForthExactly)
{
    // Expected questions are queued in setUp because the message appears while the command runs.
    // Gestures that close a loop open it in setUp, so that run makes just the closing step.
    const Gesture gestures[] = {
        {"Prav", nothing, [](Session &s) { s.command(C::prvi, {"w := 2"}); }},
        {"Iznos", nothing, [](Session &s) { s.apply(command::KeyDown{letterKey('I'), {.ctrl = true}});
                                             s.apply(command::ConfirmText{{"x", "y"}}); }},
        {"If..then..else", [](Session &s) { s.selectText("b"); },
         [](Session &s) { s.command(C::elseuslov, {"c"}); }},
        {"While petlja > Pocetak", nothing, [](Session &s) { s.command(C::wpo, {"j < 3"}); }},
        {"While petlja > Kraj", [](Session &s) { s.command(C::wpo, {"j < 3"}); s.command(C::prvi, {"k"}); },
         [](Session &s) { s.command(C::wkr); }},
        {"Repeat petlja > Pocetak", nothing, [](Session &s) { s.command(C::rpo); }},
        {"Repeat petlja > Kraj", [](Session &s) { s.command(C::rpo); s.command(C::prvi, {"k"}); },
         [](Session &s) { s.command(C::rkr, {"k > 9"}); }},
        {"Case..of", [](Session &s) { s.selectText("y := x"); }, [](Session &s) { s.command(C::cc, {"n"}); }},
        {"Novi blok", [](Session &s) { s.selectText("y := x"); s.command(C::cc, {"n"}); },
         [](Session &s) { s.command(C::nbl, {"1"}); }},
        {"Brisi blok", [](Session &s) { s.selectText("i > 0"); s.ui.expectMessage(deleteLoopQuestion); },
         [](Session &s) { s.command(C::brisi); }},
        {"Brisi blok", [](Session &s) { s.select(0, 1); s.ui.expectMessage(deleteProcedureQuestion); },
         [](Session &s) { s.command(C::brisi); }},
        {"Kraj programa", [](Session &s) { s.selectText("y := x"); }, [](Session &s) { s.command(C::kp); }},
        {"Izmena teksta", [](Session &s) { s.selectText("a"); },
         [](Session &s) { s.apply(command::KeyDown{Key::Space, {}});
                          s.apply(command::ConfirmText{{"a very much longer statement", "and more"}}); }},
        {"Izmena teksta", nothing,
         [](Session &s) { s.apply(command::EditText{s.at(0, 1).serial}); s.apply(command::ConfirmText{{"q"}}); }},
        {"Pomeri", [](Session &s) { s.selectText("a > b"); }, [](Session &s) { s.command(C::Pomeri); }},
        {"Pomeranje dijagrama", nothing,
         [](Session &s) { s.apply(command::Drop{s.at(0, 1).serial, 700, 300}); }},
        {"Funkcija", nothing, [](Session &s) { s.newSubDiagram(true, 800, 400, {"f(n): integer"}); }},
        {"Obnovi", misplaced, [](Session &s) { s.apply(command::Relayout{}); }},
    };
    for (const Gesture &g : gestures) {
        SCOPED_TRACE(g.name);
        Session s;
        document(s);
        g.setUp(s);
        const std::string before = undoState(s.editor);
        // Counted after setUp, whose own steps must not be mixed with the tested one: "While
        // petlja > Kraj" has by now made two more, for the loop's head and for "k".
        const std::size_t steps = undoCount(s);
        g.run(s);
        ASSERT_EQ(undoCount(s), steps + 1);
        EXPECT_EQ(undoName(s), g.name);
        const std::string after = undoState(s.editor);
        // Guards the comparisons below: were the two states equal, an undo and a redo that did
        // nothing would still match.
        ASSERT_NE(after, before);

        const std::size_t notices = s.ui.changes.size();
        ASSERT_TRUE(s.apply(command::Undo{}).done());
        EXPECT_EQ(undoState(s.editor), before) << test::firstDifferentLine(before, undoState(s.editor));
        ASSERT_TRUE(s.apply(command::Redo{}).done());
        EXPECT_EQ(undoState(s.editor), after) << test::firstDifferentLine(after, undoState(s.editor));
        // One change notice for the undo and one for the redo, hence two more than before the
        // pair.
        EXPECT_EQ(s.ui.changes.size(), notices + 2);
        // And once more: a step goes either way as often as asked.
        ASSERT_TRUE(s.apply(command::Undo{}).done());
        EXPECT_EQ(undoState(s.editor), before);
        ASSERT_TRUE(s.apply(command::Redo{}).done());
        EXPECT_EQ(undoState(s.editor), after);
    }
}

TEST(History, CommandsThatChangeNoBlockMakeNoStep)
{
    // Some entries depend on where they start. "Obnovi" runs once in setUp, so the second run
    // finds the layout settled. The refused closing acts on index 1, "x := 0", which stands in no
    // open loop.
    const Gesture gestures[] = {
        {"a click", nothing, [](Session &s) { s.selectText("y := x"); }},
        {"an arrow key", nothing, [](Session &s) { s.apply(command::KeyDown{Key::Down, {}}); }},
        {"Ne", [](Session &s) { s.selectText("a > b"); }, [](Session &s) { s.command(C::ne); }},
        {"a refused closing", nothing, [](Session &s) { s.apply(command::MenuChoice{C::wkr, s.at(1).serial}); }},
        {"a disabled entry", [](Session &s) { s.select(0); },
         [](Session &s) { s.apply(command::KeyDown{letterKey('B'), {.ctrl = true}}); }},
        {"a deletion answered Cancel", [](Session &s) { s.selectText("i > 0"); },
         [](Session &s) { s.ui.expectMessage(deleteLoopQuestion, Answer::cancel); s.command(C::brisi); }},
        {"a deletion refused", [](Session &s) { s.selectText("b"); },
         [](Session &s) { s.ui.expectMessage(noBranchMessage); s.command(C::brisi); }},
        {"Otkazi", nothing, [](Session &s) { s.apply(command::KeyDown{letterKey('P'), {.ctrl = true}});
                                              s.apply(command::CancelText{}); }},
        {"Obnovi once more", [](Session &s) { s.apply(command::Relayout{}); },
         [](Session &s) { s.apply(command::Relayout{}); }},
        {"a background press", nothing, [](Session &s) { s.apply(command::BackgroundPress{900, 900}); }},
    };
    for (const Gesture &g : gestures) {
        SCOPED_TRACE(g.name);
        Session s;
        document(s);
        g.setUp(s);
        const std::size_t steps = undoCount(s);
        // The name is compared along with the count, since a command could leave the count alone
        // and still put another step in the newest one's place.
        const std::string newest = undoName(s);
        g.run(s);
        EXPECT_EQ(undoCount(s), steps);
        EXPECT_EQ(undoName(s), newest);
    }
}

// A cancelled "Brisi blok" lays the diagram out again, which may redraw a
// connector that an insertion's own pass left otherwise. That is no step of
// its own: undo takes it back with the step before.
TEST(History, WhatACancelledCommandChangedGoesWithTheNewestStep)
{
    // The session `plain` gets the same document but no cancelled deletion. It shows what undoing
    // the last insertion gives by itself, so equal dumps after both undos mean that nothing of the
    // cancelled command's layout stayed behind.
    Session s, plain;
    document(s);
    document(plain);
    const std::string inserted = test::layoutDump(s.editor);
    const std::size_t steps = undoCount(s);
    s.selectText("i > 0");
    s.ui.expectMessage(deleteLoopQuestion, Answer::cancel);
    s.command(C::brisi);
    const std::string cancelled = test::layoutDump(s.editor);
    ASSERT_NE(cancelled, inserted) << "the layout changed nothing; this document no longer shows the case";
    EXPECT_EQ(undoCount(s), steps);

    ASSERT_TRUE(s.apply(command::Undo{}).done());
    ASSERT_TRUE(plain.apply(command::Undo{}).done());
    EXPECT_EQ(test::layoutDump(s.editor), test::layoutDump(plain.editor));
    ASSERT_TRUE(s.apply(command::Redo{}).done());
    // Redo must give the layout as it was after the cancelled command, not as the insertion left
    // it: the newest step's later state takes in the change made since.
    EXPECT_EQ(test::layoutDump(s.editor), cancelled);
}

TEST(History, AnEmptyHistoryRefusesWithoutANotice)
{
    Session s;
    const std::size_t notices = s.ui.changes.size();
    EXPECT_EQ(s.apply(command::Undo{}).refusal, Refusal::nothingToUndo);
    EXPECT_EQ(s.apply(command::Redo{}).refusal, Refusal::nothingToRedo);
    EXPECT_EQ(s.ui.changes.size(), notices);
    // One step is enough to try both ends: after its undo a second undo is refused, and after its
    // redo a second redo is.
    s.command(C::prvi, {"a"});
    ASSERT_TRUE(s.apply(command::Undo{}).done());
    EXPECT_EQ(s.apply(command::Undo{}).refusal, Refusal::nothingToUndo);
    ASSERT_TRUE(s.apply(command::Redo{}).done());
    EXPECT_EQ(s.apply(command::Redo{}).refusal, Refusal::nothingToRedo);
}

TEST(History, WhileTheDialogWaitsUndoIsRefused)
{
    Session s;
    s.command(C::prvi, {"a"});
    s.apply(command::KeyDown{letterKey('P'), {.ctrl = true}});
    // A step for "a" exists, so the refusal below comes from the waiting text and not from an
    // empty history. The two blocks counted afterwards are START and "a".
    ASSERT_TRUE(s.editor.pending);
    EXPECT_EQ(s.apply(command::Undo{}).refusal, Refusal::textPending);
    EXPECT_EQ(s.editor.blockCount(), 2);
}

TEST(History, UndoGivesBackTheSelectionOfTheStepNotTheLatest)
{
    Session s;
    document(s);
    s.selectText("i := i - 1");
    const BlockId selected = s.editor.selectedBlock()->serial;
    s.ui.expectMessage(deleteLoopQuestion);
    s.selectText("i > 0");
    const BlockId loop = s.editor.selectedBlock()->serial;
    ASSERT_TRUE(s.command(C::brisi));
    // Moves the selection to START after the deletion. The undo must pass over this and select the
    // loop's head, which was selected when the step was made.
    s.select(0);
    ASSERT_TRUE(s.apply(command::Undo{}).done());
    ASSERT_TRUE(s.editor.selectedBlock());
    EXPECT_EQ(s.editor.selectedBlock()->serial, loop);
    EXPECT_TRUE(s.editor.selectedBlock()->selektovan);
    // The loop's blocks are back under their own serials.
    EXPECT_EQ(s.at(s.indexOfText("i := i - 1")).serial, selected);
}

TEST(History, ANewStepDropsWhatCouldBeRedone)
{
    Session s;
    s.command(C::prvi, {"a"});
    s.command(C::prvi, {"b"});
    ASSERT_TRUE(s.apply(command::Undo{}).done());
    EXPECT_EQ(redoCount(s), 1u);
    // The steps were "a" and "b", with "b" undone. Inserting "c" makes them "a" and "c" and leaves
    // nothing to redo, so the two undos below end at START alone.
    s.command(C::prvi, {"c"});
    EXPECT_EQ(redoCount(s), 0u);
    EXPECT_EQ(s.apply(command::Redo{}).refusal, Refusal::nothingToRedo);
    ASSERT_TRUE(s.apply(command::Undo{}).done());
    ASSERT_TRUE(s.apply(command::Undo{}).done());
    EXPECT_EQ(s.editor.blockCount(), 1);
}

TEST(History, NewAndOpenStartAnEmptyHistoryAFailedOpenKeepsIt)
{
    const std::string path = (std::filesystem::temp_directory_path() / "tokovnik-history-test.tkv").string();
    Session s;
    s.command(C::prvi, {"a"});
    s.ui.savePaths.push_back(path);
    ASSERT_TRUE(s.apply(command::SaveAs{}).done());

    s.command(C::prvi, {"b"});
    // Queued in the order they appear: "b" has modified the document, so the save prompt comes
    // before the failed opening. Saving dropped no step, which is why two are still counted.
    s.ui.expectMessage(savePromptMessage, Answer::no);
    s.ui.expectMessage("Datoteka \"" + path + ".missing\" ne moze da se otvori: nema takve datoteke ili foldera");
    s.ui.openPaths.push_back(path + ".missing");
    s.apply(command::OpenDocument{});
    EXPECT_EQ(undoCount(s), 2u);

    // The failed opening left the document modified, so the prompt comes a second time before the
    // saved file replaces it.
    s.ui.expectMessage(savePromptMessage, Answer::no);
    s.ui.openPaths.push_back(path);
    ASSERT_TRUE(s.apply(command::OpenDocument{}).done());
    EXPECT_EQ(undoCount(s), 0u);
    EXPECT_EQ(s.apply(command::Undo{}).refusal, Refusal::nothingToUndo);

    s.command(C::prvi, {"c"});
    s.ui.expectMessage(savePromptMessage, Answer::no);
    ASSERT_TRUE(s.apply(command::NewDocument{}).done());
    EXPECT_EQ(undoCount(s), 0u);
    EXPECT_EQ(s.editor.blockCount(), 1);
    std::filesystem::remove(path);
}

TEST(History, ModifiedIsFalseExactlyOnTheDocumentLastSaved)
{
    const std::string path = (std::filesystem::temp_directory_path() / "tokovnik-history-saved.tkv").string();
    Session s;
    s.command(C::prvi, {"a"});
    s.command(C::prvi, {"b"});
    s.ui.savePaths.push_back(path);
    ASSERT_TRUE(s.apply(command::SaveAs{}).done());
    ASSERT_FALSE(s.editor.modified);

    // The file holds "a" and "b". The flag turns true with "c", false on the undo back to "b",
    // true at "a" and false again on the redo: it follows the distance from the saved state, not
    // the direction taken.
    s.command(C::prvi, {"c"});
    EXPECT_TRUE(s.editor.modified);
    ASSERT_TRUE(s.apply(command::Undo{}).done());
    EXPECT_FALSE(s.editor.modified);
    ASSERT_TRUE(s.apply(command::Undo{}).done());
    EXPECT_TRUE(s.editor.modified);
    ASSERT_TRUE(s.apply(command::Redo{}).done());
    EXPECT_FALSE(s.editor.modified);
    // The caption stands for `modified` too: the window's title follows.
    EXPECT_TRUE(s.ui.changes.back().caption);
    ASSERT_TRUE(s.apply(command::Redo{}).done());
    EXPECT_TRUE(s.editor.modified);

    // Once the saved state cannot come back, nothing is the saved document.
    ASSERT_TRUE(s.apply(command::Undo{}).done());
    // Goes back past the saved state to "a". Inserting "d" then drops the steps of "b" and "c",
    // and with them the way back to the saved document.
    ASSERT_TRUE(s.apply(command::Undo{}).done());
    s.command(C::prvi, {"d"});
    ASSERT_TRUE(s.apply(command::Undo{}).done());
    EXPECT_TRUE(s.editor.modified);

    // A step whose command leaves `modified` alone (a dropped diagram) still
    // leaves the saved document behind.
    ASSERT_TRUE(s.apply(command::Save{}).done());
    s.newSubDiagram(false, 600, 50, {"p"});
    // Cleared by hand, so that the value checked below has to come from the history: the undo
    // returns to a document that has "p", while the one saved had no procedure.
    s.editor.modified = false;
    s.apply(command::Drop{s.at(0, 1).serial, 700, 300});
    ASSERT_TRUE(s.apply(command::Undo{}).done());
    EXPECT_TRUE(s.editor.modified);
    std::filesystem::remove(path);
}

TEST(History, TheNewestStepsStayAndTheOldestGo)
{
    Session s;
    const std::size_t made = History::maxSteps + 5;
    for (std::size_t i = 0; i < made; ++i)
        s.command(C::prvi, {"s" + std::to_string(i)});
    EXPECT_EQ(undoCount(s), History::maxSteps);
    // Ends at the first refusal. Whatever maxSteps is, five steps more were made, so "s0" to "s4"
    // can no longer be undone and stay at indexes 1 to 5.
    while (s.apply(command::Undo{}).done()) {
    }
    // START and the five statements whose steps went.
    EXPECT_EQ(s.editor.blockCount(), 6);
    EXPECT_EQ(s.at(5).lines[0], "s4");
}

} // namespace
} // namespace tok
