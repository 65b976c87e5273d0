/*
 * Writes documents with one editor, reads them into another and compares the two, to hold the file
 * format and its reader to their rules. The file is a plain run of 256-byte records, one for each
 * block, with no header before them. The reading editor starts with a small document of its own,
 * so whatever a read fails to replace, or a refused read wrongly touches, becomes visible. Several
 * tests patch bytes between the write and the read to get values the writer itself would not
 * store. The last test builds results by hand and checks only the wording of the messages.
 */
#include "document/diagramfile.h"

#include "fixtures.h"
#include "support/fakeui.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace tok::test {
namespace {

using namespace tkv;

// A second editor that holds a document of its own: START and one statement.
void buildSmallDocument(Editor &editor)
{
    editor.diagrams.clear();
    editor.nodes.clear();
    addDiagram(editor, {{oblici::krug, 1, -1, 1, false, {"START"}}, {oblici::prav, 1, -1, 2, false, {"s"}}});
    editor.setSelection(0, 0);
    // A made-up connector that fits no block; it would survive in a test that expects none if
    // reading did not clear the list.
    editor.connectors.push_back({1, 2, 3, 4});
    editor.caption = "Tokovnik - Staro";
    editor.documentPath = "/nowhere/staro.tkv";
    editor.modified = true;
}

// Overwrites one 32-bit field of one record. Record 3 with offset 8 starts at byte 3 * 256 + 8 =
// 776. Nothing checks the range, so the record must exist in `file`.
void set32(std::vector<std::uint8_t> &file, std::int64_t record, int offset, std::int32_t v)
{
    std::memcpy(file.data() + record * recordSize + offset, &v, 4); // little-endian host
}

struct DiagramFileTest : ::testing::Test {
    TempDir dir;
    // Each ui stands before the editor that takes a reference to it, because members are built in
    // the order of their declaration.
    FakeUi ui;
    Editor editor{ui};
    FakeUi otherUi;
    Editor other{otherUi};

    void SetUp() override
    {
        buildRichDocument(editor);
        buildSmallDocument(other);
    }

    // Saves `editor` as it is at the moment of the call and hands back a copy of the bytes for the
    // test to spoil. A later call gives a fresh, unspoiled file again.
    std::vector<std::uint8_t> richFile()
    {
        const std::string path = dir.file("rich.tkv");
        EXPECT_TRUE(writeDiagramFile(editor, path).ok());
        return readBytes(path);
    }
};

TEST_F(DiagramFileTest, WriteThenReadGivesBackEveryBlockOfEveryDiagram)
{
    const std::string path = dir.file("a.tkv");
    const FileResult w = writeDiagramFile(editor, path);
    ASSERT_TRUE(w.ok()) << w.systemText;
    // No line may be cut here, or the comparison of the two documents below could not hold.
    EXPECT_EQ(w.cutLines, 0);

    const std::vector<std::uint8_t> bytes = readBytes(path);
    // The rich document has 36 blocks, 25 + 5 + 6, so the file is 36 * 256 = 9216 bytes.
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(editor.blockCount()) * recordSize);
    // Each run begins with its heading record: main 25 blocks, procedure 5.
    EXPECT_EQ(bytes[0], static_cast<std::uint8_t>(oblici::krug));
    EXPECT_EQ(bytes[25 * recordSize], static_cast<std::uint8_t>(oblici::popr));
    EXPECT_EQ(bytes[30 * recordSize], static_cast<std::uint8_t>(oblici::pofu));

    const FileResult r = readDiagramFile(other, path);
    ASSERT_TRUE(r.ok()) << fileErrorText(r, path);
    // An index counted from 0: the main program, one procedure and one function make 2 the last.
    EXPECT_EQ(other.lastDiagramIndex, 2);
    EXPECT_EQ(describe(other, false), describe(editor, false));
    EXPECT_FALSE(other.connectors.empty());
    // Only what the caller owns stays: name, path and the modified flag.
    EXPECT_EQ(other.caption, "Tokovnik - Staro");
    EXPECT_TRUE(other.modified);
}

