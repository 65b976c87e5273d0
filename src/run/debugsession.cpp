/*
 * Runs a compiled program under gdb and turns gdb's stops into stops on blocks. Control passes
 * from compiledSlot() to setUp() and lineTable(), which set the breakpoints and start the program;
 * from then on record() hands each stop to stoppedAt(), which passes over it or has
 * readVariables() and report() show it. Commands are only queued by send(), and their answers come
 * later to handlers, so state_ decides whether a late answer still matters. Every end goes through
 * finish(), which returns to idle and emits finished().
 */
#include "run/debugsession.h"

#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <memory>

namespace tok {
namespace {

// How long gdb may take to leave after -gdb-exit before killLater_ kills it.
constexpr int gdbExitGraceMs = 3000;

// By way of unsigned char, since std::tolower is undefined for negative values.
std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Takes the hex text with or without "0x"; 0 for what is no number.
std::uint64_t address(const std::string &hex)
{
    try {
        return std::stoull(hex, nullptr, 16);
    } catch (...) {
        return 0;
    }
}

// 0 for what cannot be read, which the callers take as no line or as a breakpoint without a
// number.
int number(const std::string &text, int base = 10)
{
    try {
        return std::stoi(text, nullptr, base);
    } catch (...) {
        return 0;
    }
}

// A file name as gdb reports it, without its folder.
std::string baseName(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The scope of a frame: empty for the main program.
std::string scopeOf(const std::string &function)
{
    return function == "main" || function == "PASCALMAIN" ? std::string() : lower(function);
}

// A quoted argument of a machine interface command.
std::string quoted(const std::string &s)
{
    // Quotes and backslashes get a backslash, so that gdb reads the whole as one argument: a"b
    // becomes "a\"b".
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            q += '\\';
        q += c;
    }
    return q + "\"";
}

} // namespace

QString gdbPath() { return QStandardPaths::findExecutable(QStringLiteral("gdb")); }

DebugSession::DebugSession(QObject *parent) : QObject(parent)
{
    connect(&build_, &PascalBuild::finished, this, &DebugSession::compiledSlot);
    // Its warnings are no part of the machine interface.
    gdb_.setStandardErrorFile(QProcess::nullDevice());
    connect(&gdb_, &QProcess::readyReadStandardOutput, this, &DebugSession::readDebugger);
    connect(&gdb_, &QProcess::finished, this, &DebugSession::debuggerFinished);
    connect(&gdb_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            fail(QStringLiteral("gdb ne moze da se pokrene: ") + gdb_.errorString());
    });
    // The filter may hold back all it was given, and then nothing is emitted; finish() asks it for
    // the rest.
    connect(&terminal_, &PseudoTerminal::output, this, [this](const QByteArray &bytes) {
        if (const std::string shown = outputFilter_.pass(bytes.toStdString()); !shown.empty())
            emit output(QByteArray::fromStdString(shown));
    });
    limit_.setSingleShot(true);
    // The flag goes first: stop() reads it to tell a run out of time from one the user stopped.
    connect(&limit_, &QTimer::timeout, this, [this] {
        timedOut_ = true;
        stop();
    });
    killLater_.setSingleShot(true);
    connect(&killLater_, &QTimer::timeout, this, [this] { gdb_.kill(); });
}

DebugSession::~DebugSession()
{
    limit_.stop();
    killLater_.stop();
    // The program is a process of its own, so it is killed apart from gdb.
    if (programPid_ > 0)
        ::kill(static_cast<pid_t>(programPid_), SIGKILL);
    if (gdb_.state() != QProcess::NotRunning) {
        // Without its signals, or the end of gdb would run debuggerFinished() on an object being
        // destroyed.
        const QSignalBlocker quiet(gdb_);
        gdb_.kill();
        gdb_.waitForFinished(5000);
    }
}

bool DebugSession::start(const std::vector<std::string> &lines, std::vector<BlockId> lineBlocks, Mode mode,
                         const std::set<BlockId> &breakpoints, int timeLimitMs)
{
    // A session still under way ends first. stop() only asks gdb to leave, so one that is still
    // there is killed and waited for before the members are set anew.
    stop();
    if (gdb_.state() != QProcess::NotRunning) {
        gdb_.kill();
        gdb_.waitForFinished(5000);
    }
    failure_.clear();
    if (gdbPath().isEmpty()) {
        failure_ = QString::fromUtf8(gdbMissingMessage);
        return false;
    }
    if (!build_.start(lines, true)) {
        failure_ = build_.failure();
        return false;
    }
    lineBlocks_ = std::move(lineBlocks);
    input_.clear();
    mode_ = mode;
    breakpoints_ = breakpoints;
    timeLimitMs_ = timeLimitMs;
    state_ = State::compiling;
    return true;
}

