// A student's document against a model solution: each kind of difference
// alone gives that difference and only it, named on the right blocks of
// both sides; the same algorithm with other names, spacing and letter case
// gives none.
#include "compare/comparison.h"
#include "compare/similarity.h"
#include "document/diagramfile.h"

#include "support/classwork.h"
#include "support/fixture.h"
#include "support/programs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace tok::compare {
namespace {

using test::Session;

const std::string solution = test::modelSolution;

using test::replaced;

// The from text has to match the solution's spacing and line breaks to find its place, so a change
// to test::modelSolution must be carried into the snippets of the cases below.
std::string changed(const std::string &from, const std::string &to) { return replaced(solution, from, to); }

// "prav s := s + a", "rpetlja": a block by its kind and first line; "" for none.
std::string named(const Editor &e, const BlockRef &r)
{
    // The test for a missing routine counts on this: the student's side has no block to point at,
    // and its expected name is "".
    if (!r.exists())
        return "";
    const TBlok &b = *e.diagrams[static_cast<std::size_t>(r.diagram)]->at(static_cast<std::size_t>(r.block));
    std::string s = kindName(b.oblik);
    // A block whose kind carries no text, or that holds no lines, is named by its kind alone, so
    // lines[0] is read only when there is one. The repeat loop is expected as plain "rpetlja" for
    // this reason.
    if (carriesText(b.oblik) && b.lineCount() > 0)
        s += " " + b.lines[0];
    return s;
}

// One row of the table: two builders, each run on a fresh Session, and the single difference their
// documents must give. The two block names are in the form named() returns.
struct OneDifference {
    const char *name;
    std::function<void(Session &)> student;
    std::function<void(Session &)> model;
    DifferenceKind kind;
    const char *solutionBlock;
    const char *studentBlock;
    BlockRef::Relation studentRelation;
    // Rows that leave it out expect 1. The lost case branch expects 2, the branch itself and its
    // output; the run moved past the if expects 4: "s := 0", the loop, its body and the output,
    // with the loop's end not counted.
    int blocks = 1; // how many the missing, extra or moved part holds
};

void fromPascal(Session &s, const std::string &text) { test::buildPascal(s, text); }

const std::function<void(Session &)> theSolution = [](Session &s) { fromPascal(s, solution); };

const char *const threeCases = R"(program izbor;
begin
  readln(a);
  case a of
    1: writeln('jedan');
    2: writeln('dva');
    3: writeln('tri')
  end
end.
)";

// A loop and what comes after it; the condition goes before or after them.
const char *const signs = R"(program znak;
begin
  readln(a);
  s := 0;
  for i := 1 to a do
    s := s + i;
  writeln(s)
end.
)";
// The closing semicolon lets this stand before another statement. Put last, it leaves only an
// empty statement before "end", which Pascal allows; the writeln(s) ahead of it then needs a
// semicolon of its own, which the case adds.
const char *const theIf = "  if a > 0 then\n    writeln('plus')\n  else\n    writeln('minus');\n";

// A while loop with its body; closed before END or left open without one.
void loop(Session &s, bool closed)
{
    using C = MenuCommand;
    // Built by menu commands and not from Pascal text, which has no way to write a while loop that
    // is left open.
    test::step(s, C::unos, {"a"});
    test::step(s, C::wpo, {"a <> 0"});
    test::step(s, C::prvi, {"s := s + a"});
    if (closed)
        test::step(s, C::wkr);
}

