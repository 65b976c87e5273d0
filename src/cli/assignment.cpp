/*
 * Makes and checks assignment files: one handler starts a new file, one appends a test, one runs
 * the stored solution through the tests, and one writes the copy for students. The table at the
 * end ties each handler to its options and their checks, and the handlers convert option values
 * relying on those checks. The reading helpers report a failure themselves and hand back an empty
 * optional, so a handler only has to return exitFailed.
 */
#include "cli/assignment.h"

#include "cli/cliui.h"
#include "cli/loading.h"
#include "cli/output.h"

#include "document/diagramfile.h"
#include "document/wholefile.h"
#include "grading/assignment.h"
#include "grading/studentgrading.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace tok::cli {
namespace {

std::optional<std::string> readText(const std::string &path)
{
    std::string why;
    std::optional<std::string> text = readWholeFile(path, &why);
    if (!text)
        fileError(path, "ne moze da se procita: " + why);
    return text;
}

// A document's bytes, once they read as a document.
std::optional<std::vector<std::uint8_t>> documentFile(const std::string &path)
{
    const std::optional<std::string> bytes = readText(path);
    if (!bytes)
        return std::nullopt;
    std::vector<std::uint8_t> b(bytes->begin(), bytes->end());
    CliUi ui;
    // The parse is only a test. The editor is dropped and the bytes are returned as read, so the
    // assignment holds the document exactly as the file had it.
    Editor editor{ui};
    const FileResult read = readDiagramBytes(editor, b);
    if (!read.ok() || editor.diagrams.empty()) {
        report(read.ok() ? path + ": datoteka nema nijedan dijagram" : fileErrorText(read, path));
        return std::nullopt;
    }
    return b;
}

std::optional<Assignment> load(const std::string &path)
{
    AssignmentRead read = readAssignment(path);
    if (!read.assignment)
        report(read.error);
    // The assignment is a member of `read`, not a local of its own, so without std::move it would
    // be copied.
    return std::move(read.assignment);
}

int save(const std::string &path, const Assignment &a)
{
    std::string error;
    if (!writeAssignment(path, a, &error)) {
        report(error);
        return exitFailed;
    }
    return exitOk;
}

int newCommand(const Arguments &line)
{
    const std::string &file = line.files[0];
    if (!line.values.count("--title"))
        return usageError("assignment new: nije naveden --title");
    if (QFileInfo::exists(QString::fromStdString(file))) {
        fileError(file, "vec postoji; zadatak se pravi samo u novoj datoteci");
        return exitFailed;
    }
    // Filled in memory and written by the one save at the end, so a bad option leaves no half-made
    // file behind.
    Assignment a;
    a.title = line.value("--title");
    if (line.values.count("--text")) {
        const std::optional<std::string> text = readText(line.value("--text"));
        if (!text)
            return exitFailed;
        a.text = *text;
    }
    for (const auto &[option, bytes] : {std::pair{"--start", &a.start}, std::pair{"--solution", &a.solution}})
        if (line.values.count(option)) {
            std::optional<std::vector<std::uint8_t>> doc = documentFile(line.value(option));
            if (!doc)
                return exitFailed;
            *bytes = std::move(*doc);
        }
    if (line.values.count("--declarations")) {
        std::string error;
        std::optional<std::vector<std::string>> lines = readLines(line.value("--declarations"), &error);
        if (!lines) {
            report(error);
            return exitFailed;
        }
        a.declarations = std::move(*lines);
    }
    return save(file, a);
}

// An empty result means the value is good. strtol stops at the first character it can't use, so
// "10x" leaves `end` on the x and is refused; an empty value needs its own test, as `end` then
// stands on the terminator. The upper bound also keeps std::stoi in addTestCommand from throwing.
std::string pointsError(const std::string &v)
{
    char *end = nullptr;
    const long p = std::strtol(v.c_str(), &end, 10);
    return v.empty() || *end || p < 0 || p > 1000000 ? "--points treba ceo broj od 0 do 1000000" : std::string();
}

std::string secondsError(const std::string &v)
{
    char *end = nullptr;
    const double s = std::strtod(v.c_str(), &end);
    // The range is asked in the positive and then negated, so "nan", for which both comparisons
    // are false, is refused. 3600 passes; 0 and 3600.5 do not.
    return end == v.c_str() || *end || !(s > 0 && s <= 3600) ? "--timeout treba broj sekundi veci od 0, najvise 3600"
                                                               : std::string();
}

std::string toleranceError(const std::string &v)
{
    char *end = nullptr;
    const double t = std::strtod(v.c_str(), &end);
    // "inf" would pass t >= 0, hence isfinite; "nan" already fails the comparison. 0 is allowed.
    return end == v.c_str() || *end || !(t >= 0 && std::isfinite(t)) ? "--tolerance treba broj od 0 navise"
                                                                      : std::string();
}

std::string compareError(const std::string &v)
{
    return comparisonNamed(v) ? std::string() : "--compare treba exact, trim ili numbers";
}

int addTestCommand(const Arguments &line)
{
    const std::string &file = line.files[0];
    for (const char *required : {"--name", "--input", "--expected"})
        if (!line.values.count(required))
            return usageError("assignment add-test: nije naveden " + std::string(required));
    std::optional<Assignment> a = load(file);
    if (!a)
        return exitFailed;
    TestCase t;
    t.name = line.value("--name");
    if (const std::string why = testNameProblem(*a, t.name); !why.empty()) {
        fileError(file, why);
        return exitFailed;
    }
    // Both files are read before either result is looked at, so two bad names are reported in one
    // run.
    const std::optional<std::string> input = readText(line.value("--input"));
    const std::optional<std::string> expected = readText(line.value("--expected"));
    if (!input || !expected)
        return exitFailed;
    t.input = *input;
    t.expected = *expected;
    // Options left out keep TestCase's own defaults. The conversions below have no error handling:
    // pointsError, secondsError, compareError and toleranceError must have passed the same text
    // first.
    if (line.values.count("--points"))
        t.points = std::stoi(line.value("--points"));
    t.hidden = line.has("--hidden");
    if (line.values.count("--timeout"))
        t.timeoutSeconds = std::strtod(line.value("--timeout").c_str(), nullptr);
    if (line.values.count("--compare"))
        t.comparison = *comparisonNamed(line.value("--compare"));
    if (line.values.count("--tolerance"))
        t.tolerance = std::strtod(line.value("--tolerance").c_str(), nullptr);
    a->tests.push_back(std::move(t));
    return save(file, *a);
}

// The model solution through every test, as a student's document would go.
int checkCommand(const Arguments &line)
{
    const std::string &file = line.files[0];
    const std::optional<Assignment> a = load(file);
    if (!a)
        return exitFailed;
    std::printf("%s: zadatak \"%s\", %zu testova, najvise %d poena\n", file.c_str(), a->title.c_str(),
                a->tests.size(), a->maxPoints());
    int status = exitOk;
    // No early exit, so a bad start document doesn't hide a bad solution. Each document is read
    // into a fresh editor, and an empty one just isn't part of this assignment.
    for (const auto &[what, bytes] : {std::pair{"pocetni dokument", &a->start}, std::pair{"resenje", &a->solution}}) {
        if (bytes->empty())
            continue;
        CliUi ui;
        Editor editor{ui};
        if (const FileResult read = readDiagramBytes(editor, *bytes); !read.ok() || editor.diagrams.empty()) {
            std::printf("%s: %s nije ispravan dokument\n", file.c_str(), what);
            status = exitFailed;
        }
    }
    // With no solution the exit status rests on the start document alone: an assignment that has
    // neither still ends with exitOk.
    if (a->solution.empty() || status != exitOk) {
        if (a->solution.empty())
            std::printf("%s: nema resenja; testovi nisu provereni\n", file.c_str());
        return status;
    }
    CliUi ui;
    Editor editor{ui};
    readDiagramBytes(editor, a->solution);
    editor.caption = captionPrefix + std::string("Resenje");
    // These locals are destroyed in reverse order, so `grading` goes before the queue and the
    // editor it was given. Keep it declared after them.
    JobQueue queue(QThread::idealThreadCount());
    StudentGrading grading(editor, *a, queue, {});
    QEventLoop loop;
    // Connected before start(), so that the signal isn't missed. quit() has no effect on a loop
    // that isn't running yet, so `finished` has to arrive once exec() is under way.
    QObject::connect(&grading, &StudentGrading::finished, &loop, &QEventLoop::quit);
    grading.start();
    loop.exec();
    const StudentResult &r = grading.result();
    for (const BlockNote &n : r.unfinished)
        std::printf("%s: resenje: %s\n", file.c_str(), n.text.c_str());
    for (const BlockNote &n : r.compilerMessages)
        std::printf("%s: resenje: %s%s\n", file.c_str(), n.place.empty() ? "" : (n.place + ": ").c_str(),
                    n.text.c_str());
    if (!r.detail.empty())
        std::printf("%s: resenje: %s\n", file.c_str(), r.detail.c_str());
    for (const TestResult &t : r.tests) {
        std::string how = outcomeWords(t.outcome);
        if (t.outcome == TestOutcome::wrongOutput)
            how += " (prva razlika: red " + std::to_string(t.match.expected.line) + ", kolona "
                + std::to_string(t.match.expected.column) + ")";
        else if (!t.detail.empty())
            how += " (" + (t.error.place.empty() ? std::string() : t.error.place + ": ") + t.detail + ")";
        std::printf("%s: test %s: %s\n", file.c_str(), t.name.c_str(), how.c_str());
    }
    // Full points alone don't prove a pass: a test may be worth 0 points, and its failure would
    // not lower the sum. So each outcome is asked as well.
    const bool passed = r.status == StudentStatus::ok && r.points == r.maxPoints
        && std::all_of(r.tests.begin(), r.tests.end(), [](const TestResult &t) { return t.outcome == TestOutcome::passed; });
    std::printf("%s: %s\n", file.c_str(), passed ? "resenje prolazi sve testove" : "resenje NE prolazi sve testove");
    std::fflush(stdout);
    return passed ? exitOk : exitFailed;
}

int studentCommand(const Arguments &line)
{
    const std::optional<Assignment> a = load(line.files[0]);
    return a ? save(line.files[1], studentCopy(*a)) : exitFailed;
}

} // namespace

