// The editor: one main window, the "Tekst" dialog and the code window, with
// the document named on the command line, if any.
#include "app/arguments.h"
#include "gui/editorwindows.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    // A save past the file-size limit is reported like any failed write;
    // the signal would end the program with every unsaved change.
    std::signal(SIGXFSZ, SIG_IGN);
    const tok::app::Arguments args = tok::app::parseArguments({argv + (argc > 0 ? 1 : 0), argv + argc});
    if (!args.error.empty()) {
        std::fprintf(stderr, "tokovnik: %s\n%s", args.error.c_str(), tok::app::usageText);
        return 2;
    }
    if (args.help) {
        std::fputs(tok::app::usageText, stdout);
        return 0;
    }
    // Qt sees the program's name only: the arguments are ours.
    int qtArgc = 1;
    char *qtArgv[] = {argc > 0 ? argv[0] : const_cast<char *>("tokovnik"), nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Tokovnik"));
    // The desktop entry and the icon that go with the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("tokovnik"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tokovnik.svg")));
    tok::EditorWindows windows;
    windows.start(QFile::decodeName(args.file.c_str()));
    return QApplication::exec();
}
