// The assignment file: what a teacher writes by hand reads with its
// defaults, whatever the program writes reads back the same, and each
// mistake is named with its place.
#include "grading/assignment.h"
#include "grading/support/classdocuments.h"

#include <gtest/gtest.h>

namespace tok {
namespace {

// Checks the assignment file format by taking values through assignmentText and parseAssignment
// and looking at what comes out. The equality on test cases serves expectSame, which compares two
// assignments field by field after a round trip. The other tests feed hand-typed text to the
// parser, for its defaults and its error messages, or pass an assignment through studentCopy. A
// refused text gives no assignment but an error, so the tests look at the first before they use
// the value.
bool operator==(const TestCase &a, const TestCase &b)
{
    return a.name == b.name && a.input == b.input && a.expected == b.expected && a.points == b.points
        && a.hidden == b.hidden && a.timeoutSeconds == b.timeoutSeconds && a.comparison == b.comparison
        && a.tolerance == b.tolerance;
}

// The sizes are asserted before the loop because it indexes both lists with the same i, and a
// shorter b would be read past its end. A failed assertion leaves only this function; the caller
// goes on.
void expectSame(const Assignment &a, const Assignment &b)
{
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.solution, b.solution);
    EXPECT_EQ(a.declarations, b.declarations);
    ASSERT_EQ(a.tests.size(), b.tests.size());
    for (std::size_t i = 0; i < a.tests.size(); ++i)
        EXPECT_TRUE(a.tests[i] == b.tests[i]) << a.tests[i].name;
}

TEST(AssignmentFile, WhatItWritesReadsBackTheSame)
{
    Assignment a = test::sumAssignment();
    a.text = "Prvi red\n\tuvucen red\nrec u 'navodnicima' i \"drugim\"\n\nposle praznog reda";
    a.start = test::correctSumDocument();
    a.solution = a.start;
    // The extra byte makes the solution differ from the start document, so a mix-up of the two
    // fields would show. It also checks that a trailing zero byte survives the file.
    a.solution.push_back(0);
    // Texts no multi-line literal string can hold as they stand.
    const std::vector<std::string> odd = {"tri ''' navodnika\n", "kraj navodnikom'\n", "CR LF\r\nred\r\n",
                                          "zvono \x07 i \x7f\n", "", "bez kraja reda", "sirina: \xc5\xa1\xc4\x91\n"};
    // The expected text is taken from the other end of the list, so each odd string passes through
    // both fields: test 0 pairs the first string with the seventh, test 3 pairs the fourth with
    // itself.
    for (std::size_t i = 0; i < odd.size(); ++i) {
        TestCase t;
        t.name = "neobican " + std::to_string(i);
        t.input = odd[i];
        t.expected = odd[odd.size() - 1 - i];
        t.comparison = static_cast<OutputComparison>(i % 3);
        if (t.comparison == OutputComparison::numbers)
            t.tolerance = 0.125;
        // Halves are exact in binary, so plain == on the doubles is enough after the trip through
        // text. The time starts at 0.5 because 0 is refused, while 0 points is the lowest number
        // accepted.
        t.timeoutSeconds = 0.5 + static_cast<double>(i);
        t.points = static_cast<int>(i);
        a.tests.push_back(t);
    }
    const std::string text = assignmentText(a);
    const AssignmentRead read = parseAssignment(text);
    ASSERT_TRUE(read.assignment) << read.error << "\n" << text;
    expectSame(*read.assignment, a);
    EXPECT_EQ(assignmentText(*read.assignment), text);
    // The task's lines stand in the file as the teacher typed them.
    EXPECT_NE(text.find("\tuvucen red\n"), std::string::npos) << text;
}

TEST(AssignmentFile, AHandWrittenFileTakesTheDefaults)
{
    const AssignmentRead read = parseAssignment(R"(naslov = "Dupli"
tekst = '''
Ispisati dvostruku vrednost.
'''
[[test]]
ime = "jedan"
ulaz = "4"
izlaz = "8"

[[test]]
ime = "drugi"
ulaz = "1.5"
izlaz = "3"
poredjenje = "numbers"
tolerancija = 0.01
vreme = 3
skriven = true
poeni = 5
)");
    ASSERT_TRUE(read.assignment) << read.error;
    const Assignment &a = *read.assignment;
    EXPECT_EQ(a.text, "Ispisati dvostruku vrednost.\n");
    ASSERT_EQ(a.tests.size(), 2u);
    EXPECT_EQ(a.tests[0].points, 1);
    EXPECT_FALSE(a.tests[0].hidden);
    EXPECT_EQ(a.tests[0].comparison, OutputComparison::trim);
    EXPECT_EQ(a.tests[0].timeoutSeconds, 2);
    EXPECT_EQ(a.tests[1].comparison, OutputComparison::numbers);
    EXPECT_EQ(a.tests[1].tolerance, 0.01);
    EXPECT_EQ(a.tests[1].timeoutSeconds, 3);
    // One point by default for the first test and the five written for the second.
    EXPECT_EQ(a.maxPoints(), 6);
    EXPECT_TRUE(a.start.empty());
}

TEST(AssignmentFile, MistakesAreNamedWithTheirPlace)
{
    // Each error is a part the message must contain, not the whole of it. Lines and columns count
    // from 1: in "naslov = 5" the value stands at column 10.
    const struct {
        const char *text;
        const char *error;
    } cases[] = {
        {"naslov = \"a\"\ntekst = \"b", "red 2, kolona"},
        {"naslov = \"a\"\nnaslof = \"b\"", "red 2, kolona 1: nepoznat kljuc \"naslof\""},
        {"tekst = \"b\"", "zadatak nema naslov"},
        {"naslov = 5", "red 1, kolona 10: naslov treba da bude tekst"},
        {"naslov = \"a\"\n[[test]]\nime = \"x\"\npoeni = \"pet\"", "red 4, kolona 9: test 1: poeni treba da bude ceo broj"},
        {"naslov = \"a\"\n[[test]]\nime = \"x\"\npoeni = -1", "test 1 (x): poeni moraju biti od 0"},
        {"naslov = \"a\"\n[[test]]\nime = \"x\"\nvreme = 0", "test 1 (x): vreme mora biti vece od 0"},
        {"naslov = \"a\"\n[[test]]\nime = \"x\"\nporedjenje = \"pribl\"", "poredjenje mora biti exact, trim ili numbers"},
        {"naslov = \"a\"\n[[test]]\nime = \"x\"\n[[test]]\nime = \"x\"", "test 2: vec postoji test sa imenom \"x\""},
        {"naslov = \"a\"\n[[test]]\nime = \"points\"", "test 1: ime testa \"points\" je ime kolone izvestaja"},
        {"naslov = \"a\"\n[[test]]\nulaz = \"1\"", "test 1: test nema ime"},
        {"naslov = \"a\"\n[[test]]\nime = \"x\"\nulazz = \"1\"", "test 1: nepoznat kljuc \"ulazz\""},
        {"naslov = \"a\"\ntest = 3", "red 2, kolona 8: testovi se pisu kao [[test]]"},
        {"naslov = \"a\"\nresenje = \"nije base64!\"", "resenje nije ispravan base64"},
    };
    for (const auto &c : cases) {
        const AssignmentRead read = parseAssignment(c.text);
        EXPECT_FALSE(read.assignment) << c.text;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.text << "\n gives: " << read.error;
    }
}

TEST(AssignmentFile, TheStudentsCopyHasNeitherHiddenTestsNorTheSolution)
{
    Assignment a = test::sumAssignment();
    a.solution = test::correctSumDocument();
    a.start = {1, 2, 3};
    const Assignment copy = studentCopy(a);
    EXPECT_TRUE(copy.solution.empty());
    EXPECT_EQ(copy.start, a.start);
    EXPECT_EQ(copy.declarations, a.declarations);
    // The sample's third test, negativni, must be gone, and the two visible ones keep their order.
    ASSERT_EQ(copy.tests.size(), 2u);
    EXPECT_EQ(copy.tests[0].name, "mali");
    EXPECT_EQ(copy.tests[1].name, "veci");
}

} // namespace
} // namespace tok