void DebugSession::compiledSlot()
{
    emit compiled(build_.succeeded());
    if (state_ != State::compiling)
        return; // stopped from a slot of compiled
    if (!build_.succeeded()) {
        finish(false);
        return;
    }
    if (!terminal_.open()) {
        fail(QStringLiteral("Nema terminala za program."));
        return;
    }
    // What was typed during the compilation goes in first, ahead of anything write() sends from
    // now on.
    terminal_.write(input_);
    input_.clear();
    pending_.clear();
    handlers_.clear();
    gdbBreakpoints_.clear();
    entryPcs_.clear();
    globals_.clear();
    previous_.clear();
    programPid_ = 0;
    current_ = 0;
    currentPc_ = 0;
    firstStop_ = true;
    stopping_ = timedOut_ = exited_ = false;
    outputFilter_.clear();
    end_ = {};
    state_ = State::starting;
    gdb_.setWorkingDirectory(build_.folder());
    gdb_.start(gdbPath(), {QStringLiteral("--interpreter=mi2"), QStringLiteral("--nx"), QStringLiteral("--quiet"),
                           build_.executable()});
    // The limit counts from the start of gdb, so compiling takes nothing from it; 0 means no
    // limit.
    if (timeLimitMs_ > 0)
        limit_.start(timeLimitMs_);
    setUp();
}

void DebugSession::write(const QByteArray &bytes)
{
    if (state_ == State::compiling)
        input_ += bytes;
    else
        terminal_.write(bytes);
}

// The token in front of a command comes back in front of its answer: "7-exec-run" is answered by
// "7^running", and record() finds the handler under 7. Tokens go on counting from run to run, so
// none is used twice in a session object.
void DebugSession::send(const std::string &command, Handler handler)
{
    const long token = nextToken_++;
    if (handler)
        handlers_[token] = std::move(handler);
    gdb_.write(QByteArray::fromStdString(std::to_string(token) + command + "\n"));
}

void DebugSession::setUp()
{
    send("-gdb-set confirm off");
    send("-gdb-set width 0");
    send("-gdb-set height 0");
    // The program is started directly, not through a shell.
    send("-gdb-set startup-with-shell off");
    send("-gdb-set debuginfod enabled off");
    // Keeps the program's own output out of gdb's standard output, where readDebugger() expects
    // records only.
    send("-inferior-tty-set " + terminal_.programSide().toStdString());
    send(std::string("-symbol-list-lines ") + PascalBuild::sourceName,
         [this](const mi::Record &r) { lineTable(r); });
}

