#include "gui/recoverytimer.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace tok {

RecoveryTimer::RecoveryTimer(Editor &editor) : editor_(editor), slot_(defaultFolder())
{
    editor_.recoveryPath = slot_.copyPath();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryTimer::write);
}

std::string RecoveryTimer::defaultFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return {};
    // Not made where something else stands: the slot then says why.
    QDir().mkpath(folder);
    return QFile::encodeName(folder).toStdString();
}

void RecoveryTimer::start()
{
    if (!slot_.problem().empty())
        editor_.ui.note(slot_.problem());
}

void RecoveryTimer::documentChanged()
{
    if (timer_.isActive())
        return;
    const qint64 since = sinceWrite_.isValid() ? sinceWrite_.elapsed() : intervalMs;
    timer_.start(static_cast<int>(std::max<qint64>(0, intervalMs - since)));
}

void RecoveryTimer::write()
{
    // A modal window means a command is still running in its loop.
    if (QApplication::activeModalWidget()) {
        timer_.start(1000);
        return;
    }
    if (!editor_.modified)
        return;
    // A copy that cannot be written is no reason to interrupt the user: the
    // status bar says it once, and the next change tries again.
    const WriteResult written = writeRecoveryCopy(editor_);
    if (!written.ok() && !failureTold_)
        editor_.ui.note(recoveryWriteProblem(written, editor_.recoveryPath));
    failureTold_ = !written.ok();
    sinceWrite_.start();
}

} // namespace tok
