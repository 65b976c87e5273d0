// Free Pascal's messages in Serbian: each message of the message file comes
// from a real fault put into one of the golden scenarios' programs, compiled
// by fpc as "Pokreni" compiles it; a message the file does not have stays in
// English; and the file agrees with the compiler's own English one.
#include "run/fpcmessagefile.h"
#include "run/pascalbuild.h"
#include "waiting.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tok {
namespace {

// One message of a message file. The number stays text, with its leading zeros, because it is the
// key that joins our file with the compiler's. `kind` is the single letter between the number and
// the text.
struct Entry {
    std::string name, number, kind, text;
};

// "sym_e_id_not_found=05000_E_Identifier not found "$1"" lines, by number.
std::map<std::string, Entry> readMessageFile(const std::string &path)
{
    // Two lines with the same number leave one entry, the later one. The count of lines in
    // TheFileAgreesWithTheCompilersOwn relies on this to notice a duplicate.
    std::map<std::string, Entry> entries;
    std::ifstream in(path);
    // A line of another form, such as a comment with "#", is passed over without an error. The
    // four groups are the name, the five digits, the letter and the text, in the order of Entry's
    // fields.
    const std::regex line(R"(^([a-z0-9_]+)=([0-9]{5})_([A-Z])_(.*)$)");
    std::string s;
    while (std::getline(in, s)) {
        std::smatch m;
        if (std::regex_match(s, m, line))
            entries[m[2]] = {m[1], m[2], m[3], m[4]};
    }
    return entries;
}

// The file in the source tree, named directly. The builds use the one fpcMessageFile() finds, and
// the last test checks that search.
const std::string ourFile = TOKOVNIK_SOURCE_DIR "/translations/fpc-sr.msg";

// The message's text as fpc fills it in: each $N is any text.
bool fills(const std::string &templ, const std::string &text)
{
    // The template is turned into a regular expression piece by piece. Thus `Nepoznato ime "$1"
    // (nije` becomes `Nepoznato ime ".*" \(nije`, which the text with "g" in that place matches.
    std::string pattern;
    for (std::size_t i = 0; i < templ.size(); ++i) {
        // Only "$" with a digit after it is an argument, and the digit is skipped along with it. A
        // "$" before anything else, or at the very end, is an ordinary character and is escaped
        // below.
        if (templ[i] == '$' && i + 1 < templ.size() && std::isdigit(static_cast<unsigned char>(templ[i + 1]))) {
            pattern += ".*";
            ++i;
        } else {
            // Messages are full of brackets, full stops and quotes. Unescaped, "(nije
            // deklarisano)" would be read as a group and its brackets would not be matched.
            if (std::string_view("\\^$.|?*+()[]{}").find(templ[i]) != std::string_view::npos)
                pattern += '\\';
            pattern += templ[i];
        }
    }
    // The whole text has to match, so a template that fits only the beginning of a message does
    // not count.
    return std::regex_match(text, std::regex(pattern));
}

// Reads the bytes as they are, "\r" included; the callers remove it. A file that cannot be opened
// gives an empty string.
std::string readText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Empty lines are kept, so positions still agree with the text, and a final line break adds no
// extra line.
std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

// What the message list shows for `lines`, compiled as "Pokreni" does.
std::vector<std::string> shownFor(const std::vector<std::string> &lines)
{
    // A fresh build for each program, so no messages are carried over from an earlier one. start()
    // only begins the compiling, hence the wait for `finished`.
    PascalBuild build;
    bool done = false;
    QObject::connect(&build, &PascalBuild::finished, [&] { done = true; });
    // A build that does not start or does not end in time gives this one line, which equals no
    // expected message, so the test fails and prints it.
    if (!build.start(lines) || !test::waitUntil([&] { return done; }))
        return {"(not compiled)"};
    std::vector<std::string> shown;
    for (const CompilerMessage &m : build.messages())
        shown.push_back(shownText(m));
    return shown;
}

// One fault in a golden scenario's program: `from`, found once in its
// translation, becomes `to`.
struct Fault {
    // The name of a folder in the test data, whose expected.pas is the program to spoil.
    const char *scenario;
    std::string from, to;
    // Written with the word for its kind in front, as in "Greska: Deljenje nulom". The compiler
    // may report more than this; the message only has to be among those shown.
    std::string shown; // the message it is about, as the list shows it
};

const std::vector<Fault> &faults()
{
    // A message added to the file needs a row here, or the first test fails. `from` must occur
    // exactly once in its program. In these programs integer is the 16-bit SmallInt, -32768 to
    // 32767, which is why comparing k with 40000 or assigning 70000 brings a warning. One fault
    // often brings several messages, and a row names the one it is there for.
    static const std::vector<Fault> all = {
        // Reading the text
        {"factorial_for_loop", "end;\nbegin\n  faktorijel;\nend.", "end;\nbegin\n  faktorijel;\n",
         "Greska: Neocekivan kraj datoteke (nedostaje \"end.\" ili komentar nije zatvoren)"},
        {"factorial_for_loop", "writeln(f);", "writeln('f = , f);",
         "Greska: Niska prelazi kraj reda (nedostaje zavrsni apostrof)"},
        {"procedure_and_function_called", "writeln(kvadrat(7));", "writeln(\"kvadrat\");",
         "Greska: Nedozvoljen znak \"'\"'\" ($22)"},
        {"factorial_for_loop", "f := 1;", "f := 1", "Greska: Sintaksna greska: ocekuje se \";\", a nadjeno je \"FOR\""},
        {"procedure_and_function_called", "kvadrat := x * x;", "kvadrat := x * x; { kvadrat { x } }",
         "Upozorenje: Komentar nivoa 2 (komentar u komentaru)"},
        // Statements and declarations
        {"procedure_and_function_called", "kvadrat(7)", "kvadrat(7, 8)",
         "Greska: Pogresan broj parametara u pozivu \"kvadrat\""},
        {"procedure_and_function_called", "function kvadrat(x: integer): integer;\nbegin\n  kvadrat := x * x;",
         "procedure zvezde;\nbegin\n  writeln(7);",
         "Greska: Dve procedure ili funkcije istog imena imaju iste parametre"},
        {"case_branch_deleted", "    3:", "    1:", "Greska: Ista vrednost je oznaka dve grane case"},
        {"case_branch_deleted", "    3:", "    'a':", "Greska: Tip oznake grane ne odgovara tipu izraza u case"},
        {"factorial_for_loop", "writeln(f);", "writeln(f:5:2);", "Greska: Nedozvoljena upotreba \":\""},
        {"wrapped_lines_compile", "r := prvi + drugi * treci - cetvrti;", "exit(5);",
         "Greska: Procedura ne moze da vrati vrednost"},
        {"factorial_for_loop", "f := 1;", "f := 1 div 0;", "Greska: Deljenje nulom"},
        {"nested_loops", "var n, i, j: integer;", "var n, i, j: integer; a: array[5..1] of char;",
         "Greska: Gornja granica niza je manja od donje"},
        {"factorial_for_loop", "f := 1;", "f = 1;", "Greska: Neispravan izraz"},
        {"factorial_for_loop", "f := 1;", "f := n[1];",
         "Greska: Nedozvoljen kvalifikator (indeks ili polje uz nesto sto ih nema)"},
        {"factorial_for_loop", "var n, i, f: longint;", "var n, i, f: longint; a: array[10..1] of integer;",
         "Greska: Gornja granica opsega je manja od donje"},
        {"factorial_for_loop", "f := f * i;", "i := i + 1;",
         "Greska: Promenljivoj \"i\", koja broji for petlju, ne sme da se dodeljuje vrednost"},
        {"wrapped_lines_compile", "r := prvi + drugi * treci - cetvrti;", "r := prvi mod 2.5;",
         "Greska: Operacija nije definisana za ove tipove: \"SmallInt\" mod \"Single\""},
        // Types
        {"wrapped_lines_compile", "r := prvi + drugi * treci - cetvrti;", "r := prvi / drugi;",
         "Greska: Tipovi se ne slazu: dobijen je \"Double\", a ocekuje se \"SmallInt\""},
        {"factorial_for_loop", "readln(n);", "readln(5);", "Greska: Ocekuje se promenljiva"},
        {"nested_loops", "j := j + 1;", "inc(j, 0.5);",
         "Greska: Ocekuje se izraz rednog tipa (ceo broj, znak, logicka vrednost)"},
        {"factorial_for_loop", "var n, i, f: longint;", "var n, i, f: longint; a: array[1..n] of integer;",
         "Greska: Konstantni izraz ne moze da se izracuna"},
        {"factorial_for_loop", "var n, i, f: longint;", "var i, f: longint; n: boolean;",
         "Greska: Promenljiva ovog tipa ne moze da se ucita ni ispise"},
        {"procedure_and_function_called", "kvadrat(7)", "kvadrat('a')",
         "Greska: Pogresan tip argumenta broj 1: dobijen je \"Char\", a ocekuje se \"SmallInt\""},
        {"wrapped_lines_compile", "r := prvi + drugi * treci - cetvrti;", "racun := 5;",
         "Greska: Ovom argumentu ne moze da se dodeli vrednost"},
        {"case_in_yes_branch_before_no_branch", "if c then", "if k > 40000 then",
         "Upozorenje: Poredjenje je mozda uvek netacno zbog opsega konstante i izraza"},
        {"case_in_yes_branch_before_no_branch", "if c then", "if k < 40000 then",
         "Upozorenje: Poredjenje je mozda uvek tacno zbog opsega konstante i izraza"},
        {"case_branch_deleted", "    3:", "    i:", "Greska: Ocekuje se konstantni izraz"},
        {"procedure_and_function_called", "kvadrat := x * x;", "kvadrat := integer('abc');",
         "Greska: Nedozvoljena promena tipa: \"Constant String\" u \"SmallInt\""},
        {"case_branch_deleted", "procedure izbor; var i, k: integer;", "procedure izbor(var i: integer); var k: integer;",
         "Greska: Ova promenljiva ne moze da broji for petlju"},
        {"case_branch_deleted", "var i, k: integer;", "var i: integer; k: real;",
         "Greska: Ocekuje se izraz rednog tipa ili niska"},
        {"factorial_for_loop", "f := 1;", "f := faktorijel;", "Greska: Nedozvoljena dodela: procedura ne vraca vrednost"},
        {"nested_loops", "j := 0;", "j := 70000;",
         "Upozorenje: Vrednost je van opsega (70000 mora biti izmedju -32768 i 32767)"},
        // Names
        {"factorial_for_loop", "f := 1;", "g := 1;",
         "Greska: Nepoznato ime \"g\" (nije deklarisano ili je pogresno napisano)"},
        {"factorial_for_loop", "var n, i, f: longint;", "var n, i, f, n: longint;",
         "Greska: Ime \"n\" je vec deklarisano"},
        {"wrapped_lines_compile", "cetvrti: integer;", "cetvrti: intger;", "Greska: Greska u opisu tipa"},
        {"procedure_and_function_called", "kvadrat := x * x;", "x := x * x;",
         "Upozorenje: Rezultat funkcije izgleda nije postavljen"},
        {"factorial_for_loop", "  f := 1;\n", "",
         "Upozorenje: Lokalna promenljiva \"f\" izgleda nema vrednost kad se koristi"},
        {"factorial_for_loop", "end;\nbegin\n  faktorijel;", "end;\nvar g: integer;\nbegin\n  g := g + 1;\n  faktorijel;",
         "Upozorenje: Promenljiva \"g\" izgleda nema vrednost kad se koristi"},
        {"nested_loops", "procedure uzorak; var n, i, j: integer;\nbegin\n  readln(n);",
         "var g: integer;\nprocedure uzorak; var n, i, j: integer;\nbegin\n  readln(n);\n  n := n + g;",
         "Upozorenje: Promenljiva \"g\" se cita, a nigde ne dobija vrednost"},
        {"factorial_for_loop", "  faktorijel;", "  faktorijel(5);", "Greska: Deklaracija koja je nadjena: faktorijel;"},
        // Code
        {"case_in_yes_branch_before_no_branch", "if c then", "if false then",
         "Upozorenje: Ovaj deo programa se nikad ne izvrsava"},
        {"procedure_and_function_called", "kvadrat := x * x;", "break;", "Greska: BREAK moze da stoji samo u petlji"},
        {"procedure_and_function_called", "kvadrat := x * x;", "continue;",
         "Greska: CONTINUE moze da stoji samo u petlji"},
        // Units
        {"factorial_for_loop", "program Primer(input,output);", "program Primer(input,output);\nuses crtt;",
         "Greska: Unit crtt, koji koristi Primer, nije pronadjen"},
        {"loop_closed_before_nested_loop_of_its_kind", "j := j + 1;", "j := j + k;",
         "Greska: Broj gresaka: 1; prevodjenje se prekida"},
    };
    return all;
}

// The program of `scenario` with its fault.
std::vector<std::string> faulty(const Fault &f)
{
    std::string text = readText(TOKOVNIK_TEST_DATA "/" + std::string(f.scenario) + "/expected.pas");
    // Without the "\r" characters, a `from` that spans lines with "\n" is found whichever line
    // endings the file has.
    std::string unix;
    for (char c : text)
        if (c != '\r')
            unix += c;
    const std::size_t at = unix.find(f.from);
    // EXPECT and not ASSERT, because a fatal check returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_NE(at, std::string::npos) << f.scenario << ": " << f.from;
    // If nothing was found above, at + 1 wraps round to 0 and the search runs again from the
    // start, so a missing `from` is not reported a second time as a repeated one.
    EXPECT_EQ(unix.find(f.from, at + 1), std::string::npos) << f.scenario << ": more than one " << f.from;
    // replace() would throw on a position that was not found, so the program is given up here,
    // after the failure has been recorded.
    if (at == std::string::npos)
        return {};
    unix.replace(at, f.from.size(), f.to);
    return linesOf(unix);
}

TEST(FpcMessages, EachMessageOfTheFileComesFromARealFault)
{
    TOKOVNIK_NEEDS_FPC();
    // Without the file the messages would come in English and nearly every row would fail; this
    // stops at the cause instead.
    ASSERT_FALSE(fpcMessageFile().isEmpty()) << "no message file beside the tests";
    const std::map<std::string, Entry> file = readMessageFile(ourFile);
    // Guards against a file that is there but hardly parsed: with few or no entries the comparison
    // at the end would say little.
    ASSERT_GE(file.size(), 40u);
    std::set<std::string> produced;
    // Each row is a real run of the compiler, so the test takes longer with every row added.
    for (const Fault &f : faults()) {
        const std::vector<std::string> shown = shownFor(faulty(f));
        // The whole list is gathered only for the failure text, to show what came instead of the
        // wanted message.
        std::string all;
        for (const std::string &s : shown)
            all += "\n  " + s;
        EXPECT_NE(std::find(shown.begin(), shown.end(), f.shown), shown.end())
            << f.scenario << ": " << f.to << "\nwanted " << f.shown << "\ngot" << all;
        // Which message of the file it is: the one whose text it fills in.
        const std::string text = f.shown.substr(f.shown.find(": ") + 2);
        // All entries are tried, without stopping at the first that fits, so one row can account
        // for more than one number. The text was cut after the first ": " alone: "Greska:
        // Sintaksna greska: ocekuje se" keeps its second colon.
        for (const auto &[number, e] : file)
            if (fills(e.text, text))
                produced.insert(number);
    }
    std::set<std::string> listed;
    for (const auto &[number, e] : file)
        listed.insert(number);
    // `produced` takes its numbers from the file's own entries, so a difference here is a message
    // in the file that no row brings about.
    EXPECT_EQ(produced, listed) << "every message of the file, and no other, from a fault of the table";
}

TEST(FpcMessages, AMessageNotInTheFileStaysEnglish)
{
    TOKOVNIK_NEEDS_FPC();
    // A set in Free Pascal has at most 256 elements, so "set of integer" is refused. The message
    // wanted is left empty because faulty() does not read it.
    const std::vector<std::string> shown = shownFor(faulty(
        {"nested_loops", "var n, i, j: integer;", "var n, i, j: integer; s: set of integer;", {}}));
    // front() and back() below need at least one element.
    ASSERT_FALSE(shown.empty());
    // The kind is in Serbian even here; only the text falls back to English.
    EXPECT_EQ(shown.front(), "Greska: illegal type declaration of set elements");
    // The summary after it is the file's.
    EXPECT_EQ(shown.back(), "Greska: Broj gresaka: 1; prevodjenje se prekida");
}

TEST(FpcMessages, TheFileAgreesWithTheCompilersOwn)
{
    TOKOVNIK_NEEDS_FPC();
    // Debian's compiler keeps its English file beside itself.
    QProcess where;
    where.start(freePascalPath(), {QStringLiteral("-PB")});
    // With -PB fpc prints the path of the compiler proper, which it starts itself.
    ASSERT_TRUE(where.waitForFinished(30000));
    // The output ends with a line break, hence trimmed(). The path may be a link from a folder of
    // programs, and following it leads to the real folder, where msg is looked for.
    const QString compiler = QFileInfo(QString::fromLocal8Bit(where.readAllStandardOutput().trimmed())).canonicalFilePath();
    const QString english = QFileInfo(compiler).dir().filePath(QStringLiteral("msg/errore.msg"));
    // Another installation may keep the file elsewhere or leave it out, and that says nothing
    // about ours, so the test is skipped, not failed.
    if (!QFileInfo::exists(english))
        GTEST_SKIP() << "fpc's English message file is not at " << english.toStdString();
    const std::map<std::string, Entry> theirs = readMessageFile(english.toStdString());
    const std::map<std::string, Entry> ours = readMessageFile(ourFile);
    // Every line of the file is a message: a line fpc cannot read would lose them all.
    std::size_t lines = 0;
    // Adds 1 for each line that is neither empty nor a comment.
    for (const std::string &l : linesOf(readText(ourFile)))
        lines += !l.empty() && l[0] != '#';
    // The two differ when a line does not have the form readMessageFile() expects, or when two
    // lines share a number.
    EXPECT_EQ(lines, ours.size());
    const std::regex argument(R"(\$[0-9])");
    for (const auto &[number, e] : ours) {
        const auto t = theirs.find(number);
        // ASSERT, because `t` is dereferenced in the checks that follow.
        ASSERT_NE(t, theirs.end()) << number;
        EXPECT_EQ(e.name, t->second.name) << number;
        EXPECT_EQ(e.kind, t->second.kind) << number << ": the kind decides whether the program builds";
        // A multiset ignores order but counts repeats: a translation may put $2 before $1 to suit
        // its grammar, but may not drop an argument, add one or use one twice where the English
        // has it once.
        std::multiset<std::string> a, b;
        for (auto i = std::sregex_iterator(e.text.begin(), e.text.end(), argument); i != std::sregex_iterator(); ++i)
            a.insert(i->str());
        for (auto i = std::sregex_iterator(t->second.text.begin(), t->second.text.end(), argument);
             i != std::sregex_iterator(); ++i)
            b.insert(i->str());
        EXPECT_EQ(a, b) << number << ": " << e.text;
    }
}

// Checks only where the file is looked for, so it needs neither fpc nor a skip.
TEST(FpcMessages, FoundBesideAnInstalledProgramAndInTheBuildTree)
{
    const QString name = QString::fromLatin1(fpcMessageFileName);
    // For an installed program the one place is found by going from bin to share beside it; the
    // folder itself need not exist for this.
    EXPECT_EQ(fpcMessageFileCandidates(QStringLiteral("/opt/tokovnik/bin")),
              QStringList{QStringLiteral("/opt/tokovnik/share/tokovnik/") + name});
    const QStringList inTree = fpcMessageFileCandidates(QStringLiteral(TOKOVNIK_BUILD_DIR "/src/cli"));
    // ASSERT, because both elements are read below. The first follows the same rule as for an
    // installed program, from src/cli to src/share; the second is a further place that applies in
    // the build tree.
    ASSERT_EQ(inTree.size(), 2);
    EXPECT_EQ(inTree[0], QStringLiteral(TOKOVNIK_BUILD_DIR "/src/share/tokovnik/") + name);
    EXPECT_TRUE(QFileInfo(inTree[1]).isFile()) << inTree[1].toStdString();
    // Canonical paths, since one file can be reached by differently spelled paths. They are empty
    // for a file that does not exist, so two missing files would compare equal; the check above
    // rules that out.
    EXPECT_EQ(QFileInfo(fpcMessageFile()).canonicalFilePath(), QFileInfo(inTree[1]).canonicalFilePath());
}

} // namespace
} // namespace tok
