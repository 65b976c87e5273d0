#pragma once
// Where every block and visible connector segment of a document lies, filed
// by bands of rows, so that painting and hit tests look at what meets a
// rectangle instead of at the whole document; and the extent of it all. It
// reads a const document and holds the blocks by address and the segments by
// their place in the pool: rebuild it whenever a command changed either.
#include "model/editor.h"

#include <cstdint>
#include <vector>

namespace tok {

// A rectangle in document coordinates, anywhere an int64 reaches. Its edges
// are inclusive, as a QRect's (right = left + width - 1), and it follows the
// same rules for emptiness, so that extents come out as before.
struct DocRect {
    std::int64_t left = 0, top = 0, right = -1, bottom = -1;

    static DocRect of(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
    {
        return {x, y, x + w - 1, y + h - 1};
    }
    std::int64_t width() const { return right - left + 1; }
    std::int64_t height() const { return bottom - top + 1; }
    bool isNull() const { return right == left - 1 && bottom == top - 1; }
    bool isEmpty() const { return left > right || top > bottom; }
    bool intersects(const DocRect &o) const
    {
        return !isEmpty() && !o.isEmpty() && left <= o.right && o.left <= right && top <= o.bottom
            && o.top <= bottom;
    }
    bool contains(std::int64_t x, std::int64_t y) const
    {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
    DocRect adjusted(std::int64_t dl, std::int64_t dt, std::int64_t dr, std::int64_t db) const
    {
        return {left + dl, top + dt, right + dr, bottom + db};
    }
    bool operator==(const DocRect &) const = default;
};

// The rectangle a block covers; a segment's, null when it shows nothing.
DocRect blockArea(const TBlok &block);
DocRect segmentArea(const Segment &segment);

class SceneIndex {
public:
    SceneIndex() = default;
    explicit SceneIndex(const Editor &editor) { rebuild(editor); }

    // Reads the document again: every list, or where only the blocks of
    // diagram `changedDiagram` changed since the last rebuild (the lists
    // being the same), that one's blocks and the segments.
    void rebuild(const Editor &editor, std::int64_t changedDiagram = -1);

    // Every block and every visible segment; empty when there is nothing.
    const DocRect &bounds() const { return bounds_; }

    // What meets `area`: the blocks bottom to top (in the order they were
    // made, as the other library stacked its controls), the segments in pool
    // order. Empty blocks and invisible segments are never met.
    void collect(const DocRect &area, std::vector<const TBlok *> &blocks,
                 std::vector<const Segment *> &segments) const;

    // The topmost block containing the point, or nullptr.
    const TBlok *blockAt(std::int64_t x, std::int64_t y) const;
    // Whether a visible segment contains the point.
    bool segmentAt(std::int64_t x, std::int64_t y) const;

private:
    // An item is block r of blocks_ for r below their count, else segment
    // r - count of the pool; its rectangle is read from the document.
    using Item = std::uint32_t;
    DocRect areaOf(Item item) const;
    const TBlok *blockOf(Item item) const { return item < blocks_.size() ? blocks_[item] : nullptr; }
    // Every item whose rectangle meets `area`, some more than once.
    void gather(const DocRect &area, std::vector<Item> &met) const;

    const Editor *editor_ = nullptr;
    DocRect bounds_;
    std::vector<const TBlok *> blocks_;
    // The blocks of each list as the last rebuild read them.
    struct Held {
        DocRect rect;
        const TBlok *block;
    };
    std::vector<const BlockList *> lists_;
    std::vector<std::vector<Held>> held_;
    // Band b covers the rows from origin_ + (b << bandShift_) on and holds
    // the items bandItems_[bandStart_[b] .. bandStart_[b + 1]).
    std::int64_t origin_ = 0;
    int bandShift_ = 8;
    std::vector<std::uint32_t> bandStart_;
    std::vector<Item> bandItems_;
    // Items taller than a few bands: one pixel wide ones (the rails) by their
    // left edge, and any others.
    std::vector<Item> tall_;
    std::vector<Item> tallWide_;

    // Scratch of rebuild, kept for its room.
    static constexpr Item noItem = ~Item(0);
    struct Placed {
        DocRect rect;
        Item item;
    };
    std::vector<Placed> placed_;
    std::vector<std::uint32_t> fill_;
};

} // namespace tok
