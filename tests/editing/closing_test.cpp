// Closing structures with their end blocks, driven through the block menu.
#include "blockrows.h"

#include <algorithm>
#include <functional>

namespace tok::test {
namespace {

using C = MenuCommand;
using K = oblici;

// A structure together with the menu commands that open and close it. The kinds of its head and
// end are what the tests look for in the block list.
struct Pair {
    const char *name;
    MenuCommand open;
    std::vector<std::string> openText; // empty for the repeat start
    MenuCommand close;
    std::vector<std::string> closeText; // the until condition of a repeat
    oblici head;
    oblici end;
};

// ClosingTwice picks rows from here by position, 0 to 3, so a new row belongs at the end. The
// names become parts of test names and have to be unique, with letters, digits or underscores
// alone.
const std::vector<Pair> pairs = {
    {"While", C::wpo, {"i < 3"}, C::wkr, {}, K::wpetlja, K::krajw},
    {"For", C::fpo, {"i := 1 to 3"}, C::fkr, {}, K::fpetlja, K::krajf},
    {"Repeat", C::rpo, {}, C::rkr, {"i > 3"}, K::rpetlja, K::krajr},
    {"IfThen", C::uslov, {"x"}, C::kraj_uslova, {}, K::dauslov, K::krajda},
};

// The fixture holds no state; each test builds its own Session from the Pair it is given.
class MidBodyClose : public ::testing::TestWithParam<Pair> {};

// The end goes after the selected block; the blocks after it leave the body.
TEST_P(MidBodyClose, EndGoesAfterTheSelectedBlock)
{
    // The body is "a", "b", "c" at 2, 3 and 4 before the closing. Closing on "b" puts the end at 4
    // and moves "c" to 5.
    const Pair &p = GetParam();
    Session s;
    on(s, "START", p.open, p.openText);
    run(s, C::prvi, {"a"});
    run(s, C::prvi, {"b"});
    run(s, C::prvi, {"c"});
    on(s, "b", p.close, p.closeText);

    EXPECT_EQ(s.kinds(), (std::vector<oblici>{K::krug, p.head, K::prav, K::prav, p.end, K::prav}));
    EXPECT_EQ(texts(s)[5], "c");
    // The value 1 is the list index of the loop or condition head. The end block itself has -1, as
    // does "c", because neither is in the body any more.
    EXPECT_EQ(s.withText("a").gde, 1);
    EXPECT_EQ(s.withText("b").gde, 1);
    EXPECT_EQ(s.at(4).gde, -1);
    EXPECT_EQ(s.withText("c").gde, -1);
    EXPECT_EQ(s.at(4).Top, s.withText("b").bottom());
    EXPECT_EQ(s.at(4).centerX(), s.withText("b").centerX());
    // A closing that succeeds moves the selection to the new end block. A refused one leaves it
    // where it was, which the tests below rely on.
    EXPECT_EQ(s.editor.koje_mesto, 4);
    EXPECT_TRUE(s.at(4).selektovan);
    // The end of a repeat is the one end here that carries text, its until condition, so it alone
    // opens for editing on a double click.
    EXPECT_EQ(s.at(4).editOnDoubleClick, p.end == K::krajr);
    if (p.end == K::krajr) {
        EXPECT_EQ(s.at(4).lines[0], "i > 3");
    }
    expectWellFormed(s);
    // The closing has to leave the same positions and Tops that a full layout would give, so
    // running the layout afterwards must move nothing.
    expectLayoutAgrees(s);

    // "c" is outside the structure now, so closing there finds nothing open.
    s.editor.modified = false;
    // Taken after the first closing. The helper used next asserts that the menu offers the command
    // on "c", so it is the command itself that finds nothing to close, not a disabled entry.
    const auto before = rows(s);
    on(s, "c", p.close, p.closeText);
    EXPECT_EQ(rows(s), before);
    EXPECT_FALSE(s.editor.modified);
    EXPECT_FALSE(s.editor.pending); // the refused command waits for no text
}

// The empty prefix leaves the suite name bare, and the lambda ends each test name with the row's
// name, such as "/While", in place of a number.
INSTANTIATE_TEST_SUITE_P(, MidBodyClose, ::testing::ValuesIn(pairs),
                         [](const auto &info) { return std::string(info.param.name); });

// The building is a function because the structures differ too much for one list of commands. The
// block for the second closing is named by its text, as its index depends on the structure.
struct Twice {
    const char *name;
    std::function<void(Session &)> build; // builds and closes once
    const char *again;                    // where the closing is given again
    MenuCommand close;
    std::vector<std::string> closeText;
    oblici end;
};

class ClosingTwice : public ::testing::TestWithParam<Twice> {};

// Closing an already closed structure must not add a second end. The whole table of rows is
// compared, along with connectors, selection and the modified flag.
TEST_P(ClosingTwice, TheSecondTimeChangesNothing)
{
    const Twice &t = GetParam();
    Session s;
    t.build(s);
    const auto ends = [&s, &t] {
        const auto k = s.kinds();
        return std::count(k.begin(), k.end(), t.end);
    };
    // Shows that the build really closed the structure; otherwise the second closing would be a
    // first one, and the comparison below would test something else.
    ASSERT_EQ(ends(), 1);
    expectWellFormed(s);
    // The false leaves sequence positions and Tops out of the comparison, which are not settled by
    // every insertion used in these builds.
    expectLayoutAgrees(s, false);

    s.editor.modified = false;
    const auto before = rows(s);
    const auto segments = s.editor.connectors;
    on(s, t.again, t.close, t.closeText);
    EXPECT_EQ(rows(s), before);
    EXPECT_EQ(s.editor.connectors, segments);
    // The selection stays on the block where the command was given and does not jump to the
    // existing end.
    EXPECT_EQ(s.editor.koje_mesto, s.indexOfText(t.again));
    EXPECT_FALSE(s.editor.modified);
    EXPECT_FALSE(s.editor.pending); // the refused command waits for no text
}

// Each insertion selects the block it made, so the closing acts on "a" and the list becomes START,
// head, "a", end.
void openAndClose(Session &s, const Pair &p)
{
    on(s, "START", p.open, p.openText);
    run(s, C::prvi, {"a"});
    run(s, p.close, p.closeText);
}

// START, condition "c" with yes branch [a] and no branch [n], closed on n.
void closedIfThenElse(Session &s)
{
    // The condition has to be selected again before its no branch is marked, because by then the
    // selection is on "a". A join needs both branches filled.
    on(s, "START", C::elseuslov, {"c"});
    run(s, C::prvi, {"a"});
    on(s, "c", C::ne);
    run(s, C::prvi, {"n"});
    run(s, C::kraj_elseuslova);
}

// START, case "k" with branches [a] and [b], closed on b.
void closedCase(Session &s)
{
    // A new branch is opened from the case head, hence the return to "k" before label "2". The
    // list is START, "k", "1", "a", "2", "b" and the end.
    on(s, "START", C::cc, {"k"});
    run(s, C::nbl, {"1"});
    run(s, C::prvi, {"a"});
    on(s, "k", C::nbl, {"2"});
    run(s, C::prvi, {"b"});
    run(s, C::kc);
}

// The loops have one body and so one row each. The case and the join get two, because the existing
// end must be found from either branch.
INSTANTIATE_TEST_SUITE_P(
    , ClosingTwice,
    ::testing::Values(
        Twice{"While", [](Session &s) { openAndClose(s, pairs[0]); }, "a", C::wkr, {}, K::krajw},
        Twice{"For", [](Session &s) { openAndClose(s, pairs[1]); }, "a", C::fkr, {}, K::krajf},
        Twice{"Repeat", [](Session &s) { openAndClose(s, pairs[2]); }, "a", C::rkr, {"j > 0"}, K::krajr},
        Twice{"IfThen", [](Session &s) { openAndClose(s, pairs[3]); }, "a", C::kraj_uslova, {}, K::krajda},
        Twice{"CaseOnItsLastBlock", closedCase, "b", C::kc, {}, K::krajc},
        Twice{"CaseFromItsFirstBranch", closedCase, "a", C::kc, {}, K::krajc},
        Twice{"JoinFromTheNoBranch", closedIfThenElse, "n", C::kraj_elseuslova, {}, K::krajif},
        Twice{"JoinFromTheYesBranch", closedIfThenElse, "a", C::kraj_elseuslova, {}, K::krajif}),
    [](const auto &info) { return std::string(info.param.name); });

// A case closed in the middle of its last branch: the blocks after the end
// follow the case, so a second "Kraj case" there finds no open case.
TEST(Closing, CaseClosedInTheMiddleOfItsLastBranch)
{
    // The last branch holds "b", "b2" and "b3" when the closing is given on "b", so two blocks
    // have to leave the case.
    Session s;
    on(s, "START", C::cc, {"k"});
    run(s, C::nbl, {"1"});
    run(s, C::prvi, {"a"});
    on(s, "k", C::nbl, {"2"});
    run(s, C::prvi, {"b"});
    run(s, C::prvi, {"b2"});
    run(s, C::prvi, {"b3"});
    on(s, "b", C::kc);

    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "k", "1", "a", "2", "b", "krajc", "b2", "b3"}));
    // The -1 says that the block belongs to no case, and the height field goes back to 0 with it.
    // Left at their old values, these would make the blocks still look like part of the branch.
    EXPECT_EQ(s.withText("b2").cgde, -1);
    EXPECT_EQ(s.withText("b2").chy, 0);
    EXPECT_EQ(s.withText("b3").cgde, -1);
    EXPECT_EQ(s.withText("b3").chy, 0);
    expectWellFormed(s);

    s.editor.modified = false;
    const auto before = rows(s);
    // Both blocks are tried, so neither the one right after the end nor the one behind it may lead
    // back to the closed case.
    for (const char *t : {"b2", "b3"}) {
        on(s, t, C::kc);
        EXPECT_EQ(rows(s), before) << t;
    }
    EXPECT_FALSE(s.editor.modified);
}

