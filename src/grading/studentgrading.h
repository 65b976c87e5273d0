#pragma once
// One student's document through an assignment: what keeps it from being a
// whole program, the check of the algorithm, one compile, then each test run
// in a slot of the queue with its input, its time limit and its comparison.
// What the editor's "Proveri zadatak" and the teacher's grading share.
// Nothing waits: every step is a process and a signal.
#include "grading/assignment.h"
#include "grading/gradingresult.h"
#include "grading/jobqueue.h"
#include "model/editor.h"
#include "pascal/codelines.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace tok {

class PascalBuild;
class ProgramRun;

// More output than this and the program is stopped: it cannot be right.
inline constexpr std::size_t largestOutput = 4u << 20;
// What a result keeps of a program's output.
inline constexpr std::size_t keptOutput = 64u << 10;

class StudentGrading : public QObject {
    Q_OBJECT
public:
    struct Options {
        // The student's own run: the hidden tests are neither run nor shown.
        bool visibleOnly = false;
        // The student's declarations, which come before the assignment's.
        std::vector<std::string> ownDeclarations;
    };

    // `editor` and `assignment` stay as they are until finished().
    StudentGrading(const Editor &editor, const Assignment &assignment, JobQueue &queue, Options options,
                   QObject *parent = nullptr);
    ~StudentGrading() override;

    // finished() follows, never before start() returns.
    void start();
    // Ends what runs; finished() follows with the tests not run so far.
    void stop();

    const StudentResult &result() const { return result_; }
    // The program as it was compiled: the translation with the declarations after its first line.
    const std::vector<CodeLine> &code() const { return code_; }

signals:
    void finished();

private:
    void compile();
    void compiled();
    void runTest(std::size_t test);
    void testEnded(std::size_t test);
    void finish();
    BlockNote noteOnLine(int line, const std::string &text) const;
    BlockNote noteOnBlock(std::int64_t diagram, std::int64_t index, const std::string &text) const;

    const Editor &editor_;
    const Assignment &assignment_;
    JobQueue &queue_;
    Options options_;
    std::vector<const TestCase *> tests_;
    std::vector<CodeLine> code_;
    std::unique_ptr<PascalBuild> build_;
    // One per test while it runs.
    std::vector<std::unique_ptr<ProgramRun>> runs_;
    std::vector<std::string> outputs_;
    std::vector<bool> overflowed_;
    std::size_t testsLeft_ = 0;
    bool stopped_ = false;
    bool finished_ = false;
    StudentResult result_;
};

} // namespace tok
