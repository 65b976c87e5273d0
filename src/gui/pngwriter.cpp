/*
 * Writes a PNG image to a byte sink row by row, so the caller can hand over the picture in bands.
 * The constructor sends the signature and the leading chunks, addRows() filters each row and has
 * deflateRow() compress it into IDAT chunks, and finish() closes the file. Rows must come from top
 * to bottom, as each is stored as its difference from the one before. ok_ keeps the first failure,
 * after which nothing more is written.
 */
#include "gui/pngwriter.h"

#include <zlib.h>

#include <cstring>
#include <string_view>

namespace tok {
namespace {

// 262144 bytes, the size of out_ and so the most one IDAT chunk carries.
constexpr std::size_t idatSize = 1 << 18;

// Most significant byte first, as PNG wants: 300 goes out as 0, 0, 1, 44.
void put32(std::vector<std::uint8_t> &v, std::uint32_t x)
{
    v.push_back(static_cast<std::uint8_t>(x >> 24));
    v.push_back(static_cast<std::uint8_t>(x >> 16));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
    v.push_back(static_cast<std::uint8_t>(x));
}

} // namespace

// Zeroed, so that zlib uses its own allocator. zlib's state points back at the z_stream, so it
// must stay at one address.
struct PngWriter::Stream {
    z_stream z{};
};

PngWriter::PngWriter(const ByteSink &sink, std::uint32_t width, std::uint32_t height, bool grey,
                     std::uint32_t dotsPerMetre)
    : sink_(sink), width_(width), height_(height), grey_(grey), z_(std::make_unique<Stream>())
{
    // Drawings are mostly white, and a row mostly repeats the one above it:
    // with the "Up" filter they deflate to long runs of zeros, which run
    // length coding takes fastest.
    ok_ = deflateInit2(&z_->z, 6, Z_DEFLATED, 15, 8, Z_RLE) == Z_OK;
    const std::size_t bytes = static_cast<std::size_t>(width) * (grey ? 1 : 3);
    // The row above the first counts as zeros in PNG.
    previous_.assign(bytes, 0);
    // One byte more than the pixels, for the filter type that leads each row.
    filtered_.resize(bytes + 1);
    out_.resize(idatSize);

    static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ok_ = ok_ && sink_(std::string_view(reinterpret_cast<const char *>(signature), sizeof signature));
    std::vector<std::uint8_t> header;
    put32(header, width);
    put32(header, height);
    header.push_back(8);              // bits per sample
    header.push_back(grey ? 0 : 2);   // grey or RGB
    header.insert(header.end(), {0, 0, 0}); // deflate, adaptive filters, no interlace
    ok_ = ok_ && chunk("IHDR", header.data(), header.size());
    std::vector<std::uint8_t> density;
    // The same value across and down, so pixels are square; 300 dots per inch would be 11811.
    put32(density, dotsPerMetre);
    put32(density, dotsPerMetre);
    density.push_back(1); // per metre
    ok_ = ok_ && chunk("pHYs", density.data(), density.size());
    z_->z.next_out = out_.data();
    z_->z.avail_out = static_cast<uInt>(out_.size());
}

PngWriter::~PngWriter() { deflateEnd(&z_->z); }

// The length counts the data alone, while the checksum covers type and data.
bool PngWriter::chunk(const char *type, const std::uint8_t *data, std::size_t size)
{
    std::vector<std::uint8_t> head;
    put32(head, static_cast<std::uint32_t>(size));
    head.insert(head.end(), type, type + 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(type), 4);
    // crc32() with a null buffer returns its start value and would lose the type's checksum, as
    // for IEND.
    if (size)
        crc = crc32(crc, data, static_cast<uInt>(size));
    std::vector<std::uint8_t> tail;
    put32(tail, static_cast<std::uint32_t>(crc));
    return sink_(std::string_view(reinterpret_cast<const char *>(head.data()), head.size()))
        && (!size || sink_(std::string_view(reinterpret_cast<const char *>(data), size)))
        && sink_(std::string_view(reinterpret_cast<const char *>(tail.data()), tail.size()));
}

bool PngWriter::deflateRow(bool last)
{
    z_->z.next_in = filtered_.data();
    z_->z.avail_in = static_cast<uInt>(filtered_.size());
    const int flush = last ? Z_FINISH : Z_NO_FLUSH;
    for (;;) {
        const int r = deflate(&z_->z, flush);
        // Z_BUF_ERROR is no failure: it only says that this call could make no progress.
        if (r == Z_STREAM_ERROR)
            return false;
        const bool full = z_->z.avail_out == 0;
        if (full || (last && r == Z_STREAM_END)) {
            const std::size_t n = out_.size() - z_->z.avail_out;
            if (n && !chunk("IDAT", out_.data(), n))
                return false;
            z_->z.next_out = out_.data();
            z_->z.avail_out = static_cast<uInt>(out_.size());
        }
        // A full buffer may leave output waiting inside zlib even with all input taken, so the
        // loop goes round once more. The last row ends only at Z_STREAM_END.
        if (last ? r == Z_STREAM_END : (z_->z.avail_in == 0 && !full))
            return true;
    }
}

// The band needs 32-bit pixels, at least width_ of them in a row, and at least `rows` rows. Rows
// beyond height_ are ignored.
bool PngWriter::addRows(const QImage &band, int rows)
{
    for (int y = 0; y < rows && ok_ && rowsDone_ < height_; ++y) {
        const auto *__restrict px = reinterpret_cast<const QRgb *>(band.constScanLine(y));
        // Each byte goes in less the one above it (the "Up" filter).
        std::uint8_t *__restrict out = filtered_.data() + 1;
        std::uint8_t *__restrict above = previous_.data();
        filtered_[0] = 2;
        const std::uint32_t width = width_;
        if (grey_) {
            auto greyPixel = [&](std::uint32_t x) {
                // qGray, written out.
                const std::uint32_t c = px[x];
                // The weights add up to 32, so the shift by 5 divides them out: white stays 255,
                // pure red gives 2805 >> 5 = 87.
                const auto g = static_cast<std::uint8_t>(
                    (((c >> 16) & 0xff) * 11 + ((c >> 8) & 0xff) * 16 + (c & 0xff) * 5) >> 5);
                // Wraps modulo 256: 10 under 250 is stored as 16, and 250 + 16 wraps back to 10.
                out[x] = static_cast<std::uint8_t>(g - above[x]);
                above[x] = g;
            };
            std::uint32_t x = 0;
            // White under white, which most of a drawing is, goes eight
            // pixels at a time.
            for (; x + 8 <= width; x += 8) {
                std::uint64_t pixels[4], grey;
                std::memcpy(pixels, px + x, sizeof pixels);
                std::memcpy(&grey, above + x, sizeof grey);
                // All ones means four bytes of 255 per pixel, alpha included; white with another
                // alpha takes the slower path to the same result. `above` already holds 255 and
                // needs no update.
                if ((pixels[0] & pixels[1] & pixels[2] & pixels[3] & grey) == ~std::uint64_t(0))
                    std::memset(out + x, 0, 8);
                else
                    for (std::uint32_t k = x; k < x + 8; ++k)
                        greyPixel(k);
            }
            // The pixels left over: a width of 100 leaves 4 after twelve groups of eight.
            for (; x < width; ++x)
                greyPixel(x);
        } else {
            for (std::uint32_t x = 0; x < width; ++x) {
                const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(qRed(px[x])),
                                             static_cast<std::uint8_t>(qGreen(px[x])),
                                             static_cast<std::uint8_t>(qBlue(px[x]))};
                for (int k = 0; k < 3; ++k) {
                    out[3 * x + k] = static_cast<std::uint8_t>(rgb[k] - above[3 * x + k]);
                    above[3 * x + k] = rgb[k];
                }
            }
        }
        ++rowsDone_;
        // Counted before the comparison, so that row height_ itself finishes the stream.
        ok_ = deflateRow(rowsDone_ == height_);
    }
    return ok_;
}

// Fails when fewer than height_ rows came, as the compressed stream was then never ended.
bool PngWriter::finish()
{
    return ok_ && rowsDone_ == height_ && chunk("IEND", nullptr, 0);
}

} // namespace tok
