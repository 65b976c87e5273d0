#include "editing/deletion.h"
#include "layout/placeblocks.h"
#include "model/diagramstore.h"
#include "support/fixture.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tok {
namespace {

using test::Session;
using K = oblici;
using C = MenuCommand;

// Statements one after the other, starting after the selected block.
void statements(Session &s, const std::vector<std::string> &texts)
{
    for (const auto &t : texts)
        ASSERT_TRUE(s.command(C::prvi, {t}));
}

// An if-then-else "c" after the selected block, its branches filled with
// statements and, when `close`, its join after the last no-branch block.
void ifThenElse(Session &s, const std::string &c, const std::vector<std::string> &yes,
                const std::vector<std::string> &no, bool close = true)
{
    ASSERT_TRUE(s.command(C::elseuslov, {c}));
    s.command(C::da);
    statements(s, yes);
    s.selectText(c);
    s.command(C::ne);
    statements(s, no);
    s.editor.daChecked = true;
    if (close) {
        s.selectText(no.back());
        ASSERT_TRUE(s.command(C::kraj_elseuslova));
        ASSERT_EQ(s.editor.selectedBlock()->oblik, K::krajif);
    }
}

// A while "w" after the selected block with a body of statements, closed
// after its last one.
void whileLoop(Session &s, const std::string &w, const std::vector<std::string> &body)
{
    ASSERT_TRUE(s.command(C::wpo, {w}));
    statements(s, body);
    ASSERT_TRUE(s.command(C::wkr));
    ASSERT_EQ(s.editor.selectedBlock()->oblik, K::krajw);
}

// Kind, text and bookkeeping of every block: equal strings, equal diagrams.
std::string shape(Session &s, std::int64_t diagram = 0)
{
    std::string out;
    for (auto &b : s.list(diagram)) {
        out += std::to_string(static_cast<int>(b->oblik)) + ":" + (b->brred ? b->lines[0] : "")
            + " hy" + std::to_string(b->hy) + " gde" + std::to_string(b->gde) + " cgde"
            + std::to_string(b->cgde) + " chy" + std::to_string(b->chy) + " pos"
            + std::to_string(b->nest->pos) + (b->nest->yesBranch ? "Y" : "N")
            + (b->selektovan ? " *" : "") + "\n";
    }
    return out;
}

// What must hold after every command: one selected block, named by the
// selection, a diagram that a second layout leaves as it is.
void expectConsistent(Session &s)
{
    int selected = 0;
    for (auto &d : s.editor.diagrams)
        for (auto &b : *d)
            selected += b->selektovan;
    EXPECT_EQ(selected, 1);
    TBlok *sel = s.editor.selectedBlock();
    ASSERT_NE(sel, nullptr);
    EXPECT_TRUE(sel->selektovan);
    const std::string before = test::layoutDump(s.editor);
    Sredi1Click(s.editor);
    EXPECT_EQ(test::layoutDump(s.editor), before) << "the deletion left a layout out of date";
}

void deleteSelectedBlock(Session &s) { ASSERT_TRUE(s.command(C::brisi)); }

TEST(DeleteBlock, OnlyBlockOfABranch)
{
    Session s;
    ifThenElse(s, "c", {"y"}, {"n"});
    s.selectText("n");
    const std::string before = shape(s);

    s.editor.modified = false;
    s.ui.expectMessage(noBranchMessage);
    deleteSelectedBlock(s);
    EXPECT_EQ(s.ui.shownBoxes.back(), std::pair(MessageKind::information, Buttons::ok));
    EXPECT_EQ(shape(s), before);
    EXPECT_TRUE(s.editor.modified);
    EXPECT_EQ(s.editor.selectedBlock(), &s.withText("n"));

    // The yes branch may be empty.
    s.selectText("y");
    deleteSelectedBlock(s);
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::uslov, K::prav, K::krajif}));
    EXPECT_EQ(s.editor.koje_mesto, 2);
    EXPECT_EQ(s.editor.selectedBlock(), &s.withText("n"));
    EXPECT_EQ(s.withText("n").nest->pos, 1);
    EXPECT_FALSE(s.withText("n").nest->yesBranch);
    expectConsistent(s);
}

