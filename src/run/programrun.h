#pragma once
// A built program running in a separate process: its output as it comes,
// its input from the user, a file or this process's own, a stop and an
// optional time limit. Nothing here waits for it.
#include "run/runtimeerror.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <optional>

namespace tok {

struct RunEnd {
    enum class How { exited, crashed, stopped, timedOut, failedToStart };
    How how = How::exited;
    int exitCode = 0;
    // What the program reported of a run-time error, with its line.
    std::optional<RuntimeError> error;
};

// The end as the console shows it: "Program je zavrsen (izlazni kod 0)." and
// the like. A run-time error is explained, at `place` ("u bloku ...") when
// the caller names one, else at its line: "Deljenje nulom (greska 200) u redu 5.".
QString describeEnd(const RunEnd &end, int timeLimitMs = 0, const QString &place = {});

class ProgramRun : public QObject {
    Q_OBJECT
public:
    explicit ProgramRun(QObject *parent = nullptr);
    ~ProgramRun() override;

    // Where the input comes from; by default from write().
    void takeInputFrom(const QString &file) { inputFile_ = file; forwardInput_ = false; }
    void forwardInput() { forwardInput_ = true; inputFile_.clear(); }

    // Starts `program` in `folder`; 0 is no time limit. The source name lets a
    // run-time error's backtrace be read.
    void start(const QString &program, const QString &folder, int timeLimitMs = 0,
               const char *sourceName = "program.pas");
    void write(const QByteArray &bytes);
    // Ends the program; finished() follows.
    void stop();
    // The same, with finished() before it returns.
    void stopNow();
    bool running() const { return process_.state() != QProcess::NotRunning; }
    const RunEnd &end() const { return end_; }
    int timeLimitMs() const { return timeLimitMs_; }
    qint64 processId() const { return process_.processId(); }

signals:
    void output(const QByteArray &bytes, bool errorChannel);
    void finished();

private:
    void done(int exitCode, QProcess::ExitStatus status);

    QProcess process_;
    QTimer limit_;
    QString inputFile_;
    bool forwardInput_ = false;
    bool stopped_ = false;
    bool timedOut_ = false;
    int timeLimitMs_ = 0;
    std::string sourceName_;
    // Its error channel without a run-time error's report, which it keeps.
    ErrorReportFilter errorFilter_;
    RunEnd end_;
};

} // namespace tok
