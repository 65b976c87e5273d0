#include "render/streamedfile.h"

#include <QFile>

#include <string_view>

namespace tok {

bool writeStreamed(const QString &path, const std::function<bool(const ByteSink &)> &produce, QString *error)
{
    const WriteResult written = writeFileAtomically(QFile::encodeName(path).toStdString(), produce);
    if (!written.ok() && error)
        *error = QString::fromStdString(writeErrorText(written, path.toStdString()));
    return written.ok();
}

qint64 SinkDevice::writeData(const char *data, qint64 size)
{
    failed_ = failed_ || !sink_(std::string_view(data, static_cast<std::size_t>(size)));
    return failed_ ? -1 : size;
}

} // namespace tok