TEST_F(DiagramFileTest, HeightsComeFromKindAndLinesNotFromTheFile)
{
    std::vector<std::uint8_t> bytes = richFile();
    // Record 1 is a one-line condition, the last of the main program END; a
    // writer may have stored any height, END with three lines.
    set32(bytes, 1, fieldNamed("Height").offset, 99);
    set32(bytes, 24, fieldNamed("Height").offset, 61);
    // END holds one line whatever the record claims, so this 3 must come back as 1 and the height
    // must follow the corrected count.
    set32(bytes, 24, fieldNamed("brred").offset, 3);
    const std::string path = dir.file("heights.tkv");
    writeBytes(path, bytes);
    ASSERT_TRUE(readDiagramFile(other, path).ok());
    const TBlok &condition = *other.diagram(0)[1];
    EXPECT_EQ(condition.Height, 41);
    // `refy` is the lower edge, so it must be worked out from the corrected height; with the
    // stored 99 it would lie 58 too low.
    EXPECT_EQ(condition.refy, condition.Top + 41);
    const TBlok &end = *other.diagram(0)[24];
    ASSERT_EQ(end.oblik, oblici::krajp);
    EXPECT_EQ(end.Height, 41);
    EXPECT_EQ(end.brred, 1);
    EXPECT_EQ(end.lines[0], "END");
    // Written again, the file holds what the editor shows.
    const std::string again = dir.file("again.tkv");
    ASSERT_TRUE(writeDiagramFile(other, again).ok());
    // `editor` was not touched, so richFile() gives the bytes from before the three patches:
    // reading has undone all of them.
    EXPECT_EQ(readBytes(again), richFile());
}

TEST_F(DiagramFileTest, ParentsComeFromTheOpenConditionOneLevelUp)
{
    const std::string path = dir.file("p.tkv");
    ASSERT_TRUE(writeDiagramFile(editor, path).ok());
    ASSERT_TRUE(readDiagramFile(other, path).ok());
    BlockList &m = other.diagram(0);
    // Uses `at`, so a list that came back too short throws instead of being read past its end.
    const auto node = [&](int i) { return m.at(static_cast<std::size_t>(i))->nest; };
    EXPECT_EQ(node(2)->parent, node(1));
    EXPECT_EQ(node(4)->parent, node(2));   // first of the nested no branch
    EXPECT_EQ(node(5)->parent, node(1));   // the nested join belongs to the outer condition
    EXPECT_EQ(node(6)->parent, node(1));   // no branch begun after a join
    EXPECT_EQ(node(7)->parent, nullptr);   // a top-level join
    EXPECT_EQ(node(9)->parent, node(8));   // no branch after an empty yes branch
    EXPECT_EQ(node(13)->parent, node(11)); // follows a condition at its own depth
    EXPECT_EQ(node(16)->parent, nullptr);  // loops do not nest
}

TEST_F(DiagramFileTest, OnlyTheMainStartIsSelectedAndFirstBlocksAreDraggable)
{
    const std::string path = dir.file("s.tkv");
    ASSERT_TRUE(writeDiagramFile(editor, path).ok());
    // Leaves the old document with START unselected and the selection on block 1, so the state
    // checked below has to come from the read.
    other.diagram(0)[0]->selektovan = false;
    other.koja_lista = 0;
    other.koje_mesto = 1;
    ASSERT_TRUE(readDiagramFile(other, path).ok());
    int selected = 0;
    for (std::size_t d = 0; d < other.diagrams.size(); ++d)
        for (std::size_t i = 0; i < other.diagrams[d]->size(); ++i) {
            const TBlok &b = *(*other.diagrams[d])[i];
            // A bool adds 0 or 1, so this counts the selected blocks of all diagrams together; the
            // checks after the loop pin the single one to the main START.
            selected += b.selektovan;
            EXPECT_EQ(b.draggable, i == 0);
            EXPECT_EQ(b.prip, static_cast<std::int64_t>(d));
            EXPECT_EQ(b.nest->kind, b.oblik);
            EXPECT_EQ(b.font, BlockFont::interfaceFont);
        }
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(other.diagram(0)[0]->selektovan);
    EXPECT_EQ(other.koje_mesto, 0);
    EXPECT_EQ(other.selectedBlock(), other.diagram(0)[0].get());
    EXPECT_EQ(other.currentBlock, other.diagram(0)[0].get());
}

