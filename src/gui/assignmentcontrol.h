#pragma once
// The student's assignment on the windows: "Datoteke" > "Otvori zadatak..."
// starts a document from the task and shows its text in "Zadatak";
// "Alatke" > "Proveri zadatak" runs the visible tests on the document as it
// stands and lists what each gave in "Rezultati zadatka". The document
// remembers its task in a file beside it (NAME.zadatak.toml, the student's
// copy of the assignment), written when it is saved and read when it opens.
#include "editing/apply.h"
#include "grading/assignment.h"
#include "grading/jobqueue.h"
#include "grading/studentgrading.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tok {

class ResultsPanel;
class TaskDock;
class TForm1;
class TForm4;

// "/a/Rad.tkv" keeps its task in "/a/Rad.zadatak.toml".
QString assignmentBeside(const QString &documentPath);

class AssignmentControl : public QObject {
    Q_OBJECT
public:
    AssignmentControl(Editor &editor, TForm1 &main, TForm4 &code);
    ~AssignmentControl() override;

    // "Otvori zadatak...": the file dialog, the change prompt, the document
    // from the task's start (or empty) and its text beside it.
    void OtvoriZadatak1Click();
    // "Proveri zadatak": the visible tests, the hidden ones neither run nor shown.
    void ProveriZadatak1Click();
    // After every command of the main window: the task follows the document.
    void documentCommand(const Command &command, const CommandResult &result);
    // The document was replaced other than by a command of the window (an import).
    void forget();

    const std::optional<Assignment> &assignment() const { return assignment_; }
    bool checking() const { return grading_ != nullptr; }
    TaskDock &taskDock();
    ResultsPanel &resultsPanel();

    // The dialog; tests answer it themselves.
    std::function<QString()> askPath;

private:
    void adopt(Assignment assignment);
    void checked();

    Editor &editor_;
    TForm1 &main_;
    TForm4 &code_;
    std::optional<Assignment> assignment_;
    TaskDock *task_ = nullptr;       // docks of the main window, which owns them
    ResultsPanel *results_ = nullptr;
    // The check under way and its processes' slots; they go together.
    std::unique_ptr<JobQueue> queue_;
    std::unique_ptr<StudentGrading> grading_;
};

} // namespace tok
