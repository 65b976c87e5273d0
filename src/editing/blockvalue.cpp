/*
 * Turns blocks and segments into arrays of numbers and into compact bytes, and back. The encoders
 * write each item as its difference from the one before, starting from a default value, and the
 * decoders add the differences up again in the same order. The bytes carry no field names, so the
 * order of the writes is the format: an encoder and its decoder must change together.
 */
#include "editing/blockvalue.h"

namespace tok {
namespace {

// The mask of the fields that differ and, in order, their differences.
template <std::size_t N>
void putFields(ByteWriter &w, const std::array<std::int64_t, N> &from, const std::array<std::int64_t, N> &to)
{
    // Bit i stands for field i, so N can be at most 64. From {0, 0, 10, 5} to {0, 3, 10, 4} the
    // mask is 2 + 8 = 10 and the differences are 3 and -1, which takes three bytes: 10, 6, 1.
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (from[i] != to[i])
            mask |= std::uint64_t(1) << i;
    w.number(mask);
    for (std::size_t i = 0; i < N; ++i)
        if (from[i] != to[i])
            w.signedNumber(difference(to[i], from[i]));
}

// `f` must come in holding the previous item's values: a field whose bit is clear keeps what it
// has.
template <std::size_t N>
void getFields(ByteReader &r, std::array<std::int64_t, N> &f)
{
    const std::uint64_t mask = r.number();
    for (std::size_t i = 0; i < N; ++i)
        if (mask >> i & 1)
            f[i] = sum(f[i], r.signedNumber());
}

} // namespace

PackedLines::PackedLines(const BlockLines &lines)
{
    // Dropping the empty lines at the end gives equal texts equal bytes, which lets operator==
    // compare the packed strings. "a", "", "b" and three empty lines pack into five bytes: 1, 'a',
    // 0, 1, 'b'.
    std::size_t used = lines.size();
    while (used > 0 && lines[used - 1].empty())
        --used;
    ByteWriterTo<std::string> w(packed_);
    for (std::size_t i = 0; i < used; ++i)
        w.text(lines[i]);
}

BlockLines PackedLines::unpack() const
{
    BlockLines lines;
    const auto *p = reinterpret_cast<const std::uint8_t *>(packed_.data());
    ByteReader r(p, p + packed_.size());
    // Lines after the packed end are the dropped ones and stay empty.
    for (std::size_t i = 0; i < lines.size() && !r.atEnd(); ++i)
        lines[i] = r.text();
    return lines;
}

std::uint8_t PackedLines::differences(const BlockLines &lines) const
{
    const auto *p = reinterpret_cast<const std::uint8_t *>(packed_.data());
    ByteReader r(p, p + packed_.size());
    std::uint8_t m = 0;
    // textEquals moves past the stored text whether or not it matches, so the next line is
    // compared with its own counterpart. If only "a" is packed and the lines are "a", "x" and four
    // empty ones, the result is 2.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (r.atEnd() ? !lines[i].empty() : !r.textEquals(lines[i]))
            m = static_cast<std::uint8_t>(m | 1 << i);
    return m;
}

// Takes the bytes unchecked, so they must come from packed().
PackedLines PackedLines::fromPacked(std::string packed)
{
    PackedLines l;
    l.packed_ = std::move(packed);
    return l;
}

BlockFields fieldsOf(const TBlok &b)
{
    BlockFields f;
    forEachField<imageFields>([&](auto field) { f[field.index] = field.get(b); });
    return f;
}

void setFields(TBlok &b, const BlockFields &f)
{
    // In table order: the node pointer comes back before the node's fields.
    forEachField<imageFields>([&](auto field) { field.set(b, f[field.index]); });
}

BlockValue valueOf(const TBlok &b) { return {b.serial, fieldsOf(b), PackedLines(b.lines)}; }

std::unique_ptr<TBlok> makeBlock(const BlockValue &v)
{
    auto b = std::make_unique<TBlok>();
    b->serial = v.serial;
    b->lines = v.lines.unpack();
    setFields(*b, v.fields);
    return b;
}

void applyRun(TBlok &b, const ChangeRun<blockFieldCount> &run, bool forward)
{
    // With only the lines bit set no number changes, and the block's fields are not written at
    // all.
    if (run.mask & ~ChangeRun<blockFieldCount>::linesBit) {
        BlockFields f = fieldsOf(b);
        run.applyTo(f, forward);
        setFields(b, f);
    }
    run.applyTo(b.lines, forward);
}

void encodeValues(ByteWriter &w, const std::vector<BlockValue> &values)
{
    w.number(values.size());
    BlockValue previous;
    for (const BlockValue &v : values) {
        w.signedNumber(difference(static_cast<std::int64_t>(v.serial), static_cast<std::int64_t>(previous.serial)));
        putFields(w, previous.fields, v.fields);
        const bool same = v.lines == previous.lines;
        // 0 repeats the previous block's lines; 1 is followed by the packed lines as one text.
        w.number(same ? 0 : 1);
        if (!same)
            w.text(v.lines.packed());
        previous = v;
    }
}

std::vector<BlockValue> decodeValues(ByteReader &r)
{
    std::vector<BlockValue> values(static_cast<std::size_t>(r.number()));
    BlockValue previous;
    for (BlockValue &v : values) {
        // Starting from the previous block fills in what the bytes leave out: the fields whose bit
        // is clear, and the lines after a 0.
        v = previous;
        v.serial = static_cast<BlockId>(sum(static_cast<std::int64_t>(previous.serial), r.signedNumber()));
        getFields(r, v.fields);
        if (r.number() != 0)
            v.lines = PackedLines::fromPacked(r.text());
        previous = v;
    }
    return values;
}

void encodeSegments(ByteWriter &w, const Segment *begin, const Segment *end)
{
    w.number(static_cast<std::uint64_t>(end - begin));
    SegmentFields previous{};
    // After {10, 20, 30, 1}, the segment {10, 50, 30, 1} takes two bytes: mask 2, then 60, the
    // zigzag form of 30.
    for (const Segment *s = begin; s != end; ++s) {
        putFields(w, previous, fieldsOf(*s));
        previous = fieldsOf(*s);
    }
}

std::vector<Segment> decodeSegments(ByteReader &r)
{
    std::vector<Segment> segments(static_cast<std::size_t>(r.number()));
    // Not reset inside the loop, since each segment builds on the last.
    SegmentFields f{};
    for (Segment &s : segments) {
        getFields(r, f);
        s = segmentOf(f);
    }
    return segments;
}

} // namespace tok
