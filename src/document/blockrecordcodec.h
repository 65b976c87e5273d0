#pragma once
// The 256-byte record of a diagram file, field by field at the fixed offsets
// of the block field table (model/blockfields.h), little-endian whatever the
// host. Integers are 32-bit signed in the file and
// 64-bit in the model: values beyond the 32-bit range are clamped on writing.
#include "cp1250.h"
#include "model/blockfields.h"
#include "model/blockrecord.h"
#include "model/tblok.h"

#include <array>
#include <cstdint>

namespace tok {

using RecordBytes = std::array<std::uint8_t, recordSize>;

// Where each field lies in a record is its row's (model/blockfields.h).
// Bytes 1..7, 230..231 and 254..255 are padding and the reserved field, which
// the file's readers ignore; this editor writes them as zero, except for the
// wrap mark.
namespace recordOffset {
// The wrap mark, in the padding and the reserved field: which stored lines
// the "Tekst" dialog's memo wrapped rather than the user ending them. Bytes
// 1..3 are its signature, byte 4 the wraps (bit i: line i runs on in line
// i + 1), byte 5 their complement, bytes 6..7 a checksum of the text slots
// in use and the wraps. Written only for a block with wraps; read only when
// every part agrees, so that another writer's bytes there are never taken
// for wraps.
inline constexpr int wrapSignature = fieldNamed("wrapped").offset;
inline constexpr int wraps = wrapSignature + 3;
inline constexpr int wrapsComplement = wrapSignature + 4;
inline constexpr int wrapChecksum = wrapSignature + 5;
} // namespace recordOffset

inline constexpr std::array<std::uint8_t, 3> wrapSignatureBytes = {'T', 'k', 'W'};

inline constexpr int maxStoredLines = 6;

// Why a record cannot come from this editor.
enum class RecordFault : std::uint8_t {
    none,
    notStartKind,   // the first record of a file is not krug, popr or pofu
    kindOutOfRange, // oblik outside 0..20
    brredOutOfRange,
    lineTooLong,    // a length byte over 32 in a slot that holds text
};

std::int32_t clampToInt32(std::int64_t v);

// The record `b` is written as.
BlockRecord recordOf(const TBlok &b);
// The same into `r`, whose strings keep their room from block to block.
void recordOf(const TBlok &b, BlockRecord &r);
// The other way: every field `r` keeps into `b`, the node's into `b.nest`
// when the block has one.
void setStoredFields(TBlok &b, const BlockRecord &r);

// Encodes every stored field of `r`. Lines 0..brred-1 of a kind with text are
// cut to 32 characters; `cutLines`, when given, grows by the lines that were.
RecordBytes encodeRecord(const BlockRecord &r, Cp1250 &text, int *cutLines = nullptr);
// The same into the recordSize bytes at `out`, which hold zeros.
void encodeRecordTo(const BlockRecord &r, Cp1250 &text, std::uint8_t *out, int *cutLines = nullptr);

// The fault of the record at `bytes`, `first` telling whether it opens the file.
RecordFault checkRecord(const std::uint8_t *bytes, bool first);

// Decodes a record that checkRecord accepted. Only the slots that hold text
// are decoded; the other lines stay empty. `node` stays null.
BlockRecord decodeRecord(const std::uint8_t *bytes, Cp1250 &text);

} // namespace tok
