/*
 * Turns the editor's whole state into one line of JSON by walking tables of field descriptions
 * instead of naming each member in code. The key lists settle which fields come out and in what
 * order; one function goes along a table, the other writes a value in the form its type asks for,
 * and they call each other for a block's chain node. Pointers between nodes can't be written as
 * such, so they become block indexes through a map built anew for each diagram.
 */
#include "cli/dump.h"

#include "model/blockfields.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <unordered_map>

namespace tok::cli {
namespace {

void appendInt(std::string &out, std::int64_t v) { out += std::to_string(v); }

// A block's keys in the order scripts read them, the node's inside "nest";
// the batch tool leaves out the rest, which only the editor's controls read.
constexpr auto blockKeys = std::to_array<std::string_view>({
    "oblik", "Left", "Top", "Width", "Height", "refy", "hy", "brred", "lines", "wrapped", "gde", "cgde",
    "chy", "prip", "pomak", "endp", "selektovan", "nest"});
constexpr auto nodeKeys = std::to_array<std::string_view>({"pos", "kind", "yesBranch", "parent"});
constexpr auto leftOut = std::to_array<std::string_view>({
    "font", "draggable", "hasMenu", "editOnDoubleClick", "serial"});
// A field that is in none of the three lists stops the build, so nothing new can go missing from
// the dump unnoticed.
static_assert(namesEveryField(blockKeys, nodeKeys, leftOut), "a new field needs its place in the JSON dump");
constexpr auto blockFieldsShown = fieldsNamed(blockKeys);
constexpr auto nodeFieldsShown = fieldsNamed(nodeKeys);

// The first block of the list holding each node: a parent's index.
using Owners = std::unordered_map<const NestNode *, std::int64_t>;

// Declared ahead because appendValue calls it for a block's own node.
template <std::size_t n>
void appendFields(std::string &out, const TBlok &b, const Owners &owner, const std::array<BlockField, n> &fields);

// An array of one item for each line in use.
template <class Item>
void appendPerLine(std::string &out, const TBlok &b, Item item)
{
    out += '[';
    for (int k = 0; k < b.lineCount(); ++k) {
        if (k > 0)
            out += ", ";
        out += item(k);
    }
    out += ']';
}

void appendValue(std::string &out, const TBlok &b, const Owners &owner, const BlockField &f)
{
    switch (f.type) {
    case FieldType::number: case FieldType::kind: case FieldType::font: case FieldType::serial:
        appendInt(out, f.get(b));
        return;
    case FieldType::flag:
        out += f.get(b) ? "true" : "false";
        return;
    case FieldType::lines:
        appendPerLine(out, b, [&](int k) { return jsonString(b.lines[static_cast<std::size_t>(k)]); });
        return;
    case FieldType::wraps:
        appendPerLine(out, b, [&](int k) { return b.runsOn(k) ? "true" : "false"; });
        return;
    case FieldType::node: {
        const NestNode *node = nodeAt(f.get(b));
        if (!f.onNode) {
            // The block's own node, as an object of the node's fields.
            if (!node) {
                out += "null";
            } else {
                out += '{';
                // The same block is passed on, now with the node's table. Pointers marked onNode
                // come out as an index below instead of being opened, so a chain of parents is not
                // followed.
                appendFields(out, b, owner, nodeFieldsShown);
                out += '}';
            }
            return;
        }
        // A null node must not be looked up: blocks without a node enter the map under the null
        // key, and a missing parent would come out as the first such block. A parent that no block
        // of this diagram holds also gives null.
        const auto parent = node ? owner.find(node) : owner.end();
        if (parent == owner.end())
            out += "null";
        else
            appendInt(out, parent->second);
        return;
    }
    }
}

template <std::size_t n>
void appendFields(std::string &out, const TBlok &b, const Owners &owner, const std::array<BlockField, n> &fields)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0)
            out += ", ";
        out += '"';
        out += fields[i].name;
        out += "\": ";
        appendValue(out, b, owner, fields[i]);
    }
}

} // namespace

std::string dumpJson(const Editor &editor)
{
    std::string out = "{\"caption\": " + jsonString(editor.caption);
    out += ", \"lastDiagramIndex\": ";
    appendInt(out, editor.lastDiagramIndex);
    out += ", \"koja_lista\": ";
    appendInt(out, editor.koja_lista);
    out += ", \"koje_mesto\": ";
    appendInt(out, editor.koje_mesto);
    out += ", \"diagrams\": [";
    for (std::size_t d = 0; d < editor.diagrams.size(); ++d) {
        const BlockList &list = *editor.diagrams[d];
        if (d > 0)
            out += ", ";
        out += '[';
        Owners owner;
        // emplace leaves an existing entry alone, so the first block wins: if blocks 2 and 5 hold
        // the same node, children of that node show parent 2.
        for (std::size_t k = 0; k < list.size(); ++k)
            owner.emplace(list[k]->nest, static_cast<std::int64_t>(k));
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0)
                out += ", ";
            out += "{\"index\": ";
            appendInt(out, static_cast<std::int64_t>(i));
            out += ", ";
            appendFields(out, *list[i], owner, blockFieldsShown);
            out += '}';
        }
        out += ']';
    }
    out += "], \"connectors\": [";
    for (std::size_t k = 0; k < editor.connectors.size(); ++k) {
        const Segment &s = editor.connectors[k];
        if (k > 0)
            out += ", ";
        // No keys here, so the order left, top, width, height is itself part of the format that
        // scripts depend on.
        out += '[';
        appendInt(out, s.left);
        out += ", ";
        appendInt(out, s.top);
        out += ", ";
        appendInt(out, s.width);
        out += ", ";
        appendInt(out, s.height);
        out += ']';
    }
    out += "]}";
    return out;
}

} // namespace tok::cli
