/*
 * Opens each file of a class in an Editor of its own, has a StudentGrading grade it, and gathers
 * the results by file index. start() opens the files in one pass and starts their gradings, which
 * share queue_. Each file then reaches graded() with its index, where the result is stored, the
 * differences and the class comparison are added and the student is let go. left_ counts the files
 * still to come, and the last one ranks the similar pairs and emits finished(). The caller sets
 * solution, similarPairs and onGraded before start(), as the two steps read them.
 */
#include "grading/grader.h"

#include "document/diagramfile.h"
#include "document/documentcommands.h"
#include "grading/studentgrading.h"
#include "model/blockname.h"
#include "model/userinterface.h"
#include "compare/comparison.h"
#include "compare/similarity.h"

#include <QThread>

#include <algorithm>
#include <tuple>

#include <QTimer>

namespace tok {
namespace {

// A document being graded speaks to no one: reading, translating and
// checking it measure nothing and ask nothing.
class QuietUi : public UserInterface {
public:
    // A fixed six units for each byte stands in for font metrics, so a width depends on the text
    // alone.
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

std::vector<BlockNote> differencesFrom(const Editor &solution, const Editor &student)
{
    std::vector<BlockNote> notes;
    for (const compare::Difference &d : compare::compareDocuments(solution, student).differences) {
        // The -1 values stay when the difference has no block in the student's document, and then
        // only the sentence is shown.
        BlockNote n{-1, -1, {}, d.sentence};
        if (d.student.exists()) {
            n.diagram = d.student.diagram;
            n.index = d.student.block;
            n.place = blockLabel(student, d.student.diagram, d.student.block);
        }
        notes.push_back(std::move(n));
    }
    return notes;
}

// What one open document needs while it is graded. The order of the members matters: editor is
// built on ui, so ui comes first, and grading, which works on editor, is destroyed before it.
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
    // The tests are listed even though none ran, so that this result has the same tests and the
    // same maximum as the others.
    for (const TestCase &t : assignment.tests)
        r.tests.push_back(notRunResult(t));
    r.maxPoints = assignment.maxPoints();
    return r;
}

// The assignment is held by reference and must outlive the grader; the files are moved in.
Grader::Grader(const Assignment &assignment, std::vector<std::string> files, int jobs, QObject *parent)
    : QObject(parent), assignment_(assignment), files_(std::move(files)), queue_(jobs)
{
}

Grader::~Grader() = default;

void Grader::start()
{
    // All three are set for the whole class before the first file is read, because graded()
    // indexes the vectors and counts left_ down.
    results_.resize(files_.size());
    students_.resize(files_.size());
    left_ = files_.size();
    if (similarPairs > 0)
        class_ = std::make_unique<compare::ClassComparison>();
    if (files_.empty()) {
        // The zero timer fires from the event loop, so that finished() comes after start() has
        // returned even for an empty class.
        QTimer::singleShot(0, this, &Grader::finished);
        return;
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const std::string &file = files_[i];
        auto s = std::make_unique<Student>();
        const FileResult read = readDiagramFile(s->editor, file);
        // A file that reads well but holds no diagram is treated as no document too, with its own
        // message.
        if (!read.ok() || s->editor.diagrams.empty()) {
            results_[i] = notDocumentResult(assignment_, file,
                                            read.ok() ? "datoteka nema nijedan dijagram" : fileErrorText(read, file));
            // students_[i] stays null here; graded() then keeps the result just written and only
            // counts the file.
            QTimer::singleShot(0, this, [this, i] { graded(i); });
            continue;
        }
        s->editor.caption = captionPrefix + documentNameOf(file);
        s->editor.documentPath = file;
        s->grading = std::make_unique<StudentGrading>(s->editor, assignment_, queue_, StudentGrading::Options{});
        connect(s->grading.get(), &StudentGrading::finished, this, [this, i] { graded(i); });
        // The student goes into students_ before its grading starts, because graded() looks it up
        // there.
        students_[i] = std::move(s);
        students_[i]->grading->start();
    }
}

void Grader::graded(std::size_t i)
{
    if (Student *s = students_[i].get()) {
        results_[i] = s->grading->result();
        // The grading's result replaces the whole entry, so the file name is put in after it.
        results_[i].file = files_[i];
        if (solution)
            results_[i].differences = differencesFrom(*solution, s->editor);
        if (class_) {
            class_->add(s->editor);
            // compared_ grows in step with class_, so the position of a document in the comparison
            // leads back to its file.
            compared_.push_back(i);
        }
        if (onGraded)
            onGraded(s->editor, *s->grading, results_[i]);
        // Its grading is the sender of the signal being handled.
        s->grading.release()->deleteLater();
        students_[i].reset();
    }
    // Files that failed to open are counted here as well, so the code below runs once, after the
    // last file of either kind.
    if (--left_ != 0)
        return;
    if (class_) {
        // The documents came in as they were graded: pairs of one
        // similarity go by their files, so that every run gives one list.
        for (const compare::SimilarPair &p : class_->rank(static_cast<unsigned>(QThread::idealThreadCount()))) {
            // A pair holds positions in the comparison: with compared_ = {2, 0}, the pair (0, 1)
            // means files 2 and 0. The names are then put in order, so a pair reads the same
            // whichever document was graded first.
            std::string a = files_[compared_[p.first]], b = files_[compared_[p.second]];
            if (b < a)
                std::swap(a, b);
            similar_.push_back({a, b, p.similarity});
        }
        std::sort(similar_.begin(), similar_.end(), [](const ClassResults::Pair &x, const ClassResults::Pair &y) {
            return x.similarity != y.similarity ? x.similarity > y.similarity
                                                : std::tie(x.first, x.second) < std::tie(y.first, y.second);
        });
        // The cut comes after the sort, so which of several equally similar pairs are kept depends
        // on their names and not on timing.
        if (similar_.size() > similarPairs)
            similar_.resize(similarPairs);
    }
    emit finished();
}

} // namespace tok
