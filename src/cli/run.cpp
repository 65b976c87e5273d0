#include "cli/run.h"

#include "cli/dump.h"
#include "cli/loading.h"
#include "cli/output.h"

#include "pascal/codelines.h"
#include "pascal/translator.h"
#include "run/runsession.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <optional>

namespace tok::cli {
namespace {

constexpr double defaultTimeoutSeconds = 10;

struct RunOptions {
    std::string file;
    std::string declarations;
    std::string input;
    double timeoutSeconds = defaultTimeoutSeconds;
};

// The lines of a text file, without their line ends.
std::optional<std::vector<std::string>> readLines(const std::string &path, std::string *error)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString().toStdString();
        return std::nullopt;
    }
    std::vector<std::string> lines;
    const QByteArray text = f.readAll();
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.push_back(line.toStdString());
    }
    // The line end of the last line ends no further line.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// "diagram 0, block 2 (prav, "s := n * 2")"
std::string blockLabel(Editor &editor, BlockId id)
{
    const BlockPlace at = editor.find(id);
    if (!at.found())
        return {};
    const TBlok &b = *editor.diagram(at.diagram).at(static_cast<std::size_t>(at.index));
    std::string label = "diagram " + std::to_string(at.diagram) + ", block " + std::to_string(at.index) + " ("
        + kindName(b.oblik);
    if (b.lineCount() > 0)
        label += ", " + jsonString(b.lines[0]);
    return label + ")";
}

// Where a line of the compiled text came from, for a message about it.
std::string placeOf(Editor &editor, const std::vector<CodeLine> &code, int line)
{
    if (line <= 0 || line > static_cast<int>(code.size()))
        return {};
    if (const BlockId b = blockOfLine(code, line - 1))
        return blockLabel(editor, b) + ": ";
    return "line " + std::to_string(line) + ": ";
}

std::optional<RunOptions> parse(const std::vector<std::string> &args, int *status)
{
    RunOptions o;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "--declarations" || a == "--input" || a == "--timeout") {
            if (i + 1 >= args.size()) {
                *status = usageError("run: posle " + a + " treba vrednost");
                return std::nullopt;
            }
            const std::string &value = args[++i];
            if (a == "--declarations") {
                o.declarations = value;
            } else if (a == "--input") {
                o.input = value;
            } else {
                char *end = nullptr;
                o.timeoutSeconds = std::strtod(value.c_str(), &end);
                if (end == value.c_str() || *end || !std::isfinite(o.timeoutSeconds)
                    || o.timeoutSeconds <= 0 || o.timeoutSeconds > 86400) {
                    *status = usageError("run: --timeout treba broj sekundi veci od 0");
                    return std::nullopt;
                }
            }
        } else if (isOption(a)) {
            *status = usageError("run: nepoznata opcija " + a);
            return std::nullopt;
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 1) {
        *status = usageError("run: treba tacno jedna datoteka .tkv");
        return std::nullopt;
    }
    o.file = files[0];
    return o;
}

} // namespace

int runCommand(const std::vector<std::string> &args)
{
    int status = exitOk;
    const std::optional<RunOptions> o = parse(args, &status);
    if (!o)
        return status;

    LoadedDocument doc(o->file);
    if (!doc.ok) {
        fileError(o->file, doc.error);
        return exitFailed;
    }
    std::vector<CodeLine> code = generatedLines(translateWithBlocks(doc.editor));
    if (!o->declarations.empty()) {
        std::string error;
        const auto typed = readLines(o->declarations, &error);
        if (!typed) {
            fileError(o->declarations, error);
            return exitFailed;
        }
        // Typed after the program line, as into the code window.
        std::vector<CodeLine> lines;
        for (const std::string &t : *typed)
            lines.push_back({t, std::nullopt});
        code.insert(code.begin() + 1, lines.begin(), lines.end());
    }
    if (!o->input.empty() && !QFileInfo(QString::fromStdString(o->input)).isReadable()) {
        fileError(o->input, "ne moze da se procita");
        return exitFailed;
    }

    RunSession session;
    if (!o->input.empty())
        session.program().takeInputFrom(QString::fromStdString(o->input));
    else
        session.program().forwardInput();
    QObject::connect(&session, &RunSession::output, [](const QByteArray &bytes, bool errorChannel) {
        std::FILE *to = errorChannel ? stderr : stdout;
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
        std::fflush(to);
    });
    QEventLoop loop;
    QObject::connect(&session, &RunSession::finished, &loop, &QEventLoop::quit);
    const int limitMs = static_cast<int>(std::lround(o->timeoutSeconds * 1000));
    if (!session.start(textOf(code), limitMs)) {
        fileError(o->file, session.build().failure().toStdString());
        return exitFailed;
    }
    loop.exec();

    const PascalBuild &build = session.build();
    if (!build.succeeded()) {
        for (const CompilerMessage &m : build.messages())
            std::fprintf(stderr, "%s: %s%s: %s\n", o->file.c_str(), placeOf(doc.editor, code, m.line).c_str(),
                         m.kind.c_str(), m.text.c_str());
        if (build.messages().empty() || !build.failure().isEmpty())
            fileError(o->file, build.failure().isEmpty() ? build.compilerOutput().toStdString()
                                                         : build.failure().toStdString());
        return exitNotCompiled;
    }
    const RunEnd &end = session.program().end();
    switch (end.how) {
    case RunEnd::How::exited:
        if (end.exitCode == 0)
            return exitOk;
        if (end.error)
            std::fprintf(stderr, "%s: %sRuntime error %d\n", o->file.c_str(),
                         placeOf(doc.editor, code, end.error->line).c_str(), end.error->code);
        else
            fileError(o->file, describeEnd(end).toStdString());
        return exitProgramFailed;
    case RunEnd::How::timedOut:
        fileError(o->file, describeEnd(end, limitMs).toStdString());
        return exitTimedOut;
    default:
        fileError(o->file, describeEnd(end).toStdString());
        return exitProgramFailed;
    }
}

} // namespace tok::cli
