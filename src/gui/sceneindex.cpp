/*
 * Finds the blocks and connector segments that meet an area or a point without testing the whole
 * document. rebuild() numbers the items, blocks first and segments after them, and sorts them into
 * horizontal bands, with very tall items kept in separate lists. gather() looks up the bands and
 * those lists and tests each candidate exactly; collect(), blockAt() and segmentAt() build on it.
 * The index refers to the editor's own blocks and connectors, so it must be rebuilt after they
 * change and before the next query.
 */
#include "gui/sceneindex.h"

#include <algorithm>

namespace tok {
namespace {

// An item spanning more bands than this is kept apart instead of in each.
constexpr std::int64_t maxBandsPerItem = 4;

// The extent of a side as QRect takes it: a negative width counts from the
// right edge.
void span(std::int64_t a1, std::int64_t a2, std::int64_t &lo, std::int64_t &hi)
{
    // Both ends are inclusive. From 10 to 5 the width is -4, so the span becomes 5 to 10; from 10
    // to 9 it is 0, and the ends stay as they are, an empty span.
    lo = hi = a1;
    if (a2 - a1 + 1 < 0)
        lo = a2;
    else
        hi = a2;
}

} // namespace

DocRect DocRect::united(const DocRect &o) const
{
    // A null area adds nothing; without these tests its coordinates would pull the union towards
    // them.
    if (isNull())
        return o;
    if (o.isNull())
        return *this;
    std::int64_t l1, r1, l2, r2, t1, b1, t2, b2;
    span(left, right, l1, r1);
    span(o.left, o.right, l2, r2);
    span(top, bottom, t1, b1);
    span(o.top, o.bottom, t2, b2);
    return {std::min(l1, l2), std::min(t1, t2), std::max(r1, r2), std::max(b1, b2)};
}

DocRect blockArea(const TBlok &b)
{
    // A negative size counts as 0, so such a block is empty at its top left corner.
    return DocRect::of(b.Left, b.Top, std::max<std::int64_t>(b.Width, 0), std::max<std::int64_t>(b.Height, 0));
}

DocRect segmentArea(const Segment &s)
{
    return s.visible() ? DocRect::of(s.left, s.top, s.width, s.height) : DocRect{};
}

DocRect SceneIndex::areaOf(Item item) const
{
    // Numbers below blocks_.size() are blocks; the rest, less that size, index the connectors.
    if (item < blocks_.size())
        return blockArea(*blocks_[item]);
    const std::size_t k = item - blocks_.size();
    // A pool changed by a command that told nobody has nothing there.
    return k < editor_->connectors.size() ? segmentArea(editor_->connectors[k]) : DocRect{};
}

void SceneIndex::rebuild(const Editor &editor)
{
    editor_ = &editor;
    bounds_ = {};
    blocks_.clear();
    // A single 0 means no bands, which is what gather() finds if rebuild() returns early.
    bandStart_.assign(1, 0);
    bandItems_.clear();
    tall_.clear();
    tallWide_.clear();

    // The extent takes every block, also an empty one, as sceneBounds always did.
    std::vector<Item> items;
    for (const auto &list : editor.diagrams)
        for (const auto &b : *list) {
            if (!b)
                continue;
            const DocRect r = blockArea(*b);
            bounds_ = bounds_.united(r);
            // The number is taken before the block is added, so it equals the block's index. An
            // empty block gets its place in blocks_ but is never found by a query.
            if (!r.isEmpty())
                items.push_back(static_cast<Item>(blocks_.size()));
            blocks_.push_back(b.get());
        }
    // Runs after all blocks are in, because a segment's number is blocks_.size() + k and that size
    // must be final.
    for (std::size_t k = 0; k < editor.connectors.size(); ++k) {
        const DocRect r = segmentArea(editor.connectors[k]);
        if (r.isEmpty())
            continue;
        bounds_ = bounds_.united(r);
        items.push_back(static_cast<Item>(blocks_.size() + k));
    }
    if (items.empty())
        return;

    std::int64_t top = areaOf(items.front()).top, bottom = areaOf(items.front()).bottom;
    for (Item i : items) {
        const DocRect r = areaOf(i);
        top = std::min(top, r.top);
        bottom = std::max(bottom, r.bottom);
    }
    // Bands of 256 rows, or taller where the document is spread so thin that
    // there would be many more bands than items.
    origin_ = top;
    const std::int64_t rows = bottom - top + 1;
    const std::int64_t most = 4 * static_cast<std::int64_t>(items.size()) + 64;
    // Ten items allow about 104 bands: over 1000000 rows the height becomes 1000000 / 104 + 1 =
    // 9616, which gives 104 bands. Over 1000 rows it stays 256, with 4 bands.
    bandHeight_ = std::max<std::int64_t>(256, rows / most + 1);
    const std::int64_t bands = rows / bandHeight_ + 1;

    auto bandOf = [&](std::int64_t y) { return (y - origin_) / bandHeight_; };
    // Counts go one place further on, so that the running sum below turns them into starts: counts
    // 2, 0, 3 are held as 0, 2, 0, 3 and become 0, 2, 2, 5. Band b then runs from bandStart_[b] up
    // to bandStart_[b + 1].
    std::vector<std::uint32_t> sizes(static_cast<std::size_t>(bands) + 1, 0);
    std::vector<Item> banded;
    for (Item i : items) {
        const DocRect r = areaOf(i);
        const std::int64_t b0 = bandOf(r.top), b1 = bandOf(r.bottom);
        // Bands 0 to 3 are still entered one by one; 0 to 4 is too many. Items one column wide go
        // to tall_, where a search by left edge is exact, the wider ones to tallWide_.
        if (b1 - b0 >= maxBandsPerItem) {
            (r.width() <= 1 ? tall_ : tallWide_).push_back(i);
            continue;
        }
        for (std::int64_t b = b0; b <= b1; ++b)
            ++sizes[static_cast<std::size_t>(b) + 1];
        banded.push_back(i);
    }
    bandStart_.assign(sizes.begin(), sizes.end());
    for (std::size_t b = 1; b < bandStart_.size(); ++b)
        bandStart_[b] += bandStart_[b - 1];
    bandItems_.resize(bandStart_.back());
    // The next free place of each band. This pass must visit the same bands as the counting pass,
    // or a band would spill into the next.
    std::vector<std::uint32_t> fill(bandStart_.begin(), bandStart_.end() - 1);
    for (Item i : banded) {
        const DocRect r = areaOf(i);
        for (std::int64_t b = bandOf(r.top); b <= bandOf(r.bottom); ++b)
            bandItems_[fill[static_cast<std::size_t>(b)]++] = i;
    }
    // gather() searches this list by left edge, so it must be in that order.
    std::sort(tall_.begin(), tall_.end(), [&](Item a, Item b) { return areaOf(a).left < areaOf(b).left; });
}

// Appends what meets the area, in no useful order. An item lying in several bands can come more
// than once, so callers must remove repeats or not mind them.
void SceneIndex::gather(const DocRect &area, std::vector<Item> &met) const
{
    if (area.isEmpty() || !editor_)
        return;
    const std::int64_t bands = static_cast<std::int64_t>(bandStart_.size()) - 1;
    // Division rounds towards zero, so a row just above origin_ would otherwise count as band 0.
    // An area below the last band gives b0 > b1 and the loop does not run.
    if (bands > 0 && area.bottom >= origin_) {
        const std::int64_t b0 = std::max<std::int64_t>(0, (std::max(area.top, origin_) - origin_) / bandHeight_);
        const std::int64_t b1 = std::min(bands - 1, (area.bottom - origin_) / bandHeight_);
        for (std::int64_t b = b0; b <= b1; ++b)
            for (std::uint32_t k = bandStart_[static_cast<std::size_t>(b)];
                 k < bandStart_[static_cast<std::size_t>(b) + 1]; ++k)
                if (areaOf(bandItems_[k]).intersects(area))
                    met.push_back(bandItems_[k]);
    }
    // Starts at the first item not left of the area and ends at the first one past its right edge.
    auto from = std::lower_bound(tall_.begin(), tall_.end(), area.left,
                                 [&](Item i, std::int64_t x) { return areaOf(i).left < x; });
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
    // Sorting brings repeats together for unique() and puts the segments in the order of the pool.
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
    // Ascending serials, so that of two overlapping blocks the one blockAt() picks comes later.
    std::sort(blocks.begin(), blocks.end(), [](const TBlok *a, const TBlok *b) { return a->serial < b->serial; });
}

const TBlok *SceneIndex::blockAt(std::int64_t x, std::int64_t y) const
{
    std::vector<Item> met;
    gather(DocRect::of(x, y, 1, 1), met);
    const TBlok *top = nullptr;
    // Repeats do no harm here: the highest serial wins however often a block is met.
    for (Item i : met)
        if (const TBlok *b = blockOf(i); b && (!top || b->serial > top->serial))
            top = b;
    return top;
}

bool SceneIndex::segmentAt(std::int64_t x, std::int64_t y) const
{
    std::vector<Item> met;
    gather(DocRect::of(x, y, 1, 1), met);
    return std::any_of(met.begin(), met.end(), [&](Item i) { return !blockOf(i); });
}

} // namespace tok