TEST_F(DiagramFileTest, StartAloneIsOneRecordAndComesBackWithoutConnectors)
{
    editor.diagrams.resize(1);
    editor.diagram(0).resize(1);
    const std::string path = dir.file("start.tkv");
    ASSERT_TRUE(writeDiagramFile(editor, path).ok());
    // The size is written as a number and not as `recordSize`, so a change of that constant cannot
    // slip through.
    EXPECT_EQ(readBytes(path).size(), 256u);
    ASSERT_TRUE(readDiagramFile(other, path).ok());
    EXPECT_EQ(other.diagrams.size(), 1u);
    EXPECT_EQ(other.diagram(0).size(), 1u);
    EXPECT_TRUE(other.connectors.empty());
    EXPECT_EQ(other.lastDiagramIndex, 0);
}

TEST_F(DiagramFileTest, AFortyCharacterLineComesBackAsItsFirstThirtyTwo)
{
    // Nine characters of "i := i + " and 31 digits make 40. Keeping 32 leaves the nine and the
    // first 23 digits.
    editor.diagram(0)[16]->lines[0] = "i := i + 1234567890123456789012345678901";
    ASSERT_EQ(editor.diagram(0)[16]->lines[0].size(), 40u);
    const std::string path = dir.file("cut.tkv");
    const FileResult w = writeDiagramFile(editor, path);
    ASSERT_TRUE(w.ok());
    // Counts lines and not characters: eight characters are lost, but in one line.
    EXPECT_EQ(w.cutLines, 1);
    EXPECT_EQ(editor.diagram(0)[16]->lines[0].size(), 40u); // the open document keeps its text
    ASSERT_TRUE(readDiagramFile(other, path).ok());
    EXPECT_EQ(other.diagram(0)[16]->lines[0], "i := i + 12345678901234567890123");
}

TEST_F(DiagramFileTest, ATrailingFragmentIsIgnored)
{
    std::vector<std::uint8_t> bytes = richFile();
    const std::size_t n = bytes.size() / recordSize;
    // 100 bytes are less than a record, so the number of whole records stays `n`. Taken for a
    // record, the tail would begin with kind 0xAB, 171, and the file would be refused.
    bytes.resize(bytes.size() + 100, 0xAB);
    const std::string path = dir.file("tail.tkv");
    writeBytes(path, bytes);
    ASSERT_TRUE(readDiagramFile(other, path).ok());
    EXPECT_EQ(static_cast<std::size_t>(other.blockCount()), n);
}

TEST_F(DiagramFileTest, WriteReadWriteGivesTheSameBytes)
{
    const std::vector<std::uint8_t> first = richFile();
    const std::string path = dir.file("again.tkv");
    writeBytes(path, first);
    ASSERT_TRUE(readDiagramFile(other, path).ok());
    const std::string second = dir.file("second.tkv");
    ASSERT_TRUE(writeDiagramFile(other, second).ok());
    // Comparing bytes also covers what lies outside the blocks' visible values, such as text slots
    // not in use, so the writer has to fill those the same way each time.
    EXPECT_EQ(readBytes(second), first);
}

TEST_F(DiagramFileTest, SavingScrollsToTheOriginAndKeepsPositionsUnscrolled)
{
    ui.sx = 40;
    ui.sy = 70;
    // Noted before the write scrolls the view. A position stored with the scroll still in it would
    // come back 40 off.
    const std::int64_t left = editor.diagram(1)[2]->Left;
    const std::string path = dir.file("scroll.tkv");
    ASSERT_TRUE(writeDiagramFile(editor, path).ok());
    EXPECT_EQ(ui.sx, 0);
    EXPECT_EQ(ui.sy, 0);
    ASSERT_TRUE(readDiagramFile(other, path).ok());
    EXPECT_EQ(other.diagram(1)[2]->Left, left);
}

