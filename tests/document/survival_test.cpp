// Files that no editor writes but that the reader accepts must not break
// anything that runs after the open: layout, translation, editing, saving.
#include "document/diagramfile.h"
#include "document/documentcommands.h"

#include "fixtures.h"
#include "layout/placeblocks.h"
#include "pascal/translator.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

namespace tok::test {
namespace {

using namespace tkv;

// Takes the bytes of one valid file, overwrites fields in a copy, and drives an editor through a
// whole working session on the result. The fixture writes that file into `good` for each test;
// each case alters its own copy and hands it to survive, which opens, lays out, translates, edits,
// saves and reopens. A field is addressed by record number and byte offset, and the caller must
// name a record that exists. One Session serves all the cases of a test, so each open also has to
// replace what the previous case left behind.
void set32(std::vector<std::uint8_t> &file, std::int64_t record, int offset, std::int32_t v)
{
    std::memcpy(file.data() + record * recordSize + offset, &v, 4); // little-endian host
}

constexpr std::int32_t int32Max = 2147483647;
// A subtraction, because 2147483648 does not fit an int and a minus sign would apply only to the
// finished literal.
constexpr std::int32_t int32Min = -2147483647 - 1;

struct SurvivalTest : ::testing::Test {
    TempDir dir;
    Session s;
    std::vector<std::uint8_t> good;

    void SetUp() override
    {
        FakeUi u;
        Editor e{u};
        buildRichDocument(e);
        const std::string path = dir.file("rich.tkv");
        ASSERT_TRUE(writeDiagramFile(e, path).ok());
        good = readBytes(path);
        // Whatever the commands say about such a document, it must survive them.
        s.ui.answerAny = Answer::ok;
    }

