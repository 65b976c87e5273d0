#include "gui/filedialog.h"

#include "gui/settings.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>

namespace tok {
namespace {

// The "Vrsta" column of the file dialogs in the program's words. Qt takes
// a file's kind from the desktop's MIME database, which speaks the
// desktop's language, or a Cyrillic Serbian.
class FileKinds : public QFileIconProvider {
public:
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QStringLiteral("Folder");
        const QString suffix = info.suffix().toLower();
        if (suffix == QLatin1String("tkv"))
            return QStringLiteral("Algoritam Tokovnika");
        if (suffix == QLatin1String("pas"))
            return QStringLiteral("Pascal program");
        if (suffix == QLatin1String("png") || suffix == QLatin1String("svg"))
            return suffix.toUpper() + QStringLiteral(" slika");
        if (suffix == QLatin1String("pdf"))
            return QStringLiteral("PDF dokument");
        return QStringLiteral("Datoteka");
    }
};

// One for every dialog, for as long as the application: a dialog's model
// asks it from a thread of its own, which may outlive the dialog a little.
struct FileKindsHolder : QObject {
    using QObject::QObject;
    FileKinds kinds;
};

} // namespace

void prepareFileDialog(QFileDialog &dialog)
{
    static FileKindsHolder *holder = new FileKindsHolder(QCoreApplication::instance());
    dialog.setIconProvider(&holder->kinds);
    // Qt's own dialog speaks the program's Serbian; a desktop's native one
    // would speak the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const QString folder = settings::lastFolder();
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
}

} // namespace tok
