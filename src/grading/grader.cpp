#include "grading/grader.h"

#include "document/diagramfile.h"
#include "document/documentcommands.h"
#include "grading/studentgrading.h"
#include "model/userinterface.h"

#include <QTimer>

namespace tok {
namespace {

// A document being graded speaks to no one: reading, translating and
// checking it measure nothing and ask nothing.
class QuietUi : public UserInterface {
public:
    int textWidth(const std::string &utf8, BlockFont) override { return static_cast<int>(utf8.size()) * 6; }
    Answer message(const std::string &, MessageKind, Buttons) override { return Answer::cancel; }
    void showTextDialog(const std::vector<std::string> &) override {}
    void changed(const Changes &) override {}
    std::int64_t clientWidth() override { return 1024; }
    std::int64_t clientHeight() override { return 768; }
    std::int64_t scrollX() override { return 0; }
    std::int64_t scrollY() override { return 0; }
    void setScroll(std::int64_t, std::int64_t) override {}
};

} // namespace

struct Grader::Student {
    QuietUi ui;
    Editor editor{ui};
    std::unique_ptr<StudentGrading> grading;
};

StudentResult notDocumentResult(const Assignment &assignment, const std::string &file, const std::string &why)
{
    StudentResult r;
    r.file = file;
    r.status = StudentStatus::notDocument;
    r.detail = why;
    for (const TestCase &t : assignment.tests)
        r.tests.push_back(notRunResult(t));
    r.maxPoints = assignment.maxPoints();
    return r;
}

Grader::Grader(const Assignment &assignment, std::vector<std::string> files, int jobs, QObject *parent)
    : QObject(parent), assignment_(assignment), files_(std::move(files)), queue_(jobs)
{
}

Grader::~Grader() = default;

void Grader::start()
{
    results_.resize(files_.size());
    students_.resize(files_.size());
    left_ = files_.size();
    if (files_.empty()) {
        QTimer::singleShot(0, this, &Grader::finished);
        return;
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const std::string &file = files_[i];
        auto s = std::make_unique<Student>();
        const FileResult read = readDiagramFile(s->editor, file);
        if (!read.ok() || s->editor.diagrams.empty()) {
            results_[i] = notDocumentResult(assignment_, file,
                                            read.ok() ? "datoteka nema nijedan dijagram" : fileErrorText(read, file));
            QTimer::singleShot(0, this, [this, i] { graded(i); });
            continue;
        }
        s->editor.caption = captionPrefix + documentNameOf(file);
        s->editor.documentPath = file;
        s->grading = std::make_unique<StudentGrading>(s->editor, assignment_, queue_, StudentGrading::Options{});
        connect(s->grading.get(), &StudentGrading::finished, this, [this, i] { graded(i); });
        students_[i] = std::move(s);
        students_[i]->grading->start();
    }
}

void Grader::graded(std::size_t i)
{
    if (Student *s = students_[i].get()) {
        results_[i] = s->grading->result();
        results_[i].file = files_[i];
        if (onGraded)
            onGraded(s->editor, *s->grading, results_[i]);
        // Its grading is the sender of the signal being handled.
        s->grading.release()->deleteLater();
        students_[i].reset();
    }
    if (--left_ == 0)
        emit finished();
}

} // namespace tok