TEST(DeleteBlock, NextBlockBecomesFirstOfItsBranch)
{
    Session s;
    ifThenElse(s, "c", {"y1", "y2"}, {"n1", "n2"});
    s.selectText("y1");
    deleteSelectedBlock(s);
    s.selectText("n1");
    deleteSelectedBlock(s);
    for (const char *t : {"y2", "n2"}) {
        EXPECT_EQ(s.withText(t).nest->pos, 1) << t;
        EXPECT_EQ(s.withText(t).nest->parent, s.withText("c").nest) << t;
    }
    EXPECT_EQ(s.withText("y2").Top, s.withText("n2").Top);
    expectConsistent(s);
}

TEST(DeleteBlock, StructureAtTheHeadOfABranchHandsOverItsPlace)
{
    Session s;
    ifThenElse(s, "c", {"y1"}, {"n1"});
    s.selectText("y1");
    whileLoop(s, "w", {"body"});
    statements(s, {"after"});
    // Make the loop the first block of the yes branch.
    s.selectText("y1");
    deleteSelectedBlock(s);
    ASSERT_EQ(s.withText("w").nest->pos, 1);

    s.selectText("w");
    s.ui.expectMessage(deleteLoopQuestion);
    deleteSelectedBlock(s);
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::uslov, K::prav, K::prav, K::krajif}));
    EXPECT_EQ(s.withText("after").nest->pos, 1);
    EXPECT_TRUE(s.withText("after").nest->yesBranch);
    EXPECT_EQ(s.editor.selectedBlock(), &s.withText("after"));
    expectConsistent(s);
}

TEST(DeleteBlock, WhileInsideWhileGoesWhole)
{
    Session s;
    ifThenElse(s, "c", {"y"}, {"n"});
    s.selectText("y");
    ASSERT_TRUE(s.command(C::wpo, {"outer"}));
    whileLoop(s, "inner", {"a", "b"});
    statements(s, {"c2"});
    ASSERT_TRUE(s.command(C::wkr));
    statements(s, {"next"});
    ASSERT_EQ(s.kinds(), (std::vector{K::krug, K::uslov, K::prav, K::wpetlja, K::wpetlja, K::prav,
                                      K::prav, K::krajw, K::prav, K::krajw, K::prav, K::prav,
                                      K::krajif}));

    s.selectText("outer");
    s.ui.expectMessage(deleteLoopQuestion);
    deleteSelectedBlock(s);
    EXPECT_EQ(s.ui.shownBoxes.back(), std::pair(MessageKind::confirmation, Buttons::okCancel));
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::uslov, K::prav, K::prav, K::prav, K::krajif}));
    EXPECT_EQ(s.editor.selectedBlock(), &s.withText("next"));
    EXPECT_EQ(s.withText("next").gde, -1);
    EXPECT_EQ(s.withText("next").nest->parent, s.withText("c").nest);
    expectConsistent(s);
}

TEST(DeleteBlock, UnclosedLoopTakesTheRestOfItsLevel)
{
    Session s;
    statements(s, {"p"});
    ASSERT_TRUE(s.command(C::kp));
    s.selectText("p");
    ASSERT_TRUE(s.command(C::wpo, {"w"}));
    statements(s, {"a"});
    ASSERT_TRUE(s.command(C::wpo, {"w2"}));
    statements(s, {"b"});
    ASSERT_TRUE(s.command(C::wkr));
    statements(s, {"c"});
    ASSERT_EQ(s.kinds().back(), K::krajp);

    s.selectText("w");
    s.ui.expectMessage(deleteLoopQuestion);
    deleteSelectedBlock(s);
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::prav}));
    // Nothing is left at the deleted place: the new last block is selected.
    EXPECT_EQ(s.editor.koje_mesto, 1);
    EXPECT_TRUE(s.at(1).selektovan);
    expectConsistent(s);
}

TEST(DeleteBlock, LastBlockSelectsTheNewLast)
{
    Session s;
    statements(s, {"a", "b"});
    deleteSelectedBlock(s);
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::prav}));
    EXPECT_EQ(s.editor.koje_mesto, 1);
    EXPECT_EQ(s.editor.currentBlock, &s.at(1));
    expectConsistent(s);
}

