/*
 * Turns the results of a grading into JSON and back, joins the parts of a split grading and lists
 * points as CSV. Each JSON writer is paired with a reader that uses the same keys, so a key
 * renamed in one must be renamed in the other. Outcomes and statuses travel as names, and an
 * unknown one rejects the whole text, while other missing or mistyped values fall back to
 * defaults. What parseResultsJson returns is what mergeResults takes, and every part handed to the
 * merge must hold results.
 */
#include "grading/resultsfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <set>

namespace tok {
namespace {

QString q(const std::string &s) { return QString::fromStdString(s); }
std::string s(const QJsonValue &v) { return v.toString().toStdString(); }

// The reverse of an enum's naming function: it tries the values 0 to count - 1 and returns the one
// whose name matches. This relies on enumerators numbered from 0 without gaps. The name from the
// file is never cast, so an unknown one gives nullopt.
template <typename Enum> std::optional<Enum> named(const std::string &name, const char *(*nameOf)(Enum), int count)
{
    for (int i = 0; i < count; ++i)
        if (name == nameOf(static_cast<Enum>(i)))
            return static_cast<Enum>(i);
    return std::nullopt;
}

QJsonObject placeJson(const TextPlace &p) { return {{"line", p.line}, {"column", p.column}}; }
// Indexing a value that is no object gives an undefined one, and toInt() makes that 0. A missing
// place therefore reads as 0, 0, which no real place has, as lines and columns count from 1.
TextPlace placeOf(const QJsonValue &v) { return {v[QStringLiteral("line")].toInt(), v[QStringLiteral("column")].toInt()}; }

QJsonObject noteJson(const BlockNote &n)
{
    // std::int64_t is long on some platforms, while QJsonValue takes a qint64, which is long long.
    // Without the cast the choice of constructor would be ambiguous there.
    return {{"diagram", static_cast<qint64>(n.diagram)},
            {"index", static_cast<qint64>(n.index)},
            {"place", q(n.place)},
            {"text", q(n.text)}};
}

BlockNote noteOf(const QJsonValue &v)
{
    // A missing number becomes -1, the mark of a note without a block. The usual default of 0
    // would point at the first diagram or block instead.
    return {v[QStringLiteral("diagram")].toInteger(-1), v[QStringLiteral("index")].toInteger(-1),
            s(v[QStringLiteral("place")]), s(v[QStringLiteral("text")])};
}

QJsonArray notesJson(const std::vector<BlockNote> &notes)
{
    QJsonArray a;
    for (const BlockNote &n : notes)
        a.append(noteJson(n));
    return a;
}

std::vector<BlockNote> notesOf(const QJsonValue &v)
{
    std::vector<BlockNote> out;
    for (const QJsonValue &n : v.toArray())
        out.push_back(noteOf(n));
    return out;
}

QJsonObject testJson(const TestResult &t)
{
    QJsonObject o{{"name", q(t.name)},         {"hidden", t.hidden},          {"points", t.points},
                  {"max_points", t.maxPoints}, {"outcome", outcomeName(t.outcome)}, {"input", q(t.input)},
                  {"expected", q(t.expected)}, {"actual", q(t.actual)},      {"actual_cut", t.actualCut},
                  {"detail", q(t.detail)}};
    // The places mean something only for a wrong output. Leaving the key out is also how the
    // reader learns that there was no difference, since match.same itself is not written.
    if (t.outcome == TestOutcome::wrongOutput)
        o.insert(QStringLiteral("first_difference"),
                 QJsonObject{{"expected", placeJson(t.match.expected)}, {"actual", placeJson(t.match.actual)}});
    // The text decides whether there is an error to write; without the key, testOf leaves the
    // default note.
    if (!t.error.text.empty())
        o.insert(QStringLiteral("error"), noteJson(t.error));
    return o;
}

std::optional<TestResult> testOf(const QJsonValue &v)
{
    TestResult t;
    t.name = s(v[QStringLiteral("name")]);
    t.hidden = v[QStringLiteral("hidden")].toBool();
    t.points = v[QStringLiteral("points")].toInt();
    t.maxPoints = v[QStringLiteral("max_points")].toInt();
    // The 5 makes named() try the values 0 to 4. An outcome added to the enum needs it raised, or
    // results that hold the new outcome could be written but not read.
    const std::optional<TestOutcome> outcome = named<TestOutcome>(s(v[QStringLiteral("outcome")]), outcomeName, 5);
    if (!outcome)
        return std::nullopt;
    t.outcome = *outcome;
    t.input = s(v[QStringLiteral("input")]);
    t.expected = s(v[QStringLiteral("expected")]);
    t.actual = s(v[QStringLiteral("actual")]);
    t.actualCut = v[QStringLiteral("actual_cut")].toBool();
    t.detail = s(v[QStringLiteral("detail")]);
    // The presence of the object sets same to false; otherwise the match keeps its default of
    // true.
    if (const QJsonValue d = v[QStringLiteral("first_difference")]; d.isObject())
        t.match = {false, placeOf(d[QStringLiteral("expected")]), placeOf(d[QStringLiteral("actual")])};
    if (const QJsonValue e = v[QStringLiteral("error")]; e.isObject())
        t.error = noteOf(e);
    return t;
}

QJsonObject studentJson(const StudentResult &r)
{
    QJsonArray tests;
    for (const TestResult &t : r.tests)
        tests.append(testJson(t));
    return {{"file", q(r.file)},
            {"status", statusName(r.status)},
            {"detail", q(r.detail)},
            {"points", r.points},
            {"max_points", r.maxPoints},
            {"unfinished", notesJson(r.unfinished)},
            {"compiler_messages", notesJson(r.compilerMessages)},
            {"findings", notesJson(r.findings)},
            {"differences", notesJson(r.differences)},
            {"tests", tests},
            {"picture", q(r.picture)}};
}

std::optional<StudentResult> studentOf(const QJsonValue &v)
{
    StudentResult r;
    r.file = s(v[QStringLiteral("file")]);
    // As with the outcomes, the 4 must follow the number of statuses in the enum.
    const std::optional<StudentStatus> status = named<StudentStatus>(s(v[QStringLiteral("status")]), statusName, 4);
    // The file is what identifies a student: mergeResults sorts by it and finds duplicates by it,
    // so a student without one is refused.
    if (r.file.empty() || !status)
        return std::nullopt;
    r.status = *status;
    r.detail = s(v[QStringLiteral("detail")]);
    r.points = v[QStringLiteral("points")].toInt();
    r.maxPoints = v[QStringLiteral("max_points")].toInt();
    r.unfinished = notesOf(v[QStringLiteral("unfinished")]);
    r.compilerMessages = notesOf(v[QStringLiteral("compiler_messages")]);
    r.findings = notesOf(v[QStringLiteral("findings")]);
    r.differences = notesOf(v[QStringLiteral("differences")]);
    // One test with an unknown outcome rejects the student, and with it the whole text, so that no
    // points are reported from a partly read result. A missing array simply gives no tests.
    for (const QJsonValue &t : v[QStringLiteral("tests")].toArray()) {
        std::optional<TestResult> test = testOf(t);
        if (!test)
            return std::nullopt;
        r.tests.push_back(std::move(*test));
    }
    r.picture = s(v[QStringLiteral("picture")]);
    return r;
}

// A CSV field, quoted when it holds what would end or split it.
std::string field(const std::string &text)
{
    // Spaces at either end also call for quotes, since some readers trim bare fields. The empty()
    // test comes first because front() and back() are undefined on an empty string.
    if (text.find_first_of(",\"\r\n") == std::string::npos && (text.empty() || (text.front() != ' ' && text.back() != ' ')))
        return text;
    std::string out = "\"";
    // A quote inside the field is doubled: a"b comes out as "a""b".
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

} // namespace

ClassResults classResults(const Assignment &assignment, const std::string &digest, std::vector<StudentResult> students)
{
    ClassResults r;
    r.title = assignment.title;
    r.assignmentDigest = digest;
    // Hidden tests are listed too. This list gives the CSV its columns and is what mergeResults
    // compares between parts.
    for (const TestCase &t : assignment.tests)
        r.tests.push_back({t.name, t.points, t.hidden});
    r.students = std::move(students);
    return r;
}

std::string resultsJson(const ClassResults &results, ShardMark shard)
{
    QJsonArray tests;
    for (const ClassResults::Test &t : results.tests)
        tests.append(QJsonObject{{"name", q(t.name)}, {"points", t.points}, {"hidden", t.hidden}});
    QJsonArray students;
    for (const StudentResult &r : results.students)
        students.append(studentJson(r));
    QJsonObject root{{"assignment", QJsonObject{{"title", q(results.title)},
                                                {"digest", q(results.assignmentDigest)},
                                                {"tests", tests}}},
                     {"students", students}};
    // An absent key reads back as an empty list, so nothing is lost by leaving it out.
    if (!results.similar.empty()) {
        QJsonArray pairs;
        for (const ClassResults::Pair &p : results.similar)
            pairs.append(QJsonObject{{"first", q(p.first)}, {"second", q(p.second)}, {"similarity", p.similarity}});
        root.insert(QStringLiteral("similar"), pairs);
    }
    // A whole grading carries no mark and reads back with parts equal to 0, which mergeResults
    // refuses.
    if (shard.parts > 0)
        root.insert(QStringLiteral("shard"), QJsonObject{{"part", shard.part}, {"parts", shard.parts}});
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

// On success the error is empty; on any failure results is nullopt and the error says why. Nothing
// read up to the failure is returned.
ResultsRead parseResultsJson(const std::string &json)
{
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &e);
    // A failed parse leaves a null document, so this one test covers broken text as well as a root
    // that is an array.
    if (!doc.isObject())
        return {std::nullopt, {}, "nije JSON rezultata ocenjivanja (" + e.errorString().toStdString() + ")"};
    const QJsonObject root = doc.object();
    const QJsonValue a = root[QStringLiteral("assignment")];
    // The array of students may be empty, but it must be there: without this test some unrelated
    // JSON object would pass as a grading of nobody.
    if (!a.isObject() || !root[QStringLiteral("students")].isArray())
        return {std::nullopt, {}, "nije JSON rezultata ocenjivanja (nema \"assignment\" i \"students\")"};
    ClassResults r;
    r.title = s(a[QStringLiteral("title")]);
    r.assignmentDigest = s(a[QStringLiteral("digest")]);
    for (const QJsonValue &t : a[QStringLiteral("tests")].toArray())
        r.tests.push_back({s(t[QStringLiteral("name")]), t[QStringLiteral("points")].toInt(),
                           t[QStringLiteral("hidden")].toBool()});
    for (const QJsonValue &v : root[QStringLiteral("students")].toArray()) {
        std::optional<StudentResult> student = studentOf(v);
        if (!student)
            return {std::nullopt, {}, "ucenik bez datoteke, ili sa nepoznatim stanjem ili ishodom testa"};
        r.students.push_back(std::move(*student));
    }
    for (const QJsonValue &p : root[QStringLiteral("similar")].toArray())
        r.similar.push_back({s(p[QStringLiteral("first")]), s(p[QStringLiteral("second")]),
                             p[QStringLiteral("similarity")].toDouble()});
    ShardMark shard;
    if (const QJsonValue m = root[QStringLiteral("shard")]; m.isObject())
        shard = {m[QStringLiteral("part")].toInt(), m[QStringLiteral("parts")].toInt()};
    return {std::move(r), shard, {}};
}

// Accepts the parts in any order and returns nullopt with *error set when they do not fit, so
// error must not be null. Parts 3/3, 1/3 and 2/3 merge; 1/3 and 3/3 alone fail, naming 2/3.
std::optional<ClassResults> mergeResults(const std::vector<ResultsRead> &parts, std::string *error)
{
    if (parts.empty()) {
        *error = "nema delova";
        return std::nullopt;
    }
    const ClassResults &first = *parts.front().results;
    const auto sameTests = [&](const ClassResults &r) {
        // The sizes are compared first because this form of std::equal takes no end for the second
        // range and would read past it if r had more tests. The order of the tests matters too.
        return r.tests.size() == first.tests.size()
            && std::equal(r.tests.begin(), r.tests.end(), first.tests.begin(), [](const auto &a, const auto &b) {
                   return a.name == b.name && a.points == b.points && a.hidden == b.hidden;
               });
    };
    const int parts0 = parts.front().shard.parts;
    std::set<int> seen;
    // The copy brings the title, digest and tests along. Its students are cleared because the loop
    // adds those of every part, the first included.
    ClassResults merged = first;
    merged.students.clear();
    for (const ResultsRead &p : parts) {
        if (p.results->assignmentDigest != first.assignmentDigest || !sameTests(*p.results)) {
            *error = "delovi nisu ocenjeni istim zadatkom";
            return std::nullopt;
        }
        // The test for 0 is needed besides the comparison: whole gradings agree with each other on
        // 0 parts and would otherwise get through.
        if (p.shard.parts != parts0 || parts0 == 0) {
            *error = "svaki deo mora biti jedan od delova istog ocenjivanja (--shard K/N)";
            return std::nullopt;
        }
        // insert() reports false in second when the number is already in the set, which means the
        // same part was given twice.
        if (!seen.insert(p.shard.part).second) {
            *error = "deo " + std::to_string(p.shard.part) + "/" + std::to_string(parts0) + " je naveden dvaput";
            return std::nullopt;
        }
        merged.students.insert(merged.students.end(), p.results->students.begin(), p.results->students.end());
    }
    // No number repeats here, so the size of the set is the number of parts given. When that falls
    // short, the lowest absent number goes into the message.
    if (static_cast<int>(seen.size()) != parts0) {
        for (int k = 1; k <= parts0; ++k)
            if (!seen.count(k)) {
                *error = "nedostaje deo " + std::to_string(k) + "/" + std::to_string(parts0);
                break;
            }
        return std::nullopt;
    }
    // Sorting makes the result independent of the order the parts came in. It also puts equal
    // files side by side, which the check below depends on.
    std::stable_sort(merged.students.begin(), merged.students.end(),
                     [](const StudentResult &a, const StudentResult &b) { return a.file < b.file; });
    // Starting at 1 keeps i - 1 valid and skips the loop for no students or one.
    for (std::size_t i = 1; i < merged.students.size(); ++i)
        if (merged.students[i].file == merged.students[i - 1].file) {
            *error = merged.students[i].file + " je ocenjen u dva dela";
            return std::nullopt;
        }
    return merged;
}

// Lines end in CR LF, the usual line end of CSV, on every platform.
std::string resultsCsv(const ClassResults &results)
{
    std::string out = "file,points,max_points,status";
    for (const ClassResults::Test &t : results.tests)
        out += "," + field(t.name);
    out += "\r\n";
    for (const StudentResult &r : results.students) {
        out += field(r.file) + "," + std::to_string(r.points) + "," + std::to_string(r.maxPoints) + ","
            + statusName(r.status);
        // The columns follow the assignment's tests, not the student's own list, so each line has
        // as many fields as the header. A test the student has no result for, matched by name, is
        // shown as not run.
        for (const ClassResults::Test &t : results.tests) {
            const auto test = std::find_if(r.tests.begin(), r.tests.end(),
                                           [&](const TestResult &x) { return x.name == t.name; });
            out += ",";
            out += outcomeName(test == r.tests.end() ? TestOutcome::notRun : test->outcome);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace tok
