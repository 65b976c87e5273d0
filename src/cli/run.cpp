/*
 * Translates a document to Pascal, then builds and runs it, or steps it to its end and prints what
 * each step changed. Both commands begin with prepare, which loads the document, adds the typed
 * declarations and checks the input file; when it gives nothing, the exit code is in its status
 * argument. They then start a session, wait in an event loop for its finished signal, and turn the
 * result into an exit code through notCompiled or ending. The code lines kept in Prepared carry
 * their blocks, so placeOf can turn a line number back into a block.
 */
#include "cli/run.h"

#include "cli/loading.h"
#include "cli/output.h"

#include "document/systemerror.h"
#include "document/wholefile.h"
#include "model/blockname.h"
#include "pascal/codelines.h"
#include "pascal/translator.h"
#include "run/runsession.h"
#include "run/tracetable.h"

#include <QEventLoop>
#include <QFile>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>

namespace tok::cli {
namespace {

// Empty declarations or input mean that the option was not given; the 10 seconds stand when there
// is no --timeout.
struct RunOptions {
    std::string file;
    std::string declarations;
    std::string input;
    double timeoutSeconds = 10;
};

// Where a line of the compiled text came from, for a message about it:
// "dijagram 0, blok 2 (Prav, "s := n * 2"): ", or "red 1: " for a typed line.
std::string placeOf(Editor &editor, const std::vector<CodeLine> &code, int line)
{
    if (line <= 0 || line > static_cast<int>(code.size()))
        return {};
    if (const BlockId b = blockOfLine(code, line - 1))
        return blockLabel(editor, b) + ": ";
    return "red " + std::to_string(line) + ": ";
}

// The seconds of --timeout: more than none, at most a day.
std::optional<double> timeoutOf(const std::string &value)
{
    char *end = nullptr;
    const double seconds = std::strtod(value.c_str(), &end);
    // end stays at the start when no number is read (an empty value, "abc") and stops at leftover
    // text ("5s"). isfinite turns away "nan" and "inf", which strtod accepts. With a day as the
    // most, limitMs gives at most 86400000, which fits an int.
    if (end == value.c_str() || *end || !std::isfinite(seconds) || seconds <= 0 || seconds > 86400)
        return std::nullopt;
    return seconds;
}

std::string timeoutError(const std::string &value)
{
    return timeoutOf(value) ? std::string() : "--timeout treba broj sekundi veci od 0";
}

// A document translated as "Alg >> Pas" does, with the declarations typed
// after the program line as into the code window.
struct Prepared {
    RunOptions options;
    // Held by pointer, so the document and its editor keep their address when Prepared is moved
    // out of prepare.
    std::unique_ptr<LoadedDocument> doc;
    std::vector<CodeLine> code;
    int limitMs() const { return static_cast<int>(std::lround(options.timeoutSeconds * 1000)); }
};

std::optional<Prepared> prepare(const Arguments &line, int *status)
{
    RunOptions o;
    // Needs a command that asks for at least one file.
    o.file = line.files[0];
    o.declarations = line.value("--declarations");
    o.input = line.value("--input");
    // Without --timeout the value is empty, timeoutOf gives nothing and the default stays.
    o.timeoutSeconds = timeoutOf(line.value("--timeout")).value_or(o.timeoutSeconds);
    Prepared p{o, std::make_unique<LoadedDocument>(o.file), {}};
    if (!p.doc->ok) {
        fileError(o.file, p.doc->error);
        *status = exitFailed;
        return std::nullopt;
    }
    p.code = generatedLines(translateWithBlocks(p.doc->editor));
    if (!o.declarations.empty()) {
        std::string error;
        const std::optional<std::vector<std::string>> lines = readLines(o.declarations, &error);
        if (!lines) {
            report(error);
            *status = exitFailed;
            return std::nullopt;
        }
        std::vector<CodeLine> typed;
        for (const std::string &t : *lines)
            typed.push_back({t, std::nullopt});
        p.code.insert(p.code.begin() + 1, typed.begin(), typed.end());
    }
    // An input file that cannot be read is reported here, before any time goes into a build.
    if (!o.input.empty() && ::access(o.input.c_str(), R_OK) != 0) {
        fileError(o.input, "ne moze da se procita: " + systemErrorText(errno));
        *status = exitFailed;
        return std::nullopt;
    }
    return p;
}

void write(std::FILE *to, const QByteArray &bytes)
{
    // The length is passed, so zero bytes go through too. The flush shows each piece as it comes,
    // even when the stream is a pipe or a file.
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
    std::fflush(to);
}

// Every compiler message on its block; the exit code of a program that did not build.
int notCompiled(Prepared &p, const PascalBuild &build)
{
    const std::string &file = p.options.file;
    for (const CompilerMessage &m : build.messages())
        std::fprintf(stderr, "%s: %s%s\n", file.c_str(), placeOf(p.doc->editor, p.code, m.line).c_str(),
                     shownText(m).c_str());
    // Without messages there is still something to print: the failure if there is one, otherwise
    // the compiler's raw output. A failure is also added after messages.
    if (build.messages().empty() || !build.failure().isEmpty())
        fileError(file, build.failure().isEmpty() ? build.compilerOutput().toStdString()
                                                  : build.failure().toStdString());
    return exitNotCompiled;
}

// How the program ended, as an exit code, with a line on stderr when it failed.
int ending(Prepared &p, const RunEnd &end)
{
    const std::string &file = p.options.file;
    switch (end.how) {
    case RunEnd::How::exited:
        // Exit code 0 is a success before end.error is looked at. Otherwise a run-time error is
        // placed on its block, and a bare exit code is described without a place.
        if (end.exitCode == 0)
            return exitOk;
        if (end.error)
            std::fprintf(stderr, "%s: %s%s\n", file.c_str(), placeOf(p.doc->editor, p.code, end.error->line).c_str(),
                         explainRuntimeError(*end.error).c_str());
        else
            fileError(file, describeEnd(end).toStdString());
        return exitProgramFailed;
    case RunEnd::How::timedOut:
        fileError(file, describeEnd(end, p.limitMs()).toStdString());
        return exitTimedOut;
    default:
        fileError(file, describeEnd(end).toStdString());
        return exitProgramFailed;
    }
}

} // namespace

const std::vector<ValueOption> &runOptions()
{
    // Built once and kept, so the returned reference stays valid. Only --timeout has a check:
    // runSubcommand calls timeoutError and refuses a bad value before the command runs.
    static const std::vector<ValueOption> options = {
        {"--declarations", "posle --declarations treba vrednost"},
        {"--input", "posle --input treba vrednost"},
        {"--timeout", "posle --timeout treba vrednost", timeoutError},
    };
    return options;
}

int runCommand(const Arguments &line)
{
    int status = exitOk;
    std::optional<Prepared> p = prepare(line, &status);
    if (!p)
        return status;

    RunSession session;
    if (!p->options.input.empty())
        session.program().takeInputFrom(QString::fromStdString(p->options.input));
    else
        session.program().forwardInput();
    // Connected before start, so that nothing sent while starting is missed.
    QObject::connect(&session, &RunSession::output,
                     [](const QByteArray &bytes, bool errorChannel) { write(errorChannel ? stderr : stdout, bytes); });
    QEventLoop loop;
    QObject::connect(&session, &RunSession::finished, &loop, &QEventLoop::quit);
    if (!session.start(textOf(p->code), p->limitMs())) {
        fileError(p->options.file, session.build().failure().toStdString());
        return exitFailed;
    }
    loop.exec();
    // The loop also ends after a failed build, so the build is asked first; the program's end has
    // a meaning only when there was a program to run.
    if (!session.build().succeeded())
        return notCompiled(*p, session.build());
    return ending(*p, session.program().end());
}

int traceCommand(const Arguments &line)
{
    int status = exitOk;
    std::optional<Prepared> p = prepare(line, &status);
    if (!p)
        return status;

    // The program reads all of its input from its terminal, then its end.
    QByteArray input;
    if (!p->options.input.empty()) {
        std::string error;
        input = QByteArray::fromStdString(readWholeFile(p->options.input, &error).value_or(std::string()));
    } else {
        QFile in;
        if (in.open(stdin, QIODevice::ReadOnly))
            input = in.readAll();
    }
    // A terminal takes \x04 as Ctrl-D: within a line it hands over what was typed so far, and on
    // an empty line it means the end of input. So "3 4" is sent with two of them, while "3 4\n"
    // and empty input get one.
    if (!input.isEmpty() && !input.endsWith('\n'))
        input += '\x04'; // ends the last line
    input += '\x04';

    std::vector<BlockId> lineBlocks;
    // Entry i belongs to line i + 1 of the text, so lines without a block need their entry too.
    for (std::size_t i = 0; i < p->code.size(); ++i)
        lineBlocks.push_back(blockOfLine(p->code, static_cast<std::ptrdiff_t>(i)));
    TraceTable trace;
    // The table alone goes to stdout; what the program prints, to stderr.
    QObject::connect(&trace.session(), &DebugSession::output, [](const QByteArray &bytes) { write(stderr, bytes); });
    QEventLoop loop;
    QObject::connect(&trace, &TraceTable::finished, &loop, &QEventLoop::quit);
    if (!trace.start(textOf(p->code), lineBlocks, p->limitMs())) {
        fileError(p->options.file, trace.session().failure().toStdString());
        return exitFailed;
    }
    trace.session().write(input);
    loop.exec();

    DebugSession &session = trace.session();
    if (!session.build().succeeded())
        return notCompiled(*p, session.build());
    // A failure of the session itself gives exitFailed and no table, unlike a program that ended
    // badly.
    if (!session.failure().isEmpty()) {
        fileError(p->options.file, session.failure().toStdString());
        return exitFailed;
    }
    Editor &editor = p->doc->editor;
    // The rows are printed however the program ended, so a timeout still shows those gathered by
    // then. A row is its block's label, a colon and pairs such as n=3; with no change it is the
    // label and colon alone.
    for (const TraceRow &row : trace.rows()) {
        std::string line = blockLabel(editor, row.block) + ":";
        for (const Variable &v : row.changed)
            line += " " + v.name + "=" + v.value;
        std::printf("%s\n", line.c_str());
    }
    // Sends the table out before ending writes its line to stderr.
    std::fflush(stdout);
    return ending(*p, session.end());
}

} // namespace tok::cli
