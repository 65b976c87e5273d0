/*
 * Turns blocks and segments into plain values and back, and lists of them into compact bytes.
 * fieldsOf and setFields map a block and its chain node to one array of integers, while
 * PackedLines holds the text as a string. The encoders store each value as its difference from the
 * one before, so a decoder must read from the start and in the same order. Chain nodes are kept as
 * addresses: a value has meaning only in this process, while its nodes stay where they were.
 */
#include "editing/blockvalue.h"

namespace tok {
namespace {

std::int64_t address(const NestNode *n) { return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(n)); }
NestNode *node(std::int64_t a) { return reinterpret_cast<NestNode *>(static_cast<std::uintptr_t>(a)); }

// The mask of the fields that differ and, in order, their differences.
template <std::size_t N>
void putFields(ByteWriter &w, const std::array<std::int64_t, N> &from, const std::array<std::int64_t, N> &to)
{
    // Bit i stands for field i, so N may not exceed 64. From {10, 20, 30} to {10, 25, 28} the mask
    // is 6, followed by 5 and -2.
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (from[i] != to[i])
            mask |= std::uint64_t(1) << i;
    w.number(mask);
    for (std::size_t i = 0; i < N; ++i)
        if (from[i] != to[i])
            w.signedNumber(difference(to[i], from[i]));
}

// On entry `f` must hold the same values putFields had as `from`; fields whose bit is clear keep
// them.
template <std::size_t N>
void getFields(ByteReader &r, std::array<std::int64_t, N> &f)
{
    const std::uint64_t mask = r.number();
    for (std::size_t i = 0; i < N; ++i)
        if (mask >> i & 1)
            f[i] = sum(f[i], r.signedNumber());
}

// The lines the memo wrapped onto the next, one bit each.
std::int64_t wrapMask(const TBlok &b)
{
    std::int64_t m = 0;
    for (std::size_t i = 0; i < b.wrapped.size(); ++i)
        if (b.wrapped[i])
            m |= std::int64_t(1) << i;
    return m;
}

} // namespace

PackedLines::PackedLines(const BlockLines &lines)
{
    // Only trailing empty lines are dropped; one between two texts is kept, so that later lines
    // keep their index.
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
    // Lines past the packed ones stay empty, which restores what the constructor dropped.
    for (std::size_t i = 0; i < lines.size() && !r.atEnd(); ++i)
        lines[i] = r.text();
    return lines;
}

std::uint8_t PackedLines::differences(const BlockLines &lines) const
{
    const auto *p = reinterpret_cast<const std::uint8_t *>(packed_.data());
    ByteReader r(p, p + packed_.size());
    std::uint8_t m = 0;
    // Once the packed text ends, a line differs when it is not empty. Packed "A", "B" against "A",
    // "C", "D" gives bits 1 and 2, so 6.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (r.atEnd() ? !lines[i].empty() : !r.textEquals(lines[i]))
            m = static_cast<std::uint8_t>(m | 1 << i);
    return m;
}

PackedLines PackedLines::fromPacked(std::string packed)
{
    PackedLines l;
    l.packed_ = std::move(packed);
    return l;
}

// Every field of a block is in BlockFields, its lines and selection mark
// aside: a field added to TBlok must come in too, or the history loses it.
static_assert(sizeof(TBlok) == 336, "a new TBlok field belongs in BlockFields (or is no document state)");

// The order here is the contract with setFields, which reads by index: 0 is Left, 6 the node's
// address, 19 to 22 the node's own fields, 23 the wrap mask. Without a node those four are 0.
BlockFields fieldsOf(const TBlok &b)
{
    const NestNode *n = b.nest;
    return {b.Left, b.Top, b.Width, b.Height, b.endp, b.refy, address(n),
            static_cast<std::int64_t>(b.oblik), b.brred, b.hy, b.gde, b.prip, b.chy, b.cgde, b.pomak,
            static_cast<std::int64_t>(b.font), b.draggable, b.hasMenu, b.editOnDoubleClick,
            n ? n->pos : 0, n ? address(n->parent) : 0, n ? static_cast<std::int64_t>(n->kind) : 0,
            n ? n->yesBranch : 0, wrapMask(b)};
}

void setFields(TBlok &b, const BlockFields &f)
{
    b.Left = f[0];
    b.Top = f[1];
    b.Width = f[2];
    b.Height = f[3];
    b.endp = f[4] != 0;
    b.refy = f[5];
    // Set before the node's fields are written below, as they go through b.nest into the node
    // itself, which must therefore exist at that address.
    b.nest = node(f[6]);
    b.oblik = static_cast<oblici>(f[7]);
    b.brred = f[8];
    b.hy = f[9];
    b.gde = f[10];
    b.prip = f[11];
    b.chy = f[12];
    b.cgde = f[13];
    b.pomak = f[14];
    b.font = static_cast<BlockFont>(f[15]);
    b.draggable = f[16] != 0;
    b.hasMenu = f[17] != 0;
    b.editOnDoubleClick = f[18] != 0;
    for (std::size_t i = 0; i < b.wrapped.size(); ++i)
        b.wrapped[i] = (f[23] >> i) & 1;
    if (NestNode *n = b.nest) {
        n->pos = f[19];
        n->parent = node(f[20]);
        n->kind = static_cast<oblici>(f[21]);
        n->yesBranch = f[22] != 0;
    }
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
    // A run that changes only text skips the round trip through the fields, and with it the writes
    // into the chain node.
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
    // Both directions start from a default BlockValue, so the first block is a difference too.
    // After it, serials 7, 8, 10 cost only 1 and 2.
    BlockValue previous;
    for (const BlockValue &v : values) {
        w.signedNumber(difference(static_cast<std::int64_t>(v.serial), static_cast<std::int64_t>(previous.serial)));
        putFields(w, previous.fields, v.fields);
        const bool same = v.lines == previous.lines;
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
        // Starting from the previous block gives getFields its base and keeps the old lines when
        // the flag says they are the same.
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
    for (const Segment *s = begin; s != end; ++s) {
        putFields(w, previous, fieldsOf(*s));
        previous = fieldsOf(*s);
    }
}

std::vector<Segment> decodeSegments(ByteReader &r)
{
    std::vector<Segment> segments(static_cast<std::size_t>(r.number()));
    // Never reset inside the loop: each segment's differences add to the one before, from all
    // zeros as in encodeSegments.
    SegmentFields f{};
    for (Segment &s : segments) {
        getFields(r, f);
        s = segmentOf(f);
    }
    return segments;
}

} // namespace tok
