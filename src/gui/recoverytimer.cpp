#include "gui/recoverytimer.h"

#include "document/recovery.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace tok {

RecoveryTimer::RecoveryTimer(Editor &editor) : editor_(editor)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryTimer::write);
}

std::string RecoveryTimer::defaultFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return QFile::encodeName(folder).toStdString();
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
    // A copy that cannot be written is no reason to interrupt the user; the
    // next change tries again.
    (void)writeRecoveryCopy(editor_);
    sinceWrite_.start();
}

} // namespace tok