TEST_F(DiagramFileTest, FilesNoEditorWritesAreRefusedAndTheDocumentStays)
{
    struct Case {
        const char *what;
        std::function<void(std::vector<std::uint8_t> &)> spoil;
        FileRefusal refusal;
        std::int64_t record;
    };
    // The kind is byte 0 of a record and `brred` sits at offset 28. Text starts at 32 in slots of
    // 33 bytes, a length byte and 32 characters, so 2 * 256 + 32 + 33 = 577 is the length of slot
    // 1 in record 2. In the last case record 9 is spoiled first, yet record 6 is reported: the
    // order in the file decides.
    const Case cases[] = {
        {"empty", [](auto &f) { f.clear(); }, FileRefusal::noRecords, 0},
        {"only a fragment", [](auto &f) { f.resize(255); }, FileRefusal::noRecords, 0},
        {"first is a statement", [](auto &f) { f[0] = 0; }, FileRefusal::notStartKind, 0},
        {"first is a join", [](auto &f) { f[0] = 4; }, FileRefusal::notStartKind, 0},
        {"kind 21", [](auto &f) { f[3 * recordSize] = 21; }, FileRefusal::kindOutOfRange, 3},
        {"kind 200 in the last", [](auto &f) { f[f.size() - recordSize] = 200; }, FileRefusal::kindOutOfRange, 35},
        {"brred -1", [](auto &f) { set32(f, 4, 28, -1); }, FileRefusal::brredOutOfRange, 4},
        {"brred 7 in a join", [](auto &f) { set32(f, 5, 28, 7); }, FileRefusal::brredOutOfRange, 5},
        {"length 33", [](auto &f) { f[2 * recordSize + 32 + 33] = 33; }, FileRefusal::lineTooLong, 2},
        {"two faults: the first counts",
         [](auto &f) { f[9 * recordSize] = 99; set32(f, 6, 28, 9); }, FileRefusal::brredOutOfRange, 6},
    };
    const std::vector<std::uint8_t> good = richFile();
    for (const Case &c : cases) {
        // Each case spoils its own copy, so faults do not add up from one case to the next.
        std::vector<std::uint8_t> bytes = good;
        c.spoil(bytes);
        const std::string path = dir.file("bad.tkv");
        writeBytes(path, bytes);
        // `other` is shared by the cases. As a refused file must change nothing, it holds the same
        // small document before each of them.
        const std::string before = describe(other);
        const FileResult r = readDiagramFile(other, path);
        EXPECT_EQ(r.status, FileStatus::refused) << c.what;
        EXPECT_EQ(r.refusal, c.refusal) << c.what;
        EXPECT_EQ(r.badRecord, c.record) << c.what;
        EXPECT_EQ(describe(other), before) << c.what;
        const std::string text = fileErrorText(r, path);
        EXPECT_NE(text.find(path), std::string::npos) << text;
        if (c.refusal != FileRefusal::noRecords) {
            // Messages count records from 1, so `badRecord` 3 reads "zapis 4". The space after the
            // number keeps "zapis 4" from matching "zapis 40".
            EXPECT_NE(text.find("zapis " + std::to_string(c.record + 1) + " "), std::string::npos) << text;
        }
    }
}

TEST_F(DiagramFileTest, SlotsThatHoldNoTextMayHoldAnything)
{
    // A length over 32 is refused only in a slot that holds text. Here 250 and 99 stand in slots
    // the block does not use, so the file must still open.
    std::vector<std::uint8_t> bytes = richFile();
    bytes[2 * recordSize + 32 + 2 * 33] = 250; // slot 2 of a two-line condition
    bytes[5 * recordSize + 32] = 99;           // slot 0 of a join
    const std::string path = dir.file("loose.tkv");
    writeBytes(path, bytes);
    EXPECT_TRUE(readDiagramFile(other, path).ok());
}

TEST_F(DiagramFileTest, ABlockWithNoOpenConditionAtItsDepthGetsNoParent)
{
    editor.diagrams.clear();
    // "deep" and the first join have no condition before them. The condition that follows is
    // closed by its join, so the last statement, though one level deeper, must not be hung on it.
    addDiagram(editor, {
        {oblici::krug, 1, -1, 1, false, {"START"}},
        {oblici::prav, 3, -1, 2, false, {"deep"}},
        {oblici::krajif, 2, -1, 3},
        {oblici::uslov, 1, -1, 4, false, {"c"}},
        {oblici::krajif, 1, -1, 5},
        {oblici::prav, 2, -1, 6, false, {"after the join"}},
    });
    const std::string path = dir.file("orphans.tkv");
    ASSERT_TRUE(writeDiagramFile(editor, path).ok());
    ASSERT_TRUE(readDiagramFile(other, path).ok());
    for (const auto &b : other.diagram(0))
        EXPECT_EQ(b->nest->parent, nullptr) << kindName(b->oblik);
}