// Builds the two documents of each row, compares them and asks for exactly one difference, then
// checks its kind, its blocks on both sides, its size and its sentence. A comparison that finds
// the right difference plus a side effect of it fails here.
TEST(Comparison, EachKindOfDifferenceAloneIsFoundOnItsBlocks)
{
    using R = BlockRef::Relation;
    using K = DifferenceKind;
    // The student's builder stands before the model's in each row, but compareDocuments takes the
    // model first. Where a part is missing, the student's block is the place it should have been:
    // "s := s + a" opened the loop body, so it is firstIn the while block, and the lost case
    // branch 2 belongs after branch 1.
    const OneDifference cases[] = {
        {"a missing statement", [](Session &s) { fromPascal(s, changed("    s := s + a;\n", "")); },
         theSolution, K::missing, "prav s := s + a", "wpetlja a <> 0", R::firstIn},
        {"an extra statement", [](Session &s) { fromPascal(s, changed("    readln(a)\n", "    readln(a);\n    writeln(a)\n")); },
         theSolution, K::extra, "ulaz a", "izlaz a", R::self},
        {"a branch missing", [](Session &s) { fromPascal(s, changed("    writeln('veliko')\n  else\n    writeln('malo');", "    writeln('veliko');")); },
         theSolution, K::branchMissing, "uslov s > 100", "dauslov s > 100", R::self},
        {"a loop of another kind",
         [](Session &s) { fromPascal(s, changed("  while a <> 0 do\n  begin\n    s := s + a;\n    readln(a)\n  end;",
                                                "  repeat\n    s := s + a;\n    readln(a)\n  until a <> 0;")); },
         theSolution, K::kindChanged, "wpetlja a <> 0", "rpetlja", R::self},
        {"a changed condition", [](Session &s) { fromPascal(s, changed("s > 100", "s >= 100")); },
         theSolution, K::textChanged, "uslov s > 100", "uslov s >= 100", R::self},
        {"a routine missing",
         [](Session &s) {
             fromPascal(s, solution);
             // The student drew the call but never the procedure.
             s.select(0, 1);
             // Deleting may ask for confirmation; this answers whatever is asked. The reset after
             // the command keeps later questions from being answered the same way.
             s.ui.answerAny = Answer::ok;
             ASSERT_TRUE(s.command(MenuCommand::brisi));
             s.ui.answerAny.reset();
             // Only the main program may be left, or the row would not test a missing routine. An
             // ASSERT inside this lambda leaves the lambda and not the test, so the comparison
             // below still runs after a failure here.
             ASSERT_EQ(s.editor.diagrams.size(), 1u);
         },
         theSolution, K::routineMissing, "popr ispis(x: integer)", "", R::self, 3},
        {"statements in another order", [](Session &s) { fromPascal(s, changed("  readln(a);\n  s := 0;\n", "  s := 0;\n  readln(a);\n")); },
         theSolution, K::moved, "prav s := 0", "prav s := 0", R::self},
        // Beyond the statements: branches, a part moved inward, a structure left open.
        {"a branch the solution lacks", theSolution,
         [](Session &s) { fromPascal(s, changed("    writeln('veliko')\n  else\n    writeln('malo');", "    writeln('veliko');")); },
         K::branchExtra, "dauslov s > 100", "uslov s > 100", R::self},
        {"a case branch missing", [](Session &s) { fromPascal(s, replaced(threeCases, "    2: writeln('dva');\n", "")); },
         [](Session &s) { fromPascal(s, threeCases); }, K::branchMissing, "ctelo 2", "ctelo 1", R::after, 2},
        {"a statement moved into the loop",
         [](Session &s) { fromPascal(s, changed("  s := 0;\n  while a <> 0 do\n  begin\n", "  while a <> 0 do\n  begin\n    s := 0;\n")); },
         theSolution, K::moved, "prav s := 0", "prav s := 0", R::self},
        {"a run of blocks moved past a structure",
         [](Session &s) { fromPascal(s, replaced(signs, "  writeln(s)\n", "  writeln(s);\n" + std::string(theIf))); },
         [](Session &s) { fromPascal(s, replaced(signs, "  s := 0;\n", std::string(theIf) + "  s := 0;\n")); },
         K::moved, "prav s := 0", "prav s := 0", R::self, 4},
        {"a structure left open", [](Session &s) { loop(s, false); }, [](Session &s) { loop(s, true); },
         K::notClosed, "wpetlja a <> 0", "wpetlja a <> 0", R::self},
    };
    for (const OneDifference &c : cases) {
        SCOPED_TRACE(c.name);
        // New sessions for each row, so no diagram of an earlier row is left in either document.
        Session model;
        c.model(model);
        Session work;
        c.student(work);
        // The order of the arguments gives the result its direction: swapped, a missing statement
        // would be an extra one.
        const Comparison result = compareDocuments(model.editor, work.editor);
        // Stops the test unless there is exactly one, since differences[0] is read next. The
        // lambda after << runs only on failure and lists the sentences found, which shows what
        // came in addition.
        ASSERT_EQ(result.differences.size(), 1u) << [&] {
            std::string all;
            for (const Difference &d : result.differences)
                all += d.sentence + "\n";
            return all;
        }();
        const Difference &d = result.differences[0];
        EXPECT_EQ(d.kind, c.kind) << d.sentence;
        EXPECT_EQ(named(model.editor, d.solution), c.solutionBlock) << d.sentence;
        EXPECT_EQ(named(work.editor, d.student), c.studentBlock) << d.sentence;
        // The missing routine has no student block, so the relation in its row is only a filler
        // and is not compared.
        if (d.student.exists()) {
            EXPECT_EQ(d.student.relation, c.studentRelation) << d.sentence;
        }
        EXPECT_FALSE(result.same());
        EXPECT_EQ(d.blocks, c.blocks) << d.sentence;
        // The sentence names the blocks of both sides by their texts.
        for (const auto &[e, r] : {std::pair{&model.editor, d.solution}, std::pair{&work.editor, d.student}}) {
            if (!r.exists())
                continue;
            const TBlok &b = *e->diagrams[static_cast<std::size_t>(r.diagram)]->at(static_cast<std::size_t>(r.block));
            // Kinds without text, such as the repeat loop's head, have nothing to quote and are
            // passed over.
            if (carriesText(b.oblik)) {
                EXPECT_NE(d.sentence.find("\"" + b.lines[0] + "\""), std::string::npos) << d.sentence;
            }
        }
    }
}

