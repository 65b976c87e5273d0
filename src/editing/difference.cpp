/*
 * Records the change between a kept DocumentImage and the live Editor as bytes, and replays it
 * forward or backward. takeDifference also brings the image up to the live state, so the next
 * difference starts from there; applyDifference changes document and image by the same steps to
 * keep them equal. Block changes, whole diagrams and connectors go into separate byte vectors,
 * each leaving out what is the same at both ends. Positions hold for the state the difference was
 * taken in, so differences must be undone in reverse order and redone in the order they were
 * taken.
 */
#include "editing/difference.h"

#include <algorithm>

namespace tok {
namespace {

// Copies the half-open range [from, to); `to` must not be below `from`, or the unsigned
// subtraction in reserve wraps round.
std::vector<BlockValue> valuesOf(const BlockList &list, std::size_t from, std::size_t to)
{
    std::vector<BlockValue> values;
    values.reserve(to - from);
    for (std::size_t i = from; i < to; ++i)
        values.push_back(valueOf(*list[i]));
    return values;
}

// A diagram is recognised by the serial of its first block, so edits further down do not break the
// match. Empty lists share the key 0 and match one another.
BlockId keyOf(const BlockList &list) { return list.empty() ? 0 : list.front()->serial; }
BlockId keyOf(const std::vector<BlockValue> &values) { return values.empty() ? 0 : values.front().serial; }

// Lengths of the common beginning and end of two sequences, by `same`; the
// end never overlaps the beginning.
template <class Same>
std::pair<std::size_t, std::size_t> commonEnds(std::size_t n, std::size_t m, Same same)
{
    std::size_t p = 0;
    while (p < n && p < m && same(p, p))
        ++p;
    std::size_t s = 0;
    // The bounds n - p and m - p stop an item from being counted twice. A A against A A A gives p
    // = 2 and s = 0, which leaves one A as the changed middle.
    while (s < n - p && s < m - p && same(n - 1 - s, m - 1 - s))
        ++s;
    return {p, s};
}

// One diagram that is there before and after: writes its entry when
// anything in it changed. The blocks before the changed middle are counted
// from the first, those after it from the last, so that one pass from each
// end finds the middle and the changes.
void diffDiagram(std::vector<std::uint8_t> &out, std::size_t index, const BlockList &list,
                 std::vector<BlockValue> &image)
{
    const std::size_t n = list.size(), m = image.size();
    std::vector<std::uint8_t> runs[2];
    // Unchanged blocks are also passed to the writers, because a run is placed by counting the
    // blocks that come before it.
    ChangeRuns<blockFieldCount> front(runs[0]), back(runs[1]);
    auto item = [](ChangeRuns<blockFieldCount> &writer, const TBlok &b, BlockValue &v) {
        const BlockFields f = fieldsOf(b);
        if (const std::uint8_t lines = v.lines.differences(b.lines)) {
            // The writer gets the old values before the image takes the new ones; the other way
            // round the before side would be lost. Text lines are unpacked just when some line
            // differs.
            writer.add(v.fields, f, lines, v.lines.unpack(), b.lines);
            v.lines = PackedLines(b.lines);
            v.fields = f;
        } else if (writer.add(v.fields, f)) {
            v.fields = f;
        }
    };
    std::size_t p = 0;
    // Blocks are paired by serial alone, so an edited block stays in its pair and its changes
    // become a run. An inserted or removed block ends the loop.
    for (; p < n && p < m && list[p]->serial == image[p].serial; ++p)
        item(front, *list[p], image[p]);
    std::size_t s = 0;
    for (; s < n - p && s < m - p && list[n - 1 - s]->serial == image[m - 1 - s].serial; ++s)
        item(back, *list[n - 1 - s], image[m - 1 - s]);
    front.finish();
    back.finish();
    // With image serials 1 2 3 4 and live serials 1 9 3 4, p is 1 and s is 2, so one block is
    // removed and one added.
    const std::size_t removed = m - p - s, added = n - p - s;
    if (!front.changed() && !back.changed() && removed == 0 && added == 0)
        return;

    const auto first = image.begin() + static_cast<std::ptrdiff_t>(p);
    // Moves the values out of the image, which leaves hollow items there until the erase below
    // takes them away.
    std::vector<BlockValue> before(std::make_move_iterator(first),
                                   std::make_move_iterator(first + static_cast<std::ptrdiff_t>(removed)));
    std::vector<BlockValue> after = valuesOf(list, p, p + added);
    // applyBlocks reads these parts back in the same order: index, p, old middle, new middle,
    // front runs, back runs. The two must be changed together.
    ByteWriter w(out);
    w.number(index);
    w.number(p);
    encodeValues(w, before);
    encodeValues(w, after);
    w.bytes(runs[0]);
    w.bytes(runs[1]);
    image.erase(first, first + static_cast<std::ptrdiff_t>(removed));
    // The insertion point is worked out again, as the erase has made `first` invalid.
    image.insert(image.begin() + static_cast<std::ptrdiff_t>(p), std::make_move_iterator(after.begin()),
                 std::make_move_iterator(after.end()));
}

void diffDiagrams(Difference &d, DocumentImage &image, const Editor &editor, const Changes &changes)
{
    const auto &live = editor.diagrams;
    auto &kept = image.diagrams;
    const std::size_t na = live.size(), nb = kept.size();
    // A change confined to one diagram needs no look at the others, provided the number of
    // diagrams still agrees and the index is in range; otherwise the diagrams are matched by key.
    if (changes.scope == Changes::Scope::diagram && na == nb && changes.diagram >= 0
        && static_cast<std::size_t>(changes.diagram) < na) {
        const auto i = static_cast<std::size_t>(changes.diagram);
        diffDiagram(d.blocks, i, *live[i], kept[i]);
        return;
    }
    const auto [p, s] = commonEnds(na, nb, [&](std::size_t i, std::size_t j) {
        return keyOf(*live[i]) == keyOf(kept[j]);
    });
    for (std::size_t i = 0; i < p; ++i)
        diffDiagram(d.blocks, i, *live[i], kept[i]);
    // The entry carries the live index, since block entries are applied while the new set of
    // diagrams is in place. With 3 live diagrams, 4 kept and p = 1, s = 2, kept diagram 2 pairs
    // with live diagram 1 and is recorded as 1.
    for (std::size_t t = 0; t < s; ++t)
        diffDiagram(d.blocks, na - s + t, *live[na - s + t], kept[nb - s + t]);
    const std::size_t removed = nb - p - s, added = na - p - s;
    if (removed == 0 && added == 0)
        return;
    ByteWriter w(d.diagrams);
    w.number(p);
    w.number(removed);
    // Removed diagrams are stored whole, as undoing the step has nothing else to rebuild them
    // from.
    for (std::size_t k = 0; k < removed; ++k)
        encodeValues(w, kept[p + k]);
    std::vector<std::vector<BlockValue>> fresh;
    for (std::size_t k = 0; k < added; ++k)
        fresh.push_back(valuesOf(*live[p + k], 0, live[p + k]->size()));
    w.number(added);
    for (const auto &values : fresh)
        encodeValues(w, values);
    const auto at = kept.begin() + static_cast<std::ptrdiff_t>(p);
    kept.erase(at, at + static_cast<std::ptrdiff_t>(removed));
    kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(p), std::make_move_iterator(fresh.begin()),
                std::make_move_iterator(fresh.end()));
}

void diffConnectors(std::vector<std::uint8_t> &out, std::vector<Segment> &image, const std::vector<Segment> &live)
{
    const std::size_t na = live.size(), nb = image.size();
    // Segments are compared by their whole value here, so a shifted one falls into the middle.
    const auto [p, s] = commonEnds(na, nb, [&](std::size_t i, std::size_t j) { return live[i] == image[j]; });
    const std::size_t removed = nb - p - s, added = na - p - s;
    if (removed == 0 && added == 0)
        return;
    // The middles are paired from their ends; what the longer one has more
    // at its front is kept whole.
    const std::size_t paired = std::min(removed, added);
    // At least one of the two extras is zero. With 3 removed and 1 added, the first two old
    // segments are kept whole and the third is stored as its difference from the new one.
    const std::size_t beforeExtra = removed - paired, afterExtra = added - paired;
    ByteWriter w(out);
    w.number(p);
    encodeSegments(w, image.data() + p, image.data() + p + beforeExtra);
    encodeSegments(w, live.data() + p, live.data() + p + afterExtra);
    std::vector<std::uint8_t> runs;
    ChangeRuns<4> writer(runs);
    for (std::size_t t = 0; t < paired; ++t)
        writer.add(fieldsOf(image[p + beforeExtra + t]), fieldsOf(live[p + afterExtra + t]));
    writer.finish();
    w.bytes(runs);
    // Copies the live pool whole instead of patching the middle; the early return above spares
    // this when nothing changed.
    image.assign(live.begin(), live.end());
}

// Both the position and the length are cut to the vector, so a range past the end erases less, or
// nothing, instead of running outside it.
template <class T>
void eraseRange(std::vector<T> &v, std::size_t at, std::size_t n)
{
    at = std::min(at, v.size());
    n = std::min(n, v.size() - at);
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(at), v.begin() + static_cast<std::ptrdiff_t>(at + n));
}

