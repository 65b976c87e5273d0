#pragma once
// The store's invariants, checked after commands by the fuzz target and the
// random editing test. Each check returns what broke, or "" when nothing did.
#include "document/diagramfile.h"
#include "fuzz/driver.h"
#include "fuzz/referencelayout.h"
#include "layout/connectors.h"
#include "layout/placeblocks.h"
#include "model/controlcharacters.h"
#include "model/editor.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tok::fuzz {

// Every block stands in exactly one list and its prip is that list's index;
// its Height, refy and END text are what its kind, lines and Top make them;
// exactly one block is selected and koja_lista/koje_mesto name it (during the
// Procedura/Funkcija hand-over: at most one), and currentDiagram/currentBlock
// are the diagram and block they name; lastDiagramIndex is the count less one.
inline std::string storeFault(const Editor &e, bool handOver)
{
    if (e.diagrams.empty())
        return "no diagram";
    if (e.lastDiagramIndex != static_cast<std::int64_t>(e.diagrams.size()) - 1)
        return "lastDiagramIndex " + std::to_string(e.lastDiagramIndex) + " with "
            + std::to_string(e.diagrams.size()) + " diagrams";
    std::unordered_set<const TBlok *> seen;
    std::int64_t selected = 0, selD = -1, selI = -1;
    for (std::size_t d = 0; d < e.diagrams.size(); ++d) {
        const BlockList &l = *e.diagrams[d];
        if (l.empty())
            return "diagram " + std::to_string(d) + " is empty";
        for (std::size_t i = 0; i < l.size(); ++i) {
            const TBlok *b = l[i].get();
            const std::string at = std::to_string(d) + "." + std::to_string(i);
            if (!b)
                return "empty entry at " + at;
            if (!seen.insert(b).second)
                return "block at " + at + " stands in two places";
            if (b->prip != static_cast<std::int64_t>(d))
                return "block at " + at + " has prip " + std::to_string(b->prip);
            if (!b->nest)
                return "block at " + at + " has no chain node";
            TBlok settled = *b;
            updateBlockHeight(settled);
            if (settled.Height != b->Height || settled.refy != b->refy || settled.brred != b->brred
                || settled.lines != b->lines)
                return "block at " + at + " has Height " + std::to_string(b->Height) + " refy "
                    + std::to_string(b->refy) + " for Top " + std::to_string(b->Top) + ", not "
                    + std::to_string(settled.Height) + " and " + std::to_string(settled.refy);
            if (b->selektovan) {
                ++selected;
                selD = static_cast<std::int64_t>(d);
                selI = static_cast<std::int64_t>(i);
            }
        }
    }
    if (selected > 1 || (!handOver && selected != 1))
        return std::to_string(selected) + " blocks selected";
    if (selected == 1 && (selD != e.koja_lista || selI != e.koje_mesto))
        return "koja_lista/koje_mesto " + std::to_string(e.koja_lista) + "." + std::to_string(e.koje_mesto)
            + " but the selected block is " + std::to_string(selD) + "." + std::to_string(selI);
    const BlockList *named = e.koja_lista >= 0 && e.koja_lista < static_cast<std::int64_t>(e.diagrams.size())
        ? e.diagrams[static_cast<std::size_t>(e.koja_lista)].get() : nullptr;
    if (e.currentDiagram != named || e.currentBlock != (named ? blockAt(*named, e.koje_mesto) : nullptr))
        return "currentDiagram/currentBlock are not the diagram and block of koja_lista/koje_mesto "
            + std::to_string(e.koja_lista) + "." + std::to_string(e.koje_mesto);
    return "";
}

// A full connector pass on the pool as it stands gives what one from an
// empty pool gives. The editor is put back as it was, refy included, so
// that checking changes nothing the next command could see.
inline std::string poolFault(Editor &e)
{
    const std::vector<Segment> pool = e.connectors;
    const std::int64_t counter = e.segmentCounter;
    std::vector<std::int64_t> refy;
    for (auto &l : e.diagrams)
        for (auto &b : *l)
            refy.push_back(b->refy);

    placeConnectors(e);
    const std::vector<Segment> fromPool = e.connectors;
    e.connectors.clear();
    placeConnectors(e);
    std::string why;
    if (fromPool != e.connectors)
        why = "a full pass on the pool leaves " + std::to_string(fromPool.size())
            + " segments, one from an empty pool " + std::to_string(e.connectors.size())
            + (fromPool.size() == e.connectors.size() ? " (others)" : "");

    e.connectors = pool;
    e.segmentCounter = counter;
    std::size_t k = 0;
    for (auto &l : e.diagrams)
        for (auto &b : *l)
            b->refy = refy[k++];
    return why;
}

// Everything a layout pass may write, to compare two passes and to put the
// editor back as it was.
struct LayoutState {
    std::vector<std::vector<TBlok>> blocks;
    std::vector<std::pair<NestNode *, NestNode>> nodes; // every node a block reaches
    std::vector<Segment> connectors;
    std::int64_t segmentCounter = 0;