// Two checks of sameness: a second build of the same text must give no differences and no renamed
// names, and a disguised copy must give no differences but report each renaming.
TEST(Comparison, TheSameAlgorithmWithOtherNamesHasNoDifferences)
{
    Session model;
    test::buildPascal(model, solution);
    Session same;
    test::buildPascal(same, solution);
    const Comparison self = compareDocuments(model.editor, same.editor);
    EXPECT_TRUE(self.same());
    EXPECT_TRUE(self.renamed.empty());
    // Compared exactly, without a tolerance: equal documents must give 1.0 itself and not a value
    // close to it.
    EXPECT_EQ(self.similarity, 1.0);

    // Every name changed (the routine's too), other spacing and letter case,
    // and an empty statement put in.
    Session renamed;
    test::buildPascal(renamed, R"(program drugi;
procedure Prikazi(v: integer);
begin
  WriteLn('zbir: ',v)
end;

begin
  readln( broj );
  ZBIR:=0;
  while broj<>0 do
  begin
    zbir := zbir+broj;
    readln(broj)
  end;
  if Zbir > 100 then
    writeln('veliko')
  else
    writeln('malo');
  prikazi(zbir)
end.
)");
    test::insertEmptyStatement(renamed, 1);
    const Comparison r = compareDocuments(model.editor, renamed.editor);
    // Puts the sentence of each unexpected difference into the failure, which a bare same() would
    // not show.
    for (const Difference &d : r.differences)
        ADD_FAILURE() << d.sentence;
    EXPECT_TRUE(r.same());
    ASSERT_EQ(r.diagrams.size(), 2u);
    // The second pair is the procedure. It is called ispis on one side and Prikazi on the other,
    // so its name cannot pair it and its shape has to.
    EXPECT_EQ(r.diagrams[1].by, DiagramPair::By::shape);
    std::vector<std::pair<std::string, std::string>> names;
    for (const NamePair &n : r.renamed)
        names.emplace_back(n.solution, n.student);
    // The pairs are expected sorted by the solution's name and in lower case, so ZBIR, Zbir and
    // zbir count as one name. The routine and its parameter are listed beside the variables.
    EXPECT_EQ(names, (std::vector<std::pair<std::string, std::string>>{
                         {"a", "broj"}, {"ispis", "prikazi"}, {"s", "zbir"}, {"x", "v"}}));
}