// The second half of the setup, once gdb has told the addresses of the lines. The order of the
// commands matters: gdb takes them one after another, so with -exec-run last, the breakpoints and
// the names of the globals are in before the program can stop.
void DebugSession::lineTable(const mi::Record &r)
{
    const mi::Value *lines = r.results.get("lines");
    if (r.what != "done" || !lines) {
        fail(QStringLiteral("gdb ne vidi redove programa: ") + QString::fromStdString(r.results.str("msg")));
        return;
    }
    // Each function's code is a sequence of its own, ended by a line 0: its
    // first address is the function's entry, where its frame is not yet made.
    bool atStart = true;
    for (const mi::Value &entry : lines->items) {
        const std::uint64_t pc = address(entry.str("pc"));
        const int line = number(entry.str("line"));
        if (line == 0) {
            atStart = true;
            continue;
        }
        if (atStart)
            entryPcs_.insert(pc);
        atStart = false;
        // After the entry is noted, for a function's first line may belong to no block and its
        // address still counts as an entry.
        const BlockId block = blockOfLine(line);
        if (!block)
            continue;
        // Every address gets its breakpoint now, disabled ("-d") where it is not wanted, so that
        // step() and resume() later need only switch them.
        const bool wanted = mode_ == Mode::step || breakpoints_.count(block);
        const std::size_t index = gdbBreakpoints_.size();
        gdbBreakpoints_.push_back({0, pc, line, wanted});
        char hex[32];
        std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(pc));
        // The answer finds its element by index, since the vector still grows and a pointer into
        // it could dangle. Until then the number is 0, and enableFor() leaves such a breakpoint
        // alone.
        send(std::string("-break-insert ") + (wanted ? "" : "-d ") + "*0x" + hex, [this, index](const mi::Record &b) {
            if (const mi::Value *bkpt = b.results.get("bkpt"); bkpt && index < gdbBreakpoints_.size())
                gdbBreakpoints_[index].number = number(bkpt->str("number"));
        });
    }
    send("-symbol-info-variables", [this](const mi::Record &v) {
        const mi::Value *symbols = v.results.get("symbols");
        const mi::Value *debug = symbols ? symbols->get("debug") : nullptr;
        if (!debug)
            return;
        for (const mi::Value &file : debug->items) {
            // Units linked into the program have variables too; only those of the program's own
            // text are shown.
            if (baseName(file.str("filename")) != PascalBuild::sourceName)
                continue;
            if (const mi::Value *list = file.get("symbols"))
                for (const mi::Value &s : list->items)
                    globals_.push_back(s.str("name"));
        }
    });
    send("-exec-run", [this](const mi::Record &run) {
        if (run.what == "error")
            fail(QStringLiteral("gdb ne moze da pokrene program: ") + QString::fromStdString(run.results.str("msg")));
    });
}

void DebugSession::readDebugger()
{
    pending_ += gdb_.readAllStandardOutput();
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
        // gdb's output comes in pieces of any size, so a part without its newline stays for the
        // next call. The line leaves pending_ before it is handled, so that a slot which lets more
        // output in cannot have it read twice.
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        if (const std::optional<mi::Record> r = mi::parseLine(line.toStdString()))
            record(*r);
    }
}

void DebugSession::record(const mi::Record &r)
{
    switch (r.type) {
    case '^':
        if (const auto h = handlers_.find(r.token); h != handlers_.end()) {
            // Taken out of the map before it is called: a handler may send commands, which adds to
            // the map, or end the session, which clears it.
            const Handler handler = std::move(h->second);
            handlers_.erase(h);
            handler(r);
        }
        break;
    case '*':
        if (r.what == "stopped") {
            // Only the first "running" counts; later ones follow go(), which has set the state, or
            // a stop that was passed over.
            stoppedAt(r);
        } else if (r.what == "running" && state_ == State::starting) {
            state_ = State::running;
        }
        break;
    case '=':
        // The pid is what stop(), fail() and the destructor kill. It is forgotten once the program
        // is gone, since the system may give the number to another process.
        if (r.what == "thread-group-started")
            programPid_ = number(r.results.str("pid"));
        else if (r.what == "thread-group-exited")
            programPid_ = 0;
        break;
    default:
        break;
    }
}

BlockId DebugSession::blockOfLine(int line) const
{
    return line >= 1 && line <= static_cast<int>(lineBlocks_.size()) ? lineBlocks_[static_cast<std::size_t>(line - 1)]
                                                                      : 0;
}

// Sorts a stop into one of three: the program ended, it goes on unseen, or it is at a block to
// show. Once the session is ending nothing here may send -exec-continue or overwrite end_.
void DebugSession::stoppedAt(const mi::Record &r)
{
    if (stopping_ || state_ == State::ending)
        return;
    const std::string reason = r.results.str("reason");
    if (reason == "exited-normally" || reason == "exited" || reason == "exited-signalled") {
        exited_ = true;
        end_.how = reason == "exited-signalled" ? RunEnd::How::crashed : RunEnd::How::exited;
        // gdb gives the exit code in octal.
        end_.exitCode = reason == "exited" ? number(r.results.str("exit-code"), 8) : 0;
        if (end_.how == RunEnd::How::exited && end_.exitCode != 0)
            end_.error = runtimeError(outputFilter_.report(), PascalBuild::sourceName);
        // gdb outlives the program; debuggerFinished() ends the session when it has left.
        state_ = State::ending;
        programPid_ = 0;
        send("-gdb-exit");
        killLater_.start(gdbExitGraceMs);
        return;
    }
    const mi::Value *frame = r.results.get("frame");
    if (reason == "signal-received" || !frame) {
        // The program's own handler reports a run-time error and ends it.
        send("-exec-continue");
        return;
    }
    const int line = number(frame->str("line"));
    const std::uint64_t pc = address(frame->str("addr"));
    const BlockId block = baseName(frame->str("file")) == PascalBuild::sourceName ? blockOfLine(line) : 0;
    // The same block run on (a later line, a loop head's test), or no block:
    // no stop of its own.
    if (!block || (block == current_ && pc > currentPc_)) {
        // The passed address becomes the mark for the next comparison; a line without a block
        // leaves the mark where it was.
        currentPc_ = block ? pc : currentPc_;
        send("-exec-continue");
        return;
    }
    current_ = block;
    currentPc_ = pc;
    state_ = State::reading;
    readVariables(line, pc, frame->str("func"), r.results.str("thread-id"));
}

