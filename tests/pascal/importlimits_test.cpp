// Programs past what the import takes, as a generated or hostile file brings
// them: a million nested structures, a line of 100 MB, a file of 1 GB. Each
// is refused where it crosses the limit, after reading no further, with the
// open document as it was; a program at the limits is still imported.
#include "document/systemerror.h"
#include "pascal/importparser.h"
#include "pascal/pascalimport.h"
#include "pascal/translator.h"

#include "support/documentdump.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tok {
namespace {

using test::Session;

// A structure nested `levels` deep in the main program, one opener a line
// after `before`.
struct Nesting {
    const char *what;
    std::string before, opener, inner, closer;
    bool parentheses() const { return !before.empty(); }
    // The line of the k-th opener, 1-based.
    int lineOf(int k) const { return 2 + (parentheses() ? 1 : 0) + k; }
};

const std::vector<Nesting> &nestings()
{
    static const std::vector<Nesting> all = {
        {"begin", "", "begin", "x := 1", "end"},
        {"if", "", "if a then", "x := 1", ""},
        {"while", "", "while a do", "x := 1", ""},
        {"repeat", "", "repeat", "x := 1", "until a"},
        {"case", "", "case a of 1:", "x := 1", "; 2: end"},
        {"parentheses", "x :=", "(", "1", ")"},
    };
    return all;
}

std::string nested(const Nesting &n, int levels)
{
    std::string s = "program p;\nbegin\n";
    s.reserve(s.size() + static_cast<std::size_t>(levels) * (n.opener.size() + n.closer.size() + 2) + 64);
    if (n.parentheses())
        s.append(n.before).append("\n");
    for (int k = 0; k < levels; ++k)
        s.append(n.opener).append("\n");
    s.append(n.inner).append("\n");
    for (int k = 0; k < levels && !n.closer.empty(); ++k)
        s.append(n.closer).append("\n");
    return s + "end.\n";
}

// The place of the byte at `offset` of `text`.
SourcePlace placeOf(std::string_view text, std::size_t offset)
{
    SourcePlace at;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++at.line;
            at.column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++at.column;
        }
    }
    return at;
}

// The import of `text` is refused at `line`, `column` for a reason that
// says `why`, and the open document stays as it was.
void expectRefused(std::string_view text, int line, int column, const std::string &why)
{
    Session s;
    ASSERT_TRUE(s.command(MenuCommand::prvi, {"stari"}));
    const std::string before = test::dumpDocument(s.editor);
    const PascalImport imported = importPascal(s.editor, text, "P");
    ASSERT_FALSE(imported.done());
    EXPECT_EQ(imported.refusal->at.line, line) << imported.refusal->reason;
    EXPECT_EQ(imported.refusal->at.column, column) << imported.refusal->reason;
    EXPECT_NE(imported.refusal->reason.find(why), std::string::npos) << imported.refusal->reason;
    EXPECT_EQ(test::dumpDocument(s.editor), before);
}

// A million levels of each structure: refused at the opener one past the
// limit, having read only that far (the text is many megabytes, past the
// size the import takes, which it never reaches).
TEST(PascalImportLimits, AMillionNestedStructuresAreRefusedAtTheFirstLevelPastTheLimit)
{
    for (const Nesting &n : nestings()) {
        SCOPED_TRACE(n.what);
        const std::string text = nested(n, 1000000);
        ASSERT_GT(text.size(), maxPascalBytes + 1);
        expectRefused(text, n.lineOf(maxPascalNesting + 1), 1, "ugnezdene dublje od " + std::to_string(maxPascalNesting) + " nivoa");
    }
}