// The end of the outer loop stands behind a nested loop of the same kind; a
// closing given before the nested loop must still find it.
TEST(Closing, EndBehindANestedLoopOfTheSameKindIsFound)
{
    // The first while closing is given on "x" and ends "w2"; the second is given on "b" and ends
    // "w". The ends stand at 5 and 7.
    Session s;
    on(s, "START", C::wpo, {"w"});
    run(s, C::prvi, {"a"});
    run(s, C::wpo, {"w2"});
    run(s, C::prvi, {"x"});
    run(s, C::wkr);
    run(s, C::prvi, {"b"});
    run(s, C::wkr);
    ASSERT_EQ(s.kinds(), (std::vector<oblici>{K::krug, K::wpetlja, K::prav, K::wpetlja, K::prav, K::krajw,
                                              K::prav, K::krajw}));
    expectWellFormed(s);
    // After the nested loop, "b" belongs to the outer head at 1 again, not to the inner one at 3.
    EXPECT_EQ(s.withText("b").gde, 1);
    EXPECT_EQ(s.at(7).gde, -1);

    s.editor.modified = false;
    const auto before = rows(s);
    // Going forward from "a", the first while end met is the one at 5, which closes "w2". Only the
    // end at 7 closes "w", and missing it would put another end after "a".
    on(s, "a", C::wkr);
    EXPECT_EQ(rows(s), before);
    EXPECT_FALSE(s.editor.modified);
}

