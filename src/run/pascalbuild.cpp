#include "run/pascalbuild.h"

#include "document/wholefile.h"
#include "pascal/pascalfile.h"
#include "run/fpcmessagefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tok {
namespace {

// Loaded before the program's own units: Output flushes after every write
// as it does on a terminal, so a prompt shows before the program waits for
// its input, through a pipe too.
constexpr const char *flushUnitName = "tokovnikflush";
constexpr const char *flushUnit =
    "unit tokovnikflush;\n"
    "interface\n"
    "implementation\n"
    "initialization\n"
    "  TextRec(Output).FlushFunc := TextRec(Output).InOutFunc;\n"
    "end.\n";

} // namespace

QString freePascalPath() { return QStandardPaths::findExecutable(QStringLiteral("fpc")); }

PascalBuild::PascalBuild(QObject *parent) : QObject(parent)
{
    process_.setProcessChannelMode(QProcess::MergedChannels);
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, [this] {
        timedOut_ = true;
        process_.kill();
    });
    connect(&process_, &QProcess::finished, this, &PascalBuild::done);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        // A compiler that never started sends no finished of its own.
        if (e != QProcess::FailedToStart)
            return;
        limit_.stop();
        failure_ = QStringLiteral("Prevodilac ne moze da se pokrene: ") + process_.errorString();
        emit finished();
    });
}

PascalBuild::~PascalBuild()
{
    cancel();
}

bool PascalBuild::start(const std::vector<std::string> &lines, bool debug, int timeLimitMs)
{
    cancel();
    removeFolder();
    succeeded_ = false;
    timedOut_ = false;
    messages_.clear();
    failure_.clear();
    output_.clear();

    const QString fpc = freePascalPath();
    if (fpc.isEmpty()) {
        failure_ = QString::fromUtf8(fpcMissingMessage);
        return false;
    }
    dir_ = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("tokovnik-XXXXXX")));
    if (!dir_->isValid()) {
        failure_ = dir_->errorString();
        dir_.reset();
        return false;
    }
    const PascalFileResult source = writePascalFile(QFile::encodeName(dir_->filePath(sourceName)).toStdString(), lines);
    const std::string unitPath =
        QFile::encodeName(dir_->filePath(QStringLiteral("%1.pas").arg(QLatin1String(flushUnitName)))).toStdString();
    std::string unitError;
    if (!source.saved || !writeWholeFile(unitPath, flushUnit, &unitError)) {
        failure_ = QString::fromStdString(source.saved ? unitPath + " ne moze da se napravi: " + unitError : source.error);
        removeFolder();
        return false;
    }

    // Errors and warnings only, each with its place (in Serbian where the
    // message file has them), and line information, so that a run-time
    // error's backtrace names its line; the debugger also needs the symbols,
    // and unoptimised code to stop on every line.
    QStringList args = {QStringLiteral("-v0"), QStringLiteral("-vew"), QStringLiteral("-gl"),
                        QStringLiteral("-Fa%1").arg(QLatin1String(flushUnitName)),
                        QStringLiteral("-FE") + dir_->path(), QStringLiteral("-FU") + dir_->path()};
    if (debug)
        args << QStringLiteral("-g") << QStringLiteral("-O-");
    if (const QString messages = fpcMessageOption(dir_->path()); !messages.isEmpty())
        args << messages;
    args << QString::fromLatin1(sourceName);
    process_.setWorkingDirectory(dir_->path());
    process_.start(fpc, args);
    if (timeLimitMs > 0)
        limit_.start(timeLimitMs);
    return true;
}

void PascalBuild::cancel()
{
    limit_.stop();
    if (process_.state() == QProcess::NotRunning)
        return;
    const QSignalBlocker quiet(process_);
    process_.kill();
    process_.waitForFinished(5000);
}

void PascalBuild::done(int exitCode, QProcess::ExitStatus status)
{
    limit_.stop();
    output_ = QString::fromLocal8Bit(process_.readAll());
    const std::string text = output_.toStdString();
    messages_ = compilerMessages(text, sourceName);
    if (timedOut_)
        failure_ = QStringLiteral("Prevodjenje je prekinuto: trajalo je duze od dozvoljenog.");
    else if (status != QProcess::NormalExit)
        failure_ = QStringLiteral("Prevodilac se srusio.");
    succeeded_ = !timedOut_ && status == QProcess::NormalExit && exitCode == 0
        && QFileInfo(executable()).isExecutable();
    emit finished();
}

QString PascalBuild::folder() const { return dir_ ? dir_->path() : QString(); }

QString PascalBuild::executable() const
{
    return dir_ ? dir_->filePath(QStringLiteral("program")) : QString();
}

void PascalBuild::removeFolder() { dir_.reset(); }

} // namespace tok
