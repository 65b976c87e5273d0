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
class StudentGrading;

class Grader : public QObject {
    Q_OBJECT
public:
    Grader(const Assignment &assignment, std::vector<std::string> files, int jobs, QObject *parent = nullptr);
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
    std::size_t left_ = 0;
};

// The result of a file that is no document: every test not run.
StudentResult notDocumentResult(const Assignment &assignment, const std::string &file, const std::string &why);

} // namespace tok
