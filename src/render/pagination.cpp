#include "render/pagination.h"

#include <algorithm>
#include <utility>

namespace tok {
namespace {

// A vertical connector line this short (a case branch's drop, a join's arm)
// is kept whole on one page where it can be; longer rails cannot always be.
constexpr std::int64_t shortLine = 30;

} // namespace

std::vector<std::int64_t> pageStarts(const SceneIndex &scene, std::int64_t top, std::int64_t bottom,
                                     std::int64_t pageRows)
{
    std::vector<std::int64_t> starts{top};
    pageRows = std::max<std::int64_t>(pageRows, 1);
    const DocRect &bounds = scene.bounds();
    std::vector<const TBlok *> blocks;
    std::vector<const Segment *> segments;
    std::vector<std::pair<std::int64_t, std::int64_t>> spans; // rows that should stay together
    std::vector<std::int64_t> cuts;
    for (std::int64_t start = top; bottom - start + 1 > pageRows;) {
        // A page ends before row `limit`; it is cut at a row from `from` on.
        const std::int64_t limit = start + pageRows;
        const std::int64_t from = start + std::max<std::int64_t>(1, pageRows / 2);
        scene.collect({bounds.left, from, bounds.right, limit}, blocks, segments);
        spans.clear();
        for (const TBlok *b : blocks) {
            const DocRect r = blockArea(*b);
            spans.emplace_back(r.top, r.bottom);
        }
        for (const Segment *s : segments) {
            const DocRect r = segmentArea(*s);
            if (r.height() <= shortLine)
                spans.emplace_back(r.top, r.bottom);
        }
        cuts.assign(1, limit);
        for (const auto &[a, b] : spans) {
            if (a >= from && a < limit)
                cuts.push_back(a);
            if (b + 1 >= from && b + 1 < limit)
                cuts.push_back(b + 1);
        }
        // A cut before row y cuts every span that runs on past it.
        std::int64_t best = limit, fewest = -1;
        for (const std::int64_t y : cuts) {
            const auto cut = std::count_if(spans.begin(), spans.end(),
                                           [y](const auto &s) { return s.first < y && y <= s.second; });
            if (fewest < 0 || cut < fewest || (cut == fewest && y > best)) {
                fewest = cut;
                best = y;
            }
        }
        starts.push_back(best);
        start = best;
    }
    return starts;
}

std::vector<DocRect> pageStrips(const SceneIndex &scene, const DocRect &area, std::int64_t pageRows)
{
    const std::vector<std::int64_t> starts = pageStarts(scene, area.top, area.bottom, pageRows);
    std::vector<DocRect> pages;
    std::vector<const TBlok *> blocks;
    std::vector<const Segment *> segments;
    for (std::size_t p = 0; p < starts.size(); ++p) {
        const std::int64_t end = p + 1 < starts.size() ? starts[p + 1] : area.bottom + 1;
        const DocRect strip{area.left, starts[p], area.right, end - 1};
        scene.collect(strip, blocks, segments);
        if (!blocks.empty() || !segments.empty())
            pages.push_back(strip);
    }
    if (pages.empty())
        pages.push_back(DocRect{area.left, area.top, area.right, starts.size() > 1 ? starts[1] - 1 : area.bottom});
    return pages;
}

} // namespace tok
