#pragma once
// Keeps the recovery copy of unsaved changes up to date: written soon after
// a change, then at most every 30 seconds, and never while a command waits
// in a message box or a file dialog, so that the copy is a whole document.
#include "model/editor.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace tok {

class RecoveryTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int intervalMs = 30000;

    explicit RecoveryTimer(Editor &editor);

    // The user data folder of the program (QStandardPaths), made if missing.
    static std::string defaultFolder();

    // A command changed the document: the copy follows within the interval.
    void documentChanged();

private:
    void write();

    Editor &editor_;
    QTimer timer_;
    QElapsedTimer sinceWrite_;
};

} // namespace tok