// The document's lists and the image's are changed by the same steps: a
// list holds blocks in one, values in the other.
TBlok &itemAt(BlockList &list, std::size_t i) { return *list[i]; }
BlockValue &itemAt(std::vector<BlockValue> &list, std::size_t i) { return list[i]; }
// A block put back into the document is a new object made from its values, so code that held the
// erased one must look it up again.
void append(BlockList &list, const BlockValue &v) { list.push_back(makeBlock(v)); }
void append(std::vector<BlockValue> &list, const BlockValue &v) { list.push_back(v); }
BlockList &listAt(std::vector<std::unique_ptr<BlockList>> &diagrams, std::size_t i) { return *diagrams[i]; }
std::vector<BlockValue> &listAt(std::vector<std::vector<BlockValue>> &diagrams, std::size_t i) { return diagrams[i]; }
// The argument picks the overload by its type and is not read; it lets spliceDiagrams make the
// right kind of empty list.
std::unique_ptr<BlockList> listFor(const std::vector<std::unique_ptr<BlockList>> &) { return std::make_unique<BlockList>(); }
std::vector<BlockValue> listFor(const std::vector<std::vector<BlockValue>> &) { return {}; }

void applyRun(BlockValue &v, const ChangeRun<blockFieldCount> &run, bool forward)
{
    run.applyTo(v.fields, forward);
    // The lines are packed, so they are unpacked, changed and packed again as a whole; a run with
    // an empty mask skips that.
    if (run.lineMask) {
        BlockLines lines = v.lines.unpack();
        run.applyTo(lines, forward);
        v.lines = PackedLines(lines);
    }
}

