#pragma once
// Keeps this window's recovery copy of unsaved changes up to date: written
// soon after a change, then at most every 30 seconds, and never while a
// command waits in a message box or a file dialog, so that the copy is a
// whole document. The copy's place is the window's own, locked while it lives.
#include "document/recovery.h"
#include "model/editor.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace tok {

class RecoveryTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int intervalMs = 30000;

    // Takes a place for the window's copy in defaultFolder() and gives the
    // editor its path.
    explicit RecoveryTimer(Editor &editor);

    // The user data folder of the program (QStandardPaths), made if missing.
    static std::string defaultFolder();

    // Once the window shows: why no copy can be kept, if none can, in the
    // status bar.
    void start();
    // A command changed the document: the copy follows within the interval.
    void documentChanged();

private:
    void write();

    Editor &editor_;
    RecoverySlot slot_;
    QTimer timer_;
    QElapsedTimer sinceWrite_;
    // A failed write is told once, until a write succeeds again.
    bool failureTold_ = false;
};

} // namespace tok
