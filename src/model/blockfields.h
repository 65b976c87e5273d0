#pragma once
// The one table of a block's fields: every member of TBlok and of its chain
// node, what it means, where a record of the diagram file keeps it, whether
// undo brings it back and whether a layout may change it. The record codec,
// the file reader, the history's image, the check whether "Obnovi" moved
// anything and the dumps walk this table, so a new field is one row here.
// A consumer that takes rows by name names every row, checked when it
// compiles (`namesEveryField`); one that switches on a field's type is told
// by the compiler when a type comes.
#include "blockfield.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace tok {

// In the order the one-line dumps show them. The node's rows come after
// `nest`, so that whoever sets the rows in order sets a node's fields
// through the block's own node pointer.
inline constexpr std::array blockFields = {
    field<&TBlok::oblik, &BlockRecord::oblik>("oblik", byteAt(0), Undo::restores, Layout::stays, "",
        "the block's kind: its shape, what its text is and its Pascal"),
    field<&TBlok::Left, &BlockRecord::Left>("Left", int32At(8), Undo::restores, Layout::moves, "L",
        "x of the left edge, in unscrolled canvas pixels"),
    field<&TBlok::Top, &BlockRecord::Top>("Top", int32At(12), Undo::restores, Layout::moves, "T",
        "y of the top edge, in unscrolled canvas pixels"),
    field<&TBlok::Width, &BlockRecord::Width>("Width", int32At(16), Undo::restores, Layout::stays, "W",
        "width, from the widest text line"),
    field<&TBlok::Height, &BlockRecord::Height>("Height", int32At(20), Undo::restores, Layout::stays, "H",
        "height, from the kind and the number of lines"),
    field<&TBlok::refy>("refy", notInFile, Undo::restores, Layout::moves, "refy",
        "the bottom, Top + Height, where the line to the next block starts"),
    field<&TBlok::endp, &BlockRecord::endp>("endp", byteAt(253), Undo::restores, Layout::stays, "endp",
        "the block's diagram already ends with END"),
    field<&TBlok::brred, &BlockRecord::brred>("brred", lineCountAt(28), Undo::restores, Layout::stays, "brred",
        "number of text lines, 0 to 6"),
    field<&TBlok::hy, &BlockRecord::hy>("hy", int32At(24), Undo::restores, Layout::stays, "hy",
        "if-then-else nesting depth, 1 at the top level"),
    field<&TBlok::gde, &BlockRecord::gde>("gde", int32At(232), Undo::restores, Layout::moves, "gde",
        "index of the head of the loop or if-then whose body holds the block, -1 for none"),
    field<&TBlok::prip>("prip", notInFile, Undo::restores, Layout::stays, "prip",
        "index of the diagram that holds the block"),
    field<&TBlok::chy, &BlockRecord::chy>("chy", int32At(240), Undo::restores, Layout::moves, "chy",
        "number of the case branch that holds the block, 0 for none"),
    field<&TBlok::cgde, &BlockRecord::cgde>("cgde", int32At(236), Undo::restores, Layout::moves, "cgde",
        "index of the case selector whose branch holds the block, -1 for none"),
    field<&TBlok::pomak, &BlockRecord::pomak>("pomak", int32At(248), Undo::restores, Layout::moves, "pomak",
        "horizontal shift that \"Pomeri\" gave the block"),
    field<&TBlok::selektovan>("selektovan", notInFile, Undo::forgets, Layout::stays, "sel",
        "the block is the selected one (the history keeps the selection apart: selecting makes no step)"),
    field<&TBlok::font>("font", notInFile, Undo::restores, Layout::stays, "font",
        "the font its text is drawn with"),
    field<&TBlok::draggable>("draggable", notInFile, Undo::restores, Layout::stays, "drag",
        "a drag moves the diagram: the first block of a diagram"),
    field<&TBlok::hasMenu>("hasMenu", notInFile, Undo::restores, Layout::stays, "menu",
        "a right click opens the block menu: every block but END"),
    field<&TBlok::editOnDoubleClick>("editOnDoubleClick", notInFile, Undo::restores, Layout::stays, "dbl",
        "a double click edits the text: the kinds with text"),
    field<&TBlok::lines, &BlockRecord::lines>("lines", textSlotsAt(lineSlotOffset), Undo::restores,
        Layout::stays, "", "the text, six lines in UTF-8, of which brred are in use"),
    field<&TBlok::wrapped, &BlockRecord::wrapped>("wrapped", wrapMarkAt(1), Undo::restores, Layout::stays,
        "wraps", "which lines the \"Tekst\" dialog's memo wrapped onto the next"),
    field<&TBlok::nest>("nest", notInFile, Undo::restores, Layout::stays, nullptr,
        "the block's chain node, which outlives the block"),
    field<&NestNode::pos, &BlockRecord::pos>("pos", int32At(244), Undo::restores, Layout::moves, "pos",
        "place in its sequence, 1 for the first block of a branch or body"),
    field<&NestNode::kind>("kind", notInFile, Undo::restores, Layout::stays, "kind",
        "the kind of the block the node was made for"),
    field<&NestNode::yesBranch, &BlockRecord::yesBranch>("yesBranch", byteAt(252), Undo::restores, Layout::moves,
        "yes", "the block lies in the \"Da\" branch of its condition"),
    field<&NestNode::parent>("parent", notInFile, Undo::restores, Layout::moves, "parent",
        "the node of the condition whose branch holds the block"),
    field<&TBlok::serial>("serial", notInFile, Undo::restores, Layout::stays, nullptr,
        "creation serial: names the block across commands and orders the stacking"),
};

