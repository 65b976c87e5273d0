#pragma once
// What undo brings back of a block and of a segment, and the compact records
// the history keeps of them: a change of a block that stays (the differences
// of its fields, its lines before and after), and whole blocks that come or
// go (each as its difference from the one before it, which neighbours keep
// small).
#include "editing/bytestream.h"
#include "model/segment.h"
#include "model/tblok.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tok {

// A block's fields, its chain node's fields among them, as numbers: one rule
// of differences then serves them all, the node addresses included (a node
// lives until the document is cleared, and with it the history).
inline constexpr int blockFieldCount = 23;
using BlockFields = std::array<std::int64_t, blockFieldCount>;

// One block as undo restores it. The selection mark is not part of it: the
// history keeps the selection apart, since selecting makes no step.
struct BlockValue {
    BlockId serial = 0;
    BlockFields fields{};
    std::array<std::string, 6> lines;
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

// The change of one item that is there before and after: which fields
// changed and by how much (wrapping), and for blocks the lines that changed.
template <std::size_t N>
struct FieldChange {
    std::uint64_t mask = 0;
    std::array<std::int64_t, N> delta{};
    void applyTo(std::array<std::int64_t, N> &f, bool forward) const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (!(mask >> i & 1))
                continue;
            const auto d = static_cast<std::uint64_t>(delta[i]);
            const auto v = static_cast<std::uint64_t>(f[i]);
            f[i] = static_cast<std::int64_t>(forward ? v + d : v - d);
        }
    }
};

struct BlockChange {
    FieldChange<blockFieldCount> fields;
    std::uint8_t lineMask = 0;
    std::array<std::string, 6> before, after;
    bool empty() const { return fields.mask == 0 && lineMask == 0; }
};

// The record of `before` becoming `after`; empty when nothing changed.
void encodeChange(std::vector<std::uint8_t> &out, const BlockValue &before, const BlockFields &after,
                  const std::array<std::string, 6> &afterLines);
void encodeChange(std::vector<std::uint8_t> &out, const SegmentFields &before, const SegmentFields &after);
BlockChange decodeBlockChange(ByteReader r);
FieldChange<4> decodeSegmentChange(ByteReader r);
// Makes `b` what it was before the change (forward false) or after it.
void applyChange(TBlok &b, const BlockChange &c, bool forward);

// Whole blocks, and whole segments, in order.
void encodeValues(ByteWriter &w, const std::vector<BlockValue> &values);
std::vector<BlockValue> decodeValues(ByteReader &r);
void encodeSegments(ByteWriter &w, const Segment *begin, const Segment *end);
std::vector<Segment> decodeSegments(ByteReader &r);

// Writes a sequence of item records as runs of equal ones: an edit that moves
// the rest of a diagram down gives one run for all those blocks.
class RunWriter {
public:
    explicit RunWriter(std::vector<std::uint8_t> &out) : out_(out) {}
    // `record` empty: the item did not change.
    void add(const std::vector<std::uint8_t> &record);
    void finish();
    // Some item changed.
    bool changed() const { return changed_; }

private:
    std::vector<std::uint8_t> &out_;
    std::vector<std::uint8_t> last_;
    std::uint64_t count_ = 0;
    bool changed_ = false;
};

// Reads the runs back: each gives how many items it covers and their record.
struct Run {
    std::uint64_t count = 0;
    ByteReader record{nullptr, nullptr};
    bool unchanged() const { return record.atEnd(); }
};
inline Run nextRun(ByteReader &r)
{
    Run run;
    run.count = r.number();
    run.record = r.bytes();
    return run;
}

} // namespace tok