const std::vector<Subcommand> &assignmentCommands()
{
    // Built on the first call and kept, so the returned reference stays good. A row gives the
    // name, the options that take a value, the flags, the least and most files, the message for a
    // wrong number of files, and the handler.
    static const std::vector<Subcommand> commands = {
        {"new",
         {{"--title", "posle --title treba naslov"},
          {"--text", "posle --text treba ime datoteke"},
          {"--start", "posle --start treba ime datoteke .tkv"},
          {"--solution", "posle --solution treba ime datoteke .tkv"},
          {"--declarations", "posle --declarations treba ime datoteke"}},
         {}, 1, 1, "treba tacno jedna datoteka zadatka", newCommand},
        {"add-test",
         {{"--name", "posle --name treba ime testa"},
          {"--input", "posle --input treba ime datoteke"},
          {"--expected", "posle --expected treba ime datoteke"},
          {"--points", "posle --points treba broj", pointsError},
          {"--timeout", "posle --timeout treba broj sekundi", secondsError},
          {"--compare", "posle --compare treba exact, trim ili numbers", compareError},
          {"--tolerance", "posle --tolerance treba broj", toleranceError}},
         {"--hidden"}, 1, 1, "treba tacno jedna datoteka zadatka", addTestCommand},
        {"check", {}, {}, 1, 1, "treba tacno jedna datoteka zadatka", checkCommand},
        {"student", {}, {}, 2, 2, "treba datoteka zadatka i ime datoteke za ucenike", studentCommand},
    };
    return commands;
}

} // namespace tok::cli
