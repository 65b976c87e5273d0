#pragma once
// Stepping the program on its blocks: the text is compiled with debug
// information and run under gdb, driven through its machine interface from
// a separate process that no window waits for. The program's input and
// output go through a pseudo-terminal of its own.
//
// A stop is at a line that came from a block: "Korak" runs to the next one of
// another block, or of the same block run anew; "Nastavi" to the next line of
// a block with a breakpoint. Every line-table address of such a line is a
// breakpoint of gdb's, so a loop head stops each time its test runs.
#include "model/tblok.h"
#include "run/mi.h"
#include "run/pascalbuild.h"
#include "run/programrun.h"
#include "run/terminal.h"

#include <QObject>
#include <QProcess>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tok {

inline constexpr const char *gdbMissingMessage =
    "Program gdb, koji izvrsava program korak po korak, nije pronadjen. Instalirajte Debian paket gdb.";

// The gdb on PATH, empty when there is none.
QString gdbPath();

struct Variable {
    // The procedure's or function's name, in lower case; empty for the main program's.
    std::string scope;
    std::string name; // in lower case, as Pascal does not tell
    std::string value;
    // It differs from the previous stop, or it is new in a procedure just entered.
    bool changed = false;
};

struct Stop {
    int line = 0; // 1-based line of the text
    BlockId block = 0;
    std::string function; // its scope, empty in the main program
    // The current procedure's or function's variables first, then the main program's.
    std::vector<Variable> variables;
};

class DebugSession : public QObject {
    Q_OBJECT
public:
    enum class Mode { step, toBreakpoint };

    explicit DebugSession(QObject *parent = nullptr);
    ~DebugSession() override;

    // Compiles `lines` and runs the program under gdb: with Mode::step it
    // stops at the first line that came from a block, with toBreakpoint at
    // the first line of a block in `breakpoints`. `lineBlocks[i]` is the
    // block of line i + 1, 0 for none. False when nothing could start
    // (build().failure() says why); no signal follows then.
    bool start(const std::vector<std::string> &lines, std::vector<BlockId> lineBlocks, Mode mode,
               const std::set<BlockId> &breakpoints = {}, int timeLimitMs = 0);
    // "Korak" and "Nastavi" at a stop; false when the program is not stopped.
    bool step();
    bool resume(const std::set<BlockId> &breakpoints);
    // "Zaustavi": ends the program and gdb; finished() follows.
    void stop();
    // To the program's input; what comes before the program has its
    // terminal waits for it.
    void write(const QByteArray &bytes);

    bool active() const { return state_ != State::idle; }
    bool isPaused() const { return state_ == State::paused; }
    const PascalBuild &build() const { return build_; }
    QString folder() const { return build_.folder(); }
    // How the program ended, after finished(true).
    const RunEnd &end() const { return end_; }
    // Why gdb could not do its part, after finished(false); empty when the build failed.
    const QString &failure() const { return failure_; }
    qint64 debuggerPid() const { return gdb_.processId(); }
    qint64 programPid() const { return programPid_; }

signals:
    void compiled(bool succeeded);
    void output(const QByteArray &bytes);
    void stopped(const tok::Stop &stop);
    void resumed();
    // The program ended (ran) or never ran; the folder is gone by now.
    void finished(bool ran);

private:
    // reading: stopped, the variables not yet in; paused: stopped and shown.
    enum class State { idle, compiling, starting, running, reading, paused, ending };
    struct Breakpoint {
        int number = 0;
        std::uint64_t pc = 0;
        int line = 0;
        bool enabled = false;
    };
    using Handler = std::function<void(const mi::Record &)>;

    void compiledSlot();
    void send(const std::string &command, Handler handler = {});
    void readDebugger();
    void record(const mi::Record &r);
    void setUp();
    void lineTable(const mi::Record &r);
    void stoppedAt(const mi::Record &r);
    void readVariables(int line, std::uint64_t pc, const std::string &function, const std::string &thread);
    void report(Stop stop, std::vector<Variable> frame, std::vector<Variable> globals, bool frameRead);
    void enableFor(const std::function<bool(BlockId)> &wanted);
    void go();
    void fail(const QString &why);
    void debuggerFinished();
    void finish(bool ran);
    BlockId blockOfLine(int line) const;

    PascalBuild build_;
    QProcess gdb_;
    PseudoTerminal terminal_;
    QTimer limit_, killLater_;
    State state_ = State::idle;
    Mode mode_ = Mode::step;
    std::vector<BlockId> lineBlocks_;
    std::set<BlockId> breakpoints_;
    int timeLimitMs_ = 0;

    QByteArray pending_; // gdb's output not yet a whole line
    long nextToken_ = 1;
    std::map<long, Handler> handlers_;
    std::vector<Breakpoint> gdbBreakpoints_;
    std::set<std::uint64_t> entryPcs_;
    std::vector<std::string> globals_; // gdb's names
    qint64 programPid_ = 0;

    // Where the program last stopped, for "the same block run on".
    BlockId current_ = 0;
    std::uint64_t currentPc_ = 0;
    bool firstStop_ = true;
    // Values at the previous stop, by scope and name.
    std::map<std::string, std::map<std::string, std::string>> previous_;

    bool stopping_ = false;
    bool timedOut_ = false;
    bool exited_ = false;
    // The program's terminal without a run-time error's report, which it keeps.
    ErrorReportFilter outputFilter_;
    QByteArray input_; // written before the terminal was there
    RunEnd end_;
    QString failure_;
};

} // namespace tok
