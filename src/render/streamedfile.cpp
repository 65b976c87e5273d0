/*
 * Connects producers of bytes to files and sinks: writeStreamed runs one against an atomically
 * replaced file, and SinkDevice forwards a Qt writer's output while keeping its first and last 32
 * bytes for the PDF check.
 */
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
    const std::string_view piece(data, static_cast<std::size_t>(size));
    // After one refusal the sink is not called again.
    failed_ = failed_ || !sink_(piece);
    if (failed_)
        return -1;
    constexpr std::size_t kept = 32;
    if (head_.size() < kept)
        head_.append(piece.substr(0, kept - head_.size()));
    // The tail is joined across pieces, so an end mark split between two writes is still
    // recognised.
    tail_.append(piece.size() > kept ? piece.substr(piece.size() - kept) : piece);
    if (tail_.size() > kept)
        tail_.erase(0, tail_.size() - kept);
    return size;
}

bool SinkDevice::isWholePdf() const
{
    std::string_view end = tail_;
    while (!end.empty() && (end.back() == '\n' || end.back() == '\r' || end.back() == ' '))
        end.remove_suffix(1);
    return !failed_ && head_.rfind("%PDF-", 0) == 0 && end.size() >= 5 && end.substr(end.size() - 5) == "%%EOF";
}

} // namespace tok
