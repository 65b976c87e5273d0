#include "blockrecordcodec.h"

#include <algorithm>
#include <limits>

namespace tok {

namespace {

// Clamps first, then stores the lowest byte first: -2 becomes FE FF FF FF, and 3000000000 is
// stored as 2147483647. Shifting an unsigned copy gives the same bytes on any host.
void put32(std::uint8_t *b, int offset, std::int64_t v)
{
    const auto u = static_cast<std::uint32_t>(clampToInt32(v));
    for (int i = 0; i < 4; ++i)
        b[static_cast<std::size_t>(offset + i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t get32(const std::uint8_t *b, int offset)
{
    std::uint32_t u = 0;
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(b[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// The fields that the checks and the text read before anything else.
constexpr int kindOffset = fieldNamed("oblik").offset;
constexpr int countOffset = fieldNamed("brred").offset;

int slotOffset(int i) { return fieldNamed("lines").offset + lineSlotSize * i; }

// Brings a line count into 0..6, so 9 gives 6 and -3 gives 0. The slot loops index by the result,
// and the wrap bits fit in one byte because of it.
int storedLines(std::int64_t brred) { return static_cast<int>(std::clamp<std::int64_t>(brred, 0, maxStoredLines)); }

// CRC-16 (CCITT) of the text slots in use, as stored, and the wraps: a mark
// copied onto other text, or left by a writer that changed the text, fails it.
std::uint16_t wrapChecksum(const std::uint8_t *b, int lines, std::uint8_t wraps)
{
    std::uint16_t crc = 0xFFFF;
    const auto add = [&crc](std::uint8_t byte) {
        crc ^= static_cast<std::uint16_t>(byte << 8);
        for (int k = 0; k < 8; ++k)
            crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    };
    // The line count is summed too, so that the mark is tied to brred and not to the text alone.
    add(static_cast<std::uint8_t>(lines));
    for (int i = 0; i < lines; ++i) {
        const int at = slotOffset(i);
        // The limit bounds the read when a length byte is out of range. Since k starts at 0, the
        // length byte itself is summed as stored; bytes after the text are left out.
        const int len = std::min<int>(b[at], maxStoredLineLength);
        for (int k = 0; k <= len; ++k)
            add(b[at + k]);
    }
    add(wraps);
    return crc;
}

// Wrap bits a block of `lines` lines can have: one fewer than its lines.
std::uint8_t possibleWraps(int lines) { return static_cast<std::uint8_t>((1u << std::max(lines - 1, 0)) - 1); }

void putWrapMark(std::uint8_t *b, const BlockRecord &r, int lines)
{
    std::uint8_t wraps = 0;
    // The last line has nothing to run on into and gets no bit: with 3 lines only bits 0 and 1 can
    // be set, the same set that possibleWraps(3) = 3 allows on reading.
    for (int i = 0; i + 1 < lines; ++i)
        if (r.wrapped[static_cast<std::size_t>(i)])
            wraps = static_cast<std::uint8_t>(wraps | (1u << i));
    // Without wraps the bytes after the kind stay zero, as encodeRecordTo promises for files
    // recognised by them.
    if (wraps == 0)
        return;
    std::copy(wrapSignatureBytes.begin(), wrapSignatureBytes.end(), b + recordOffset::wrapSignature);
    b[recordOffset::wraps] = wraps;
    b[recordOffset::wrapsComplement] = static_cast<std::uint8_t>(~wraps);
    // The sum reads the text slots out of `b`, so they must be filled before this call.
    const std::uint16_t sum = wrapChecksum(b, lines, wraps);
    b[recordOffset::wrapChecksum] = static_cast<std::uint8_t>(sum);
    b[recordOffset::wrapChecksum + 1] = static_cast<std::uint8_t>(sum >> 8);
}

// The wraps the mark of `b` records; none when there is no mark of ours.
std::uint8_t wrapMarkOf(const std::uint8_t *b, int lines)
{
    if (!std::equal(wrapSignatureBytes.begin(), wrapSignatureBytes.end(), b + recordOffset::wrapSignature))
        return 0;
    const std::uint8_t wraps = b[recordOffset::wraps];
    // `~` works on int, so the complement is cut back to a byte before comparing. A bit for the
    // last line or beyond refuses the whole mark: wraps of 4 with 3 lines is no mark.
    if (b[recordOffset::wrapsComplement] != static_cast<std::uint8_t>(~wraps) || (wraps & ~possibleWraps(lines)))
        return 0;
    const std::uint16_t sum = static_cast<std::uint16_t>(b[recordOffset::wrapChecksum]
                                                         | b[recordOffset::wrapChecksum + 1] << 8);
    return sum == wrapChecksum(b, lines, wraps) ? wraps : 0;
}

} // namespace

// Values out of range stop at the nearest limit instead of wrapping round to the other sign.
std::int32_t clampToInt32(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void recordOf(const TBlok &b, BlockRecord &r)
{
    forEachField<blockFields>([&](auto f) {
        if constexpr (f.row.type == FieldType::lines)
            r.lines = b.lines;
        else if constexpr (f.row.stored())
            f.setRecord(r, f.get(b));
    });
}

void setStoredFields(TBlok &b, const BlockRecord &r)
{
    forEachField<blockFields>([&](auto f) {
        if constexpr (f.row.type == FieldType::lines)
            b.lines = r.lines;
        else if constexpr (f.row.stored())
            f.set(b, f.getRecord(r));
    });
}

BlockRecord recordOf(const TBlok &b)
{
    BlockRecord r;
    recordOf(b, r);
    return r;
}

void encodeRecordTo(const BlockRecord &r, Cp1250 &text, std::uint8_t *b, int *cutLines)
{
    // Padding and the reserved field stay zero, as the caller gave them: the
    // desktop recognises a file without its extension by the kind and the
    // seven zero bytes after it.
    forEachField<blockFields>([&](auto f) {
        constexpr FileForm form = f.row.file;
        constexpr int at = f.row.offset;
        switch (form) {
        case FileForm::none: case FileForm::textSlots: case FileForm::wrapMark: break; // the text, below
        case FileForm::byte: b[at] = static_cast<std::uint8_t>(f.getRecord(r)); break;
        case FileForm::int32: put32(b, at, f.getRecord(r)); break;
        // The model never holds more than six lines; clamping keeps every
        // file this editor writes readable by it.
        case FileForm::lineCount: put32(b, at, storedLines(f.getRecord(r))); break;
        }
    });
    const int brred = storedLines(r.brred);
    if (carriesText(r.oblik)) {
        for (int i = 0; i < brred; ++i) {
            const std::string &line = r.lines[static_cast<std::size_t>(i)];
            const std::string_view kept = firstCharacters(line, maxStoredLineLength);
            if (cutLines && kept.size() < line.size())
                ++*cutLines;
            // ASCII is the same bytes in the code page, which most text is.
            const bool ascii = text.ok() && std::all_of(kept.begin(), kept.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x80;
            });
            const std::string converted = ascii ? std::string() : text.encode(kept);
            const std::string_view bytes = ascii ? kept : std::string_view(converted);
            // Each character is one byte in the code page, so this cuts nothing
            // that the line above kept.
            const std::size_t n = std::min<std::size_t>(bytes.size(), maxStoredLineLength);
            const int at = slotOffset(i);
            b[at] = static_cast<std::uint8_t>(n);
            std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n), b + at + 1);
        }
        // After the slots, which its checksum covers.
        putWrapMark(b, r, brred);
    }
}

RecordBytes encodeRecord(const BlockRecord &r, Cp1250 &text, int *cutLines)
{
    // The braces zero the buffer, which encodeRecordTo needs: it writes neither the padding nor
    // the unused slots.
    RecordBytes b{};
    encodeRecordTo(r, text, b.data(), cutLines);
    return b;
}

RecordFault checkRecord(const std::uint8_t *bytes, bool first)
{
    const int kind = bytes[kindOffset];
    if (kind >= kindCount)
        return RecordFault::kindOutOfRange;
    if (first && !isStartKind(static_cast<oblici>(kind)))
        return RecordFault::notStartKind;
    const std::int32_t brred = get32(bytes, countOffset);
    if (brred < 0 || brred > maxStoredLines)
        return RecordFault::brredOutOfRange;
    if (carriesText(static_cast<oblici>(kind)))
        for (int i = 0; i < brred; ++i)
            if (bytes[slotOffset(i)] > maxStoredLineLength)
                return RecordFault::lineTooLong;
    return RecordFault::none;
}

BlockRecord decodeRecord(const std::uint8_t *bytes, Cp1250 &text)
{
    BlockRecord r;
    forEachField<blockFields>([&](auto f) {
        constexpr FileForm form = f.row.file;
        constexpr int at = f.row.offset;
        switch (form) {
        case FileForm::none: case FileForm::textSlots: case FileForm::wrapMark: break; // the text, below
        case FileForm::byte: f.setRecord(r, bytes[at]); break;
        case FileForm::int32: case FileForm::lineCount: f.setRecord(r, get32(bytes, at)); break;
        }
    });
    if (carriesText(r.oblik)) {
        const int n = storedLines(r.brred);
        const std::uint8_t wraps = wrapMarkOf(bytes, n);
        for (int i = 0; i < n; ++i) {
            r.wrapped[static_cast<std::size_t>(i)] = (wraps >> i) & 1u;
            const int at = slotOffset(i);
            const int len = std::min<int>(bytes[at], maxStoredLineLength);
            r.lines[static_cast<std::size_t>(i)] =
                text.decode(std::string_view(reinterpret_cast<const char *>(bytes + at + 1),
                                             static_cast<std::size_t>(len)));
        }
    }
    return r;
}

} // namespace tok
