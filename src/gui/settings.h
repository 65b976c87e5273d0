#pragma once
// What the editor keeps between runs, in one settings file of its own,
// $XDG_CONFIG_HOME/Tokovnik/tokovnik.conf (~/.config without the variable).
// Every window that keeps something goes through here; tests point
// XDG_CONFIG_HOME at a folder of their own before the first use.
#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

namespace tok::settings {

// The file, for a setting of a window's own: one key, named after the
// window or the feature that owns it ("view/zoom"). Written back when the
// object goes.
std::unique_ptr<QSettings> store();

// "Skorasnje datoteke": absolute paths, the one opened or saved last first,
// each once, at most `recentFileLimit`.
inline constexpr int recentFileLimit = 8;
QStringList recentFiles();
void addRecentFile(const QString &path);
void removeRecentFile(const QString &path);

// The folder the file dialogs start in: the folder of the file chosen or
// opened last. Empty before the first one, or when it is gone.
QString lastFolder();
void setLastFolder(const QString &folder);

// The canvas's zoom ("Pogled"), 1 before it was first changed; whatever the
// file holds comes back within 25% to 400%.
double zoom();
void setZoom(double zoom);

// The main window's QWidget::saveGeometry(), empty before its first close.
QByteArray mainWindowGeometry();
void setMainWindowGeometry(const QByteArray &geometry);

} // namespace tok::settings
