#pragma once
// Compiling the code window's text with Free Pascal in a private folder of
// its own, in a separate process that no window waits for.
#include "run/compilermessages.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class QTemporaryDir;

namespace tok {

inline constexpr const char *fpcMissingMessage =
    "Prevodilac Free Pascal (fpc) nije pronadjen. Instalirajte Debian paket fp-compiler.";

// The fpc on PATH, empty when there is none.
QString freePascalPath();

// One build: the text goes into a new folder under the system's temporary
// folder (never the user's), fpc runs there with a time limit, and the folder
// with the program goes when this object does, or on removeFolder().
class PascalBuild : public QObject {
    Q_OBJECT
public:
    static constexpr const char *sourceName = "program.pas";
    static constexpr int defaultTimeLimitMs = 60000;

    explicit PascalBuild(QObject *parent = nullptr);
    ~PascalBuild() override;

    // Starts compiling `lines`; with `debug` the program carries what gdb
    // needs to step it. False when nothing started (no fpc, no folder, the
    // file could not be written): failure() says why, and finished() is not
    // emitted.
    bool start(const std::vector<std::string> &lines, bool debug = false,
               int timeLimitMs = defaultTimeLimitMs);
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Ends the compiler, if it still runs, without emitting finished().
    void cancel();

    // After finished(): whether there is a program to run, what the compiler
    // said, and what else went wrong (a time-out, a compiler that crashed).
    bool succeeded() const { return succeeded_; }
    const std::vector<CompilerMessage> &messages() const { return messages_; }
    const QString &failure() const { return failure_; }
    const QString &compilerOutput() const { return output_; }

    QString folder() const;
    QString executable() const;
    void removeFolder();

signals:
    void finished();

private:
    void done(int exitCode, QProcess::ExitStatus status);

    std::unique_ptr<QTemporaryDir> dir_;
    QProcess process_;
    QTimer limit_;
    bool timedOut_ = false;
    bool succeeded_ = false;
    std::vector<CompilerMessage> messages_;
    QString failure_;
    QString output_;
};

} // namespace tok
