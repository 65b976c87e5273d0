#include "editing/blockvalue.h"

#include <cstring>

namespace tok {
namespace {

std::int64_t address(const NestNode *n) { return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(n)); }
NestNode *node(std::int64_t a) { return reinterpret_cast<NestNode *>(static_cast<std::uintptr_t>(a)); }

constexpr std::uint64_t linesBit = std::uint64_t(1) << blockFieldCount;

std::int64_t difference(std::int64_t to, std::int64_t from)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from));
}

// The mask of fields that differ and, in order, their differences.
template <std::size_t N>
void putFields(ByteWriter &w, const std::array<std::int64_t, N> &from, const std::array<std::int64_t, N> &to,
               std::uint64_t extraBits)
{
    std::uint64_t mask = extraBits;
    for (std::size_t i = 0; i < N; ++i)
        if (from[i] != to[i])
            mask |= std::uint64_t(1) << i;
    w.number(mask);
    for (std::size_t i = 0; i < N; ++i)
        if (from[i] != to[i])
            w.signedNumber(difference(to[i], from[i]));
}

template <std::size_t N>
FieldChange<N> getFields(ByteReader &r, std::uint64_t &mask)
{
    FieldChange<N> c;
    mask = r.number();
    c.mask = mask & ((std::uint64_t(1) << N) - 1);
    for (std::size_t i = 0; i < N; ++i)
        if (c.mask >> i & 1)
            c.delta[i] = r.signedNumber();
    return c;
}

std::uint8_t lineMask(const std::array<std::string, 6> &a, const std::array<std::string, 6> &b)
{
    std::uint8_t m = 0;
    for (int i = 0; i < 6; ++i)
        if (a[static_cast<std::size_t>(i)] != b[static_cast<std::size_t>(i)])
            m = static_cast<std::uint8_t>(m | 1 << i);
    return m;
}

template <std::size_t N>
bool same(const std::array<std::int64_t, N> &a, const std::array<std::int64_t, N> &b)
{
    return std::memcmp(a.data(), b.data(), sizeof(std::int64_t) * N) == 0;
}

} // namespace

BlockFields fieldsOf(const TBlok &b)
{
    const NestNode *n = b.nest;
    return {b.Left, b.Top, b.Width, b.Height, b.endp, b.refy, address(n),
            static_cast<std::int64_t>(b.oblik), b.brred, b.hy, b.gde, b.prip, b.chy, b.cgde, b.pomak,
            static_cast<std::int64_t>(b.font), b.draggable, b.hasMenu, b.editOnDoubleClick,
            n ? n->pos : 0, n ? address(n->parent) : 0, n ? static_cast<std::int64_t>(n->kind) : 0,
            n ? n->yesBranch : 0};
}

void setFields(TBlok &b, const BlockFields &f)
{
    b.Left = f[0];
    b.Top = f[1];
    b.Width = f[2];
    b.Height = f[3];
    b.endp = f[4] != 0;
    b.refy = f[5];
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
    if (NestNode *n = b.nest) {
        n->pos = f[19];
        n->parent = node(f[20]);
        n->kind = static_cast<oblici>(f[21]);
        n->yesBranch = f[22] != 0;
    }
}

BlockValue valueOf(const TBlok &b) { return {b.serial, fieldsOf(b), b.lines}; }

std::unique_ptr<TBlok> makeBlock(const BlockValue &v)
{
    auto b = std::make_unique<TBlok>();
    b->serial = v.serial;
    b->lines = v.lines;
    setFields(*b, v.fields);
    return b;
}

void encodeChange(std::vector<std::uint8_t> &out, const BlockValue &before, const BlockFields &after,
                  const std::array<std::string, 6> &afterLines)
{
    const std::uint8_t lines = lineMask(before.lines, afterLines);
    if (!lines && same(before.fields, after))
        return;
    ByteWriter w(out);
    putFields(w, before.fields, after, lines ? linesBit : 0);
    if (!lines)
        return;
    w.number(lines);
    for (std::size_t i = 0; i < 6; ++i) {
        if (lines >> i & 1) {
            w.text(before.lines[i]);
            w.text(afterLines[i]);
        }
    }
}