    explicit LayoutState(const Editor &e) : connectors(e.connectors), segmentCounter(e.segmentCounter)
    {
        std::unordered_set<const NestNode *> seen;
        for (const auto &l : e.diagrams) {
            blocks.emplace_back();
            for (const auto &b : *l) {
                blocks.back().push_back(*b);
                for (NestNode *n = b->nest; n && seen.insert(n).second; n = n->parent)
                    nodes.emplace_back(n, *n);
            }
        }
    }

    void restore(Editor &e) const
    {
        for (std::size_t d = 0; d < blocks.size(); ++d)
            for (std::size_t i = 0; i < blocks[d].size(); ++i)
                *(*e.diagrams[d])[i] = blocks[d][i];
        for (const auto &[node, value] : nodes)
            *node = value;
        e.connectors = connectors;
        e.segmentCounter = segmentCounter;
    }

    // What differs from `o`, or "".
    std::string difference(const LayoutState &o) const
    {
        for (std::size_t d = 0; d < blocks.size(); ++d)
            for (std::size_t i = 0; i < blocks[d].size(); ++i)
                if (!(blocks[d][i] == o.blocks[d][i]))
                    return "block " + std::to_string(d) + "." + std::to_string(i);
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const NestNode &a = nodes[k].second, &b = o.nodes[k].second;
            if (a.pos != b.pos || a.parent != b.parent || a.kind != b.kind || a.yesBranch != b.yesBranch)
                return "the chain node of a block";
        }
        if (connectors != o.connectors)
            return "the connectors (" + std::to_string(connectors.size()) + " and "
                + std::to_string(o.connectors.size()) + " segments)";
        if (segmentCounter != o.segmentCounter)
            return "the segment counter";
        return "";
    }
};

// The editor's layout and connector passes give exactly what the plain scans
// of their rules give (fuzz/referencelayout.h): "Obnovi" on the document as
// it stands, and the incremental pass on each diagram's last block and on
// the selected one. The editor is left as it was.
inline std::string layoutFault(Editor &e)
{
    const LayoutState before(e);
    auto compare = [&](const char *what, const auto &fast, const auto &plain) -> std::string {
        fast();
        const LayoutState a(e);
        before.restore(e);
        plain();
        const LayoutState b(e);
        before.restore(e);
        const std::string why = a.difference(b);
        return why.empty() ? "" : std::string(what) + ": the indexed pass and the plain scans differ in " + why;
    };
    std::string why = compare(
        "Obnovi", [&] { placeAllDiagrams(e); },
        [&] {
            for (auto &l : e.diagrams) {
                reference::placeBlocks(*l);
                reference::placeConnectors(e);
            }
        });
    for (std::size_t d = 0; d < e.diagrams.size() && why.empty(); ++d) {
        BlockList *list = e.diagrams[d].get();
        for (const std::int64_t index : {count(*list) - 1, e.koje_mesto}) {
            if (why.empty() && index >= 0 && index < count(*list)) {
                why = compare(
                    "the incremental pass",
                    [&] { placeConnectors(e, *list, index); },
                    [&] { reference::placeConnectors(e, *list, index); });
            }
        }
    }
    return why;
}

// The store, the connector pool and the layout as every command leaves them.
inline std::string documentFault(Editor &e)
{
    std::string why = storeFault(e, false);
    if (why.empty())
        why = poolFault(e);
    return why.empty() ? layoutFault(e) : why;
}

// No line of any block holds a control character, whatever brought it.
inline std::string textFault(const Editor &e)
{
    for (std::size_t d = 0; d < e.diagrams.size(); ++d)
        for (std::size_t i = 0; i < e.diagrams[d]->size(); ++i)
            for (const std::string &line : (*e.diagrams[d])[i]->lines)
                if (firstControlCharacter(line) != std::string::npos)
                    return "block " + std::to_string(d) + "." + std::to_string(i) + " holds a control character";
    return "";
}

// The file reader's incremental passes, which keep what the earlier ones
// found, leave the pool that the plain incremental pass leaves when every
// block is appended again one by one. "" also when the file does not open.
inline std::string readingFault(const std::vector<std::uint8_t> &bytes)
{
    Driver read;
    Editor &e = read.editor;
    if (!readDiagramBytes(e, bytes).ok())
        return "";
    const std::vector<Segment> pool = e.connectors;
    e.connectors.clear();
    for (auto &list : e.diagrams) {
        BlockList blocks = std::move(*list);
        list->clear();
        for (auto &b : blocks) {
            list->push_back(std::move(b));
            if (list->size() > 1)
                reference::placeConnectors(e, *list, count(*list) - 1);
        }
    }
    if (pool == e.connectors)
        return "";
    return "reading: the passes that keep what they found place " + std::to_string(pool.size())
        + " segments, the plain passes " + std::to_string(e.connectors.size())
        + (pool.size() == e.connectors.size() ? " (others)" : "");
}

} // namespace tok::fuzz