// An unclosed head inside a yes branch stops at the no branch: the context
// test alone would take the no branch too and leave the condition without it.
TEST(DeleteBlock, UnclosedHeadInYesBranchKeepsTheNoBranch)
{
    for (C head : {C::wpo, C::uslov}) {
        Session s;
        ifThenElse(s, "c", {"y"}, {"n1", "n2"});
        s.selectText("y");
        ASSERT_TRUE(s.command(head, {"h"}));
        statements(s, {"body"});

        s.selectText("h");
        s.ui.expectMessage(head == C::wpo ? deleteLoopQuestion : deleteConditionQuestion);
        deleteSelectedBlock(s);
        EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::uslov, K::prav, K::prav, K::prav, K::krajif}));
        EXPECT_EQ(s.editor.selectedBlock(), &s.withText("n1"));
        expectConsistent(s);
    }
}

// Puts `build` into the no branch of a closed if-then-else and makes its head
// the first block there by deleting the statement before it.
void intoNoBranch(Session &s, void (*build)(Session &))
{
    ifThenElse(s, "c", {"y"}, {"first"});
    s.selectText("first");
    build(s);
    s.selectText("first");
    deleteSelectedBlock(s);
}

// The head "h" opens the no branch and its structure fills it: the question,
// then the refusal, and nothing changes.
void expectFillsNoBranch(Session &s, const char *question)
{
    ASSERT_EQ(s.withText("h").nest->pos, 1);
    ASSERT_FALSE(s.withText("h").nest->yesBranch);
    s.selectText("h");
    const std::string before = shape(s);
    s.ui.expectMessage(question);
    s.ui.expectMessage(noBranchMessage);
    deleteSelectedBlock(s);
    EXPECT_TRUE(s.ui.expected.empty());
    EXPECT_EQ(s.ui.shownBoxes.back(), std::pair(MessageKind::information, Buttons::ok));
    EXPECT_EQ(shape(s), before);
    EXPECT_EQ(s.editor.selectedBlock(), &s.withText("h"));
}

TEST(DeleteBlock, StructureFillingTheNoBranchRefused)
{
    struct Case {
        const char *name;
        void (*build)(Session &);
        const char *question;
    };
    const Case cases[] = {
        {"closed loop", [](Session &s) { whileLoop(s, "h", {"a", "b"}); }, deleteLoopQuestion},
        {"closed condition", [](Session &s) { ifThenElse(s, "h", {"a"}, {"b"}); },
         deleteConditionQuestion},
        {"closed if-then",
         [](Session &s) {
             ASSERT_TRUE(s.command(C::uslov, {"h"}));
             statements(s, {"a"});
             ASSERT_TRUE(s.command(C::kraj_uslova));
         },
         deleteConditionQuestion},
        // The head itself among the last two blocks before the join.
        {"loop with emptied body",
         [](Session &s) {
             whileLoop(s, "h", {"a"});
             s.selectText("a");
             deleteSelectedBlock(s);
         },
         deleteLoopQuestion},
        {"unclosed head alone", [](Session &s) { ASSERT_TRUE(s.command(C::wpo, {"h"})); },
         deleteLoopQuestion},
        {"unclosed head and one body block",
         [](Session &s) {
             ASSERT_TRUE(s.command(C::fpo, {"h"}));
             statements(s, {"a"});
         },
         deleteLoopQuestion},
        {"unclosed head and a longer body",
         [](Session &s) {
             ASSERT_TRUE(s.command(C::wpo, {"h"}));
             statements(s, {"a", "b", "d"});
         },
         deleteLoopQuestion},
        {"unclosed condition alone", [](Session &s) { ASSERT_TRUE(s.command(C::elseuslov, {"h"})); },
         deleteConditionQuestion},
        // Its last block lies deeper than directly in one of its branches.
        {"unclosed condition ending in a nested one",
         [](Session &s) {
             ASSERT_TRUE(s.command(C::elseuslov, {"h"}));
             ifThenElse(s, "h2", {"a"}, {"b"});
         },
         deleteConditionQuestion},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        intoNoBranch(s, c.build);
        expectFillsNoBranch(s, c.question);
    }
}

