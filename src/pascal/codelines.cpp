/*
 * Matches a freshly translated program against the text already in an editor, so that hand-typed
 * lines outlive a new translation. Each line carries an optional origin, a block and a number
 * within it; a line without one counts as typed. generatedLines gives out the origins,
 * replaceLines moves them across an edit, and withTypedLines uses them to place typed lines in the
 * next translation. Nothing is kept between calls: what links the functions is the vector of lines
 * the caller holds.
 */
#include "pascal/codelines.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace tok {
namespace {

struct OriginHash {
    std::size_t operator()(const LineOrigin &o) const
    {
        return std::hash<BlockId>()(o.block) * 31u + std::hash<int>()(o.ordinal);
    }
};

std::size_t commonPrefix(const std::string &a, const std::string &b)
{
    // The four-iterator std::mismatch stops at the shorter string, so lengths may differ: "ab" and
    // "abc" give 2, an empty string gives 0.
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

std::size_t commonSuffix(const std::string &a, const std::string &b)
{
    return static_cast<std::size_t>(std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first - a.rbegin());
}

// An empty line at the end belongs to no block: once typed into, it is the user's.
std::optional<LineOrigin> carried(const CodeLine &line)
{
    if (line.origin && line.origin->block == 0 && line.origin->ordinal > 0)
        return std::nullopt;
    return line.origin;
}

} // namespace

std::vector<CodeLine> generatedLines(const Translation &t)
{
    std::vector<CodeLine> lines;
    lines.reserve(t.lines.size());
    // Counts the lines met so far per block, wherever they stand: blocks 0, 5, 5, 0 get the
    // origins (0,0), (5,0), (5,1), (0,1). No origin is given twice, which the lookup in
    // withTypedLines relies on.
    std::unordered_map<BlockId, int> seen;
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        const BlockId b = i < t.blocks.size() ? t.blocks[i] : 0;
        lines.push_back({t.lines[i], LineOrigin{b, seen[b]++}});
    }
    return lines;
}

std::vector<CodeLine> withTypedLines(const std::vector<CodeLine> &before, const Translation &fresh)
{
    std::vector<CodeLine> generated = generatedLines(fresh);
    std::unordered_map<LineOrigin, std::size_t, OriginHash> where;
    for (std::size_t i = 0; i < generated.size(); ++i)
        where.emplace(*generated[i].origin, i);

    // typed[0] goes at the top, typed[i + 1] after generated line i.
    std::vector<std::vector<const CodeLine *>> typed(generated.size() + 1);
    // A generated line that is gone leaves slot alone: with old lines A, x, B, y, where x and y
    // are typed and B is gone, both x and y go after A.
    std::size_t slot = 0;
    for (const CodeLine &line : before) {
        if (!line.origin) {
            typed[slot].push_back(&line);
        } else if (auto found = where.find(*line.origin); found != where.end()) {
            slot = found->second + 1;
        }
    }

    std::vector<CodeLine> lines;
    lines.reserve(generated.size() + before.size());
    for (std::size_t i = 0; i <= generated.size(); ++i) {
        if (i > 0)
            lines.push_back(std::move(generated[i - 1]));
        for (const CodeLine *t : typed[i])
            lines.push_back(*t);
    }
    return lines;
}

void replaceLines(std::vector<CodeLine> &lines, std::size_t first, std::size_t removed,
                  const std::vector<std::string> &added)
{
    // first must be clamped before removed, or the subtraction below could wrap around. With 5
    // lines, first 9 and removed 3 become 5 and 0, a plain append.
    first = std::min(first, lines.size());
    removed = std::min(removed, lines.size() - first);
    const auto begin = lines.begin() + static_cast<std::ptrdiff_t>(first);
    const std::vector<CodeLine> old(begin, begin + static_cast<std::ptrdiff_t>(removed));

    std::vector<CodeLine> now(added.size());
    for (std::size_t i = 0; i < added.size(); ++i)
        now[i].text = added[i];

    // Lines the edit did not touch, from either end.
    std::size_t head = 0;
    while (head < old.size() && head < now.size() && old[head].text == now[head].text) {
        now[head].origin = old[head].origin;
        ++head;
    }
    std::size_t tail = 0;
    // The head is left out of both bounds so that no line is matched from both ends: "a" replaced
    // by "a", "a" gives head 1 and tail 0, and the second "a" counts as typed.
    while (tail < old.size() - head && tail < now.size() - head
           && old[old.size() - 1 - tail].text == now[now.size() - 1 - tail].text) {
        now[now.size() - 1 - tail].origin = old[old.size() - 1 - tail].origin;
        ++tail;
    }

    // The changed middle: each old origin goes to at most one line.
    const std::size_t p = old.size() - head - tail;
    const std::size_t q = now.size() - head - tail;
    // With p at 0 the edit only inserted lines, which stay without origin; with q at 0 it only
    // deleted some.
    if (p > 0 && q > 0) {
        const CodeLine &o0 = old[head];
        const CodeLine &o1 = old[head + p - 1];
        CodeLine &n0 = now[head];
        CodeLine &n1 = now[head + q - 1];
        const bool fromFirst = o0.origin && commonPrefix(o0.text, n0.text) > 0;
        if (fromFirst)
            n0.origin = carried(o0);
        // With one old line its origin must not go to two new ones; with one new line the last
        // origin must not overwrite the first. Breaking "x := 1;" into "x :=" and "1;" has p 1 and
        // q 2, so only "x :=" keeps the origin.
        const bool sameLine = p == 1 || q == 1;
        if (o1.origin && commonSuffix(o1.text, n1.text) > 0 && !(fromFirst && sameLine))
            n1.origin = carried(o1);
    }

    // begin is still valid here because lines has not changed since it was taken; the erase
    // invalidates it, so the insert works out its position anew.
    lines.erase(begin, begin + static_cast<std::ptrdiff_t>(removed));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(now.begin()),
                 std::make_move_iterator(now.end()));
}

BlockId blockOfLine(const std::vector<CodeLine> &lines, std::ptrdiff_t index)
{
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(lines.size()))
        return 0;
    const CodeLine &line = lines[static_cast<std::size_t>(index)];
    return line.origin ? line.origin->block : 0;
}

std::vector<std::string> textOf(const std::vector<CodeLine> &lines)
{
    std::vector<std::string> text;
    text.reserve(lines.size());
    for (const CodeLine &l : lines)
        text.push_back(l.text);
    return text;
}

std::vector<std::string> typedDeclarations(const std::vector<CodeLine> &lines)
{
    std::vector<std::string> typed;
    for (const CodeLine &l : lines) {
        // Lines of block 0, such as the program line, are passed over without ending the search.
        if (l.origin && l.origin->block)
            break;
        if (!l.origin)
            typed.push_back(l.text);
    }
    return typed;
}

} // namespace tok
