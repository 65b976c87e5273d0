/*
 * Takes one student's diagrams through the checks, a compile and the test runs, filling a
 * StudentResult on the way. start() collects the notes and queues the compile, compiled() queues a
 * job per test, and the last testEnded() calls finish(). The vectors runs_, outputs_, overflowed_
 * and result_.tests share the index of tests_. A job holds its queue slot until done() is called,
 * so every way out of a job has to lead to that call. Since the steps run from signals and queued
 * jobs, each may find the grading stopped or already destroyed.
 */
#include "grading/studentgrading.h"

#include "document/wholefile.h"
#include "model/blockname.h"
#include "pascal/algorithmcheck.h"
#include "pascal/translator.h"
#include "pascal/unclosed.h"
#include "run/pascalbuild.h"
#include "run/programrun.h"

#include <QDir>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace tok {
namespace {

// Numbered from 1, so test 0 reads ulaz-1.txt. compiled() writes the files and runTest() opens
// them, both by this name.
std::string inputName(std::size_t test) { return "ulaz-" + std::to_string(test + 1) + ".txt"; }

// Rounds instead of truncating, so a product a hair below a whole number does not lose a
// millisecond; 1.5 gives 1500.
int milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

} // namespace

StudentGrading::StudentGrading(const Editor &editor, const Assignment &assignment, JobQueue &queue, Options options,
                               QObject *parent)
    : QObject(parent), editor_(editor), assignment_(assignment), queue_(queue), options_(std::move(options))
{
    // The pointers lead into assignment_.tests, so that vector must not change while the grading
    // lives. A test left out here counts in no total either.
    for (const TestCase &t : assignment_.tests)
        if (!(options_.visibleOnly && t.hidden))
            tests_.push_back(&t);
    for (const TestCase *t : tests_) {
        // Every test starts as not run, so a grading that ends early still reports the full list
        // and the full maximum.
        result_.tests.push_back(notRunResult(*t));
        result_.maxPoints += t->points;
    }
    runs_.resize(tests_.size());
    outputs_.resize(tests_.size());
    overflowed_.resize(tests_.size());
}

StudentGrading::~StudentGrading() = default;

// A negative diagram or index means no block: the text is kept and the place stays empty.
BlockNote StudentGrading::noteOnBlock(std::int64_t diagram, std::int64_t index, const std::string &text) const
{
    BlockNote n{diagram, index, {}, text};
    if (diagram >= 0 && index >= 0)
        n.place = blockLabel(editor_, diagram, index);
    return n;
}

// Lines count from 1 in code_, the inserted declarations included, just as the compiler sees them.
// A line that leads to no block is named by its number, and one outside the program gives the text
// alone.
BlockNote StudentGrading::noteOnLine(int line, const std::string &text) const
{
    if (line > 0 && line <= static_cast<int>(code_.size())) {
        if (const BlockId b = blockOfLine(code_, line - 1)) {
            const BlockPlace p = editor_.find(b);
            if (p.found())
                return noteOnBlock(p.diagram, p.index, text);
        }
        return {-1, -1, "red " + std::to_string(line), text};
    }
    return {-1, -1, {}, text};
}

void StudentGrading::start()
{
    const std::vector<Unclosed> unclosed = findUnclosed(editor_);
    for (const Unclosed &u : unclosed)
        result_.unfinished.push_back(noteOnBlock(u.diagram, u.block, u.text));
    std::vector<std::string> declarations = options_.ownDeclarations;
    declarations.insert(declarations.end(), assignment_.declarations.begin(), assignment_.declarations.end());
    for (const Finding &f : checkAlgorithm(editor_, declarations))
        result_.findings.push_back(noteOnBlock(f.diagram, f.index, "Upozorenje: " + f.text));

    code_ = generatedLines(translateWithBlocks(editor_));
    std::vector<CodeLine> typed;
    // These lines belong to no block, so a message about one is shown with its line number.
    for (const std::string &d : declarations)
        typed.push_back({d, std::nullopt});
    code_.insert(code_.begin() + (code_.empty() ? 0 : 1), typed.begin(), typed.end());

    // code_ is already filled here, so code() has the translation even for a document that is not
    // compiled.
    if (!unclosed.empty()) {
        result_.status = StudentStatus::unfinished;
        QTimer::singleShot(0, this, &StudentGrading::finish);
        return;
    }
    // The job may outlive this object. The QPointer then turns null, and the queue is captured on
    // its own so that the slot can still be given back.
    QPointer<StudentGrading> self(this);
    queue_.post([self, &queue = queue_] {
        if (!self || self->stopped_) {
            queue.done();
            return;
        }
        self->compile();
    });
}

void StudentGrading::compile()
{
    build_ = std::make_unique<PascalBuild>();
    connect(build_.get(), &PascalBuild::finished, this, &StudentGrading::compiled);
    // When the start fails, the slot is returned here. The timer keeps finished() from being
    // emitted inside start(), should the queue run this job at once.
    if (!build_->start(textOf(code_))) {
        result_.status = StudentStatus::notCompiled;
        result_.detail = build_->failure().toStdString();
        queue_.done();
        QTimer::singleShot(0, this, &StudentGrading::finish);
    }
}