    // Opens `bytes`, then lays out, translates, edits in every diagram, saves
    // and opens the saved file again.
    void survive(const std::vector<std::uint8_t> &bytes, const std::string &what)
    {
        SCOPED_TRACE(what);
        Editor &editor = s.editor;
        const std::string path = dir.file("odd.tkv");
        writeBytes(path, bytes);
        const FileResult r = readDiagramFile(editor, path);
        ASSERT_TRUE(r.ok()) << fileErrorText(r, path);
        Sredi1Click(editor);
        translateToPascal(editor);
        // The size is read again on each pass, since the deletions below may take a diagram away.
        for (std::int64_t d = 0; d < static_cast<std::int64_t>(editor.diagrams.size()); ++d) {
            const std::int64_t n = count(editor.diagram(d));
            // First, middle and last position, worked out before the edits: 9 blocks give 0, 4 and
            // 8, an empty list gives 0, 0 and -1. The next check skips a position that is out of
            // range by the time it is used.
            for (std::int64_t i : {std::int64_t{0}, n / 2, n - 1}) {
                if (i < 0 || i >= count(editor.diagram(d)))
                    continue;
                s.select(i, d);
                s.command(MenuCommand::prvi, {"x := 1"});
                s.command(MenuCommand::elseuslov, {"x > 0"});
                s.command(MenuCommand::wpo, {"x < 9"});
                s.command(MenuCommand::brisi);
                if (editor.selectedBlock())
                    s.command(MenuCommand::brisi);
                // Once `d` is past the end, the next position would ask for the block count of a
                // diagram that is gone.
                if (d >= static_cast<std::int64_t>(editor.diagrams.size()))
                    break;
            }
            if (d >= static_cast<std::int64_t>(editor.diagrams.size()))
                break;
        }
        Sredi1Click(editor);
        translateToPascal(editor);
        const std::string saved = dir.file("saved.tkv");
        ASSERT_TRUE(writeDiagramFile(editor, saved).ok());
        // Every file this editor writes opens again.
        ASSERT_TRUE(readDiagramFile(editor, saved).ok());
        Sredi1Click(editor);
    }
};

TEST_F(SurvivalTest, OutOfRangeBookkeepingAndHugePositions)
{
    // The highest record touched is 28, so the rich document must keep at least 29 records or
    // set32 would write past the buffer.
    const struct {
        const char *what;
        std::function<void(std::vector<std::uint8_t> &)> spoil;
    } cases[] = {
        {"hy 0, -5, huge", [](auto &f) { set32(f, 3, 24, 0); set32(f, 9, 24, -5); set32(f, 13, 24, int32Max); }},
        {"hy deeper than any condition", [](auto &f) { set32(f, 16, 24, 40); set32(f, 20, 24, 7); }},
        {"gde out of the list", [](auto &f) { set32(f, 16, 232, 5000); set32(f, 17, 232, int32Max); set32(f, 28, 232, -7); }},
        {"gde forward and onto itself", [](auto &f) { set32(f, 16, 232, 20); set32(f, 17, 232, 17); }},
        {"cgde and chy out of range", [](auto &f) { set32(f, 20, 236, int32Max); set32(f, 21, 236, int32Min); set32(f, 22, 240, -3); set32(f, 23, 236, 900); }},
        {"pos odd", [](auto &f) { set32(f, 2, 244, int32Min); set32(f, 4, 244, 0); set32(f, 7, 244, int32Max); }},
        {"huge geometry", [](auto &f) {
             set32(f, 0, 8, int32Max); set32(f, 1, 16, int32Max); set32(f, 5, 20, int32Max);
             set32(f, 8, 12, int32Min); set32(f, 10, 16, -100); set32(f, 26, 8, int32Min);
         }},
        {"a join with no condition", [](auto &f) { f[1 * recordSize] = 4; }},
        {"ends without heads", [](auto &f) { f[15 * recordSize] = 0; f[18 * recordSize] = 0; f[27 * recordSize] = 0; }},
        {"krug inside, popr first", [](auto &f) { f[0] = 19; f[25 * recordSize] = 5; }},
        {"pomak huge", [](auto &f) { set32(f, 3, 248, int32Max); set32(f, 12, 248, int32Min); }},
    };
    for (const auto &c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.spoil(bytes);
        survive(bytes, c.what);
    }
}

TEST_F(SurvivalTest, AllTheOddValuesAtOnce)
{
    std::vector<std::uint8_t> bytes = good;
    for (std::int64_t k = 1; k < static_cast<std::int64_t>(bytes.size() / recordSize); ++k) {
        set32(bytes, k, 24, static_cast<std::int32_t>(k % 5) - 1);          // hy -1..3
        // 7 shares no factor with 50, so values from -5 to 44 do not repeat within 50 records: k =
        // 1 gives 2, k = 22 gives -1, k = 29 gives -2.
        set32(bytes, k, 232, static_cast<std::int32_t>((k * 7) % 50) - 5);  // gde
        set32(bytes, k, 236, static_cast<std::int32_t>((k * 11) % 60) - 5); // cgde
        set32(bytes, k, 240, static_cast<std::int32_t>(k % 4));             // chy
    }
    // This is 2147483642; adding 6 or more no longer fits in 32 bits.
    set32(bytes, 0, 8, int32Max - 5);
    survive(bytes, "everything");
}

TEST_F(SurvivalTest, RandomBookkeepingValues)
{
    // Only the fields a refusal does not look at: every such file opens.
    const int fields[] = {8, 12, 16, 20, 24, 232, 236, 240, 244, 248, 252, 253};
    // The fixed seed makes a failing round repeatable, though uniform_int_distribution may pick
    // other records under another standard library.
    std::mt19937 random(20261222);
    const std::int64_t records = static_cast<std::int64_t>(good.size() / recordSize);
    for (int round = 0; round < 60; ++round) {
        std::vector<std::uint8_t> bytes = good;
        for (int m = 0; m < 8; ++m) {
            const std::int64_t k = std::uniform_int_distribution<std::int64_t>(0, records - 1)(random);
            const int field = fields[random() % std::size(fields)];
            std::int32_t v;
            // The three ranges are -2 to 9, 0 to 79, and any 32-bit value, where the upper half
            // turns negative.
            switch (random() % 3) {
            case 0: v = static_cast<std::int32_t>(random() % 12) - 2; break;
            case 1: v = static_cast<std::int32_t>(random() % 80); break;
            default: v = static_cast<std::int32_t>(random()); break;
            }
            // Offsets 252 and 253 are written as single bytes; four bytes at 252 would also
            // overwrite 253 and the two after it. The cast keeps the low eight bits, so -2 becomes
            // 254.
            if (field >= 252)
                bytes[static_cast<std::size_t>(k * recordSize + field)] = static_cast<std::uint8_t>(v);
            else
                set32(bytes, k, field, v);
        }
        survive(bytes, "round " + std::to_string(round));
    }
}

} // namespace
} // namespace tok::test
