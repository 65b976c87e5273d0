#pragma once
// "Pokreni" without its windows: the text is compiled, and when it compiles
// the program runs; the private folder goes as soon as the program has
// ended or the build failed. Every step is a signal; nothing waits.
#include "run/pascalbuild.h"
#include "run/programrun.h"

#include <QObject>

#include <string>
#include <vector>

namespace tok {

class RunSession : public QObject {
    Q_OBJECT
public:
    explicit RunSession(QObject *parent = nullptr);

    // Stops what runs and starts compiling `lines`. False when nothing could
    // start (build().failure() says why, fpcMissingMessage without fpc); no
    // signal follows then.
    bool start(const std::vector<std::string> &lines, int timeLimitMs = 0);
    // To the program's input.
    void write(const QByteArray &bytes) { program_.write(bytes); }
    // Ends the compiler or the program; finished() follows.
    void stop();
    bool active() const { return active_; }

    const PascalBuild &build() const { return build_; }
    // Its input can be chosen before start().
    ProgramRun &program() { return program_; }
    // The folder of the build under way; empty once it is removed.
    QString folder() const { return build_.folder(); }

signals:
    // The compiler is done: build() holds its messages and whether it built.
    void compiled(bool succeeded);
    void output(const QByteArray &bytes, bool errorChannel);
    // The program ended (program().end() says how) or there was none to run;
    // the folder is gone by now.
    void finished(bool ran);

private:
    void finish(bool ran);

    PascalBuild build_;
    ProgramRun program_;
    int timeLimitMs_ = 0;
    bool active_ = false;
};

} // namespace tok
