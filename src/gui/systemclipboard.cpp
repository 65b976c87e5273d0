/*
 * Offers copied blocks as raw bytes and as Pascal text, but reads back only the bytes, so a
 * clipboard with plain text alone gives no blocks.
 */
#include "gui/systemclipboard.h"

#include "pascal/clipboardpascal.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tok {

void setSystemClipboardBlocks(const std::vector<std::uint8_t> &bytes)
{
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(blocksMimeType),
                  QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    data->setText(QString::fromStdString(pascalOfClipboard(bytes)));
    // The clipboard takes ownership of data here, so it must not be deleted or reused.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::vector<std::uint8_t>> systemClipboardBlocks()
{
    // The returned object belongs to the clipboard, so its bytes are copied out before returning.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(QString::fromLatin1(blocksMimeType)))
        return std::nullopt;
    const QByteArray bytes = data->data(QString::fromLatin1(blocksMimeType));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace tok
