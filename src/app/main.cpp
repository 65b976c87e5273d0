// The editor: one main window, the "Tekst" dialog and the code window.
#include "gui/editorwindows.h"

#include <QApplication>

#include <csignal>

int main(int argc, char **argv)
{
    // A save past the file-size limit is reported like any failed write;
    // the signal would end the program with every unsaved change.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tokovnik"));
    tok::EditorWindows windows;
    windows.start();
    return QApplication::exec();
}
