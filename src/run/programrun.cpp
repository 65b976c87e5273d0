/*
 * Runs one built program in a QProcess and turns its end into a sentence. Standard output is
 * passed on as it arrives, while the error channel first goes through the filter that holds back a
 * run-time error's report. Both the time limit and a stop kill the process and leave a flag, which
 * the end handler reads to tell those two kills from a crash. That handler then has the held
 * report parsed and emits what is left before finished().
 */
#include "run/programrun.h"

namespace tok {

QString describeEnd(const RunEnd &end, int timeLimitMs, const QString &place)
{
    switch (end.how) {
    case RunEnd::How::stopped:
        return QStringLiteral("Program je zaustavljen.");
    case RunEnd::How::timedOut:
        // Dividing by 1000.0 keeps fractions: 1500 ms reads as 1.5 s.
        return QStringLiteral("Program je prekinut posle %1 s.").arg(timeLimitMs / 1000.0);
    case RunEnd::How::failedToStart:
        return QStringLiteral("Program ne moze da se pokrene.");
    case RunEnd::How::crashed:
        return QStringLiteral("Program se srusio.");
    case RunEnd::How::exited:
        break;
    }
    if (end.error) {
        QString text = QString::fromStdString(explainRuntimeError(*end.error));
        if (!place.isEmpty())
            text += QLatin1Char(' ') + place;
        else if (end.error->line > 0)
            text += QStringLiteral(" u redu %1").arg(end.error->line);
        return text + QLatin1Char('.');
    }
    return QStringLiteral("Program je zavrsen (izlazni kod %1).").arg(end.exitCode);
}

ProgramRun::ProgramRun(QObject *parent) : QObject(parent)
{
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, [this] {
        timedOut_ = true;
        process_.kill();
    });
    connect(&process_, &QProcess::readyReadStandardOutput, this,
            [this] { emit output(process_.readAllStandardOutput(), false); });
    connect(&process_, &QProcess::readyReadStandardError, this, [this] {
        const std::string shown = errorFilter_.pass(process_.readAllStandardError().toStdString());
        if (!shown.empty())
            emit output(QByteArray::fromStdString(shown), true);
    });
    connect(&process_, &QProcess::finished, this, &ProgramRun::done);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        // Other errors, such as the crash that a kill reports, are followed by QProcess's own
        // finished, so done() deals with them.
        if (e != QProcess::FailedToStart)
            return;
        limit_.stop();
        end_ = RunEnd{RunEnd::How::failedToStart, -1, std::nullopt};
        emit finished();
    });
}

ProgramRun::~ProgramRun()
{
    limit_.stop();
    if (process_.state() != QProcess::NotRunning) {
        // Blocked signals keep done() from running, and finished() from being emitted, while this
        // object is being destroyed.
        const QSignalBlocker quiet(process_);
        process_.kill();
        process_.waitForFinished(5000);
    }
}

void ProgramRun::start(const QString &program, const QString &folder, int timeLimitMs,
                       const char *sourceName)
{
    stopped_ = false;
    timedOut_ = false;
    errorFilter_.clear();
    end_ = {};
    timeLimitMs_ = timeLimitMs;
    sourceName_ = sourceName;
    process_.setWorkingDirectory(folder);
    if (forwardInput_)
        process_.setInputChannelMode(QProcess::ForwardedInputChannel);
    else if (!inputFile_.isEmpty())
        process_.setStandardInputFile(inputFile_);
    process_.start(program, {});
    if (timeLimitMs > 0)
        limit_.start(timeLimitMs);
}

void ProgramRun::write(const QByteArray &bytes)
{
    if (running())
        process_.write(bytes);
}

void ProgramRun::stop()
{
    if (!running())
        return;
    // Set before the kill, since done() would otherwise take the killed process for a crash.
    stopped_ = true;
    process_.kill();
}

void ProgramRun::stopNow()
{
    if (!running())
        return;
    stop();
    // Waiting delivers QProcess's finished from inside this call, so done() has run on return,
    // provided the program ends within 5 seconds.
    process_.waitForFinished(5000);
}

void ProgramRun::done(int exitCode, QProcess::ExitStatus status)
{
    limit_.stop();
    // What is still in the pipes comes before the end.
    if (const QByteArray rest = process_.readAllStandardOutput(); !rest.isEmpty())
        emit output(rest, false);
    // The last bytes must pass the filter before its report is read below, or the final backtrace
    // lines would be missing from it.
    std::string rest = errorFilter_.pass(process_.readAllStandardError().toStdString());
    end_.exitCode = exitCode;
    // The flags come before the exit status because a killed process also counts as not having
    // exited normally.
    if (timedOut_)
        end_.how = RunEnd::How::timedOut;
    else if (stopped_)
        end_.how = RunEnd::How::stopped;
    else if (status != QProcess::NormalExit)
        end_.how = RunEnd::How::crashed;
    else
        end_.how = RunEnd::How::exited;
    const bool failed = end_.how == RunEnd::How::exited && exitCode != 0;
    if (failed)
        end_.error = runtimeError(errorFilter_.report(), sourceName_);
    // The report is dropped only when it was understood; after a crash, a stop or an unrecognised
    // failure the held lines are shown.
    rest += errorFilter_.finish(failed && end_.error);
    if (!rest.empty())
        emit output(QByteArray::fromStdString(rest), true);
    emit finished();
}

} // namespace tok
