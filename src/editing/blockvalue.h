#pragma once
// What undo brings back of a block and of a segment, and the compact records
// the history keeps of them: the changes of blocks that stay, and whole
// blocks that come or go.
#include "editing/bytestream.h"
#include "model/blockfields.h"
#include "model/segment.h"
#include "model/tblok.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tok {

// The rows the history keeps as numbers: every field undo brings back but
// the serial, which names the value, and the lines, packed beside them.
constexpr bool inImage(const BlockField &f)
{
    switch (f.type) {
    case FieldType::serial: case FieldType::lines: return false;
    case FieldType::number: case FieldType::flag: case FieldType::kind: case FieldType::font:
    case FieldType::node: case FieldType::wraps:
        return f.kept();
    }
    return false;
}
inline constexpr auto imageFields = fieldsWhere<inImage>();

// A block's fields, its chain node's fields among them, as numbers: one rule
// of differences then serves them all, the node addresses included (a node
// lives until the document is cleared, and with it the history).
inline constexpr int blockFieldCount = static_cast<int>(imageFields.size());
using BlockFields = std::array<std::int64_t, blockFieldCount>;

using BlockLines = std::array<std::string, 6>;

// A block's lines in one string, each after its length, the empty ones at
// the end left out: the image holds one per block, and a short text needs
// no memory of its own.
class PackedLines {
public:
    PackedLines() = default;
    explicit PackedLines(const BlockLines &lines);
    BlockLines unpack() const;
    // Which of `lines` differ from these, one bit each.
    std::uint8_t differences(const BlockLines &lines) const;
    // The packed form, as the history stores it, and back.
    const std::string &packed() const { return packed_; }
    static PackedLines fromPacked(std::string packed);
    bool operator==(const PackedLines &) const = default;

private:
    std::string packed_;
};

// One block as undo restores it. The selection mark is not part of it: the
// history keeps the selection apart, since selecting makes no step.
struct BlockValue {
    BlockId serial = 0;
    BlockFields fields{};
    PackedLines lines;
};

BlockFields fieldsOf(const TBlok &b);
// Sets the block's fields and, through its (restored) node pointer, the node's.
void setFields(TBlok &b, const BlockFields &f);
BlockValue valueOf(const TBlok &b);
// The block `v` describes, under its own serial, not selected.
std::unique_ptr<TBlok> makeBlock(const BlockValue &v);

using SegmentFields = std::array<std::int64_t, 4>;
inline SegmentFields fieldsOf(const Segment &s) { return {s.left, s.top, s.width, s.height}; }
inline Segment segmentOf(const SegmentFields &f) { return {f[0], f[1], f[2], f[3]}; }

// Differences wrap, so that any two values have one.
inline std::int64_t difference(std::int64_t to, std::int64_t from)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from));
}
inline std::int64_t sum(std::int64_t from, std::int64_t d)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + static_cast<std::uint64_t>(d));
}

// The changes of items that are there before and after, in runs: a run is
// the number of items it covers, the mask of the fields that change, their
// differences and, for a block whose lines changed (always a run of its
// own), the lines that changed, before and after. An edit that moves the
// rest of a diagram down is one run for all those blocks.
template <std::size_t N>
struct ChangeRun {
    static constexpr std::uint64_t linesBit = std::uint64_t(1) << N;
    std::uint64_t count = 0;
    std::uint64_t mask = 0;
    std::array<std::int64_t, N> delta{};
    std::uint8_t lineMask = 0;
    std::array<std::string, 6> before, after;

    bool unchanged() const { return mask == 0; }
    // Makes `f` what it was before the change (forward false) or after it.
    void applyTo(std::array<std::int64_t, N> &f, bool forward) const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (mask >> i & 1)
                f[i] = forward ? sum(f[i], delta[i]) : difference(f[i], delta[i]);
    }
    void applyTo(std::array<std::string, 6> &lines, bool forward) const
    {
        for (std::size_t i = 0; i < 6; ++i)
            if (lineMask >> i & 1)
                lines[i] = forward ? after[i] : before[i];
    }
};

template <std::size_t N>
class ChangeRuns {
public:
    using Fields = std::array<std::int64_t, N>;
    explicit ChangeRuns(std::vector<std::uint8_t> &out) : out_(out) {}

    // One item; returns whether its fields changed.
    bool add(const Fields &before, const Fields &after)
    {
        Fields d;
        bool moved = false;
        for (std::size_t i = 0; i < N; ++i) {
            d[i] = difference(after[i], before[i]);
            moved = moved || d[i] != 0;
        }
        if (count_ > 0 && d == last_) {
            ++count_;
            return moved;
        }
        finish();
        last_ = d;
        count_ = 1;
        changed_ = changed_ || moved;
        return moved;
    }

    // An item whose lines changed too (`lineMask` names them).
    void add(const Fields &before, const Fields &after, std::uint8_t lineMask,
             const std::array<std::string, 6> &linesBefore, const std::array<std::string, 6> &linesAfter)
    {
        finish();
        last_ = {};
        for (std::size_t i = 0; i < N; ++i)
            last_[i] = difference(after[i], before[i]);
        count_ = 1;
        write(lineMask);
        for (std::size_t i = 0; i < 6; ++i) {
            if (lineMask >> i & 1) {
                ByteWriter(out_).text(linesBefore[i]);
                ByteWriter(out_).text(linesAfter[i]);
            }
        }
        count_ = 0;
        changed_ = true;
    }

    void finish()
    {
        if (count_ > 0)
            write(0);
        count_ = 0;
    }
    bool changed() const { return changed_; }

private:
    void write(std::uint8_t lineMask)
    {
        ByteWriter w(out_);
        w.number(count_);
        std::uint64_t mask = lineMask ? ChangeRun<N>::linesBit : 0;
        for (std::size_t i = 0; i < N; ++i)
            if (last_[i] != 0)
                mask |= std::uint64_t(1) << i;
        w.number(mask);
        for (std::size_t i = 0; i < N; ++i)
            if (last_[i] != 0)
                w.signedNumber(last_[i]);
        if (lineMask)
            w.number(lineMask);
    }

    std::vector<std::uint8_t> &out_;
    Fields last_{};
    std::uint64_t count_ = 0;
    bool changed_ = false;
};

template <std::size_t N>
ChangeRun<N> readRun(ByteReader &r)
{
    ChangeRun<N> run;
    run.count = r.number();
    run.mask = r.number();
    for (std::size_t i = 0; i < N; ++i)
        if (run.mask >> i & 1)
            run.delta[i] = r.signedNumber();
    if (run.mask & ChangeRun<N>::linesBit) {
        run.lineMask = static_cast<std::uint8_t>(r.number());
        for (std::size_t i = 0; i < 6; ++i) {
            if (run.lineMask >> i & 1) {
                run.before[i] = r.text();
                run.after[i] = r.text();
            }
        }
    }
    return run;
}


// Makes `b` what it was before the run's change (forward false) or after it.
void applyRun(TBlok &b, const ChangeRun<blockFieldCount> &run, bool forward);

// Whole blocks, and whole segments, in order, each as its difference from
// the one before it.
void encodeValues(ByteWriter &w, const std::vector<BlockValue> &values);
std::vector<BlockValue> decodeValues(ByteReader &r);
void encodeSegments(ByteWriter &w, const Segment *begin, const Segment *end);
std::vector<Segment> decodeSegments(ByteReader &r);

} // namespace tok
