// The results as files: the JSON reads back to the same bytes, parts merge
// only when they are the whole of one grading, the CSV quotes what it must,
// and the class's files split into parts that cover each file once.
#include "grading/classfiles.h"
#include "grading/resultsfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tok {
namespace {

// The outcome decides which extra part is filled in: match for wrongOutput, error for
// runtimeError, 3 points on both the test and the student for passed; timedOut sets none of them.
// The fixed texts carry quotes, a comma and a two-byte UTF-8 letter, so that escaping is put to
// work by each result.
StudentResult student(const std::string &file, TestOutcome outcome)
{
    StudentResult r;
    r.file = file;
    r.maxPoints = 3;
    r.findings.push_back({0, 2, "dijagram 0, blok 2 (Prav, \"s := 0\")", "Upozorenje: \"s\" ..."});
    TestResult t;
    t.name = "prvi, \"glavni\"";
    t.maxPoints = 3;
    t.outcome = outcome;
    t.input = "1\n";
    t.expected = "2\n";
    t.actual = "\xc5\xa1\n";
    if (outcome == TestOutcome::wrongOutput)
        t.match = {false, {1, 1}, {1, 1}};
    if (outcome == TestOutcome::runtimeError)
        t.error = {0, 3, "dijagram 0, blok 3 (Iznos, \"a div b\")", "Deljenje nulom (greska 200)"};
    if (outcome == TestOutcome::passed)
        t.points = r.points = 3;
    r.tests.push_back(t);
    return r;
}

ClassResults sample(std::vector<StudentResult> students)
{
    ClassResults c;
    c.title = "Zbir";
    c.assignmentDigest = "abc";
    // Name and points repeat those student() gives its test; change the two together, or the
    // declared test and the students' results no longer speak of the same one.
    c.tests = {{"prvi, \"glavni\"", 3, false}};
    c.students = std::move(students);
    return c;
}

TEST(ResultsFile, TheJsonReadsBackToTheSameBytes)
{
    const ClassResults c = sample({student("a.tkv", TestOutcome::passed), student("b.tkv", TestOutcome::wrongOutput),
                                   student("c d.tkv", TestOutcome::runtimeError)});
    const std::string json = resultsJson(c, {2, 3});
    const ResultsRead read = parseResultsJson(json);
    ASSERT_TRUE(read.results) << read.error;
    EXPECT_EQ(read.shard.part, 2);
    EXPECT_EQ(read.shard.parts, 3);
    // Text is compared with text, so that a value lost or altered between parseResultsJson and
    // resultsJson shows up without naming each field here.
    EXPECT_EQ(resultsJson(*read.results, read.shard), json);
    EXPECT_FALSE(parseResultsJson("[1, 2]").results);
    EXPECT_FALSE(parseResultsJson("{\"assignment\": {}, \"students\": [{\"file\": \"x\", \"status\": \"dobar\"}]}").results);
}

TEST(ResultsFile, PartsMergeOnlyAsTheWholeOfOneGrading)
{
    // Each part goes out as JSON and comes back, so mergeResults gets what it would get from parts
    // read from files.
    const auto part = [](int k, int n, std::vector<StudentResult> s, std::string digest = "abc") {
        ClassResults c = sample(std::move(s));
        c.assignmentDigest = digest;
        return parseResultsJson(resultsJson(c, {k, n}));
    };
    std::string error;
    // Part 2 is given before part 1, yet the result must equal a whole grading of a, b and c in
    // that order.
    const std::optional<ClassResults> merged = mergeResults(
        {part(2, 2, {student("c.tkv", TestOutcome::passed)}),
         part(1, 2, {student("a.tkv", TestOutcome::passed), student("b.tkv", TestOutcome::timedOut)})},
        &error);
    ASSERT_TRUE(merged) << error;
    EXPECT_EQ(resultsJson(*merged),
              resultsJson(sample({student("a.tkv", TestOutcome::passed), student("b.tkv", TestOutcome::timedOut),
                                  student("c.tkv", TestOutcome::passed)})));

    const struct {
        std::vector<ResultsRead> parts;
        const char *error;
    } refused[] = {
        {{part(1, 3, {}), part(3, 3, {})}, "nedostaje deo 2/3"},
        {{part(1, 2, {}), part(1, 2, {}), part(2, 2, {})}, "deo 1/2 je naveden dvaput"},
        {{part(1, 2, {}), part(2, 2, {}, "xyz")}, "delovi nisu ocenjeni istim zadatkom"},
        {{part(1, 2, {student("a.tkv", TestOutcome::passed)}), part(2, 2, {student("a.tkv", TestOutcome::passed)})},
         "a.tkv je ocenjen u dva dela"},
        {{parseResultsJson(resultsJson(sample({})))}, "jedan od delova"},
    };
    for (const auto &r : refused) {
        // Without this, a message left from the row before could satisfy the search below.
        error.clear();
        EXPECT_FALSE(mergeResults(r.parts, &error)) << r.error;
        EXPECT_NE(error.find(r.error), std::string::npos) << error;
    }
}

TEST(ResultsFile, TheCsvQuotesWhatWouldSplitAField)
{
    const std::string csv = resultsCsv(sample({student("a.tkv", TestOutcome::passed), student("b,c.tkv", TestOutcome::timedOut)}));
    // The test's name holds a comma and quotes, so the header wraps it in quotes and doubles those
    // inside; b,c.tkv holds only a comma and is just wrapped. Rows end in CR LF.
    EXPECT_EQ(csv, "file,points,max_points,status,\"prvi, \"\"glavni\"\"\"\r\n"
                   "a.tkv,3,3,ok,prosao\r\n"
                   "\"b,c.tkv\",0,3,ok,isteklo_vreme\r\n");
}

TEST(ClassFiles, FoldersGiveTheirDocumentsAndPartsCoverEachFileOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("razred/marko")));
    for (const char *name : {"razred/ana.tkv", "razred/marko/rad.TKV", "razred/beleska.txt", "sam.txt"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const std::string root = dir.path().toStdString();
    std::string error;
    // ana.tkv is reached both through its folder and by name but is listed once. The folder brings
    // in rad.TKV despite the capitals and leaves out beleska.txt, while sam.txt is kept because it
    // is named itself.
    const std::vector<std::string> files = classFiles({root + "/razred", root + "/sam.txt", root + "/razred/ana.tkv"}, &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(files, (std::vector<std::string>{root + "/razred/ana.tkv", root + "/razred/marko/rad.TKV", root + "/sam.txt"}));
    EXPECT_TRUE(classFiles({root + "/nema"}, &error).empty());
    EXPECT_NE(error.find("nema takve datoteke ili foldera"), std::string::npos);

    // The sizes include no files at all and more parts than files, where some parts must be empty.
    // For 7 files in 3 parts, sizes of 3, 2 and 2 pass; joining the parts in order from part 1
    // must give the list back unchanged.
    for (int m : {0, 1, 7, 30})
        for (int n : {1, 2, 3, 8}) {
            std::vector<std::string> all;
            for (int i = 0; i < m; ++i)
                all.push_back(std::to_string(100 + i));
            std::vector<std::string> joined;
            std::size_t smallest = SIZE_MAX, largest = 0;
            for (int k = 1; k <= n; ++k) {
                const std::vector<std::string> part = shardOf(all, k, n);
                joined.insert(joined.end(), part.begin(), part.end());
                smallest = std::min(smallest, part.size());
                largest = std::max(largest, part.size());
            }
            EXPECT_EQ(joined, all) << m << " in " << n;
            EXPECT_LE(largest - smallest, 1u) << m << " in " << n;
        }
    int k = 0, n = 0;
    EXPECT_TRUE(readShard("2/5", &k, &n));
    EXPECT_EQ(k, 2);
    EXPECT_EQ(n, 5);
    // Part 0, a part past the last, no parts at all, a missing number, a wrong sign between them,
    // letters, and text after the number.
    for (const char *bad : {"0/2", "3/2", "1/0", "1/", "/2", "1-2", "a/b", "1/2x"})
        EXPECT_FALSE(readShard(bad, &k, &n)) << bad;
}

} // namespace
} // namespace tok