// The join is requested from the yes branch, but in the list it must come after all blocks of both
// branches.
TEST(Closing, JoinFromTheYesBranchGoesAfterTheNoBranchAtTheLargerBottom)
{
    for (const std::size_t yesLines : {std::size_t{1}, std::size_t{6}}) {
        SCOPED_TRACE(yesLines);
        Session s;
        on(s, "START", C::elseuslov, {"c"});
        // The yes block gets one line and then six, all reading "a", so that it can be found by
        // its first line while its bottom changes against that of "n2".
        run(s, C::prvi, std::vector<std::string>(yesLines, "a"));
        on(s, "c", C::ne);
        run(s, C::prvi, {"n1"});
        run(s, C::prvi, {"n2"});
        on(s, "a", C::kraj_elseuslova);

        EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "c", "a", "n1", "n2", "krajif"}));
        // The join is back at the level of the condition: START has position 1, "c" has 2 and the
        // join 3, with no parent and no enclosing loop or case.
        EXPECT_EQ(rows(s)[5], (Row{K::krajif, "", 1, 3, false, -1, -1, -1, 0}));
        const TBlok &join = s.at(5);
        const std::int64_t larger = std::max(s.withText("a").refy, s.withText("n2").refy);
        EXPECT_EQ(join.Top, larger);
        EXPECT_EQ(join.centerX(), s.withText("c").centerX());
        EXPECT_EQ(s.editor.koje_mesto, 5);
        EXPECT_TRUE(join.selektovan);
        EXPECT_FALSE(s.withText("a").selektovan);
        EXPECT_FALSE(join.editOnDoubleClick);
        expectWellFormed(s);
        expectLayoutAgrees(s);
        // Checked a second time because the helper above has run the layout again, which must keep
        // the join at the same bottom.
        EXPECT_EQ(join.Top, larger);
    }
}