// Diagrams nested thousands of levels deep compare without a deep stack;
// past the size limit a comparison says which diagrams and runs nothing.
TEST(Comparison, DeepDiagramsCompareAndHugeOnesAreNamed)
{
    // START is block 0, so the loop added at step i becomes block i + 1, and gde = i puts it
    // inside the block added just before. The statement goes into the innermost loop.
    auto nested = [](Session &s, int levels, const char *inner) {
        for (int i = 0; i < levels; ++i)
            test::appendBlock(s, {.kind = oblici::wpetlja, .gde = i});
        test::appendBlock(s, {.kind = oblici::prav, .gde = levels}).lines[0] = inner;
    };
    Session a, b;
    nested(a, 3000, "x := 1");
    nested(b, 3000, "x := 2");
    EXPECT_TRUE(compareDocuments(a.editor, a.editor).same());
    const Comparison c = compareDocuments(a.editor, b.editor);
    ASSERT_EQ(c.differences.size(), 1u);
    EXPECT_EQ(c.differences[0].kind, DifferenceKind::textChanged);
    // Block 0 is START and blocks 1 to 3000 are the loops, which leaves 3001 for the assignment.
    EXPECT_EQ(c.differences[0].student.block, 3001);

    Session huge;
    for (int i = 0; i < 4100; ++i)
        test::appendBlock(huge, {.kind = oblici::prav});
    // Compared with itself, the document has no differences to find, so same() being false below
    // shows that a refusal is not taken for equality.
    const Comparison refused = compareDocuments(huge.editor, huge.editor);
    ASSERT_TRUE(refused.tooLarge);
    EXPECT_EQ(refused.tooLarge->first, 0);
    EXPECT_FALSE(refused.same());
    EXPECT_TRUE(refused.differences.empty());
}

// Every document the tests keep (the fuzzer's corpus with its odd ones, the
// pictures' examples, the sample programs) is the same as itself, and any
// two compare with every difference on blocks they have.
TEST(Comparison, AnyTwoDocumentsCompareOnBlocksTheyHave)
{
    // Held by pointer, so each Session stays at its address while the vector grows.
    std::vector<std::unique_ptr<Session>> docs;
    for (const char *folder : {"/../fuzz/corpus", "/../../docs/examples"})
        for (const auto &f : std::filesystem::directory_iterator(std::string(TOKOVNIK_TEST_DATA) + folder)) {
            if (f.path().extension() != ".tkv")
                continue;
            docs.push_back(std::make_unique<Session>());
            // Answers any question that reading a damaged file may raise, so that the load can go
            // on.
            docs.back()->ui.answerAny = Answer::ok;
            ASSERT_TRUE(readDiagramFile(docs.back()->editor, f.path().string()).ok()) << f.path();
        }
    for (const test::SampleProgram &p : test::samplePrograms()) {
        docs.push_back(std::make_unique<Session>());
        p.build(*docs.back());
    }
    // Without this, folders with no .tkv files would let the loops below pass while checking next
    // to nothing.
    ASSERT_GT(docs.size(), 15u);

    ClassComparison group;
    for (const auto &a : docs) {
        group.add(a->editor);
        const Comparison self = compareDocuments(a->editor, a->editor);
        EXPECT_TRUE(self.same()) << (self.differences.empty() ? "" : self.differences[0].sentence);
        EXPECT_EQ(self.similarity, 1.0);
        for (const auto &b : docs) {
            const Comparison c = compareDocuments(a->editor, b->editor);
            ASSERT_FALSE(c.tooLarge);
            // The three ways to say "no difference" must agree: a distance of zero with a
            // difference listed fails, and so does an empty list with a distance above zero.
            EXPECT_EQ(c.same(), c.distance == 0 && c.differences.empty());
            EXPECT_GE(c.similarity, 0.0);
            for (const Difference &d : c.differences) {
                EXPECT_FALSE(d.sentence.empty());
                for (const auto &[e, r] : {std::pair{&a->editor, d.solution}, std::pair{&b->editor, d.student}})
                    if (r.exists()) {
                        // An ASSERT, because the next line uses r.diagram as an index. The size is
                        // cast to a signed type to match the index it is compared with.
                        ASSERT_LT(r.diagram, static_cast<std::int64_t>(e->diagrams.size()));
                        EXPECT_LT(r.block, count(*e->diagrams[static_cast<std::size_t>(r.diagram)]));
                    }
            }
        }
    }
    // One TreeDistance serves all pairs in turn, so a result must not depend on the pair measured
    // before it.
    TreeDistance zs;
    for (std::size_t i = 0; i < group.size(); ++i)
        for (std::size_t j = 0; j < group.size(); ++j) {
            const double s = group.compare(i, j, zs).similarity;
            // Exact equality: swapping the two documents may not change even the last bit of the
            // similarity.
            EXPECT_EQ(s, group.compare(j, i, zs).similarity);
            EXPECT_TRUE(s >= 0.0 && s <= 1.0) << s;
            if (i == j) {
                EXPECT_EQ(s, 1.0);
            }
        }
}

} // namespace
} // namespace tok::compare
