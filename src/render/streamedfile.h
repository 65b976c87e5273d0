#pragma once
// Pictures and printed pages are written as they are drawn, straight into
// the new file, which replaces the old one only once it is whole.
#include "document/atomicfile.h"

#include <QIODevice>
#include <QString>

#include <functional>
#include <string>

namespace tok {

// Writes what `produce` hands its sink to `path` (writeFileAtomically), so
// that a failed picture leaves the old one. On failure returns false with
// the reason in `error`.
bool writeStreamed(const QString &path, const std::function<bool(const ByteSink &)> &produce, QString *error);

// Passes what a Qt writer (QPdfWriter) writes on to a sink, as it writes it.
class SinkDevice : public QIODevice {
public:
    explicit SinkDevice(const ByteSink &sink) : sink_(sink) { open(QIODevice::WriteOnly); }
    // The sink refused a piece; the writer may not notice.
    bool failed() const { return failed_; }
    // What went through begins and ends as a whole PDF does: its header,
    // and the end-of-file mark after its trailer. A writer that stopped
    // early leaves no mark, and such a file is not put in place.
    bool isWholePdf() const;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    const ByteSink &sink_;
    bool failed_ = false;
    std::string head_, tail_;
};

} // namespace tok