// A loop put before the blocks of a no branch never closes around them, yet
// removing it takes them all.
TEST(DeleteBlock, UnclosedHeadBeforeTheRestOfTheNoBranchRefused)
{
    Session s;
    ifThenElse(s, "c", {"y"}, {"n1", "n2"});
    s.selectText("c");
    s.command(C::ne);
    ASSERT_TRUE(s.command(C::wpo, {"h"}));
    s.editor.daChecked = true;
    ASSERT_EQ(s.withText("n1").gde, -1);
    expectFillsNoBranch(s, deleteLoopQuestion);
}

TEST(DeleteBlock, StructureAtTheHeadOfANoBranchWithMoreAfterIt)
{
    Session s;
    ifThenElse(s, "c", {"y"}, {"first"});
    s.selectText("first");
    whileLoop(s, "h", {"a"});
    statements(s, {"rest"});
    s.selectText("first");
    deleteSelectedBlock(s);

    s.selectText("h");
    s.ui.expectMessage(deleteLoopQuestion);
    deleteSelectedBlock(s);
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::uslov, K::prav, K::prav, K::krajif}));
    EXPECT_EQ(s.withText("rest").nest->pos, 1);
    EXPECT_FALSE(s.withText("rest").nest->yesBranch);
    expectConsistent(s);
}

// A case at the end of the main program with a branch per label.
void caseOf(Session &s, const std::vector<std::string> &labels, bool close = true)
{
    ASSERT_TRUE(s.command(C::cc, {"sel"}));
    for (const auto &l : labels) {
        s.selectText("sel");
        ASSERT_TRUE(s.command(C::nbl, {l}));
        statements(s, {"in " + l});
    }
    if (close) {
        ASSERT_TRUE(s.command(C::kc));
        ASSERT_EQ(s.editor.selectedBlock()->oblik, K::krajc);
    }
}

TEST(DeleteBranch, TwoBranchesRefusedThreeAskAndLoseOne)
{
    Session s;
    caseOf(s, {"1", "2"});
    s.selectText("1");
    const std::string before = shape(s);
    s.ui.expectMessage(caseTwoBranchesMessage);
    deleteSelectedBlock(s);
    EXPECT_EQ(s.ui.shownBoxes.back(), std::pair(MessageKind::information, Buttons::ok));
    EXPECT_EQ(shape(s), before);

    s.selectText("sel");
    ASSERT_TRUE(s.command(C::nbl, {"3"}));
    statements(s, {"in 3"});
    s.selectText("2");
    s.ui.expectMessage(deleteBranchQuestion);
    deleteSelectedBlock(s);
    EXPECT_EQ(s.ui.shownBoxes.back(), std::pair(MessageKind::confirmation, Buttons::okCancel));
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::cuslov, K::ctelo, K::prav, K::ctelo, K::prav, K::krajc}));
    EXPECT_EQ(s.editor.selectedBlock(), &s.withText("3"));
    EXPECT_EQ(s.withText("3").cgde, 1);
    expectConsistent(s);
}

TEST(DeleteBranch, CaseWithoutEndAndTwoBranchesEndsSilently)
{
    Session s;
    caseOf(s, {"1", "2"}, false);
    s.selectText("1");
    const std::string before = shape(s);
    deleteSelectedBlock(s); // FakeUi fails on any message
    EXPECT_EQ(shape(s), before);
    EXPECT_TRUE(s.editor.modified);
}

// The inner case of a branch goes with its branch whole, and its branch
// heads do not end the removal.
TEST(DeleteBranch, NestedCaseRemovedWithItsBranch)
{
    Session s;
    caseOf(s, {"1", "2", "3"}, false);
    ASSERT_TRUE(s.command(C::cc, {"inner"}));
    for (const char *l : {"i1", "i2"}) {
        s.selectText("inner");
        ASSERT_TRUE(s.command(C::nbl, {l}));
        statements(s, {std::string("in ") + l});
    }
    ASSERT_TRUE(s.command(C::kc));
    statements(s, {"after inner"});
    ASSERT_TRUE(s.command(C::kc));
    ASSERT_EQ(s.kinds().back(), K::krajc);

    s.selectText("3");
    s.ui.expectMessage(deleteBranchQuestion);
    deleteSelectedBlock(s);
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::cuslov, K::ctelo, K::prav, K::ctelo, K::prav, K::krajc}));
    EXPECT_EQ(s.editor.selectedBlock()->oblik, K::krajc);
    expectConsistent(s);
}

