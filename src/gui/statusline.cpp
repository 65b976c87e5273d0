/*
 * Composes one line of text from the editor's selected block, or a fixed sentence when none is
 * selected.
 */
#include "gui/statusline.h"

namespace tok {

QString selectionStatus(Editor &editor)
{
    const TBlok *b = editor.selectedBlock();
    if (!b)
        return QStringLiteral("Nijedan blok nije izabran");
    QString text = QStringLiteral("Izabran: ") + QString::fromUtf8(kindTitle(b->oblik));
    const QString first = b->lineCount() > 0 ? QString::fromStdString(b->lines[0]) : QString();
    // A block whose first line merely equals its kind's title shows that title once, without the
    // quoted part.
    if (!first.isEmpty() && first != QString::fromUtf8(kindTitle(b->oblik)))
        text += QStringLiteral(" \"") + first + QLatin1Char('"');
    if (b->oblik == oblici::uslov)
        text += QStringLiteral(" | sledeci blok ide u granu ")
            + (editor.daChecked ? QStringLiteral("Da") : QStringLiteral("Ne"));
    return text;
}

} // namespace tok
