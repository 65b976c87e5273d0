#pragma once
// A class through one assignment: every document opened as "Otvori" opens
// it, then graded (grading/studentgrading.h), all of them sharing `jobs`
// process slots, the results in the order of the files.
#include "grading/assignment.h"
#include "grading/gradingresult.h"
#include "grading/jobqueue.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tok {

class Editor;
namespace compare {
class ClassComparison;
}
class StudentGrading;

class Grader : public QObject {
    Q_OBJECT
public:
    Grader(const Assignment &assignment, std::vector<std::string> files, int jobs, QObject *parent = nullptr);

    // Each document compared with this one, its differences in its result.
    const Editor *solution = nullptr;
    // The pairs of the class ranked by similarity; the most similar
    // `similarPairs` of them are kept, none when 0.
    std::size_t similarPairs = 0;
    const std::vector<ClassResults::Pair> &similar() const { return similar_; }
    ~Grader() override;

    // Called for each document that opened once its tests are done, while
    // it is still open: what the caller adds from it (the picture).
    std::function<void(const Editor &, const StudentGrading &, StudentResult &)> onGraded;

    // finished() follows, never before start() returns.
    void start();
    const std::vector<StudentResult> &results() const { return results_; }

signals:
    void finished();

private:
    struct Student;
    void graded(std::size_t i);

    const Assignment &assignment_;
    std::vector<std::string> files_;
    JobQueue queue_;
    std::vector<std::unique_ptr<Student>> students_;
    std::vector<StudentResult> results_;
    std::unique_ptr<compare::ClassComparison> class_;
    std::vector<std::size_t> compared_; // the file of each document the class comparison holds
    std::vector<ClassResults::Pair> similar_;
    std::size_t left_ = 0;
};

// How `student` differs from `solution` in structure, each difference on
// the student's block where it has one.
std::vector<BlockNote> differencesFrom(const Editor &solution, const Editor &student);

// The result of a file that is no document: every test not run.
StudentResult notDocumentResult(const Assignment &assignment, const std::string &file, const std::string &why);

} // namespace tok
