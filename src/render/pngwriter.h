#pragma once
// A PNG written band of rows by band of rows into a sink and deflated as the
// rows come, so that no picture of the whole need ever be in memory: 8-bit
// grey for a picture without colour, 8-bit RGB otherwise. A thread of its
// own deflates the rows and writes them, while the caller paints the next.
#include "document/atomicfile.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

namespace tok {

class PngWriter {
public:
    // The largest width and height the format allows.
    static constexpr std::int64_t maxSide = 0x7fffffff;

    // Writes the signature and the header; `dotsPerMetre` goes in pHYs.
    PngWriter(const ByteSink &sink, std::uint32_t width, std::uint32_t height, bool grey,
              std::uint32_t dotsPerMetre);
    ~PngWriter();
    PngWriter(const PngWriter &) = delete;
    PngWriter &operator=(const PngWriter &) = delete;

    // The first `rows` rows of `band`, an RGB32 image `width` wide. False
    // once the sink refused a piece (seen a batch of rows later).
    bool addRows(const QImage &band, int rows);
    // Ends the picture; false when rows are missing or the sink refused.
    bool finish();

private:
    bool chunk(const char *type, const std::uint8_t *data, std::size_t size);
    // Hands the filtered rows gathered so far to the deflating thread.
    bool hand(bool last);
    // The deflating thread's work, and one batch of it.
    void deflating();
    bool deflateBatch(const std::vector<std::uint8_t> &rows, bool last);
    void stopDeflating();

    const ByteSink &sink_;
    std::uint32_t width_, height_, rowsDone_ = 0;
    bool grey_;
    bool ok_ = true;
    struct Stream;
    std::unique_ptr<Stream> z_;
    std::vector<std::uint8_t> previous_, filtered_, out_;
    // Filtered rows not yet handed over.
    std::vector<std::uint8_t> gathered_;
};

} // namespace tok