void encodeChange(std::vector<std::uint8_t> &out, const SegmentFields &before, const SegmentFields &after)
{
    if (same(before, after))
        return;
    ByteWriter w(out);
    putFields(w, before, after, 0);
}

BlockChange decodeBlockChange(ByteReader r)
{
    BlockChange c;
    std::uint64_t mask = 0;
    c.fields = getFields<blockFieldCount>(r, mask);
    if (mask & linesBit) {
        c.lineMask = static_cast<std::uint8_t>(r.number());
        for (std::size_t i = 0; i < 6; ++i) {
            if (c.lineMask >> i & 1) {
                c.before[i] = r.text();
                c.after[i] = r.text();
            }
        }
    }
    return c;
}

FieldChange<4> decodeSegmentChange(ByteReader r)
{
    std::uint64_t mask = 0;
    return getFields<4>(r, mask);
}

void applyChange(TBlok &b, const BlockChange &c, bool forward)
{
    if (c.fields.mask) {
        BlockFields f = fieldsOf(b);
        c.fields.applyTo(f, forward);
        setFields(b, f);
    }
    for (std::size_t i = 0; i < 6; ++i)
        if (c.lineMask >> i & 1)
            b.lines[i] = forward ? c.after[i] : c.before[i];
}

void encodeValues(ByteWriter &w, const std::vector<BlockValue> &values)
{
    w.number(values.size());
    BlockValue previous;
    for (const BlockValue &v : values) {
        w.signedNumber(difference(static_cast<std::int64_t>(v.serial), static_cast<std::int64_t>(previous.serial)));
        putFields(w, previous.fields, v.fields, 0);
        const std::uint8_t lines = lineMask(previous.lines, v.lines);
        w.number(lines);
        for (std::size_t i = 0; i < 6; ++i)
            if (lines >> i & 1)
                w.text(v.lines[i]);
        previous = v;
    }
}

std::vector<BlockValue> decodeValues(ByteReader &r)
{
    std::vector<BlockValue> values(static_cast<std::size_t>(r.number()));
    BlockValue previous;
    for (BlockValue &v : values) {
        v = previous;
        v.serial = static_cast<BlockId>(static_cast<std::int64_t>(previous.serial) + r.signedNumber());
        std::uint64_t mask = 0;
        getFields<blockFieldCount>(r, mask).applyTo(v.fields, true);
        const auto lines = static_cast<std::uint8_t>(r.number());
        for (std::size_t i = 0; i < 6; ++i)
            if (lines >> i & 1)
                v.lines[i] = r.text();
        previous = v;
    }
    return values;
}

void encodeSegments(ByteWriter &w, const Segment *begin, const Segment *end)
{
    w.number(static_cast<std::uint64_t>(end - begin));
    SegmentFields previous{};
    for (const Segment *s = begin; s != end; ++s) {
        putFields(w, previous, fieldsOf(*s), 0);
        previous = fieldsOf(*s);
    }
}

std::vector<Segment> decodeSegments(ByteReader &r)
{
    std::vector<Segment> segments(static_cast<std::size_t>(r.number()));
    SegmentFields f{};
    for (Segment &s : segments) {
        std::uint64_t mask = 0;
        getFields<4>(r, mask).applyTo(f, true);
        s = segmentOf(f);
    }
    return segments;
}

void RunWriter::add(const std::vector<std::uint8_t> &record)
{
    if (count_ > 0 && record == last_) {
        ++count_;
        return;
    }
    finish();
    last_ = record;
    count_ = 1;
    changed_ = changed_ || !record.empty();
}

void RunWriter::finish()
{
    if (count_ == 0)
        return;
    ByteWriter w(out_);
    w.number(count_);
    w.bytes(last_);
    count_ = 0;
}

} // namespace tok
