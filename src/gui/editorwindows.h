#pragma once
// The editor's three windows and the core they share, created in the order
// main window, "Tekst" dialog, code window; then "Konzola", where a program
// runs, and what compiles and runs it.
#include "gui/qtui.h"
#include "gui/mainwindow.h"
#include "gui/recoverytimer.h"
#include "gui/textdialog.h"
#include "gui/translation.h"
#include "model/editor.h"
#include "gui/codewindow.h"
#include "gui/comparisoncontrol.h"
#include "gui/consolewindow.h"
#include "gui/runcontrol.h"
#include "gui/assignmentcontrol.h"

namespace tok {

struct EditorWindows {
    EditorWindows();

    // Shows the main window maximized with its initial document, offers the
    // recovery copy of unsaved changes that an earlier run left, then opens
    // `file` as "Otvori" would when one is named.
    void start(const QString &file = {});

    // First, so that Qt's texts are Serbian before any window shows one.
    bool translated = installQtTranslation();
    QtUi ui;
    Editor editor{ui};
    TForm1 Form1{editor};
    TForm3 Form3{editor, &Form1};
    TForm4 Form4{editor};
    RecoveryTimer recovery{editor};
    ConsoleWindow Konzola;
    RunControl runControl{editor, Form1, Form4, Konzola};
    ComparisonControl comparison{editor, ui, Form1};
    AssignmentControl assignments{editor, Form1, Form4};
};

} // namespace tok
