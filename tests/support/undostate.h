#pragma once
// The state undo and redo bring back, as text to compare and to show where
// two states differ.
#include "model/blockfields.h"
#include "model/editor.h"

#include <charconv>
#include <sstream>
#include <string>

namespace tok::test {

// What undo brings back, as text: the selection (the first line: its place
// and the serials of the blocks marked selected), every field the history
// keeps of every block, the chain node by address since undo gives back the
// very nodes, and the connector pool. Not `modified` and not "Da"/"Ne".
inline std::string undoState(const Editor &e)
{
    std::string o;
    auto put = [&o](std::int64_t v) {
        char buf[24];
        o.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
        o.push_back(' ');
    };
    o += "selection ";
    put(e.koja_lista);
    put(e.koje_mesto);
    for (const auto &list : e.diagrams)
        for (const auto &b : *list)
            if (b->selektovan)
                put(static_cast<std::int64_t>(b->serial));
    o += "\nlast ";
    put(e.lastDiagramIndex);
    o.push_back('\n');
    for (std::size_t d = 0; d < e.diagrams.size(); ++d) {
        for (const auto &block : *e.diagrams[d]) {
            put(static_cast<std::int64_t>(d));
            for (const BlockField &f : blockFields) {
                if (!f.kept())
                    continue;
                if (f.type == FieldType::lines)
                    for (const std::string &line : block->lines)
                        o += '[' + line + ']';
                else
                    put(f.get(*block));
            }
            o.push_back('\n');
        }
    }
    for (const Segment &s : e.connectors) {
        o += "seg ";
        for (std::int64_t v : {s.left, s.top, s.width, s.height})
            put(v);
        o.push_back('\n');
    }
    return o;
}

// The state without its first line, the selection.
inline std::string withoutSelection(const std::string &state) { return state.substr(state.find('\n') + 1); }
inline std::string selectionOf(const std::string &state) { return state.substr(0, state.find('\n') + 1); }

inline std::string firstDifferentLine(const std::string &a, const std::string &b)
{
    std::istringstream x(a), y(b);
    std::string l, m;
    for (int line = 1;; ++line) {
        const bool gx = static_cast<bool>(std::getline(x, l));
        const bool gy = static_cast<bool>(std::getline(y, m));
        if (!gx && !gy)
            return "(no line differs)";
        if (!gx || !gy || l != m)
            return "  line " + std::to_string(line) + " expected: " + (gx ? l : "<end>") + "\n  got: "
                + (gy ? m : "<end>");
    }
}

} // namespace tok::test