// A member added to TBlok or to a record needs its row above.
static_assert(sizeof(TBlok) == 336, "a new member of TBlok needs its row in blockFields");
static_assert(sizeof(BlockRecord) == 312, "a new member of BlockRecord that the file keeps needs its row");

// Row i of `rows` as a constant: its attributes are constants, and its
// accessors plain calls that inline, where a call through the row's pointer
// would not (the history and the file read every field of every block).
template <const auto &rows, std::size_t i>
struct FieldAt {
    static constexpr std::size_t index = i;
    static constexpr const BlockField &row = rows[i];
    static std::int64_t get(const TBlok &b) { constexpr auto f = row.get; return f(b); }
    static void set(TBlok &b, std::int64_t v) { constexpr auto f = row.set; f(b, v); }
    static std::int64_t getRecord(const BlockRecord &r) { constexpr auto f = row.getRecord; return f(r); }
    static void setRecord(BlockRecord &r, std::int64_t v) { constexpr auto f = row.setRecord; f(r, v); }
};

// Calls `visit(FieldAt<rows, i>{})` for every row of `rows`, in order.
template <const auto &rows, class Visit>
constexpr void forEachField(Visit &&visit)
{
    [&]<std::size_t... i>(std::index_sequence<i...>) {
        (visit(FieldAt<rows, i>{}), ...);
    }(std::make_index_sequence<rows.size()>{});
}

// The row called `name`; a name that no row has fails to compile.
consteval const BlockField &fieldNamed(std::string_view name)
{
    for (const BlockField &f : blockFields)
        if (f.name == name)
            return f;
    throw "no row of blockFields has this name";
}

// The rows `keep` picks, in table order.
template <bool (*keep)(const BlockField &)>
consteval auto fieldsWhere()
{
    constexpr std::size_t n = [] {
        std::size_t k = 0;
        for (const BlockField &f : blockFields)
            k += keep(f) ? 1 : 0;
        return k;
    }();
    std::array<BlockField, n> out{};
    std::size_t k = 0;
    for (const BlockField &f : blockFields)
        if (keep(f))
            out[k++] = f;
    return out;
}

// The rows called `names`, in their order.
template <std::size_t n>
consteval std::array<BlockField, n> fieldsNamed(const std::array<std::string_view, n> &names)
{
    std::array<BlockField, n> out{};
    for (std::size_t i = 0; i < n; ++i)
        out[i] = fieldNamed(names[i]);
    return out;
}

// The names of `rows`.
template <std::size_t n>
consteval std::array<std::string_view, n> namesOf(const std::array<BlockField, n> &rows)
{
    std::array<std::string_view, n> names{};
    for (std::size_t i = 0; i < n; ++i)
        names[i] = rows[i].name;
    return names;
}

// Whether the lists together name every row exactly once, and nothing else.
template <std::size_t... n>
consteval bool namesEveryField(const std::array<std::string_view, n> &...lists)
{
    std::size_t named = 0;
    for (const BlockField &f : blockFields) {
        std::size_t times = 0;
        const auto count = [&](const auto &list) {
            for (std::string_view name : list)
                times += name == f.name ? 1 : 0;
        };
        (count(lists), ...);
        if (times != 1)
            return false;
        named += times;
    }
    return named == (n + ... + 0);
}

namespace fieldaccess {

// What the consumers rely on: names apart, the node's rows after the node,
// and every stored field in bytes of its own inside the record.
consteval bool tableHolds()
{
    bool nodeSeen = false;
    for (std::size_t i = 0; i < blockFields.size(); ++i) {
        const BlockField &f = blockFields[i];
        for (std::size_t j = 0; j < i; ++j)
            if (blockFields[j].name == f.name)
                return false;
        nodeSeen = nodeSeen || f.name == "nest";
        if (f.onNode && !nodeSeen)
            return false;
        const int end = f.offset + fileExtent(f.file);
        if (f.stored() && (f.offset < 0 || end > recordSize))
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            const BlockField &g = blockFields[j];
            if (f.stored() && g.stored() && f.offset < g.offset + fileExtent(g.file) && g.offset < end)
                return false;
        }
    }
    return true;
}
static_assert(tableHolds(), "blockFields: a name twice, a node row before nest, or two fields in the same bytes");

} // namespace fieldaccess

} // namespace tok