// Asks gdb for the values in three rounds: the current frame's variables, the depth of the stack,
// then each global in the outermost frame. The handlers run after this function has returned, so
// they share the lists through shared_ptr and hold copies of the rest.
void DebugSession::readVariables(int line, std::uint64_t pc, const std::string &function, const std::string &thread)
{
    Stop stop;
    stop.line = line;
    stop.block = current_;
    stop.function = scopeOf(function);
    // At a function's entry its frame is not made yet: its variables come at
    // the next stop.
    const bool frameReady = !entryPcs_.count(pc);
    auto frame = std::make_shared<std::vector<Variable>>();
    if (frameReady && !stop.function.empty())
        send("-stack-list-variables --all-values", [frame, scope = stop.function](const mi::Record &v) {
            if (const mi::Value *list = v.results.get("variables"))
                for (const mi::Value &var : list->items)
                    frame->push_back({scope, lower(var.str("name")), var.str("value"), false});
        });
    // The main program's variables as the main program sees them, whatever
    // the current procedure calls its own: in the outermost frame. gdb
    // answers in order, so the frame's list is in before the last answer.
    const std::string inThread = " --thread " + (thread.empty() ? std::string("1") : thread);
    send("-stack-info-depth" + inThread, [this, stop, frame, frameReady, inThread](const mi::Record &d) {
        // Frames count from 0 at the innermost: a depth of 3 makes the main program frame 2.
        // Without a readable depth it is frame 0.
        const int depth = std::max(1, number(d.results.str("depth")));
        const std::string at = inThread + " --frame " + std::to_string(depth - 1) + " ";
        auto globals = std::make_shared<std::vector<Variable>>();
        // With no global to ask for there is no last answer to report from, so the report is made
        // here.
        if (globals_.empty()) {
            report(stop, std::move(*frame), {}, frameReady);
            return;
        }
        for (std::size_t k = 0; k < globals_.size(); ++k) {
            const std::string &name = globals_[k];
            const bool last = k + 1 == globals_.size();
            send("-data-evaluate-expression" + at + quoted(name),
                 [this, globals, name, last, stop, frame, frameReady](const mi::Record &v) {
                     // A variable gdb cannot evaluate stays in the list as "?", so the last answer
                     // still completes the report.
                     globals->push_back({std::string(), lower(name), v.what == "done" ? v.results.str("value") : "?", false});
                     if (last)
                         report(stop, std::move(*frame), std::move(*globals), frameReady);
                 });
        }
    });
}

// Completes a stop: marks what changed since the previous one, remembers the values and emits
// stopped(). Only from here does the session count as paused, and so accept step() and resume().
void DebugSession::report(Stop stop, std::vector<Variable> frame, std::vector<Variable> globals, bool frameRead)
{
    // The session may have been stopped while the answers were on their way.
    if (state_ != State::reading)
        return;
    state_ = State::paused;
    // A function's result goes by the function's name, as the program
    // assigns it; fpc also names it "result".
    const bool named = std::any_of(frame.begin(), frame.end(), [&](const Variable &v) { return v.name == stop.function; });
    if (named)
        frame.erase(std::remove_if(frame.begin(), frame.end(), [](const Variable &v) { return v.name == "result"; }),
                    frame.end());
    // A procedure entered anew starts without values: all of its are new.
    if (!frameRead)
        previous_.erase(stop.function);
    // Compares all first and stores after, each scope on its own, so that a local `x` is never
    // compared with a global `x`.
    auto mark = [this](std::vector<Variable> &vars, bool newIsChanged) {
        for (Variable &v : vars) {
            const auto &before = previous_[v.scope];
            const auto was = before.find(v.name);
            v.changed = was == before.end() ? newIsChanged : was->second != v.value;
        }
        for (const Variable &v : vars)
            previous_[v.scope][v.name] = v.value;
    };
    // A local not seen before counts as changed. A global does only after the first stop, or the
    // whole list would be marked at the start.
    mark(frame, true);
    mark(globals, !firstStop_);
    firstStop_ = false;
    stop.variables = std::move(frame);
    stop.variables.insert(stop.variables.end(), globals.begin(), globals.end());
    emit stopped(stop);
}

