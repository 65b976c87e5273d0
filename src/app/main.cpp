// The editor: one main window, the "Tekst" dialog and the code window.
#include "gui/editorwindows.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tokovnik"));
    tok::EditorWindows windows;
    windows.start();
    return QApplication::exec();
}
