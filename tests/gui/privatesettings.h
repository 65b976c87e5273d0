#pragma once
// Included by every GUI test before anything runs: the editor's settings,
// and Qt's own (the file dialog's history), land in a folder of this test
// program's own, never in the user's, and each program starts without any.
#include <QFile>
#include <QTemporaryDir>

namespace guitest {

inline QTemporaryDir &settingsFolder()
{
    static QTemporaryDir folder;
    return folder;
}

inline const bool settingsArePrivate = [] {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder().path()));
    return true;
}();

} // namespace guitest