// Replaces `removed` items at `at` by items made from `values`.
template <class List>
void replaceItems(List &list, std::size_t at, std::size_t removed, const std::vector<BlockValue> &values)
{
    eraseRange(list, at, removed);
    // The list may have become shorter through the erase, so the position is limited once more
    // before the insertion.
    at = std::min(at, list.size());
    List made;
    made.reserve(values.size());
    for (const BlockValue &v : values)
        append(made, v);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(made.begin()),
                std::make_move_iterator(made.end()));
}

// The runs of a diagram entry over the blocks before its middle, counted
// from the first block (or after it, counted from the last).
template <class List>
void applyBlockRuns(List &list, ByteReader runs, bool fromLast, bool forward)
{
    // Counts blocks from the chosen end, over unchanged runs too. From the last block of a list of
    // five, an unchanged run of 2 followed by a run of 1 changes index 5 - 1 - 2 = 2.
    std::size_t item = 0;
    while (!runs.atEnd()) {
        const ChangeRun<blockFieldCount> run = readRun<blockFieldCount>(runs);
        if (run.unchanged()) {
            item += static_cast<std::size_t>(run.count);
            continue;
        }
        for (std::uint64_t k = 0; k < run.count && item < list.size(); ++k, ++item)
            applyRun(itemAt(list, fromLast ? list.size() - 1 - item : item), run, forward);
    }
}

