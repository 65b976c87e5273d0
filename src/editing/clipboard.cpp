/*
 * Turns the selected run of blocks into one self-contained byte string and back. Copying finds the
 * range, encodes it and hands the bytes to the user interface; decoding checks and splits the
 * bytes into records, from which parseFragment makes the fragment. The layout is a header, then
 * the fixed-size block records, then the text lines of every block in the same order. The decoder
 * follows that layout step by step and gives no records unless the bytes fit it to the very end.
 */
#include "editing/clipboard.h"

#include "document/blockrecordcodec.h"
#include "editing/deletion.h"

#include <algorithm>
#include <array>

namespace tok {
namespace {

constexpr std::array<std::uint8_t, 4> magic = {'T', 'K', 'V', '1'};
constexpr std::uint8_t wholeDiagramFlag = 1;
// The signature, one byte of flags and a four-byte block count: 9 bytes.
constexpr std::size_t headerSize = magic.size() + 1 + 4;

// Lowest byte first, whatever the machine's own order: 300 in two bytes is 44, 1. Reader::get
// undoes it.
void put(std::vector<std::uint8_t> &out, std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// get and take do not check the length, so has must have confirmed the bytes before either is
// called. The vector is held by reference and must outlive the reader.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t> &b) : b_(b) {}
    // at_ stays within the size, so the subtraction cannot wrap, whereas at_ + n could for a huge
    // n.
    bool has(std::size_t n) const { return b_.size() - at_ >= n; }
    std::uint64_t get(int bytes)
    {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<std::uint64_t>(b_[at_++]) << (8 * i);
        return v;
    }
    const std::uint8_t *take(std::size_t n)
    {
        const std::uint8_t *p = b_.data() + at_;
        at_ += n;
        return p;
    }
    bool atEnd() const { return at_ == b_.size(); }

private:
    const std::vector<std::uint8_t> &b_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<CopiedRange> copiedRange(Editor &editor)
{
    BlockList *list = editor.selectedDiagram();
    const TBlok *b = editor.selectedBlock();
    if (!list || !b)
        return std::nullopt;
    CopiedRange r{editor.koja_lista, editor.koje_mesto, 0, false};
    // A heading at the start of its list stands for the whole diagram, so the range runs to the
    // end of the list.
    if ((b->oblik == oblici::popr || b->oblik == oblici::pofu) && editor.koje_mesto == 0) {
        r.end = count(*list);
        r.wholeDiagram = true;
        return r;
    }
    // The range is the run that deletedRunEnd gives for this block; a negative end means there is
    // nothing to copy.
    const std::int64_t end = deletedRunEnd(*list, editor.koje_mesto);
    if (end < 0)
        return std::nullopt;
    r.end = std::min(end, count(*list));
    return r;
}

std::vector<std::uint8_t> encodeClipboard(Editor &editor, const CopiedRange &range)
{
    const BlockList &list = editor.diagram(range.diagram);
    const auto first = static_cast<std::size_t>(range.first), end = static_cast<std::size_t>(range.end);
    std::vector<std::uint8_t> out(magic.begin(), magic.end());
    out.push_back(range.wholeDiagram ? wholeDiagramFlag : 0);
    put(out, end - first, 4);
    Cp1250 text;
    for (std::size_t i = first; i < end; ++i) {
        // With first 5 and end 9, an index of 7 becomes 2, while 3 and 9 lie outside the copy and
        // become -1.
        BlockRecord r = recordOf(*list[i]);
        // The indexes name blocks of the copy, as if it began a diagram.
        for (std::int64_t *index : {&r.gde, &r.cgde})
            *index = *index >= range.first && *index < range.end ? *index - range.first : -1;
        const RecordBytes bytes = encodeRecord(r, text);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    // The lines follow in a second pass, so the records stay one after another at a fixed size and
    // can all be checked before any text is read.
    for (std::size_t i = first; i < end; ++i) {
        const TBlok &b = *list[i];
        out.push_back(static_cast<std::uint8_t>(b.lineCount()));
        for (int k = 0; k < b.lineCount(); ++k) {
            const std::string &line = b.lines[static_cast<std::size_t>(k)];
            // The length goes into two bytes, so a line is cut at 65535 bytes to keep the length
            // and the text in step.
            const std::size_t n = std::min<std::size_t>(line.size(), 0xFFFF);
            put(out, n, 2);
            out.insert(out.end(), line.begin(), line.begin() + static_cast<std::ptrdiff_t>(n));
        }
    }
    return out;
}

std::optional<std::pair<std::vector<BlockRecord>, bool>> clipboardRecords(const std::vector<std::uint8_t> &bytes)
{
    Reader r(bytes);
    if (!r.has(headerSize) || !std::equal(magic.begin(), magic.end(), r.take(magic.size())))
        return std::nullopt;
    const bool wholeDiagram = r.get(1) & wholeDiagramFlag;
    const std::uint64_t n = r.get(4);
    // Checking the room for all n records at once refuses an oversized count before the loop
    // starts, and lets take run in it without further checks.
    if (n == 0 || !r.has(n * recordSize))
        return std::nullopt;
    Cp1250 text;
    std::vector<BlockRecord> records;
    for (std::uint64_t k = 0; k < n; ++k) {
        const std::uint8_t *record = r.take(recordSize);
        // Only the first record of a whole diagram is checked with the second argument true. The
        // check comes before decodeRecord sees the bytes.
        if (checkRecord(record, wholeDiagram && k == 0) != RecordFault::none)
            return std::nullopt;
        records.push_back(decodeRecord(record, text));
    }
    for (BlockRecord &record : records) {
        if (!r.has(1))
            return std::nullopt;
        const std::uint64_t lines = r.get(1);
        // The count comes from the bytes and indexes record.lines below, so it must not exceed the
        // array.
        if (lines > record.lines.size())
            return std::nullopt;
        for (std::uint64_t k = 0; k < lines; ++k) {
            if (!r.has(2))
                return std::nullopt;
            const std::uint64_t size = r.get(2);
            if (!r.has(size))
                return std::nullopt;
            // Replaces the line that the record itself gave; lines past the count keep the
            // record's text.
            const auto *p = reinterpret_cast<const char *>(r.take(size));
            record.lines[k].assign(p, size);
        }
    }
    // Bytes left over mean that the counts and the content disagree, so the whole copy is refused.
    if (!r.atEnd())
        return std::nullopt;
    return std::pair{std::move(records), wholeDiagram};
}

std::string tooDeepClipboardMessage()
{
    return "Blokovi na klipbordu ne mogu da se nalepe: strukture su ugnezdene dublje od "
        + std::to_string(maxFragmentNesting) + " nivoa";
}

std::optional<Fragment> decodeClipboard(const std::vector<std::uint8_t> &bytes)
{
    const auto records = clipboardRecords(bytes);
    if (!records)
        return std::nullopt;
    return parseFragment(records->first, records->second);
}

bool copySelected(Editor &editor)
{
    const std::optional<CopiedRange> range = copiedRange(editor);
    // Without a range the clipboard keeps what it had.
    if (!range)
        return false;
    editor.ui.setClipboardBlocks(encodeClipboard(editor, *range));
    return true;
}

} // namespace tok
