#pragma once
// The one table of a block's fields: every member of TBlok and of its chain
// node, what it means, where a record of the diagram file keeps it, whether
// undo brings it back and whether a layout may change it. The record codec,
// the file reader, the history's image, the check whether "Obnovi" moved
// anything and the dumps walk this table, so a new field is one row here.
// A consumer that takes rows by name names every row, checked when it
// compiles (`namesEveryField`); one that switches on a field's type is told
// by the compiler when a type comes.
#include "blockrecord.h"
#include "nestnode.h"
#include "tblok.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace tok {

// What a field holds, which decides how a consumer stores, compares and shows it.
enum class FieldType : std::uint8_t {
    number, // std::int64_t
    flag,   // bool
    kind,   // oblici
    font,   // BlockFont
    node,   // NestNode *: the block's node, or a node's parent
    serial, // BlockId
    lines,  // the six text lines, the one field that is no number
    wraps,  // the six wrap marks
};

// How a record of the diagram file keeps a field.
enum class FileForm : std::uint8_t {
    none,      // not at all: the reader works it out
    byte,      // one byte
    int32,     // 32 bits, signed, little-endian, clamped on writing
    lineCount, // as int32, and clamped to the six slots on writing
    textSlots, // six slots of lineSlotSize bytes: a length, then up to 32 Windows-1250 characters
    wrapMark,  // in the padding after the kind (document/blockrecordcodec.h)
};

// The bytes of a record that a form takes.
constexpr int fileExtent(FileForm form)
{
    switch (form) {
    case FileForm::none: return 0;
    case FileForm::byte: return 1;
    case FileForm::int32: case FileForm::lineCount: return 4;
    case FileForm::textSlots: return 6 * lineSlotSize;
    case FileForm::wrapMark: return 7;
    }
    return 0;
}

enum class Undo : bool { forgets, restores }; // whether undo brings it back
enum class Layout : bool { stays, moves };     // whether a layout or a move may change it

struct BlockField {
    std::string_view name;        // as the code spells it, and the batch tool's JSON key
    FieldType type = FieldType::number;
    bool onNode = false;          // a member of the chain node, which a block may lack
    FileForm file = FileForm::none;
    int offset = 0;               // where in a record the file keeps it
    Undo undo = Undo::forgets;
    Layout layout = Layout::stays;
    const char *label = nullptr;  // in the one-line dumps; null where they leave it out
    std::string_view meaning;
    // The field as a number, null for the lines: a flag 0 or 1, an enum its
    // value, a node its address, wrap mark i bit i. A node's field reads 0 on
    // a block without a node and is not written there.
    std::int64_t (*get)(const TBlok &) = nullptr;
    void (*set)(TBlok &, std::int64_t) = nullptr;
    // The same on a record, for a field the file keeps.
    std::int64_t (*getRecord)(const BlockRecord &) = nullptr;
    void (*setRecord)(BlockRecord &, std::int64_t) = nullptr;

    constexpr bool stored() const { return file != FileForm::none; }
    constexpr bool kept() const { return undo == Undo::restores; }
    constexpr bool moves() const { return layout == Layout::moves; }
};

// A node's number is its address; the history and the dumps take it back so.
inline std::int64_t nodeNumber(const NestNode *n)
{
    return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(n));
}
inline NestNode *nodeAt(std::int64_t number) { return reinterpret_cast<NestNode *>(static_cast<std::uintptr_t>(number)); }

namespace fieldaccess {

using Wraps = decltype(TBlok::wrapped);
using Lines = decltype(TBlok::lines);

template <class T>
constexpr FieldType typeOf()
{
    if constexpr (std::is_same_v<T, std::int64_t>) return FieldType::number;
    else if constexpr (std::is_same_v<T, bool>) return FieldType::flag;
    else if constexpr (std::is_same_v<T, oblici>) return FieldType::kind;
    else if constexpr (std::is_same_v<T, BlockFont>) return FieldType::font;
    else if constexpr (std::is_same_v<T, NestNode *>) return FieldType::node;
    else if constexpr (std::is_same_v<T, BlockId>) return FieldType::serial;
    else if constexpr (std::is_same_v<T, Lines>) return FieldType::lines;
    else if constexpr (std::is_same_v<T, Wraps>) return FieldType::wraps;
    else static_assert(sizeof(T) == 0, "a field of a new type needs its FieldType");
}

template <class T>
std::int64_t toNumber(const T &v)
{
    if constexpr (std::is_same_v<T, NestNode *>) {
        return nodeNumber(v);
    } else if constexpr (std::is_same_v<T, Wraps>) {
        std::int64_t m = 0;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i])
                m |= std::int64_t(1) << i;
        return m;
    } else {
        return static_cast<std::int64_t>(v);
    }
}