// At the limit every structure still imports, translates and reads back,
// in every build: the parser and the walks over its statements stay within
// the stack the limit allows for.
TEST(PascalImportLimits, StructuresNestedToTheLimitAreImported)
{
    for (const Nesting &n : nestings()) {
        SCOPED_TRACE(n.what);
        Session s;
        const PascalImport imported = importPascal(s.editor, nested(n, maxPascalNesting), "P");
        if (n.parentheses()) {
            // A thousand parentheses are no text a block can hold.
            ASSERT_FALSE(imported.done());
            EXPECT_NE(imported.refusal->reason.find("najvise 6 linija"), std::string::npos);
            continue;
        }
        ASSERT_TRUE(imported.done()) << importRefusalText(*imported.refusal);
        if (n.opener == "begin")
            continue; // nested begin ... end are the statements they hold
        const std::vector<std::string> lines = translateToPascal(s.editor);
        std::string back;
        for (const std::string &l : lines)
            back += l + "\n";
        Session again;
        const PascalImport readBack = importPascal(again.editor, back, "P");
        ASSERT_TRUE(readBack.done()) << importRefusalText(*readBack.refusal);
        EXPECT_EQ(test::dumpDocument(again.editor), test::dumpDocument(s.editor));
    }
}

TEST(PascalImportLimits, ALineLongerThanTheLimitIsRefusedWhereItCrossesIt)
{
    // 100 MB in one line, refused at its first character past the limit.
    const std::string huge = "program p;\nbegin\n  x := " + std::string(100u << 20, 'a') + "\nend.\n";
    expectRefused(huge, 3, maxPascalLineLength + 1, "red je duzi od");
    // In a comment or a string alike; characters are counted, not bytes.
    const std::string wide(maxPascalLineLength, 'z');
    expectRefused("program p;\n{" + wide + "}\nbegin end.", 2, maxPascalLineLength + 1, "red je duzi od");
    expectRefused("program p; begin writeln('" + std::string(maxPascalLineLength, 's') + "') end.", 1,
                  maxPascalLineLength + 1, "red je duzi od");
    std::string letters;
    for (int i = 0; i < maxPascalLineLength; ++i)
        letters += "\xC5\xBE"; // 2 bytes, one character
    expectRefused("{" + letters + "}", 1, maxPascalLineLength + 1, "red je duzi od");
    // A line of just the limit is no refusal.
    Session s;
    const std::string comment = "{" + std::string(maxPascalLineLength - 2, 'k') + "}";
    EXPECT_TRUE(importPascal(s.editor, "program p;\n" + comment + "\r\nbegin x := 1 end.", "P").done());
}

// A program of `size` bytes: ordinary lines, with a comment filling it out.
std::string programOfSize(std::size_t size)
{
    std::string s = "program p;\nbegin\n  x := 1\nend.\n{";
    const std::string line = "  jos jedan red komentara koji ne menja nista\n";
    while (s.size() + line.size() + 1 < size)
        s += line;
    s.append(size - s.size() - 1, ' ');
    return s + "}";
}

TEST(PascalImportLimits, AProgramLargerThanTheLimitIsRefusedAtItsFirstBytePast)
{
    const std::string atLimit = programOfSize(maxPascalBytes);
    Session s;
    EXPECT_TRUE(importPascal(s.editor, atLimit, "P").done());

    const std::string over = programOfSize(maxPascalBytes + 1);
    const SourcePlace at = placeOf(over, maxPascalBytes);
    expectRefused(over, at.line, at.column, "program je duzi od " + std::to_string(maxPascalBytes) + " bajtova");
}

// A file is read no further than the import takes it: a gigabyte costs the
// limit and one byte, and is refused where it crosses the limit.
TEST(PascalImportLimits, AFileIsReadNoFurtherThanTheLimit)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tokovnik-import-limits";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string big = (dir / "veliki.pas").string();
    const std::string head = programOfSize(maxPascalBytes + 4096);
    {
        std::ofstream(big, std::ios::binary) << head;
    }
    // The rest of the gigabyte takes no room on the disk.
    ASSERT_EQ(::truncate(big.c_str(), off_t{1} << 30), 0);
    std::string error;
    const std::optional<std::string> text = readPascalFile(big, &error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(text->size(), maxPascalBytes + 1);
    const SourcePlace at = placeOf(head, maxPascalBytes);
    expectRefused(*text, at.line, at.column, "program je duzi od");

    // Only a regular file is read, and a FIFO does not hang the reader.
    const std::string fifo = (dir / "cev.pas").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(readPascalFile(fifo, &error));
    EXPECT_EQ(error, "to nije obicna datoteka");
    EXPECT_FALSE(readPascalFile(dir.string(), &error));
    EXPECT_EQ(error, systemErrorText(EISDIR));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tok