// A case in the yes branch of an open condition, with the no branch after
// it: the last case branch ends where the no branch begins.
TEST(DeleteBranch, LastBranchStopsAtTheOtherBranch)
{
    Session s;
    ASSERT_TRUE(s.command(C::elseuslov, {"c"}));
    caseOf(s, {"1", "2", "3"}, false);
    s.selectText("c");
    s.command(C::ne);
    statements(s, {"n"});
    s.editor.daChecked = true;
    ASSERT_EQ(s.withText("n").nest->parent, s.withText("c").nest);
    ASSERT_FALSE(s.withText("n").nest->yesBranch);

    s.selectText("3");
    s.ui.expectMessage(deleteBranchQuestion);
    deleteSelectedBlock(s);
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::uslov, K::cuslov, K::ctelo, K::prav, K::ctelo,
                                      K::prav, K::prav}));
    EXPECT_EQ(s.editor.selectedBlock(), &s.withText("n"));
}

TEST(DeleteBranch, NestedCaseWithoutEndEndsSilently)
{
    Session s;
    caseOf(s, {"1", "2"}, false);
    ASSERT_TRUE(s.command(C::cc, {"inner"}));
    s.selectText("inner");
    ASSERT_TRUE(s.command(C::nbl, {"i1"}));
    s.selectText("1");
    const std::string before = shape(s);
    deleteSelectedBlock(s);
    EXPECT_EQ(shape(s), before);
}

// A third branch after a closed inner case: the count passes the inner case
// whole instead of stopping at its end. Insertion adds branches only at the
// end of a case, so the diagram is built in the model.
TEST(DeleteBranch, CountSkipsANestedCase)
{
    Session s;
    using test::appendBlock;
    appendBlock(s, {.kind = K::cuslov, .pos = 2});                      // 1
    appendBlock(s, {.kind = K::ctelo, .cgde = 1, .chy = 1});           // 2
    appendBlock(s, {.kind = K::prav, .cgde = 1, .chy = 1});            // 3
    appendBlock(s, {.kind = K::ctelo, .cgde = 1, .chy = 2});           // 4
    appendBlock(s, {.kind = K::cuslov, .cgde = 1, .chy = 2});          // 5
    appendBlock(s, {.kind = K::ctelo, .cgde = 5, .chy = 1});           // 6
    appendBlock(s, {.kind = K::prav, .cgde = 5, .chy = 1});            // 7
    appendBlock(s, {.kind = K::ctelo, .cgde = 5, .chy = 2});           // 8
    appendBlock(s, {.kind = K::prav, .cgde = 5, .chy = 2});            // 9
    appendBlock(s, {.kind = K::krajc, .cgde = 1, .chy = 2});           // 10
    appendBlock(s, {.kind = K::ctelo, .cgde = 1, .chy = 3});           // 11
    appendBlock(s, {.kind = K::prav, .cgde = 1, .chy = 3});            // 12
    appendBlock(s, {.kind = K::krajc, .cgde = -1});                    // 13
    s.select(2);
    s.ui.expectMessage(deleteBranchQuestion);
    deleteSelected(s.editor);
    EXPECT_EQ(s.kinds(), (std::vector{K::krug, K::cuslov, K::ctelo, K::cuslov, K::ctelo, K::prav,
                                      K::ctelo, K::prav, K::krajc, K::ctelo, K::prav, K::krajc}));
    // The indexes behind the removed branch follow it.
    EXPECT_EQ(s.at(9).cgde, 1);
    EXPECT_EQ(s.at(4).cgde, 3);
    EXPECT_EQ(s.at(6).cgde, 3);
}

