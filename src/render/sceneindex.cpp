/*
 * Files blocks and visible connector segments under horizontal bands of rows, so that a query
 * reads only the bands its rectangle crosses and two short cuts for tall items. rebuild lays the
 * bands out with a counting sort; gather is what reads them back, and collect, blockAt and
 * segmentAt refine its result. The filing is fixed at rebuild, while the rectangles are read from
 * the document again at query time, so a moved block or segment needs a rebuild before queries
 * find it by its new place.
 */
#include "render/sceneindex.h"

#include <algorithm>

namespace tok {
namespace {

// An item spanning more bands than this is kept apart instead of in each.
constexpr std::int64_t maxBandsPerItem = 4;

} // namespace

DocRect blockArea(const TBlok &b)
{
    // A negative size counts as 0, which puts the right edge one before the left: Left 10 with
    // Width -5 gives 10 to 9, an empty rectangle that still has a position.
    return DocRect::of(b.Left, b.Top, std::max<std::int64_t>(b.Width, 0), std::max<std::int64_t>(b.Height, 0));
}

DocRect segmentArea(const Segment &s)
{
    return s.visible() ? DocRect::of(s.left, s.top, s.width, s.height) : DocRect{};
}

DocRect SceneIndex::areaOf(Item item) const
{
    if (item < blocks_.size())
        return blockArea(*blocks_[item]);
    const std::size_t k = item - blocks_.size();
    // A pool changed by a command that told nobody has nothing there.
    return k < editor_->connectors.size() ? segmentArea(editor_->connectors[k]) : DocRect{};
}

void SceneIndex::rebuild(const Editor &editor, std::int64_t changedDiagram)
{
    editor_ = &editor;
    // The blocks of each list with their rectangles, read from the document
    // again only for the lists that may have changed.
    bool same = lists_.size() == editor.diagrams.size() && changedDiagram >= 0
        && changedDiagram < static_cast<std::int64_t>(lists_.size());
    // The held rectangles belong to a list's position, so the addresses must agree one by one;
    // equal counts alone would miss a replaced or reordered list. One mismatch rereads them all.
    for (std::size_t d = 0; same && d < lists_.size(); ++d)
        same = lists_[d] == editor.diagrams[d].get();
    if (!same) {
        lists_.clear();
        held_.clear();
        for (const auto &list : editor.diagrams) {
            lists_.push_back(list.get());
            held_.emplace_back();
        }
    }
    for (std::size_t d = 0; d < lists_.size(); ++d) {
        // A list skipped here keeps its old rectangles and block pointers, so its blocks must
        // still exist and be unmoved.
        if (same && static_cast<std::int64_t>(d) != changedDiagram)
            continue;
        std::vector<Held> &held = held_[d];
        held.clear();
        for (const auto &b : *lists_[d])
            if (b)
                held.push_back({blockArea(*b), b.get()});
    }

    // Everything below is built anew even when one list changed, because one block more or less
    // renumbers the items after it.
    blocks_.clear();
    // A single entry means no bands at all, which is what gather finds if the placing below is
    // never reached.
    bandStart_.assign(1, 0);
    bandItems_.clear();
    tall_.clear();
    tallWide_.clear();
    placed_.clear();
    // The extent takes every block, also an empty one, as sceneBounds always
    // did: with QRect's rules, for rectangles of no negative side, the
    // outermost edges of all but the null ones.
    std::int64_t left = 0, top = 0, right = -1, bottom = -1;
    bool any = false;
    auto extend = [&](const DocRect &r) {
        if (r.isNull())
            return;
        left = any ? std::min(left, r.left) : r.left;
        top = any ? std::min(top, r.top) : r.top;
        right = any ? std::max(right, r.right) : r.right;
        bottom = any ? std::max(bottom, r.bottom) : r.bottom;
        any = true;
    };
    for (const std::vector<Held> &held : held_)
        for (const Held &h : held) {
            extend(h.rect);
            // An empty block is not placed, but it still enters blocks_, so that an item's number
            // stays its position there and segment numbers start after the last block.
            if (!h.rect.isEmpty())
                placed_.push_back({h.rect, static_cast<Item>(blocks_.size())});
            blocks_.push_back(h.block);
        }
    for (std::size_t k = 0; k < editor.connectors.size(); ++k) {
        const DocRect r = segmentArea(editor.connectors[k]);
        if (r.isEmpty())
            continue;
        extend(r);
        placed_.push_back({r, static_cast<Item>(blocks_.size() + k)});
    }
    bounds_ = any ? DocRect{left, top, right, bottom} : DocRect{};
    if (placed_.empty())
        return;

    // Bands of 256 rows, or taller where the document is spread so thin that
    // there would be many more bands than items. Only non-empty items count.
    top = placed_.front().rect.top;
    bottom = placed_.front().rect.bottom;
    for (const Placed &p : placed_) {
        top = std::min(top, p.rect.top);
        bottom = std::max(bottom, p.rect.bottom);
    }
    origin_ = top;
    const std::int64_t rows = bottom - top + 1;
    const std::int64_t most = 4 * static_cast<std::int64_t>(placed_.size()) + 64;
    bandShift_ = 8;
    // With 10 items the limit is 104. A spread of 1,000,000 rows gives 122 at shift 13 and 61 at
    // shift 14, so the bands become 16384 rows tall and there are 62 of them.
    while ((rows >> bandShift_) > most)
        ++bandShift_;
    // The extra band takes the remainder, so the bottom row has a band too; 512 rows at shift 8
    // make three bands, the last one empty.
    const std::int64_t bands = (rows >> bandShift_) + 1;

    auto bandOf = [&](std::int64_t y) { return (y - origin_) >> bandShift_; };
    // Counts go one slot beyond their band, so that the running sum turns them into starts: counts
    // 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
    bandStart_.assign(static_cast<std::size_t>(bands) + 1, 0);
    for (Placed &p : placed_) {
        const std::int64_t b0 = bandOf(p.rect.top), b1 = bandOf(p.rect.bottom);
        // Bands 2 to 5 are four and are still filed one by one; 2 to 6 makes the item tall.
        if (b1 - b0 >= maxBandsPerItem) {
            (p.rect.width() <= 1 ? tall_ : tallWide_).push_back(p.item);
            p.item = noItem;
            continue;
        }
        for (std::int64_t b = b0; b <= b1; ++b)
            ++bandStart_[static_cast<std::size_t>(b) + 1];
    }
    for (std::size_t b = 1; b < bandStart_.size(); ++b)
        bandStart_[b] += bandStart_[b - 1];
    bandItems_.resize(bandStart_.back());
    // Write positions that advance per band, leaving the starts in bandStart_ untouched.
    fill_.assign(bandStart_.begin(), bandStart_.end() - 1);
    for (const Placed &p : placed_) {
        if (p.item == noItem)
            continue;
        for (std::int64_t b = bandOf(p.rect.top), b1 = bandOf(p.rect.bottom); b <= b1; ++b)
            bandItems_[fill_[static_cast<std::size_t>(b)]++] = p.item;
    }
    // These are one pixel wide, so left and right edge are the same and those within an area's
    // columns stand next to each other in this order. gather's binary search depends on it; the
    // wide ones may begin far left of an area and still reach it, so they are all tested.
    std::sort(tall_.begin(), tall_.end(), [&](Item a, Item b) { return areaOf(a).left < areaOf(b).left; });
}

void SceneIndex::gather(const DocRect &area, std::vector<Item> &met) const
{
    if (area.isEmpty() || !editor_)
        return;
    const std::int64_t bands = static_cast<std::int64_t>(bandStart_.size()) - 1;
    if (bands > 0 && area.bottom >= origin_) {
        // An area starting above the first band is clamped to it. One lying below the last band
        // gets b0 greater than b1, and the loop does not run.
        const std::int64_t b0 = (std::max(area.top, origin_) - origin_) >> bandShift_;
        const std::int64_t b1 = std::min(bands - 1, (area.bottom - origin_) >> bandShift_);
        for (std::int64_t b = b0; b <= b1; ++b)
            for (std::uint32_t k = bandStart_[static_cast<std::size_t>(b)];
                 k < bandStart_[static_cast<std::size_t>(b) + 1]; ++k)
                if (areaOf(bandItems_[k]).intersects(area))
                    met.push_back(bandItems_[k]);
    }
    auto from = std::lower_bound(tall_.begin(), tall_.end(), area.left,
                                 [&](Item i, std::int64_t x) { return areaOf(i).left < x; });
    // The order by left edge lets the walk stop at the first item beyond the area.
    for (; from != tall_.end() && areaOf(*from).left <= area.right; ++from)
        if (areaOf(*from).intersects(area))
            met.push_back(*from);
    for (Item i : tallWide_)
        if (areaOf(i).intersects(area))
            met.push_back(i);
}

void SceneIndex::collect(const DocRect &area, std::vector<const TBlok *> &blocks,
                         std::vector<const Segment *> &segments) const
{
    std::vector<Item> met;
    gather(area, met);
    // An item filed in several bands was met several times, and unique removes only neighbours.
    // The order also leaves the segments as they stand in the pool.
    std::sort(met.begin(), met.end());
    met.erase(std::unique(met.begin(), met.end()), met.end());
    blocks.clear();
    segments.clear();
    for (Item i : met) {
        if (const TBlok *b = blockOf(i))
            blocks.push_back(b);
        else
            segments.push_back(&editor_->connectors[i - blocks_.size()]);
    }
    // Item numbers follow the diagrams' lists, not the stacking, so the blocks are ordered again
    // by serial.
    std::sort(blocks.begin(), blocks.end(), [](const TBlok *a, const TBlok *b) { return a->serial < b->serial; });
}

const TBlok *SceneIndex::blockAt(std::int64_t x, std::int64_t y) const
{
    std::vector<Item> met;
    gather(DocRect::of(x, y, 1, 1), met);
    const TBlok *top = nullptr;
    // Duplicates do no harm here, as a block's serial is not greater than itself.
    for (Item i : met)
        if (const TBlok *b = blockOf(i); b && (!top || b->serial > top->serial))
            top = b;
    return top;
}

bool SceneIndex::segmentAt(std::int64_t x, std::int64_t y) const
{
    std::vector<Item> met;
    gather(DocRect::of(x, y, 1, 1), met);
    // A block over the same point does not hide the segment from this test.
    return std::any_of(met.begin(), met.end(), [&](Item i) { return !blockOf(i); });
}

} // namespace tok
