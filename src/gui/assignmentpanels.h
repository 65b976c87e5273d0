#pragma once
// The student's side of an assignment beside the diagrams: "Zadatak", the
// task's text, and "Rezultati zadatka", what "Proveri zadatak" found: a line
// per test (and what kept the program from running), and for the chosen one
// its expected and actual output side by side, the first difference marked.
#include "grading/gradingresult.h"
#include "model/tblok.h"

#include <QDockWidget>

#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QTextBrowser;

namespace tok {

struct Assignment;

class TaskDock : public QDockWidget {
    Q_OBJECT
public:
    explicit TaskDock(QWidget *parent = nullptr);
    void showAssignment(const Assignment &assignment);

    QTextBrowser *tekstZadatka = nullptr;
};

class ResultsPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit ResultsPanel(QWidget *parent = nullptr);

    // "Proverava se..." while the tests run.
    void showRunning();
    // The lines of `result`; the first failed test is chosen.
    void showResult(const StudentResult &result, const std::function<BlockId(const BlockNote &)> &blockOf);

    // Choosing a line that names a block selects it.
    std::function<void(BlockId)> onShowBlock;

    QListWidget *testovi = nullptr;
    QLabel *razlika = nullptr;
    QPlainTextEdit *ocekivano = nullptr;
    QPlainTextEdit *dobijeno = nullptr;

private:
    void chosen(QListWidgetItem *item);
    void showTest(const TestResult &test);

    StudentResult result_;
};

} // namespace tok
