/*
 * Turns rows of pixels into a PNG stream on two threads. The constructor writes the signature,
 * IHDR and pHYs and starts the worker; addRows filters and gathers rows on the caller's thread,
 * hand passes a batch over, and the worker deflates it into IDAT chunks. At the end finish joins
 * the worker and writes IEND. Between the worker's start and its join the caller must not write to
 * the sink, and a failure on the worker reaches the caller through Stream's flags, at the next
 * hand or in finish.
 */
#include "render/pngwriter.h"

#include <zlib.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>

namespace tok {
namespace {

constexpr std::size_t idatSize = 1 << 18;
// Rows go to the deflating thread in batches of about this many bytes.
constexpr std::size_t batchBytes = 1 << 20;

void put32(std::vector<std::uint8_t> &v, std::uint32_t x)
{
    v.push_back(static_cast<std::uint8_t>(x >> 24));
    v.push_back(static_cast<std::uint8_t>(x >> 16));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
    v.push_back(static_cast<std::uint8_t>(x));
}

} // namespace

// While busy is set the worker reads batch without the lock, so batch is swapped only when busy is
// clear; m guards the four flags. Once the worker runs, z and the writer's out_ are its own until
// it is joined.
struct PngWriter::Stream {
    z_stream z{};
    // The batch being deflated, and the state both threads share.
    std::vector<std::uint8_t> batch;
    std::mutex m;
    std::condition_variable cv;
    bool busy = false, last = false, stop = false, failed = false;
    std::thread worker;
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
    // PNG takes the row above the first as zeros, so the first row is filtered like the rest.
    previous_.assign(bytes, 0);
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
    put32(density, dotsPerMetre);
    put32(density, dotsPerMetre);
    density.push_back(1); // per metre
    ok_ = ok_ && chunk("pHYs", density.data(), density.size());
    z_->z.next_out = out_.data();
    z_->z.avail_out = static_cast<uInt>(out_.size());
    // The row that brings a batch to batchBytes is still part of it, so a batch can run over by
    // almost a whole row.
    gathered_.reserve(batchBytes + bytes + 1);
    // Started once the header is out: from here the sink is the worker's
    // until it is joined.
    if (ok_)
        z_->worker = std::thread([this] { deflating(); });
}

// The worker must be gone before deflateEnd frees the state it works on. Without a successful
// finish the picture is left without its IEND.
PngWriter::~PngWriter()
{
    stopDeflating();
    deflateEnd(&z_->z);
}

void PngWriter::stopDeflating()
{
    if (!z_->worker.joinable())
        return;
    {
        const std::lock_guard lock(z_->m);
        z_->stop = true;
    }
    z_->cv.notify_all();
    z_->worker.join();
}

void PngWriter::deflating()
{
    std::unique_lock lock(z_->m);
    for (;;) {
        z_->cv.wait(lock, [this] { return z_->busy || z_->stop; });
        // Busy is looked at before stop, so a batch already handed over is still deflated when the
        // writer is being destroyed.
        if (!z_->busy)
            return;
        const bool last = z_->last;
        lock.unlock();
        const bool ok = deflateBatch(z_->batch, last);
        lock.lock();
        // Both flags change under one lock, so a waiting hand sees the failure instead of leaving
        // a batch with a worker that has returned.
        z_->failed = z_->failed || !ok;
        z_->busy = false;
        z_->cv.notify_all();
        if (last || !ok)
            return;
    }
}

// Waits for the batch before, so one is deflated at most while another is gathered, and a caller
// faster than the worker is held back here. The swap also gives the caller the old buffer with its
// memory, to be filled again.
bool PngWriter::hand(bool last)
{
    std::unique_lock lock(z_->m);
    z_->cv.wait(lock, [this] { return !z_->busy; });
    if (z_->failed)
        return false;
    std::swap(z_->batch, gathered_);
    gathered_.clear();
    z_->busy = true;
    z_->last = last;
    z_->cv.notify_all();
    return true;
}

bool PngWriter::chunk(const char *type, const std::uint8_t *data, std::size_t size)
{
    std::vector<std::uint8_t> head;
    put32(head, static_cast<std::uint32_t>(size));
    head.insert(head.end(), type, type + 4);
    // The CRC covers the type and the data but not the length; for IEND, which has no data, it is
    // that of the type alone.
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(type), 4);
    if (size)
        crc = crc32(crc, data, static_cast<uInt>(size));
    std::vector<std::uint8_t> tail;
    put32(tail, static_cast<std::uint32_t>(crc));
    return sink_(std::string_view(reinterpret_cast<const char *>(head.data()), head.size()))
        && (!size || sink_(std::string_view(reinterpret_cast<const char *>(data), size)))
        && sink_(std::string_view(reinterpret_cast<const char *>(tail.data()), tail.size()));
}

