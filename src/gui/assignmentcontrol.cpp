/*
 * Keeps the assignment that belongs to the main window's document and runs the student's own check
 * of it. adopt() and forget() set and drop the assignment, whether it was opened from the menu or
 * found beside a document. A check gets a new queue and a new grading, and checked() shows the
 * result and lets both go. The grading refers to the editor, the assignment and the queue, so it
 * has to be destroyed before any of them is replaced.
 */
#include "gui/assignmentcontrol.h"

#include "document/documentcommands.h"
#include "gui/assignmentpanels.h"
#include "gui/codewindow.h"
#include "gui/mainwindow.h"
#include "gui/settings.h"
#include "pascal/codelines.h"
#include "run/pascalbuild.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>

namespace tok {
namespace {

// Whatever replaces the whole document: the task is the new document's.
bool replacesDocument(const Command &c)
{
    return std::holds_alternative<command::NewDocument>(c) || std::holds_alternative<command::OpenDocument>(c)
        || std::holds_alternative<command::OpenFile>(c) || std::holds_alternative<command::Recover>(c)
        || std::holds_alternative<command::OpenCopy>(c);
}

bool savesDocument(const Command &c)
{
    return std::holds_alternative<command::Save>(c) || std::holds_alternative<command::SaveAs>(c);
}

} // namespace

QString assignmentBeside(const QString &documentPath)
{
    // completeBaseName() drops only the last suffix: vezba.1.txt gives vezba.1.zadatak followed by
    // assignmentExtension, in the same folder.
    const QFileInfo doc(documentPath);
    return doc.dir().filePath(doc.completeBaseName() + QStringLiteral(".zadatak") + QLatin1String(assignmentExtension));
}

AssignmentControl::AssignmentControl(Editor &editor, TForm1 &main, TForm4 &code)
    : editor_(editor), main_(main), code_(code)
{
    // A cancelled dialog returns an empty path, which OtvoriZadatak1Click takes as nothing to do.
    askPath = [this] {
        return QFileDialog::getOpenFileName(&main_, QStringLiteral("Otvori zadatak"), settings::lastFolder(),
                                            QStringLiteral("Zadatak (*%1)").arg(QLatin1String(assignmentExtension)));
    };
    // The callbacks hold this, so the control must live for as long as the window may call them.
    main_.onOpenAssignment = [this] { OtvoriZadatak1Click(); };
    main_.onCheckAssignment = [this] { ProveriZadatak1Click(); };
    main_.onDocumentCommand = [this](const Command &c, const CommandResult &r) { documentCommand(c, r); };
}

AssignmentControl::~AssignmentControl() = default;

TaskDock &AssignmentControl::taskDock()
{
    // Made when first needed and owned by the window as its Qt parent; task_ only points to it.
    // The width is set once, at about 45 characters, so a later change by the user stays.
    if (!task_) {
        task_ = new TaskDock(&main_);
        main_.addDockWidget(Qt::RightDockWidgetArea, task_);
        main_.resizeDocks({task_}, {task_->fontMetrics().averageCharWidth() * 45}, Qt::Horizontal);
    }
    return *task_;
}

ResultsPanel &AssignmentControl::resultsPanel()
{
    if (!results_) {
        results_ = new ResultsPanel(&main_);
        results_->onShowBlock = [this](BlockId b) { main_.showBlock(b); };
        main_.addDockWidget(Qt::BottomDockWidgetArea, results_);
        main_.resizeDocks({results_}, {results_->fontMetrics().height() * 12}, Qt::Vertical);
    }
    return *results_;
}

// The assignment comes by value, so clearing assignment_ in forget() cannot pull it away. What is
// kept, shown and later saved is the student's copy, not the assignment as read.
void AssignmentControl::adopt(Assignment assignment)
{
    forget();
    assignment_ = studentCopy(assignment);
    taskDock().showAssignment(*assignment_);
}

// The order matters: the grading uses the queue and the assignment, so it goes first. A check
// under way is dropped without a result. The panels are only hidden, and are null until first
// used.
void AssignmentControl::forget()
{
    grading_.reset();
    queue_.reset();
    assignment_.reset();
    if (task_)
        task_->hide();
    if (results_)
        results_->hide();
}

void AssignmentControl::OtvoriZadatak1Click()
{
    const QString path = askPath();
    if (path.isEmpty())
        return;
    AssignmentRead read = readAssignment(path.toStdString());
    if (!read.assignment) {
        QMessageBox::warning(&main_, QStringLiteral("Tokovnik"),
                             QStringLiteral("Zadatak ne moze da se otvori: ") + QString::fromStdString(read.error));
        return;
    }
    settings::setLastFolder(QFileInfo(path).absolutePath());
    // The document is named after the task's file, and in no file yet.
    const std::string name = documentNameOf(QFileInfo(path).completeBaseName().toStdString());
    // OpenCopy replaces the document, for which documentCommand() forgets the current task, so the
    // new one is adopted afterwards. If the command is not done, the old task stays. The start is
    // copied into the command because adopt() still needs the whole assignment.
    if (main_.run(command::OpenCopy{read.assignment->start, name}).done())
        adopt(std::move(*read.assignment));
}

void AssignmentControl::ProveriZadatak1Click()
{
    if (!assignment_) {
        QMessageBox::information(&main_, QStringLiteral("Tokovnik"),
                                 QStringLiteral("Nije otvoren nijedan zadatak (Datoteke > Otvori zadatak...)."));
        return;
    }
    if (freePascalPath().isEmpty()) {
        QMessageBox::information(&main_, QStringLiteral("Tokovnik"), QString::fromUtf8(fpcMissingMessage));
        return;
    }
    // An earlier check still running is ended before its queue is replaced, as it holds a
    // reference to that queue.
    grading_.reset();
    queue_ = std::make_unique<JobQueue>(QThread::idealThreadCount());
    StudentGrading::Options options;
    options.visibleOnly = true;
    // Declarations typed in the code window take part in the check, placed before those of the
    // assignment.
    options.ownDeclarations = typedDeclarations(code_.codeLines());
    grading_ = std::make_unique<StudentGrading>(editor_, *assignment_, *queue_, options);
    connect(grading_.get(), &StudentGrading::finished, this, &AssignmentControl::checked);
    resultsPanel().showRunning();
    grading_->start();
}

void AssignmentControl::checked()
{
    resultsPanel().showResult(grading_->result(), [this](const BlockNote &n) -> BlockId {
        // Turns a note's position into the block's serial, with 0 for none. The ranges are checked
        // because notes may carry -1 and the document may have changed since the check.
        if (n.diagram < 0 || n.diagram >= static_cast<std::int64_t>(editor_.diagrams.size()))
            return 0;
        const TBlok *b = blockAt(*editor_.diagrams[static_cast<std::size_t>(n.diagram)], n.index);
        return b ? b->serial : 0;
    });
    // The sender of the signal being handled.
    grading_.release()->deleteLater();
    // The queue is deferred as well, since a skipped test's job can end the grading while the
    // queue is still running that job. Both pointers are now empty, ready for the next check.
    queue_.release()->deleteLater();
}

void AssignmentControl::documentCommand(const Command &command, const CommandResult &result)
{
    if (!result.done())
        return;
    if (replacesDocument(command)) {
        // Forgetting comes first, so a document with no task beside it ends up with none.
        // documentPath is already that of the new document. A task file that cannot be read is
        // passed over and the document opens without it.
        forget();
        const QString beside = assignmentBeside(QString::fromStdString(editor_.documentPath));
        if (!editor_.documentPath.empty() && QFileInfo::exists(beside)) {
            AssignmentRead read = readAssignment(beside.toStdString());
            if (read.assignment)
                adopt(std::move(*read.assignment));
        }
        return;
    }
    // After a save under another name the path is the new one, so the task is written beside the
    // new file and is found when that file is opened.
    if (savesDocument(command) && assignment_ && !editor_.documentPath.empty()) {
        std::string error;
        if (!writeAssignment(assignmentBeside(QString::fromStdString(editor_.documentPath)).toStdString(), *assignment_,
                             &error))
            QMessageBox::warning(&main_, QStringLiteral("Tokovnik"),
                                 QStringLiteral("Zadatak dokumenta ne moze da se snimi: ") + QString::fromStdString(error));
    }
}

} // namespace tok