TEST(DeleteProcedure, RenumbersTheDiagramsAndSelectsStart)
{
    Session s;
    statements(s, {"main"});
    s.newSubDiagram(false, 400, 50, {"p"});
    statements(s, {"in p"});
    s.newSubDiagram(true, 700, 50, {"f"});
    statements(s, {"in f"});
    ASSERT_EQ(s.editor.diagrams.size(), 3u);
    BlockList *f = &s.list(2);

    s.select(0, 1);
    s.editor.modified = false;
    s.ui.expectMessage(deleteProcedureQuestion);
    deleteSelectedBlock(s);
    EXPECT_EQ(s.ui.shownBoxes.back(), std::pair(MessageKind::information, Buttons::okCancel));
    ASSERT_EQ(s.editor.diagrams.size(), 2u);
    EXPECT_EQ(&s.list(1), f);
    EXPECT_EQ(s.editor.lastDiagramIndex, 1);
    for (auto &b : s.list(1))
        EXPECT_EQ(b->prip, 1);
    EXPECT_EQ(s.editor.koja_lista, 0);
    EXPECT_EQ(s.editor.koje_mesto, 0);
    EXPECT_EQ(s.editor.selectedBlock(), &s.at(0));
    EXPECT_TRUE(s.editor.modified);
    // The main program keeps its own bookkeeping.
    EXPECT_EQ(s.at(1).gde, -1);
    expectConsistent(s);
}

// Every question ends the command on any answer but OK, leaving the
// diagram as it was but the document changed.
TEST(DeleteBlock, AnswerOtherThanOkChangesNothing)
{
    struct Case {
        const char *name;
        void (*build)(Session &);
        const char *select;
        const char *question;
        std::int64_t diagram;
    };
    const Case cases[] = {
        {"while", [](Session &s) { whileLoop(s, "h", {"a"}); }, "h", deleteLoopQuestion, 0},
        {"unclosed for", [](Session &s) { ASSERT_TRUE(s.command(C::fpo, {"h"})); statements(s, {"a"}); },
         "h", deleteLoopQuestion, 0},
        {"condition", [](Session &s) { ifThenElse(s, "h", {"a"}, {"b"}); }, "h",
         deleteConditionQuestion, 0},
        {"case", [](Session &s) { caseOf(s, {"1", "2"}); }, "sel", deleteCaseQuestion, 0},
        {"branch", [](Session &s) { caseOf(s, {"1", "2", "3"}); }, "2", deleteBranchQuestion, 0},
        {"procedure", [](Session &s) { s.newSubDiagram(false, 400, 50, {"h"}); statements(s, {"a"}); },
         "h", deleteProcedureQuestion, 1},
    };
    for (const Case &c : cases) {
        for (Answer answer : {Answer::cancel, Answer::no}) {
            SCOPED_TRACE(c.name);
            Session s;
            c.build(s);
            const std::int64_t at = s.indexOfText(c.select, c.diagram);
            s.select(at, c.diagram);
            const std::string before = shape(s, c.diagram);
            const auto diagrams = s.editor.diagrams.size();
            s.editor.modified = false;
            s.ui.expectMessage(c.question, answer);
            deleteSelectedBlock(s);
            EXPECT_EQ(s.editor.diagrams.size(), diagrams);
            EXPECT_EQ(shape(s, c.diagram), before);
            EXPECT_TRUE(s.editor.modified);
            EXPECT_EQ(s.editor.koje_mesto, at);
            EXPECT_EQ(s.editor.koja_lista, c.diagram);
        }
    }
}

TEST(DeleteBlock, StartAndStructureEndsStay)
{
    Session s;
    whileLoop(s, "w", {"a"});
    for (std::int64_t i : {std::int64_t{0}, std::int64_t{3}}) {
        s.select(i);
        const std::string before = shape(s);
        deleteSelected(s.editor);
        EXPECT_EQ(shape(s), before);
        EXPECT_EQ(s.editor.koje_mesto, i);
    }
}

