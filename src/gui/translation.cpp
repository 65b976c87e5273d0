/*
 * Keeps the installed translator in a function-local static, so later calls return true at once,
 * while a failed load leaves it null for another try.
 */
#include "gui/translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tok {

bool installQtTranslation()
{
    static QTranslator *installed = nullptr;
    if (installed)
        return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QString::fromLatin1(qtTranslationFile)) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

} // namespace tok
