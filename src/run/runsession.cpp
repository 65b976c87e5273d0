#include "run/runsession.h"

namespace tok {

RunSession::RunSession(QObject *parent) : QObject(parent)
{
    connect(&build_, &PascalBuild::finished, this, [this] {
        emit compiled(build_.succeeded());
        if (!active_)
            return; // stopped from a slot of compiled
        if (!build_.succeeded()) {
            finish(false);
            return;
        }
        program_.start(build_.executable(), build_.folder(), timeLimitMs_);
    });
    connect(&program_, &ProgramRun::output, this, &RunSession::output);
    connect(&program_, &ProgramRun::finished, this, [this] { finish(true); });
}

bool RunSession::start(const std::vector<std::string> &lines, int timeLimitMs)
{
    // The program before this one ends here, so that its end cannot remove
    // the new build's folder.
    if (active_ && program_.running())
        program_.stopNow();
    stop();
    timeLimitMs_ = timeLimitMs;
    if (!build_.start(lines))
        return false;
    active_ = true;
    return true;
}

void RunSession::stop()
{
    if (!active_)
        return;
    if (build_.running()) {
        build_.cancel();
        finish(false);
        return;
    }
    program_.stop();
}

void RunSession::finish(bool ran)
{
    active_ = false;
    build_.removeFolder();
    emit finished(ran);
}

} // namespace tok