// The block that moves up after the last block of a branch belongs to the
// enclosing level here: it must not be taken for a branch's first block.
TEST(DeleteBlock, FirstPlaceHandedOnlyWithinTheSequence)
{
    Session s;
    using test::appendBlock;
    appendBlock(s, {.kind = K::uslov, .pos = 2});                                   // 1
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = 1}); // 2
    appendBlock(s, {.kind = K::prav, .pos = 3});                                     // 3
    s.select(2);
    deleteSelected(s.editor);
    ASSERT_EQ(s.kinds(), (std::vector{K::krug, K::uslov, K::prav}));
    EXPECT_NE(s.at(2).nest->pos, 1);
    EXPECT_EQ(s.at(2).Top, s.at(1).bottom());
}

// Diagrams that no editor writes: deleting any block of them must neither
// fail nor leave the selection outside the list.
TEST(DeleteBlock, MalformedDiagramsDoNotBreakIt)
{
    using test::appendBlock;
    using Build = void (*)(Session &);
    const Build builds[] = {
        // A branch head whose selector index points nowhere.
        [](Session &s) {
            appendBlock(s, {.kind = K::ctelo, .cgde = -1});
            appendBlock(s, {.kind = K::ctelo, .cgde = 40});
            appendBlock(s, {.kind = K::prav});
        },
        // Branch blocks whose condition is missing, a join without a condition.
        [](Session &s) {
            appendBlock(s, {.kind = K::prav, .hy = 3, .pos = 1, .parent = 0});
            appendBlock(s, {.kind = K::uslov, .hy = 4});
            appendBlock(s, {.kind = K::prav, .hy = 5, .pos = 1, .parent = 2});
            appendBlock(s, {.kind = K::krajif, .hy = 1, .pos = 1});
            appendBlock(s, {.kind = K::prav, .hy = -2});
        },
        // Ends of structures that were never opened, heads at the very end.
        [](Session &s) {
            appendBlock(s, {.kind = K::krajw, .gde = 7});
            appendBlock(s, {.kind = K::krajc, .cgde = 0});
            appendBlock(s, {.kind = K::ctelo, .cgde = 0});
            appendBlock(s, {.kind = K::cuslov});
            appendBlock(s, {.kind = K::wpetlja});
        },
        // A procedure heading inside the main program.
        [](Session &s) {
            appendBlock(s, {.kind = K::popr});
            appendBlock(s, {.kind = K::prav});
        },
    };
    for (Build build : builds) {
        Session probe;
        build(probe);
        for (std::int64_t i = 0; i < count(probe.list()); ++i) {
            SCOPED_TRACE(i);
            Session s;
            build(s);
            s.select(i);
            s.ui.answerAny = Answer::ok;
            deleteSelected(s.editor);
            ASSERT_FALSE(s.list().empty());
            EXPECT_NE(s.editor.selectedBlock(), nullptr);
        }
    }
}

// Random lists of any kinds with any bookkeeping: whatever block is deleted,
// with any answer, the command ends with a block of the list selected.
TEST(DeleteBlock, RandomDiagramsDoNotBreakIt)
{
    std::mt19937 random(6);
    auto pick = [&random](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
    };
    for (int round = 0; round < 300; ++round) {
        const std::int64_t n = pick(1, 14);
        std::vector<test::BlockShape> blocks;
        for (std::int64_t i = 1; i <= n; ++i) {
            K kind = static_cast<K>(pick(0, kindCount - 1));
            if (isStartKind(kind))
                kind = K::prav;
            blocks.push_back({.kind = kind, .hy = pick(0, 4), .gde = pick(-1, n + 1),
                             .cgde = pick(-1, n + 1), .chy = pick(0, 3), .pos = pick(0, 2),
                             .yesBranch = pick(0, 1) == 1, .parent = pick(-1, i - 1)});
        }
        const std::int64_t at = pick(1, n);
        const Answer answer = pick(0, 3) == 0 ? Answer::cancel : Answer::ok;
        SCOPED_TRACE("round " + std::to_string(round));
        Session s;
        for (const auto &b : blocks)
            test::appendBlock(s, b);
        s.select(at);
        s.ui.answerAny = answer;
        deleteSelected(s.editor);
        ASSERT_FALSE(s.list().empty());
        ASSERT_NE(s.editor.selectedBlock(), nullptr);
        EXPECT_TRUE(s.editor.selectedBlock()->selektovan);
        EXPECT_EQ(s.list().front()->oblik, K::krug);
    }
}

} // namespace
} // namespace tok