template <class T>
void fromNumber(T &v, std::int64_t n)
{
    if constexpr (std::is_same_v<T, NestNode *>) {
        v = nodeAt(n);
    } else if constexpr (std::is_same_v<T, Wraps>) {
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = (n >> i) & 1;
    } else if constexpr (std::is_same_v<T, bool>) {
        v = n != 0;
    } else if constexpr (std::is_same_v<T, oblici>) {
        // Whatever a record's byte says, the kind is one of the kinds.
        v = static_cast<oblici>(n < 0 ? 0 : n >= kindCount ? kindCount - 1 : n);
    } else {
        v = static_cast<T>(n);
    }
}

template <class M> struct Member;
template <class C, class T> struct Member<T C::*> {
    using Class = C;
    using Type = T;
};

template <auto member>
std::int64_t get(const TBlok &b)
{
    if constexpr (std::is_same_v<typename Member<decltype(member)>::Class, NestNode>)
        return b.nest ? toNumber(b.nest->*member) : 0;
    else
        return toNumber(b.*member);
}

template <auto member>
void set(TBlok &b, std::int64_t n)
{
    if constexpr (std::is_same_v<typename Member<decltype(member)>::Class, NestNode>) {
        if (b.nest)
            fromNumber(b.nest->*member, n);
    } else {
        fromNumber(b.*member, n);
    }
}

template <auto member> std::int64_t getRecord(const BlockRecord &r) { return toNumber(r.*member); }
template <auto member> void setRecord(BlockRecord &r, std::int64_t n) { fromNumber(r.*member, n); }

} // namespace fieldaccess

// Where a record keeps a field.
struct FileSlot {
    FileForm form = FileForm::none;
    int offset = 0;
};
inline constexpr FileSlot notInFile{};
constexpr FileSlot byteAt(int offset) { return {FileForm::byte, offset}; }
constexpr FileSlot int32At(int offset) { return {FileForm::int32, offset}; }
constexpr FileSlot lineCountAt(int offset) { return {FileForm::lineCount, offset}; }
constexpr FileSlot textSlotsAt(int offset) { return {FileForm::textSlots, offset}; }
constexpr FileSlot wrapMarkAt(int offset) { return {FileForm::wrapMark, offset}; }

// The row of `member` (of TBlok or of NestNode), whose twin in a record, for
// a field the file keeps, is `recordMember`.
template <auto member, auto recordMember = nullptr>
constexpr BlockField field(std::string_view name, FileSlot file, Undo undo, Layout layout,
                           const char *label, std::string_view meaning)
{
    using M = fieldaccess::Member<decltype(member)>;
    BlockField f;
    f.name = name;
    f.type = fieldaccess::typeOf<typename M::Type>();
    f.onNode = std::is_same_v<typename M::Class, NestNode>;
    f.file = file.form;
    f.offset = file.offset;
    f.undo = undo;
    f.layout = layout;
    f.label = label;
    f.meaning = meaning;
    if constexpr (!std::is_same_v<typename M::Type, fieldaccess::Lines>) {
        f.get = &fieldaccess::get<member>;
        f.set = &fieldaccess::set<member>;
        if constexpr (!std::is_null_pointer_v<decltype(recordMember)>) {
            f.getRecord = &fieldaccess::getRecord<recordMember>;
            f.setRecord = &fieldaccess::setRecord<recordMember>;
        }
    }
    return f;
}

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
// the number forms where a consumer asks for them, and every stored field in
// bytes of its own inside the record.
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
        if ((f.get == nullptr) != (f.type == FieldType::lines))
            return false;
        const bool numberStored = f.stored() && f.type != FieldType::lines;
        if ((f.getRecord != nullptr) != numberStored)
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