void StudentGrading::compiled()
{
    queue_.done();
    if (!build_->succeeded()) {
        result_.status = StudentStatus::notCompiled;
        for (const CompilerMessage &m : build_->messages())
            result_.compilerMessages.push_back(noteOnLine(m.line, shownText(m)));
        // The compiler's raw output serves only when there is neither a failure text nor a message
        // to show.
        if (build_->messages().empty() || !build_->failure().isEmpty())
            result_.detail = (build_->failure().isEmpty() ? build_->compilerOutput() : build_->failure()).toStdString();
        finish();
        return;
    }
    // Without tests no testEnded() would ever count down to finish(), so it is called here.
    if (stopped_ || tests_.empty()) {
        finish();
        return;
    }
    // The inputs wait in the program's own folder, which goes with the build.
    const QDir folder(build_->folder());
    // All inputs are written before any run is queued, so a failed write can end the grading with
    // no test under way.
    for (std::size_t i = 0; i < tests_.size(); ++i) {
        std::string why;
        if (!writeWholeFile(folder.filePath(QString::fromStdString(inputName(i))).toStdString(), tests_[i]->input,
                            &why)) {
            result_.status = StudentStatus::notCompiled;
            result_.detail = "ulaz testa ne moze da se zapise: " + why;
            finish();
            return;
        }
    }
    // Set before the first post, since a job that ended at once would count down from the wrong
    // number.
    testsLeft_ = tests_.size();
    QPointer<StudentGrading> self(this);
    for (std::size_t i = 0; i < tests_.size(); ++i)
        queue_.post(
            [self, i, &queue = queue_] {
                // A skipped test still goes through testEnded(), which keeps it as not run and
                // counts it off; otherwise finish() would never be reached.
                if (!self || self->stopped_) {
                    queue.done();
                    if (self)
                        self->testEnded(i);
                    return;
                }
                self->runTest(i);
            },
            true);
}

void StudentGrading::runTest(std::size_t test)
{
    auto run = std::make_unique<ProgramRun>();
    ProgramRun *r = run.get();
    runs_[test] = std::move(run);
    connect(r, &ProgramRun::output, this, [this, test, r](const QByteArray &bytes, bool errorChannel) {
        // Only standard output is compared. Whatever arrives after the limit was passed is
        // dropped.
        if (errorChannel || overflowed_[test])
            return;
        std::string &out = outputs_[test];
        out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (out.size() > largestOutput) {
            out.resize(largestOutput);
            overflowed_[test] = true;
            r->stop();
        }
    });
    connect(r, &ProgramRun::finished, this, [this, test] {
        queue_.done();
        testEnded(test);
    });
    r->takeInputFrom(QDir(build_->folder()).filePath(QString::fromStdString(inputName(test))));
    r->start(build_->executable(), build_->folder(), milliseconds(tests_[test]->timeoutSeconds));
}

// Without a run the test never started, and only the count changes. The overflow is checked before
// the way the run ended, because the stop it caused could otherwise pass for one the user asked
// for and leave the test not run.
void StudentGrading::testEnded(std::size_t test)
{
    TestResult &t = result_.tests[test];
    const TestCase &c = *tests_[test];
    if (ProgramRun *r = runs_[test].get()) {
        const RunEnd end = r->end();
        const std::string &out = outputs_[test];
        t.actual = out.substr(0, keptOutput);
        t.actualCut = out.size() > keptOutput || overflowed_[test];
        if (overflowed_[test]) {
            t.outcome = TestOutcome::wrongOutput;
            t.detail = "Program je ispisao vise od " + std::to_string(largestOutput >> 20) + " MB i zaustavljen je.";
            t.match = compareOutput(c.expected, out, c.comparison, c.tolerance);
        } else if (end.how == RunEnd::How::timedOut) {
            t.outcome = TestOutcome::timedOut;
            t.detail = describeEnd(end, milliseconds(c.timeoutSeconds)).toStdString();
        } else if (end.how == RunEnd::How::exited && end.exitCode == 0) {
            // The whole output is compared, not the 64 KiB kept in the result, so the place of the
            // difference may lie beyond the kept text.
            t.match = compareOutput(c.expected, out, c.comparison, c.tolerance);
            t.outcome = t.match.same ? TestOutcome::passed : TestOutcome::wrongOutput;
        } else if (end.how == RunEnd::How::stopped) {
            t.outcome = TestOutcome::notRun;
        } else {
            t.outcome = TestOutcome::runtimeError;
            if (end.error) {
                t.error = noteOnLine(end.error->line, explainRuntimeError(*end.error));
                t.detail = t.error.text;
            } else {
                t.detail = describeEnd(end).toStdString();
            }
        }
        if (t.outcome == TestOutcome::passed) {
            t.points = c.points;
            result_.points += c.points;
        }
        // It is the sender of the signal being handled.
        runs_[test].release()->deleteLater();
        outputs_[test] = std::string();
    }
    if (--testsLeft_ == 0)
        finish();
}

// What is left to do depends on how far the grading got: a waiting compile is skipped by its job,
// a running one is cancelled and its slot returned, and running tests are stopped. Tests still
// queued see stopped_ when their turn comes, and the last of them brings finish().
void StudentGrading::stop()
{
    stopped_ = true;
    // The compile still waits its turn: nothing has begun.
    if (!build_) {
        QTimer::singleShot(0, this, &StudentGrading::finish);
        return;
    }
    if (build_->running()) {
        build_->cancel();
        queue_.done();
        QTimer::singleShot(0, this, &StudentGrading::finish);
        return;
    }
    for (const std::unique_ptr<ProgramRun> &r : runs_)
        if (r)
            r->stop();
}

void StudentGrading::finish()
{
    // stop() can schedule a second finish beside one already pending; the flag makes sure the
    // signal goes out once.
    if (finished_)
        return;
    finished_ = true;
    if (build_)
        build_->removeFolder();
    emit finished();
}

} // namespace tok