// One decoded entry of the block bytes, laid out as diffDiagram wrote it; `before` and `after` are
// the two states of the changed middle, which starts at p.
struct DiagramEntry {
    std::size_t index = 0;
    std::size_t p = 0;
    std::vector<BlockValue> before, after;
    ByteReader front{nullptr, nullptr}, back{nullptr, nullptr};
};

// Going back takes the steps in reverse: the runs first, then the middle. The position p serves
// both directions, because the common beginning has the same length before and after.
template <class Diagrams>
void applyEntry(Diagrams &diagrams, const DiagramEntry &e, bool forward)
{
    if (e.index >= diagrams.size())
        return;
    auto &list = listAt(diagrams, e.index);
    // The runs count the blocks of the state after the step.
    if (forward)
        replaceItems(list, e.p, e.before.size(), e.after);
    // The reader is passed by value, so its place in the entry does not move and the same entry
    // can be applied to the document and then to the image.
    applyBlockRuns(list, e.front, false, forward);
    applyBlockRuns(list, e.back, true, forward);
    if (!forward)
        replaceItems(list, e.p, e.after.size(), e.before);
}

// Decodes each entry once and applies it to both sides; empty bytes leave both as they are.
void applyBlocks(Editor &editor, DocumentImage &image, const std::vector<std::uint8_t> &bytes, bool forward)
{
    ByteReader r(bytes);
    while (!r.atEnd()) {
        DiagramEntry e;
        e.index = static_cast<std::size_t>(r.number());
        e.p = static_cast<std::size_t>(r.number());
        e.before = decodeValues(r);
        e.after = decodeValues(r);
        e.front = r.bytes();
        e.back = r.bytes();
        applyEntry(editor.diagrams, e, forward);
        applyEntry(image.diagrams, e, forward);
    }
}

template <class Diagrams>
void spliceDiagrams(Diagrams &diagrams, std::size_t p, std::size_t gone,
                    const std::vector<std::vector<BlockValue>> &come)
{
    // Takes out `gone` lists at p and puts the lists built from `come` in their place; either may
    // be empty, for a plain insertion or removal.
    eraseRange(diagrams, p, gone);
    Diagrams made;
    for (const auto &values : come) {
        made.push_back(listFor(diagrams));
        replaceItems(listAt(made, made.size() - 1), 0, 0, values);
    }
    const std::size_t at = std::min(p, diagrams.size());
    diagrams.insert(diagrams.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(made.begin()),
                    std::make_move_iterator(made.end()));
}

// Must not be given empty bytes, as it reads the position at once; applyDifference checks that
// first.
void applyDiagrams(Editor &editor, DocumentImage &image, const std::vector<std::uint8_t> &bytes, bool forward)
{
    ByteReader r(bytes);
    const auto p = static_cast<std::size_t>(r.number());
    std::vector<std::vector<BlockValue>> sides[2];
    for (auto &side : sides) {
        side.resize(static_cast<std::size_t>(r.number()));
        for (auto &values : side)
            values = decodeValues(r);
    }
    // sides[0] holds the removed diagrams and sides[1] the added ones. If one was added at p = 1,
    // going forward inserts it there and going back erases it.
    const auto &gone = sides[forward ? 0 : 1];
    const auto &come = sides[forward ? 1 : 0];
    spliceDiagrams(editor.diagrams, p, gone.size(), come);
    spliceDiagrams(image.diagrams, p, gone.size(), come);
}

