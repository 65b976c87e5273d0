/*
 * Drives two sessions, a free run and a run under the debugger, and spreads their signals over the
 * code window, the console, the canvas and the variables panel. Starting one stops the other,
 * since both share the console and the message list. A start goes through the tool check, the
 * algorithm check and the session's start(); the rest follows from signals: compiled(), then
 * stoppedAt() at each stop of the debugger, then ended(). Breakpoints and the current block live
 * in marks_, which the canvas reads through a pointer, so a change there needs only a repaint of
 * the block. findings_ holds the warnings from the start until compiled() lists them again.
 */
#include "gui/runcontrol.h"

#include "gui/canvaswidget.h"
#include "gui/checkpanel.h"
#include "gui/codewindow.h"
#include "gui/consolewindow.h"
#include "gui/mainwindow.h"
#include "gui/variablespanel.h"
#include "model/blockname.h"
#include "pascal/codelines.h"

#include <QAction>
#include <QMessageBox>

#include <unordered_map>

namespace tok {

namespace {

QString labelOf(const Editor &editor, BlockId id) { return QString::fromStdString(blockLabel(editor, id)); }

} // namespace

// Wires everything once. Both sessions report to the same compiled() and ended(), so the rest of
// the class need not know which of them ran the program.
RunControl::RunControl(Editor &editor, TForm1 &main, TForm4 &code, ConsoleWindow &console)
    : editor_(editor), main_(main), code_(code), console_(console)
{
    // The canvas keeps the address, so marks_ must live as long as the canvas paints from it.
    main_.canvas()->setRunMarks(&marks_);
    main_.onBreakpoint = [this](BlockId b) { toggleBreakpoint(b); };
    main_.onCheck = [this] { Proveri1Click(); };

    connect(code_.Pokreni1, &QAction::triggered, this, &RunControl::Pokreni1Click);
    connect(code_.Korak1, &QAction::triggered, this, &RunControl::Korak1Click);
    connect(code_.Nastavi1, &QAction::triggered, this, &RunControl::Nastavi1Click);

    connect(&run_, &RunSession::compiled, this, [this](bool ok) { compiled(run_.build(), ok); });
    connect(&run_, &RunSession::output, &console_, [this](const QByteArray &b, bool) { console_.append(b); });
    // A session that ends while the other has started tells the console nothing.
    connect(&run_, &RunSession::finished, this, [this](bool ran) {
        if (ran && !debug_.active())
            ended(run_.program().end());
    });

    connect(&debug_, &DebugSession::compiled, this, [this](bool ok) { compiled(debug_.build(), ok); });
    connect(&debug_, &DebugSession::output, &console_, &ConsoleWindow::append);
    connect(&debug_, &DebugSession::stopped, this, &RunControl::stoppedAt);
    connect(&debug_, &DebugSession::resumed, this, [this] { console_.showStatus(QStringLiteral("Program radi.")); });
    // The highlight goes in every case, also when the program never ran. The end is told only if
    // the free run has not taken over the console meanwhile; otherwise a failure of the session,
    // if any, goes to the message list.
    connect(&debug_, &DebugSession::finished, this, [this](bool ran) {
        setCurrent(0);
        code_.markCurrentLine(0);
        if (ran && !run_.active())
            ended(debug_.end());
        else if (!debug_.failure().isEmpty())
            code_.addMessage({0, 0, debug_.failure()});
    });

    // A typed line goes to the debugged program while there is one, otherwise to the free run.
    connect(&console_, &ConsoleWindow::inputLine, this, [this](const QByteArray &line) {
        if (debug_.active())
            debug_.write(line);
        else
            run_.write(line);
    });
    connect(&console_, &ConsoleWindow::stopRequested, this, &RunControl::stopEverything);
}

// Tells the user about one missing tool at a time, the compiler first: with both absent the box
// speaks of fpc only. gdb is looked for only when `debugger` is set.
bool RunControl::toolsThere(bool debugger)
{
    const char *missing = freePascalPath().isEmpty() ? fpcMissingMessage
        : debugger && gdbPath().isEmpty()             ? gdbMissingMessage
                                                      : nullptr;
    if (!missing)
        return true;
    QMessageBox::information(&code_, QStringLiteral("Tokovnik"), QString::fromUtf8(missing));
    return false;
}

void RunControl::stopEverything()
{
    debug_.stop();
    run_.stop();
}

std::vector<std::string> RunControl::declarations() const { return typedDeclarations(code_.codeLines()); }

void RunControl::checkBeforeRun()
{
    // Each block's first line, counted from 1.
    std::unordered_map<BlockId, int> firstLines;
    // Walked from the end, so that the lowest line is stored last and stays. A block on indexes 3
    // and 7 is first given 8, then 4.
    const std::vector<CodeLine> &lines = code_.codeLines();
    for (std::size_t i = lines.size(); i-- > 0;)
        if (lines[i].origin && lines[i].origin->block)
            firstLines[lines[i].origin->block] = static_cast<int>(i) + 1;
    // A block with no line of its own gets 0, which stands for no place in the code.
    findings_ = findingMessages(editor_, declarations(), [&firstLines](BlockId b) {
        const auto at = firstLines.find(b);
        return at == firstLines.end() ? 0 : at->second;
    });
}

// Works on the document as it stands and needs neither fpc nor a session; findings_ of a run under
// way is left alone.
void RunControl::Proveri1Click() { checkPanel().showMessages(checkMessages(editor_, declarations())); }

CheckPanel &RunControl::checkPanel()
{
    // Made on the first call. The main window is its parent and so deletes it; later calls return
    // the same panel.
    if (!checkPanel_) {
        checkPanel_ = new CheckPanel(&main_);
        checkPanel_->onShowBlock = [this](BlockId b) { main_.showBlock(b); };
        main_.addDockWidget(Qt::BottomDockWidgetArea, checkPanel_);
        // A few lines: the diagrams keep the window.
        main_.resizeDocks({checkPanel_}, {checkPanel_->fontMetrics().height() * 8}, Qt::Vertical);
    }
    return *checkPanel_;
}

void RunControl::Pokreni1Click()
{
    if (!toolsThere(false))
        return;
    // Stopped before the new start. If its end is signalled only once run_ is active, the handler
    // in the constructor keeps it out of the console.
    debug_.stop();
    checkBeforeRun();
    // A copy: compiled() builds the list anew and needs findings_ again.
    std::vector<CodeMessage> shown = findings_;
    if (!run_.start(code_.memoLines()))
        shown.push_back({0, 0, run_.build().failure()});
    else
        shown.push_back({0, 0, QStringLiteral("Prevodi se...")});
    code_.showMessages(shown);
}

// Steps a paused program or starts one that stops by steps. While a session is active but not
// paused, compiling or running, the command does nothing.
void RunControl::Korak1Click()
{
    if (debug_.isPaused())
        debug_.step();
    else if (!debug_.active())
        startDebugging(DebugSession::Mode::step);
}

void RunControl::Nastavi1Click()
{
    // The breakpoints are handed over at each resume, so one toggled during a pause counts from
    // here on.
    if (debug_.isPaused())
        debug_.resume(marks_.breakpoints);
    else if (!debug_.active())
        startDebugging(DebugSession::Mode::toBreakpoint);
}

void RunControl::startDebugging(DebugSession::Mode mode)
{
    if (!toolsThere(true))
        return;
    run_.stop();
    std::vector<BlockId> lineBlocks;
    lineBlocks.reserve(code_.codeLines().size());
    for (std::size_t i = 0; i < code_.codeLines().size(); ++i)
        lineBlocks.push_back(code_.blockOfLine(static_cast<int>(i)));
    checkBeforeRun();
    std::vector<CodeMessage> shown = findings_;
    if (!debug_.start(code_.memoLines(), std::move(lineBlocks), mode, marks_.breakpoints)) {
        shown.push_back({0, 0, debug_.failure()});
        code_.showMessages(shown);
        return;
    }
    shown.push_back({0, 0, QStringLiteral("Prevodi se...")});
    code_.showMessages(shown);
    // Emptied before it is shown, so that values from an earlier program do not stand beside the
    // new one.
    variables().clear();
    variables().show();
}

VariablesPanel &RunControl::variables()
{
    // Docked only once a program is stepped: the main window stays as it
    // was for everyone who never steps one.
    if (!panel_) {
        panel_ = new VariablesPanel(&main_);
        main_.addDockWidget(Qt::RightDockWidgetArea, panel_);
    }
    return *panel_;
}

void RunControl::toggleBreakpoint(BlockId block)
{
    // erase() returns how many it removed; 0 means the block had no breakpoint, so it gets one
    // now. The sessions are not told here.
    if (!marks_.breakpoints.erase(block))
        marks_.breakpoints.insert(block);
    main_.canvas()->updateBlock(block);
}

QString RunControl::placeOf(int line) const
{
    if (line <= 0 || line > static_cast<int>(code_.codeLines().size()))
        return {};
    QString place = QStringLiteral("red %1").arg(line);
    if (const BlockId b = code_.blockOfLine(line - 1))
        place += QStringLiteral(", ") + labelOf(editor_, b);
    return place + QStringLiteral(": ");
}

void RunControl::compiled(const PascalBuild &build, bool succeeded)
{
    std::vector<CodeMessage> list;
    for (const CompilerMessage &m : build.messages())
        list.push_back({m.line, m.column, placeOf(m.line) + QString::fromStdString(shownText(m))});
    if (!build.failure().isEmpty())
        list.push_back({0, 0, build.failure()});
    // Tested before the findings join the list: a failed build with no message of its own must
    // still show the compiler's raw output, and warnings would hide that the list was empty.
    if (succeeded)
        list.insert(list.begin(), {0, 0, QStringLiteral("Program je preveden.")});
    else if (list.empty())
        list.push_back({0, 0, build.compilerOutput().trimmed()});
    // Put in front last, so the final order is warnings, the success line, then the compiler's
    // messages.
    list.insert(list.begin(), findings_.begin(), findings_.end());
    code_.showMessages(list);
    if (succeeded)
        console_.begin();
}

void RunControl::setCurrent(BlockId block)
{
    const BlockId before = marks_.current;
    // Changed before the repaints, so that the old block is drawn without its highlight. Block 0
    // means none: the highlight goes and the view does not scroll.
    marks_.current = block;
    if (before)
        main_.canvas()->updateBlock(before);
    if (block) {
        main_.canvas()->updateBlock(block);
        main_.scrollToBlock(block);
    }
}

void RunControl::stoppedAt(const Stop &stop)
{
    setCurrent(stop.block);
    code_.markCurrentLine(stop.line);
    variables().showStop(stop);
    console_.showStatus(QStringLiteral("Zaustavljen: ") + labelOf(editor_, stop.block) + QLatin1Char('.'));
}

void RunControl::ended(const RunEnd &end)
{
    // A run-time error: its explanation in the list, on its line and block,
    // and in the console's words, "... u bloku "s := s div k".".
    QString place;
    // A normal end, or an error without a line, skips this and leaves `place` empty.
    if (end.error && end.error->line > 0) {
        const int line = end.error->line;
        code_.addMessage({line, 0, placeOf(line) + QString::fromStdString(explainRuntimeError(*end.error))});
        // The line may belong to no block; the list then still names the line, but the console
        // gets no place.
        if (const TBlok *b = editor_.block(code_.blockOfLine(line - 1)))
            place = QStringLiteral("u bloku ") + QString::fromStdString(blockMention(*b));
    }
    console_.end(describeEnd(end, 0, place));
}

} // namespace tok
