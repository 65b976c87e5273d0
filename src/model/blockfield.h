#pragma once
// One row of the block field table (blockfields.h): what a field is, where
// the file keeps it, whether undo and a layout touch it, and its accessors,
// made from a pointer to the member by `field`.
#include "blockrecord.h"
#include "nestnode.h"
#include "tblok.h"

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

// One field of a block as every consumer sees it. `field` makes it from a
// pointer to the member, so that its type and accessors follow the member.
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
inline NestNode *nodeAt(std::int64_t number)
{
    return reinterpret_cast<NestNode *>(static_cast<std::uintptr_t>(number));
}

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
// A field the file does not keep, which has no twin in a record.
struct NotInFile {};
inline constexpr NotInFile notInFile{};
constexpr FileSlot byteAt(int offset) { return {FileForm::byte, offset}; }
constexpr FileSlot int32At(int offset) { return {FileForm::int32, offset}; }
constexpr FileSlot lineCountAt(int offset) { return {FileForm::lineCount, offset}; }
constexpr FileSlot textSlotsAt(int offset) { return {FileForm::textSlots, offset}; }
constexpr FileSlot wrapMarkAt(int offset) { return {FileForm::wrapMark, offset}; }

// The row of `member` (of TBlok or of NestNode), which the file keeps at
// `file` and a record as `recordMember`.
template <auto member, auto recordMember>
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

// The row of a field the file does not keep.
template <auto member>
constexpr BlockField field(std::string_view name, NotInFile, Undo undo, Layout layout, const char *label,
                           std::string_view meaning)
{
    return field<member, nullptr>(name, FileSlot{}, undo, layout, label, meaning);
}

} // namespace tok