// The inner join closes "c2", which lies in the yes branch of "c". It must continue that branch
// and not return to the top level.
TEST(Closing, JoinOfANestedConditionStaysInItsBranch)
{
    Session s;
    on(s, "START", C::elseuslov, {"c"});
    run(s, C::elseuslov, {"c2"});
    run(s, C::prvi, {"p"});
    on(s, "c2", C::ne);
    run(s, C::prvi, {"q"});
    run(s, C::kraj_elseuslova);
    on(s, "c", C::prvi, {"n"});

    // The parent column is the index of the condition that owns the branch. The join has parent 1,
    // level 2 and position 2, directly after "c2" in the yes branch of "c", while "p" and "q" sit
    // one level deeper with parent 2. The last row puts "n" in the no branch of "c".
    const std::vector<Row> want = {
        {K::krug, "START", 1, 1, false, -1, -1, -1, 0},
        {K::uslov, "c", 1, 2, false, -1, -1, -1, 0},
        {K::uslov, "c2", 2, 1, true, 1, -1, -1, 0},
        {K::prav, "p", 3, 1, true, 2, -1, -1, 0},
        {K::prav, "q", 3, 1, false, 2, -1, -1, 0},
        {K::krajif, "", 2, 2, true, 1, -1, -1, 0},
        {K::prav, "n", 2, 1, false, 1, -1, -1, 0},
    };
    EXPECT_EQ(rows(s), want);
    expectLayoutAgrees(s);
}

// With one branch the menu still offers the closing, but it does nothing. Once the second branch
// is there, the same command given on its last block adds the end.
TEST(Closing, CaseClosesOnlyFromItsSecondBranch)
{
    Session s;
    on(s, "START", C::cc, {"k"});
    run(s, C::nbl, {"1"});
    run(s, C::prvi, {"a"});
    s.editor.modified = false;
    run(s, C::kc);
    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "k", "1", "a"}));
    EXPECT_FALSE(s.editor.modified);

    on(s, "k", C::nbl, {"2"});
    run(s, C::prvi, {"b"});
    run(s, C::prvi, {"b2"});
    on(s, "b2", C::kc);
    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "k", "1", "a", "2", "b", "b2", "krajc"}));
    // Like a join, the end of a case returns to the level of its head: position 3 after START and
    // "k", and no case index of its own.
    EXPECT_EQ(rows(s)[7], (Row{K::krajc, "", 1, 3, false, -1, -1, -1, 0}));
    EXPECT_EQ(s.at(7).Top, s.withText("b2").bottom());
    EXPECT_TRUE(s.editor.modified);
    expectWellFormed(s);
    expectLayoutAgrees(s);
}

// One refusal: how to build the document, the text of the block to close on, the command, the
// answer if it asks for one, and the reason expected.
struct RefusedCase {
    const char *name;
    std::function<void(Session &)> build;
    const char *anchor;
    MenuCommand command;
    std::vector<std::string> text;
    Refusal why;
};

// GoogleTest calls this to show a parameter; without it the struct, which has no stream operator,
// would be printed as raw bytes.
void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

class RefusedClosing : public ::testing::TestWithParam<RefusedCase> {};

// Refused for the reason the user is told, and nothing changes.
TEST_P(RefusedClosing, ChangesNothing)
{
    const RefusedCase &r = GetParam();
    Session s;
    r.build(s);
    s.select(s.indexOfText(r.anchor));
    s.editor.modified = false;
    const auto before = rows(s);
    const auto segments = s.editor.connectors;
    // Tops are not among the fields of a Row, so a block moved by a refused command would go
    // unseen without this separate list.
    std::vector<std::int64_t> tops;
    for (auto &b : s.list())
        tops.push_back(b->Top);
    const std::int64_t selected = s.editor.koje_mesto;

    // Applied directly and not through the helpers, which assert that the menu offers the command.
    // Some rows use an entry that is not offered, and the typed reason is needed here.
    CommandResult result = s.apply(command::MenuChoice{r.command, s.at(selected).serial});
    // If the command opens the dialog first, the result that counts is the one from its OK, so it
    // replaces the first.
    if (s.editor.pending)
        result = s.apply(command::ConfirmText{r.text});
    EXPECT_EQ(result.refusal, r.why);

    EXPECT_EQ(rows(s), before);
    EXPECT_EQ(s.editor.connectors, segments);
    std::vector<std::int64_t> topsAfter;
    for (auto &b : s.list())
        topsAfter.push_back(b->Top);
    EXPECT_EQ(topsAfter, tops);
    EXPECT_EQ(s.editor.koje_mesto, selected);
    EXPECT_TRUE(s.at(selected).selektovan);
    EXPECT_FALSE(s.editor.modified);
    EXPECT_FALSE(s.editor.pending); // the refused command waits for no text
}

