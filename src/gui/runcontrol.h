#pragma once
// "Pokreni", "Korak" and "Nastavi" on the windows: the code window's text as
// it stands is compiled, the compiler's messages go into the code window's
// list, the program runs in "Konzola", freely or block by block under gdb.
// At each stop the main window lights the block, the code window marks its
// line and "Promenljive" shows the variables. Breakpoints ("Tacka prekida",
// F2) are kept here by block serial while the editor runs, never in the
// document. The document, `modified` and the ".pas" file are never touched.
#include "gui/codewindow.h"
#include "model/editor.h"
#include "render/scenepainter.h"
#include "run/debugsession.h"
#include "run/runsession.h"

#include <QObject>

namespace tok {

class CheckPanel;
class ConsoleWindow;
class TForm1;
class TForm4;
class VariablesPanel;

class RunControl : public QObject {
    Q_OBJECT
public:
    RunControl(Editor &editor, TForm1 &main, TForm4 &code, ConsoleWindow &console);

    // "Pokreni" (F9): without fpc an information box names its package.
    void Pokreni1Click();
    // "Korak" (F8) and "Nastavi" (F5): without gdb an information box names its package.
    void Korak1Click();
    void Nastavi1Click();
    // "Tacka prekida" (F2) on `block`.
    void toggleBreakpoint(BlockId block);
    // "Proveri algoritam" (Ctrl+F9): what it finds, in "Provera algoritma"
    // beside the diagrams. "Pokreni" and "Korak" list the same warnings
    // before the compiler's messages.
    void Proveri1Click();
    CheckPanel &checkPanel();

    RunSession &session() { return run_; }
    DebugSession &debugSession() { return debug_; }
    const RunMarks &marks() const { return marks_; }
    VariablesPanel &variables();

private:
    bool toolsThere(bool debugger);
    // The main program's declarations, as typed into the code window.
    std::vector<std::string> declarations() const;
    // The warnings before a run, on their lines of the code window.
    void checkBeforeRun();
    void startDebugging(DebugSession::Mode mode);
    void stopEverything();
    void compiled(const PascalBuild &build, bool succeeded);
    void stoppedAt(const Stop &stop);
    void ended(const RunEnd &end);
    void setCurrent(BlockId block);
    // "red 4 (blok 2 ...): " for a line of the code window.
    QString placeOf(int line) const;

    Editor &editor_;
    TForm1 &main_;
    TForm4 &code_;
    ConsoleWindow &console_;
    VariablesPanel *panel_ = nullptr; // a dock of the main window, which owns it, from the first step on
    CheckPanel *checkPanel_ = nullptr; // the same, from the first "Proveri algoritam" on
    std::vector<CodeMessage> findings_; // of the run under way
    RunSession run_;
    DebugSession debug_;
    RunMarks marks_;
};

} // namespace tok
