/*
 * Stands in for the editor's windows when nobody is there to answer: text is measured with the
 * block fonts, and each message is counted, printed to stderr and declined wherever its buttons
 * allow that.
 */
#include "cli/cliui.h"

#include "render/qtcanvas.h"

#include <QFontMetrics>
#include <QString>

#include <cstdio>

namespace tok::cli {

int CliUi::textWidth(const std::string &utf8, BlockFont font)
{
    // Qt's fonts need a live QGuiApplication.
    return QFontMetrics(blockQFont(font)).horizontalAdvance(QString::fromStdString(utf8));
}

Answer CliUi::message(const std::string &text, MessageKind kind, Buttons buttons)
{
    ++messages;
    std::fprintf(stderr, "tokovnik-cli: %s: %s\n", file.c_str(), text.c_str());
    // Nobody can answer: take the answer that changes the least.
    (void)kind;
    switch (buttons) {
    case Buttons::ok: return Answer::ok;
    case Buttons::okCancel: return Answer::cancel;
    case Buttons::yesNo: return Answer::no;
    case Buttons::yesNoCancel: return Answer::cancel;
    }
    return Answer::cancel;
}

} // namespace tok::cli