void applyConnectors(std::vector<Segment> &pool, const std::vector<std::uint8_t> &bytes, bool forward)
{
    if (bytes.empty())
        return;
    ByteReader r(bytes);
    const auto p = static_cast<std::size_t>(r.number());
    const std::vector<Segment> before = decodeSegments(r);
    const std::vector<Segment> after = decodeSegments(r);
    ByteReader runs = r.bytes();
    const std::vector<Segment> &gone = forward ? before : after;
    const std::vector<Segment> &come = forward ? after : before;
    // The paired part follows the extra segments of the state it is read in.
    std::size_t i = p + gone.size();
    // The paired segments are changed while the extra ones still lie in front of them, since i was
    // set past those. With two old extras and no new ones, forward starts at p + 2 and backward at
    // p.
    while (!runs.atEnd()) {
        const ChangeRun<4> run = readRun<4>(runs);
        if (run.unchanged()) {
            i += static_cast<std::size_t>(run.count);
            continue;
        }
        for (std::uint64_t k = 0; k < run.count && i < pool.size(); ++k, ++i) {
            SegmentFields f = fieldsOf(pool[i]);
            run.applyTo(f, forward);
            pool[i] = segmentOf(f);
        }
    }
    // Swaps the extras last; doing it sooner would shift the paired part away from where i looks
    // for it.
    eraseRange(pool, p, gone.size());
    pool.insert(pool.begin() + static_cast<std::ptrdiff_t>(std::min(p, pool.size())), come.begin(), come.end());
}

} // namespace

DocumentImage::DocumentImage(const Editor &editor)
    : connectors(editor.connectors), lastDiagramIndex(editor.lastDiagramIndex)
{
    diagrams.resize(editor.diagrams.size());
    for (std::size_t i = 0; i < diagrams.size(); ++i)
        retake(editor, i);
}

// The index must be valid in both the editor's diagrams and the image's, as neither is checked.
void DocumentImage::retake(const Editor &editor, std::size_t index)
{
    const BlockList &list = *editor.diagrams[index];
    diagrams[index] = valuesOf(list, 0, list.size());
}

std::size_t DocumentImage::bytes() const
{
    // Counts capacity, not size, to get the memory actually held. The diagrams[0] inside sizeof is
    // not evaluated, so an image without diagrams is no problem.
    std::size_t n = connectors.capacity() * sizeof(Segment) + diagrams.capacity() * sizeof(diagrams[0]);
    for (const auto &d : diagrams) {
        n += d.capacity() * sizeof(BlockValue);
        // Text that fits the string's own buffer is already in sizeof(BlockValue). A larger
        // capacity means separate storage, with one more byte for the terminator.
        for (const BlockValue &v : d)
            if (v.lines.packed().capacity() > std::string().capacity())
                n += v.lines.packed().capacity() + 1;
    }
    return n;
}

// Changes the image as well as reading it, so a second call without an edit in between finds
// nothing new.
Difference takeDifference(DocumentImage &image, const Editor &editor, const Changes &changes)
{
    Difference d;
    d.lastDiagramIndex[0] = image.lastDiagramIndex;
    // The old index was saved on the line above, before this assignment overwrites it in the
    // image.
    d.lastDiagramIndex[1] = image.lastDiagramIndex = editor.lastDiagramIndex;
    if (changes.blocks())
        diffDiagrams(d, image, editor, changes);
    // Connectors are compared even when `changes` reports no block changes.
    diffConnectors(d.connectors, image.connectors, editor.connectors);
    d.diagrams.shrink_to_fit();
    d.blocks.shrink_to_fit();
    d.connectors.shrink_to_fit();
    return d;
}

void applyDifference(Editor &editor, DocumentImage &image, const Difference &d, bool forward)
{
    // Block entries use the diagram numbers of the state after the step. Going forward, the
    // diagrams are therefore put in place first; going back, they are taken out after the blocks
    // are restored.
    if (forward && !d.diagrams.empty())
        applyDiagrams(editor, image, d.diagrams, true);
    applyBlocks(editor, image, d.blocks, forward);
    if (!forward && !d.diagrams.empty())
        applyDiagrams(editor, image, d.diagrams, false);
    applyConnectors(editor.connectors, d.connectors, forward);
    // The runs are applied once, to the document, and the image copies the result.
    image.connectors = editor.connectors;
    editor.lastDiagramIndex = image.lastDiagramIndex = d.lastDiagramIndex[forward ? 1 : 0];
}

} // namespace tok