// Switches only the breakpoints whose state differs, all of them in one command for each
// direction, such as "-break-enable 2 5".
void DebugSession::enableFor(const std::function<bool(BlockId)> &wanted)
{
    std::string on, off;
    for (Breakpoint &b : gdbBreakpoints_) {
        const bool want = wanted(blockOfLine(b.line));
        if (want == b.enabled || b.number == 0)
            continue;
        (want ? on : off) += " " + std::to_string(b.number);
        b.enabled = want;
    }
    if (!on.empty())
        send("-break-enable" + on);
    if (!off.empty())
        send("-break-disable" + off);
}

bool DebugSession::step()
{
    if (state_ != State::paused)
        return false;
    mode_ = Mode::step;
    enableFor([](BlockId) { return true; });
    go();
    return true;
}

bool DebugSession::resume(const std::set<BlockId> &breakpoints)
{
    if (state_ != State::paused)
        return false;
    mode_ = Mode::toBreakpoint;
    // Copied into the member, since the predicate below reads breakpoints_.
    breakpoints_ = breakpoints;
    enableFor([this](BlockId b) { return breakpoints_.count(b) > 0; });
    go();
    return true;
}

void DebugSession::go()
{
    state_ = State::running;
    emit resumed();
    send("-exec-continue");
}

// Does nothing when idle or already ending. While compiling there is no gdb yet, so finish() is
// called at once; otherwise it follows from debuggerFinished(), when gdb has left or been killed.
void DebugSession::stop()
{
    switch (state_) {
    case State::idle:
    case State::ending:
        return;
    case State::compiling:
        build_.cancel();
        finish(false);
        return;
    default:
        break;
    }
    // Before the kill, so that stoppedAt() does not take the program's death for a crash.
    stopping_ = true;
    state_ = State::ending;
    // The program first: gdb, killed, would leave it behind.
    if (programPid_ > 0)
        ::kill(static_cast<pid_t>(programPid_), SIGKILL);
    programPid_ = 0;
    end_.how = timedOut_ ? RunEnd::How::timedOut : RunEnd::How::stopped;
    gdb_.write("-gdb-exit\n");
    killLater_.start(gdbExitGraceMs);
}

// Ends the session because of gdb or the terminal. The reason is stored first, since
// debuggerFinished() tells by it that the run failed.
void DebugSession::fail(const QString &why)
{
    failure_ = why;
    if (programPid_ > 0)
        ::kill(static_cast<pid_t>(programPid_), SIGKILL);
    programPid_ = 0;
    if (gdb_.state() != QProcess::NotRunning) {
        state_ = State::ending;
        stopping_ = true;
        end_.how = RunEnd::How::failedToStart;
        gdb_.kill();
        return; // finish follows from debuggerFinished
    }
    finish(false);
}

void DebugSession::debuggerFinished()
{
    killLater_.stop();
    // The session may have been finished already; finished() must not be emitted again.
    if (state_ == State::idle)
        return;
    if (!exited_ && !stopping_)
        end_.how = RunEnd::How::crashed; // gdb itself ended
    if (!failure_.isEmpty()) {
        finish(false);
        return;
    }
    finish(true);
}

void DebugSession::finish(bool ran)
{
    limit_.stop();
    killLater_.stop();
    // Idle before any signal, so that a slot sees active() false.
    state_ = State::idle;
    handlers_.clear();
    terminal_.close();
    // Gives out what the filter still held back, told whether a run-time error was recognised.
    if (const std::string rest = outputFilter_.finish(end_.error.has_value()); !rest.empty())
        emit output(QByteArray::fromStdString(rest));
    build_.removeFolder();
    // Last, since a slot may start the next session and set the members anew.
    emit finished(ran);
}

} // namespace tok
