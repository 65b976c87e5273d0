/*
 * Reads and writes the kept values, each access through a short-lived QSettings that writes back
 * as it is destroyed. The recent files, the folder and the zoom are checked on reading, because
 * the file may hold anything; the window geometry is passed on as stored.
 */
#include "gui/settings.h"

#include "render/zoom.h"

#include <QDir>
#include <QFileInfo>

namespace tok::settings {
namespace {

const QString recentKey = QStringLiteral("files/recent");
const QString folderKey = QStringLiteral("files/lastFolder");
const QString geometryKey = QStringLiteral("mainWindow/geometry");
const QString zoomKey = QStringLiteral("view/zoom");

} // namespace

std::unique_ptr<QSettings> store()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tokovnik"),
                                       QStringLiteral("tokovnik"));
}

QStringList recentFiles()
{
    QStringList files = store()->value(recentKey).toStringList();
    // A file written by hand, or by another version, keeps no more than this one shows.
    files.removeAll(QString());
    files.removeDuplicates();
    if (files.size() > recentFileLimit)
        files.resize(recentFileLimit);
    return files;
}

// Taking the file out before putting it first moves a known one up instead of listing it twice; a
// ninth file pushes the last one out.
void addRecentFile(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(file);
    files.prepend(file);
    if (files.size() > recentFileLimit)
        files.resize(recentFileLimit);
    store()->setValue(recentKey, files);
}

// The path is compared as given, so it must be spelled as recentFiles returned it.
void removeRecentFile(const QString &path)
{
    QStringList files = recentFiles();
    files.removeAll(path);
    store()->setValue(recentKey, files);
}

// A folder that is gone stays stored, so it is offered again if it comes back.
QString lastFolder()
{
    const QString folder = store()->value(folderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void setLastFolder(const QString &folder) { store()->setValue(folderKey, QDir(folder).absolutePath()); }

// The 1.0 serves only a missing key; text that is no number reads as 0 and goes to clampZoom.
double zoom() { return clampZoom(store()->value(zoomKey, 1.0).toDouble()); }

void setZoom(double zoom) { store()->setValue(zoomKey, clampZoom(zoom)); }

QByteArray mainWindowGeometry() { return store()->value(geometryKey).toByteArray(); }

void setMainWindowGeometry(const QByteArray &geometry) { store()->setValue(geometryKey, geometry); }

} // namespace tok::settings