bool PngWriter::deflateBatch(const std::vector<std::uint8_t> &rows, bool last)
{
    z_->z.next_in = const_cast<Bytef *>(rows.data());
    z_->z.avail_in = static_cast<uInt>(rows.size());
    const int flush = last ? Z_FINISH : Z_NO_FLUSH;
    for (;;) {
        const int r = deflate(&z_->z, flush);
        if (r == Z_STREAM_ERROR)
            return false;
        // A full out_ may mean zlib holds more, so deflate is called again even with no input
        // left. If there was nothing more, that call returns Z_BUF_ERROR, which zlib does not
        // treat as fatal and which is not taken as a failure here.
        const bool full = z_->z.avail_out == 0;
        if (full || (last && r == Z_STREAM_END)) {
            const std::size_t n = out_.size() - z_->z.avail_out;
            if (n && !chunk("IDAT", out_.data(), n))
                return false;
            z_->z.next_out = out_.data();
            z_->z.avail_out = static_cast<uInt>(out_.size());
        }
        // Before the last batch, what is in out_ stays there for the next one to add to, so IDAT
        // chunks need not line up with batches. The last batch goes on until zlib has put out the
        // end of the stream.
        if (last ? r == Z_STREAM_END : (z_->z.avail_in == 0 && !full))
            return true;
    }
}

bool PngWriter::addRows(const QImage &band, int rows)
{
    for (int y = 0; y < rows && ok_ && rowsDone_ < height_; ++y) {
        const auto *__restrict px = reinterpret_cast<const QRgb *>(band.constScanLine(y));
        // Each byte goes in less the one above it (the "Up" filter).
        std::uint8_t *__restrict out = filtered_.data() + 1;
        std::uint8_t *__restrict above = previous_.data();
        // 2 is PNG's number for the "Up" filter, written in front of the row's bytes.
        filtered_[0] = 2;
        const std::uint32_t width = width_;
        if (grey_) {
            auto greyPixel = [&](std::uint32_t x) {
                // qGray, written out.
                const std::uint32_t c = px[x];
                // The weights add up to 32, so the shift by 5 keeps white white: 255 * 32 >> 5 =
                // 255.
                const auto g = static_cast<std::uint8_t>(
                    (((c >> 16) & 0xff) * 11 + ((c >> 8) & 0xff) * 16 + (c & 0xff) * 5) >> 5);
                // The difference wraps modulo 256, as a PNG reader's addition does: 0 under 255 is
                // stored as 1, and 255 + 1 gives 0 again.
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
                // All ones means eight pixels of 0xffffffff under eight bytes of 255. Their
                // differences are 0, and `above` already holds the 255 it would be given, so it is
                // left alone.
                if ((pixels[0] & pixels[1] & pixels[2] & pixels[3] & grey) == ~std::uint64_t(0))
                    std::memset(out + x, 0, 8);
                else
                    for (std::uint32_t k = x; k < x + 8; ++k)
                        greyPixel(k);
            }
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
        gathered_.insert(gathered_.end(), filtered_.begin(), filtered_.end());
        // At 1000 grey pixels a row takes 1001 bytes, so a batch goes after 1048 rows. The
        // picture's last row sends whatever is gathered, however little, marked as the last.
        if (rowsDone_ == height_ || gathered_.size() >= batchBytes)
            ok_ = hand(rowsDone_ == height_);
    }
    return ok_;
}

bool PngWriter::finish()
{
    // With no rows addRows never hands over a last batch, so an empty one goes here to make zlib
    // end its stream.
    if (ok_ && height_ == 0)
        ok_ = hand(true);
    if (!ok_ || rowsDone_ != height_)
        return false;
    // The last batch was handed with the last row; the stream ends with it.
    z_->worker.join();
    // After the join the flag can be read without the lock, and the sink is this thread's again.
    return !z_->failed && chunk("IEND", nullptr, 0);
}

} // namespace tok