TEST_F(DiagramFileTest, OpenConditionsStartAfreshInEveryDiagram)
{
    editor.diagrams.clear();
    // The main program ends with its condition still open. Were the open conditions carried over,
    // "x" in the procedure, one level deeper, would get a parent in another diagram.
    addDiagram(editor, {{oblici::krug, 1, -1, 1, false, {"START"}}, {oblici::uslov, 1, -1, 2, false, {"c"}}});
    addDiagram(editor, {{oblici::popr, 1, -1, 1, false, {"P"}}, {oblici::prav, 2, -1, 2, false, {"x"}}});
    const std::string path = dir.file("fresh.tkv");
    ASSERT_TRUE(writeDiagramFile(editor, path).ok());
    ASSERT_TRUE(readDiagramFile(other, path).ok());
    EXPECT_EQ(other.diagram(1)[1]->nest->parent, nullptr);
}

TEST_F(DiagramFileTest, ValuesNoEditorWritesAreReadAsTheyStand)
{
    std::vector<std::uint8_t> bytes = richFile();
    set32(bytes, 3, 8, 2147483647);   // Left
    // The smallest 32-bit value is spelled as a subtraction because 2147483648 alone does not fit
    // an int.
    set32(bytes, 3, 16, -2147483647 - 1); // Width
    set32(bytes, 4, 24, -5);          // hy
    set32(bytes, 16, 232, 5000);      // gde
    set32(bytes, 20, 236, 2147483647); // cgde
    set32(bytes, 20, 240, -3);        // chy
    set32(bytes, 6, 244, -9);         // pos
    // One byte in the file that becomes a bool in the block: any value other than 0, here 7, is
    // expected to read as true.
    bytes[7 * recordSize + 252] = 7;  // yesBranch neither 0 nor 1
    const std::string path = dir.file("odd.tkv");
    writeBytes(path, bytes);
    ASSERT_TRUE(readDiagramFile(other, path).ok());
    BlockList &m = other.diagram(0);
    EXPECT_EQ(m[3]->Left, 2147483647);
    EXPECT_EQ(m[3]->Width, -2147483647 - 1);
    EXPECT_EQ(m[4]->hy, -5);
    // With a depth of -5 there is no level above to look in, so the block stays without a parent.
    EXPECT_EQ(m[4]->nest->parent, nullptr);
    EXPECT_EQ(m[16]->gde, 5000);
    EXPECT_EQ(m[20]->cgde, 2147483647);
    EXPECT_EQ(m[20]->chy, -3);
    EXPECT_EQ(m[6]->nest->pos, -9);
    EXPECT_TRUE(m[7]->nest->yesBranch);
}

// Has a suite name of its own because GoogleTest does not let TEST and TEST_F share one.
TEST(DiagramFileText, ErrorsNameTheFileSayWhatFailedThenTheSystemsText)
{
    FileResult io;
    io.status = FileStatus::cannotOpen;
    io.systemText = "nema takve datoteke ili foldera";
    FileResult bad;
    bad.status = FileStatus::refused;
    bad.refusal = FileRefusal::kindOutOfRange;
    bad.badRecord = 4;
    FileResult readOnlyFs;
    readOnlyFs.status = FileStatus::cannotSave;
    // A failed save carries its details in `written`. For cannotCreate the reason is the system's
    // text; for readOnly and notRegular below, the message is worded from the kind of failure.
    readOnlyFs.written = {WriteFailure::cannotCreate, EROFS, "sistem datoteka je samo za citanje"};
    FileResult readOnly;
    readOnly.status = FileStatus::cannotSave;
    readOnly.written = {WriteFailure::readOnly, 0, ""};
    FileResult fifo;
    fifo.status = FileStatus::cannotSave;
    fifo.written = {WriteFailure::notRegular, 0, ""};
    const std::pair<FileResult, const char *> cases[] = {
        {io, "Datoteka \"/x/y.tkv\" ne moze da se otvori: nema takve datoteke ili foldera"},
        {bad, "Datoteka \"/x/y.tkv\" nije algoritam Tokovnika: zapis 5 nije ispravan."},
        {readOnlyFs, "Datoteka \"/x/y.tkv\" ne moze da se snimi: sistem datoteka je samo za citanje"},
        {readOnly, "Datoteka \"/x/y.tkv\" ne moze da se snimi: datoteka je samo za citanje"},
        {fifo, "Datoteka \"/x/y.tkv\" ne moze da se snimi: to nije obicna datoteka"},
    };
    for (const auto &[result, text] : cases)
        EXPECT_EQ(fileErrorText(result, "/x/y.tkv"), text);
    EXPECT_EQ(cutLinesText(3), "Broj linija teksta skracenih na 32 znaka: 3");
}

} // namespace
} // namespace tok::test