// START, condition "c"; yes branch built by `yes`, then "Ne" marked and the
// no branch built by `no`, each starting with the condition selected.
std::function<void(Session &)> condition(std::function<void(Session &)> yes,
                                         std::function<void(Session &)> no)
{
    // Both builders are captured by copy, because the returned function runs long after the
    // parameters are gone.
    return [yes, no](Session &s) {
        on(s, "START", C::elseuslov, {"c"});
        yes(s);
        on(s, "c", C::ne);
        no(s);
    };
}

// Stands for a branch left empty, as the two rows expecting emptyBranch need.
void nothing(Session &) {}
// Each block goes after the one before it, since an insertion selects what it made; the last name
// is therefore the end of the branch.
auto blocks(std::vector<std::string> names)
{
    return [names](Session &s) {
        for (const auto &n : names)
            run(s, C::prvi, {n});
    };
}

// Rows without a selecting step rely on a new session having START selected. The reasons separate
// nothing of that kind being open, something inside still being open, and an end that is already
// there.
INSTANTIATE_TEST_SUITE_P(
    , RefusedClosing,
    ::testing::Values(
        RefusedCase{"LoopEndOutsideAnyBody", blocks({"a"}), "a", C::wkr, {}, Refusal::nothingToClose},
        RefusedCase{"IfThenEndOutsideAnyBody", blocks({"a"}), "a", C::kraj_uslova, {}, Refusal::nothingToClose},
        RefusedCase{"WhileEndInsideAFor", [](Session &s) {
                    // The only open structure around "a" is a for, so a while end has nothing to
                    // close. In the next row the matching repeat does exist, but an open while
                    // lies between, and the reason becomes innerStillOpen.
                    run(s, C::fpo, {"f"});
                    run(s, C::prvi, {"a"});
                }, "a", C::wkr, {}, Refusal::nothingToClose},
        RefusedCase{"RepeatEndInsideAWhileDropsTheUntilText", [](Session &s) {
                    run(s, C::rpo);
                    run(s, C::wpo, {"w"});
                    run(s, C::prvi, {"a"});
                }, "a", C::rkr, {"i > 3"}, Refusal::innerStillOpen},
        RefusedCase{"LoopEndAlreadyThere", [](Session &s) {
                    run(s, C::wpo, {"w"});
                    run(s, C::prvi, {"a"});
                    run(s, C::prvi, {"b"});
                    run(s, C::wkr);
                }, "a", C::wkr, {}, Refusal::alreadyClosed},
        RefusedCase{"CaseEndOutsideAnyCase", blocks({"a"}), "a", C::kc, {}, Refusal::nothingToClose},
        RefusedCase{"CaseEndWithOneBranch", [](Session &s) {
                    run(s, C::cc, {"k"});
                    run(s, C::nbl, {"1"});
                    run(s, C::prvi, {"a"});
                }, "a", C::kc, {}, Refusal::tooFewBranches},
        RefusedCase{"CaseEndAlreadyThere", closedCase, "b", C::kc, {}, Refusal::alreadyClosed},
        // Not in the last branch: the third branch would follow the end.
        RefusedCase{"CaseEndInAnEarlierBranch", [](Session &s) {
                    // closedCase puts the end after "b", and then a third branch is added from
                    // "k". That leaves "b" in the second of three branches, and the reason is
                    // notLastBranch, not alreadyClosed.
                    closedCase(s);
                    on(s, "k", C::nbl, {"3"});
                    run(s, C::prvi, {"c3"});
                }, "b", C::kc, {}, Refusal::notLastBranch},
        RefusedCase{"CaseEndInAnEarlierBranchOfAnOpenCase", [](Session &s) {
                    on(s, "START", C::cc, {"k"});
                    run(s, C::nbl, {"1"});
                    run(s, C::prvi, {"a"});
                    on(s, "k", C::nbl, {"2"});
                    run(s, C::prvi, {"b"});
                    on(s, "k", C::nbl, {"3"});
                    run(s, C::prvi, {"c3"});
                }, "b", C::kc, {}, Refusal::notLastBranch},
        RefusedCase{"JoinFromInsideALoopOfTheBranch",
                condition([](Session &s) { run(s, C::wpo, {"w"}); run(s, C::prvi, {"a"}); },
                          blocks({"n"})), "a", C::kraj_elseuslova, {}, Refusal::innerStillOpen},
        RefusedCase{"JoinFromInsideACaseOfTheBranch",
                condition(blocks({"a"}), [](Session &s) {
                    // "x" lies in a case that is itself still open inside the no branch, so that
                    // case has to be closed before the join.
                    run(s, C::prvi, {"n"});
                    run(s, C::cc, {"k"});
                    run(s, C::nbl, {"1"});
                    run(s, C::prvi, {"x"});
                }), "x", C::kraj_elseuslova, {}, Refusal::innerStillOpen},
        RefusedCase{"JoinFromAYesBlockThatIsNotLast", condition(blocks({"a", "b"}), blocks({"n"})), "a",
                C::kraj_elseuslova, {}, Refusal::notBranchEnd},
        RefusedCase{"JoinFromANoBlockThatIsNotLast", condition(blocks({"a"}), blocks({"n", "n2"})), "n",
                C::kraj_elseuslova, {}, Refusal::notBranchEnd},
        RefusedCase{"JoinWithAnEmptyYesBranch", condition(nothing, blocks({"n"})), "n",
                C::kraj_elseuslova, {}, Refusal::emptyBranch},
        RefusedCase{"JoinWithAnEmptyNoBranch", condition(blocks({"a"}), nothing), "a",
                C::kraj_elseuslova, {}, Refusal::emptyBranch},
        RefusedCase{"JoinWhenTheNoBranchEndsInAnOpenCondition",
                condition(blocks({"a"}), [](Session &s) {
                    // The closing is given on "a", whose own branch is complete. The refusal comes
                    // from the other side, where "c2" has a yes block but no join.
                    run(s, C::elseuslov, {"c2"});
                    run(s, C::prvi, {"y"});
                }), "a", C::kraj_elseuslova, {}, Refusal::innerStillOpen},
        RefusedCase{"JoinWhenTheNoBranchEndsInABareCondition",
                condition(blocks({"a"}), [](Session &s) { run(s, C::elseuslov, {"c2"}); }), "a",
                C::kraj_elseuslova, {}, Refusal::innerStillOpen},
        RefusedCase{"JoinWhenTheYesBranchEndsInAnOpenCondition",
                condition([](Session &s) {
                    // The mirror of the rows above: here the closing is given in the no branch,
                    // and the open condition is in the yes branch.
                    run(s, C::elseuslov, {"c2"});
                    run(s, C::prvi, {"x"});
                }, blocks({"n"})), "n", C::kraj_elseuslova, {}, Refusal::innerStillOpen},
        RefusedCase{"JoinWhenTheYesBranchEndsInABareCondition",
                condition([](Session &s) { run(s, C::elseuslov, {"c2"}); }, blocks({"n"})), "n",
                C::kraj_elseuslova, {}, Refusal::innerStillOpen},
        RefusedCase{"JoinWhenTheNoBranchEndsInAnOpenLoop",
                condition(blocks({"a"}), [](Session &s) {
                    // The same look at the other branch, with an open while at its end instead of
                    // a condition.
                    run(s, C::prvi, {"n"});
                    run(s, C::wpo, {"w"});
                    run(s, C::prvi, {"x"});
                }), "a", C::kraj_elseuslova, {}, Refusal::innerStillOpen},
        RefusedCase{"JoinAlreadyThere", closedIfThenElse, "n", C::kraj_elseuslova, {}, Refusal::alreadyClosed},
        // The menu offers neither; the reason is the menu's.
        RefusedCase{"JoinOutsideEveryCondition", blocks({"a"}), "a", C::kraj_elseuslova, {},
                    Refusal::nothingToClose},
        RefusedCase{"EndRightAfterTheHead", [](Session &s) { run(s, C::wpo, {"w"}); }, "w", C::wkr, {},
                    Refusal::rightAfterOpener}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tok::test
