/*
 * Pins the byte layout of a stored block in both directions: a record written out by hand is
 * compared with what the encoder makes and what the decoder reads. Around it stand the losses the
 * format imposes (32-bit clamping, 32 characters a line, one code page), the faults checkRecord
 * reports, and the wrap mark kept in bytes 1 to 7. Records come from encodeRecord or are patched
 * byte by byte, then go to checkRecord, which sees raw bytes alone, or to decodeRecord, which also
 * needs the code page.
 */
#include "document/blockrecordcodec.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace tok {
namespace {

// Writes consecutive bytes from offset `at`, whose copy advances with each one: put(b, 5, {0x00})
// changes byte 5 alone. Offsets are not checked, so the bytes must fit in the record.
void put(RecordBytes &b, int at, std::initializer_list<std::uint8_t> bytes)
{
    for (std::uint8_t x : bytes)
        b[static_cast<std::size_t>(at++)] = x;
}

// A condition with two lines, every integer field distinct, and values that
// exercise the sign, the byte order and the clamping to 32 bits.
BlockRecord sampleRecord()
{
    BlockRecord r;
    r.oblik = oblici::uslov;
    r.Left = 0x12345678;
    r.Top = -2;
    r.Width = 180;
    r.Height = 0x01020304;
    r.hy = 3;
    r.brred = 2;
    r.lines[0] = "a < b";
    // Six characters that take 13 bytes in UTF-8 and six in the code page, so the length byte must
    // count after conversion.
    r.lines[1] = "čćžšđ€";
    r.lines[2] = "not stored: beyond brred";
    r.gde = -1;
    // 2^40 and its negative fit the 64-bit field but not the stored 32 bits; they go out as the
    // nearest limits, 2147483647 and -2147483648.
    r.cgde = std::int64_t{1} << 40;
    r.chy = -(std::int64_t{1} << 40);
    r.pos = 7;
    r.pomak = -30;
    r.yesBranch = true;
    r.endp = true;
    return r;
}

// Spelled out by hand instead of made by the encoder, so an error shared by encoding and decoding
// cannot hide. What is not put stays zero and is compared as well: padding, unused slots and the
// tail after byte 253.
RecordBytes goldenRecord()
{
    RecordBytes g{};
    put(g, 0, {3});
    put(g, 8, {0x78, 0x56, 0x34, 0x12});
    put(g, 12, {0xFE, 0xFF, 0xFF, 0xFF});
    put(g, 16, {0xB4, 0, 0, 0});
    put(g, 20, {0x04, 0x03, 0x02, 0x01});
    put(g, 24, {3, 0, 0, 0});
    put(g, 28, {2, 0, 0, 0});
    // A line slot is 33 bytes, a length byte and room for 32 characters: slot 0 starts at 32, slot
    // 1 at 65. Six slots end at 229, and the next integer stands at 232.
    put(g, 32, {5, 'a', ' ', '<', ' ', 'b'});
    put(g, 65, {6, 0xE8, 0xE6, 0x9E, 0x9A, 0xF0, 0x80});
    put(g, 232, {0xFF, 0xFF, 0xFF, 0xFF});
    put(g, 236, {0xFF, 0xFF, 0xFF, 0x7F});
    put(g, 240, {0x00, 0x00, 0x00, 0x80});
    put(g, 244, {7, 0, 0, 0});
    // -30 in two's complement, low byte first: 256 - 30 = 226 = 0xE2.
    put(g, 248, {0xE2, 0xFF, 0xFF, 0xFF});
    put(g, 252, {1, 1});
    return g;
}

TEST(BlockRecordCodec, EncodesEveryOffsetAsTheGoldenRecord)
{
    Cp1250 text;
    ASSERT_TRUE(text.ok());
    const RecordBytes got = encodeRecord(sampleRecord(), text);
    const RecordBytes want = goldenRecord();
    for (int i = 0; i < recordSize; ++i)
        EXPECT_EQ(int(got[static_cast<std::size_t>(i)]), int(want[static_cast<std::size_t>(i)]))
            << "offset " << i;
}

TEST(BlockRecordCodec, DecodesTheGoldenRecord)
{
    Cp1250 text;
    const RecordBytes g = goldenRecord();
    EXPECT_EQ(checkRecord(g.data(), false), RecordFault::none);
    const BlockRecord r = decodeRecord(g.data(), text);
    EXPECT_EQ(r.oblik, oblici::uslov);
    EXPECT_EQ(r.Left, 0x12345678);
    EXPECT_EQ(r.Top, -2);
    EXPECT_EQ(r.Width, 180);
    EXPECT_EQ(r.Height, 0x01020304);
    EXPECT_EQ(r.hy, 3);
    EXPECT_EQ(r.brred, 2);
    EXPECT_EQ(r.lines[0], "a < b");
    EXPECT_EQ(r.lines[1], "čćžšđ€");
    EXPECT_EQ(r.lines[2], "");
    EXPECT_EQ(r.gde, -1);
    // The clamped limits come back, not the 2^40 that went in. The minimum is written as a
    // difference because 2147483648 does not fit an int.
    EXPECT_EQ(r.cgde, 2147483647);
    EXPECT_EQ(r.chy, -2147483647 - 1);
    EXPECT_EQ(r.pos, 7);
    EXPECT_EQ(r.pomak, -30);
    EXPECT_TRUE(r.yesBranch);
    EXPECT_TRUE(r.endp);
    EXPECT_EQ(r.node, nullptr);
}

TEST(BlockRecordCodec, KindsWithoutTextStoreNoLinesButTheirCount)
{
    Cp1250 text;
    BlockRecord r;
    r.oblik = oblici::krajp;
    r.brred = 1;
    // This text is not stored, only the count of 1 is, so decoding gives an empty line.
    r.lines[0] = "END";
    const RecordBytes b = encodeRecord(r, text);
    EXPECT_EQ(b[28], 1);
    for (int i = lineSlotOffset; i < lineSlotOffset + 6 * lineSlotSize; ++i)
        EXPECT_EQ(b[static_cast<std::size_t>(i)], 0) << "offset " << i;
    EXPECT_EQ(decodeRecord(b.data(), text).lines[0], "");
}

TEST(BlockRecordCodec, LongLinesAreCutToThirtyTwoCharactersAndCounted)
{
    Cp1250 text;
    BlockRecord r;
    r.oblik = oblici::prav;
    r.brred = 3;
    r.lines[0] = std::string(40, 'x');
    std::string wide;
    for (int i = 0; i < 33; ++i)
        wide += "š"; // two bytes in UTF-8, one in the code page
    r.lines[1] = wide;
    r.lines[2] = std::string(32, 'y'); // exactly 32: not cut
    int cut = 0;
    const RecordBytes b = encodeRecord(r, text, &cut);
    // Lines are counted, not lost characters: 40 and 33 characters are each one cut line, 32 is
    // none.
    EXPECT_EQ(cut, 2);
    EXPECT_EQ(b[32], 32);
    EXPECT_EQ(b[65], 32);
    EXPECT_EQ(b[98], 32);
    const BlockRecord back = decodeRecord(b.data(), text);
    EXPECT_EQ(back.lines[0], std::string(32, 'x'));
    EXPECT_EQ(back.lines[1], wide.substr(0, 64));
    EXPECT_EQ(back.lines[2], r.lines[2]);
}

TEST(BlockRecordCodec, CharactersTheCodePageLacksBecomeOneQuestionMarkEach)
{
    Cp1250 text;
    EXPECT_EQ(text.encode("a日жb"), "a??b");
    EXPECT_EQ(text.encode("x\xff\xfey"), "x??y"); // not UTF-8 at all
    // The literal is split because a hex escape takes every hex digit that follows: joined, D0 and
    // the letter a would form one escape.
    EXPECT_EQ(text.encode("Đak ž"), "\xD0" "ak \x9E");
    // Bytes the code page leaves undefined.
    EXPECT_EQ(text.decode("a\x81\x98z"), "a??z");
}

TEST(BlockRecordCodec, DecodingIgnoresSlotsBeyondTheCount)
{
    Cp1250 text;
    RecordBytes b{};
    b[0] = static_cast<std::uint8_t>(oblici::prav);
    b[28] = 1;
    b[32] = 2;
    b[33] = 'o';
    b[34] = 'k';
    b[65] = 200; // slot 1 is not in use: its length byte means nothing
    EXPECT_EQ(checkRecord(b.data(), false), RecordFault::none);
    const BlockRecord r = decodeRecord(b.data(), text);
    EXPECT_EQ(r.lines[0], "ok");
    EXPECT_EQ(r.lines[1], "");
}

TEST(BlockRecordCodec, ChecksWhatNoEditorWrites)
{
    struct Case {
        const char *what;
        int kind;
        std::int32_t brred;
        int slot;           // slot whose length byte is set to `length`, or -1
        int length;
        bool first;
        RecordFault fault;
    };
    // The cases mark the borders: a length of 33 is a fault in slot 1 of a two-line statement but
    // not in slot 2, and even 200 does not matter for a kind that stores no text. For brred, -1
    // and 7 fail while 6 passes.
    const Case cases[] = {
        {"plain statement", 0, 2, 1, 32, false, RecordFault::none},
        {"kind 21", 21, 0, -1, 0, false, RecordFault::kindOutOfRange},
        {"kind 255", 255, 0, -1, 0, true, RecordFault::kindOutOfRange},
        {"statement first", 0, 1, -1, 0, true, RecordFault::notStartKind},
        {"procedure first", 19, 1, -1, 0, true, RecordFault::none},
        {"brred -1", 0, -1, -1, 0, false, RecordFault::brredOutOfRange},
        {"brred 7", 0, 7, -1, 0, false, RecordFault::brredOutOfRange},
        {"line of 33", 0, 2, 1, 33, false, RecordFault::lineTooLong},
        {"unused slot of 33", 0, 2, 2, 33, false, RecordFault::none},
        {"kind without text", 4, 6, 0, 200, false, RecordFault::none},
    };
    for (const Case &c : cases) {
        RecordBytes b{};
        b[0] = static_cast<std::uint8_t>(c.kind);
        std::memcpy(b.data() + 28, &c.brred, 4); // the test host is little-endian
        if (c.slot >= 0)
            b[static_cast<std::size_t>(lineSlotOffset + lineSlotSize * c.slot)] =
                static_cast<std::uint8_t>(c.length);
        EXPECT_EQ(checkRecord(b.data(), c.first), c.fault) << c.what;
    }
}

// A statement typed as two lines, the first of which the memo wrapped onto
// a second one: stored lines 0 and 1 are one typed line, line 2 another.
BlockRecord wrappedStatement()
{
    BlockRecord r;
    r.oblik = oblici::prav;
    r.brred = 3;
    r.lines = {"rezultat := prvi + drugi ", "* treci - cetvrti", "x := 1", "", "", ""};
    r.wrapped = {true, false, false, false, false, false};
    return r;
}

std::array<bool, 6> noWraps() { return {}; }

TEST(BlockRecordCodec, WrapsTravelInTheReservedBytesWithTheirSignature)
{
    Cp1250 text;
    const RecordBytes b = encodeRecord(wrappedStatement(), text);
    EXPECT_EQ(checkRecord(b.data(), false), RecordFault::none);
    EXPECT_EQ(b[1], 'T');
    EXPECT_EQ(b[2], 'k');
    EXPECT_EQ(b[3], 'W');
    EXPECT_EQ(b[4], 0x01);
    EXPECT_EQ(b[5], 0xFE);
    const BlockRecord back = decodeRecord(b.data(), text);
    EXPECT_EQ(back.wrapped, wrappedStatement().wrapped);
    EXPECT_EQ(back.lines, wrappedStatement().lines);
    // Every other byte is what the record was before wraps were kept.
    BlockRecord plain = wrappedStatement();
    plain.wrapped = noWraps();
    const RecordBytes p = encodeRecord(plain, text);
    for (int i = 0; i < recordSize; ++i) {
        if (i < 1 || i > 7) {
            EXPECT_EQ(b[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(i)]) << "offset " << i;
        }
    }
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(p[static_cast<std::size_t>(i)], 0) << "offset " << i;
}

// Whatever another writer left in the padding and the reserved field is no
// wrap, even where it looks like one: only a whole mark for this very text is.
TEST(BlockRecordCodec, OtherBytesInThePaddingAreNeverTakenForWraps)
{
    Cp1250 text;
    const RecordBytes ours = encodeRecord(wrappedStatement(), text);
    struct Case {
        const char *what;
        std::function<void(RecordBytes &)> change;
    };
    const Case cases[] = {
        {"stack garbage", [](RecordBytes &b) { put(b, 1, {0xCC, 0xCC, 0xCC, 0x01, 0xFE, 0x12, 0x34}); }},
        {"every byte set", [](RecordBytes &b) { put(b, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}); }},
        {"the signature with zeros", [](RecordBytes &b) { put(b, 4, {0, 0, 0, 0}); }},
        {"the wraps without their complement", [](RecordBytes &b) { put(b, 5, {0x00}); }},
        {"another wrap, complement and all", [](RecordBytes &b) { put(b, 4, {0x02, 0xFD}); }},
        {"a wrap past the last line", [](RecordBytes &b) { put(b, 4, {0x05, 0xFA}); }},
        {"the text changed by another writer", [](RecordBytes &b) { b[33] = 'R'; }},
        {"a line more", [](RecordBytes &b) { b[28] = 4; }},
        {"a kind without text", [](RecordBytes &b) { b[0] = static_cast<std::uint8_t>(oblici::krajw); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordBytes b = ours;
        c.change(b);
        EXPECT_EQ(decodeRecord(b.data(), text).wrapped, noWraps());
    }
}

TEST(Cp1250Characters, CountsAndCutsByCharacterNotByte)
{
    // This word is five bytes but four characters. Asking for more than there are, as with 5 in
    // the last check, gives the whole string.
    EXPECT_EQ(characterCount("čvor"), 4u);
    EXPECT_EQ(firstCharacters("čvor", 2), "čv");
    EXPECT_EQ(withoutLastCharacters("abcš", 4), "");
    EXPECT_EQ(withoutLastCharacters("ščžć.tkv", 4), "ščžć");
    EXPECT_EQ(firstCharacters("a\xC5", 5), "a\xC5"); // a cut-off sequence stays one character
}

} // namespace
} // namespace tok
