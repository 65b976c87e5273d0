/*
 * Grades a class by an assignment, or joins the JSON results of earlier runs into one. A grading
 * run checks the options against each other, reads the assignment, spreads folders into files,
 * keeps only its own share if asked to, and then waits in an event loop until the grader has
 * finished. Joining skips all of that and only reads result files. Both paths end in the same
 * output step, so they print and write their results alike.
 */
#include "cli/grade.h"

#include "cli/loading.h"
#include "cli/output.h"

#include "document/atomicfile.h"
#include "document/diagramfile.h"
#include "document/wholefile.h"
#include "grading/classfiles.h"
#include "grading/grader.h"
#include "grading/htmlreport.h"
#include "grading/resultsfile.h"
#include "grading/studentgrading.h"
#include "render/markedpicture.h"
#include "run/pascalbuild.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QThread>

#include <cstdio>

namespace tok::cli {
namespace {

// How many of the most similar pairs the report shows.
constexpr std::size_t similarShown = 10;

// An empty result means the value is good. The bounds also guarantee that std::stoi in grade()
// can't throw on the same text.
std::string jobsError(const std::string &v)
{
    char *end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    return v.empty() || *end || n < 1 || n > 1024 ? "--jobs treba broj od 1 do 1024" : std::string();
}

std::string shardError(const std::string &v)
{
    // The numbers are thrown away; only whether they can be read counts here.
    int k = 0, n = 0;
    return readShard(v, &k, &n) ? std::string() : "--shard treba K/N, gde je 1 <= K <= N";
}

// Every block something was said about, for the picture.
std::vector<MarkedBlock> marksOf(const StudentResult &r)
{
    std::vector<MarkedBlock> marks;
    using K = MarkedBlock::Kind;
    const auto add = [&](const BlockNote &n, K kind) {
        // A note with a negative diagram or index belongs to no block, so there is nothing in the
        // picture to mark.
        if (n.diagram >= 0 && n.index >= 0)
            marks.push_back({n.diagram, n.index, kind, n.text});
    };
    for (const BlockNote &n : r.unfinished)
        add(n, K::error);
    for (const BlockNote &n : r.compilerMessages)
        add(n, K::error);
    // The test's name goes in front because several tests may fail on the same block, and the
    // marks would otherwise not tell which one spoke.
    for (const TestResult &t : r.tests)
        add({t.error.diagram, t.error.index, {}, t.name + ": " + t.error.text}, K::error);
    for (const BlockNote &n : r.findings)
        add(n, K::warning);
    for (const BlockNote &n : r.differences)
        add(n, K::difference);
    return marks;
}

bool writeOut(const std::string &path, const std::string &bytes)
{
    const WriteResult w = writeFileAtomically(path, bytes);
    if (!w.ok())
        report(writeErrorText(w, path));
    return w.ok();
}

int writeResults(const Arguments &line, const ClassResults &results, ShardMark shard)
{
    for (const StudentResult &r : results.students)
        std::printf("%s: %d/%d %s\n", r.file.c_str(), r.points, r.maxPoints, statusName(r.status));
    for (const ClassResults::Pair &p : results.similar)
        std::printf("slicnost %.4f %s %s\n", p.similarity, p.first.c_str(), p.second.c_str());
    std::fflush(stdout);
    bool ok = true;
    // writeOut stands before `&& ok` so that it runs even after an earlier failure. The other way
    // round, a JSON file that can't be written would keep the CSV and HTML from being tried.
    if (line.values.count("--json"))
        ok = writeOut(line.value("--json"), resultsJson(results, shard)) && ok;
    if (line.values.count("--csv"))
        ok = writeOut(line.value("--csv"), resultsCsv(results)) && ok;
    if (line.values.count("--html"))
        ok = writeOut(line.value("--html"), resultsHtml(results)) && ok;
    return ok ? exitOk : exitFailed;
}

int merge(const Arguments &line)
{
    std::vector<ResultsRead> parts;
    for (const std::string &file : line.files) {
        std::string why;
        const std::optional<std::string> text = readWholeFile(file, &why);
        if (!text) {
            fileError(file, "ne moze da se procita: " + why);
            return exitFailed;
        }
        ResultsRead part = parseResultsJson(*text);
        // One bad part ends the whole merge, since leaving it out would quietly drop its students
        // from the class.
        if (!part.results) {
            fileError(file, part.error);
            return exitFailed;
        }
        parts.push_back(std::move(part));
    }
    std::string error;
    const std::optional<ClassResults> merged = mergeResults(parts, &error);
    if (!merged) {
        report("grade --merge: " + error);
        return exitFailed;
    }
    // The default mark, the same as a run without --shard passes on.
    return writeResults(line, *merged, {});
}

int grade(const Arguments &line)
{
    if (line.has("--merge"))
        return line.values.count("--shard") ? usageError("grade: --merge ne ide uz --shard") : merge(line);
    if (line.has("--similar") && line.values.count("--shard"))
        return usageError("grade: --similar ne ide uz --shard: parovi su iz celog razreda (tokovnik-cli similar)");
    // The table lets a single file through because --merge can do with one; grading needs two, so
    // that is asked here.
    if (line.files.size() < 2)
        return usageError("grade: treba datoteka zadatka i bar jedan dokument ili folder");
    const std::string &assignmentFile = line.files[0];
    std::string why;
    // Kept to the end of the run: the digest below is taken from the very bytes that were graded
    // by, even if the file changes meanwhile.
    const std::optional<std::string> text = readWholeFile(assignmentFile, &why);
    if (!text) {
        fileError(assignmentFile, "ne moze da se procita: " + why);
        return exitFailed;
    }
    AssignmentRead read = parseAssignment(*text);
    if (!read.assignment) {
        fileError(assignmentFile, read.error);
        return exitFailed;
    }
    const Assignment &assignment = *read.assignment;
    // Asked before any document is graded, so a missing compiler gives one message.
    if (freePascalPath().isEmpty()) {
        report(fpcMissingMessage);
        return exitFailed;
    }
    std::string error;
    std::vector<std::string> files = classFiles({line.files.begin() + 1, line.files.end()}, &error);
    if (!error.empty()) {
        report(error);
        return exitFailed;
    }
    ShardMark shard;
    if (line.values.count("--shard")) {
        // The result can be ignored, as shardError has accepted this text. The share is cut from
        // the full list, so each run of a split class needs to be given the same files.
        readShard(line.value("--shard"), &shard.part, &shard.parts);
        files = shardOf(files, shard.part, shard.parts);
    }
    const int jobs = line.values.count("--jobs") ? std::stoi(line.value("--jobs")) : QThread::idealThreadCount();
    // The model solution named, else the assignment's own.
    std::unique_ptr<LoadedDocument> named;
    // `solution` will point into `named` or `kept`, or stay null when there is no solution. Both
    // owners are declared before the grader and so outlive it; moving them into the branches below
    // would leave it a dangling pointer.
    CliUi ui;
    Editor kept{ui};
    const Editor *solution = nullptr;
    // A solution named on the command line wins, and the assignment's own is then not even read.
    if (line.values.count("--solution")) {
        named = std::make_unique<LoadedDocument>(line.value("--solution"));
        if (!named->ok) {
            report(named->error);
            return exitFailed;
        }
        solution = &named->editor;
    } else if (!assignment.solution.empty()) {
        if (!readDiagramBytes(kept, assignment.solution).ok()) {
            fileError(assignmentFile, "resenje nije ispravan dokument");
            return exitFailed;
        }
        solution = &kept;
    }

    // `files` is moved from here and must not be used afterwards.
    Grader grader(assignment, std::move(files), jobs);
    grader.solution = solution;
    if (line.has("--similar"))
        grader.similarPairs = similarShown;
    // The picture only when a report shows it.
    if (line.values.count("--html") || line.values.count("--json"))
        grader.onGraded = [](const Editor &editor, const StudentGrading &, StudentResult &r) {
            r.picture = markedSvg(editor, marksOf(r));
        };
    QEventLoop loop;
    QObject::connect(&grader, &Grader::finished, &loop, &QEventLoop::quit);
    // The solution, the number of pairs, the callback and the connection are all set by now, so
    // nothing can finish before they are in place.
    grader.start();
    loop.exec();
    // Taken over the raw text, not the parsed assignment, so even an added space gives another
    // digest.
    const std::string digest =
        QCryptographicHash::hash(QByteArray::fromStdString(*text), QCryptographicHash::Sha256).toHex().toStdString();
    ClassResults results = classResults(assignment, digest, grader.results());
    results.similar = grader.similar();
    return writeResults(line, results, shard);
}

} // namespace

const Subcommand &gradeCommand()
{
    // The least is 1 for the sake of --merge, and SIZE_MAX means no upper limit.
    static const Subcommand command = {
        "grade",
        {{"--jobs", "posle --jobs treba broj", jobsError},
         {"--html", "posle --html treba ime datoteke"},
         {"--csv", "posle --csv treba ime datoteke"},
         {"--json", "posle --json treba ime datoteke"},
         {"--shard", "posle --shard treba K/N", shardError},
         {"--solution", "posle --solution treba ime datoteke .tkv"}},
        {"--merge", "--similar"},
        1,
        SIZE_MAX,
        "treba datoteka zadatka i dokumenti ili folderi (sa --merge: delovi .json)",
        grade};
    return command;
}

} // namespace tok::cli
