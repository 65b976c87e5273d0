// The ".pas" file: its name, its exact bytes, and the system's text when it
// cannot be written.
#include "pascal/pascalfile.h"

#include "support/fakeui.h"
#include "support/faults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tok {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps "\r\n" visible to the comparisons. A file that cannot be opened also gives an
// empty string, so an empty result does not prove that the file exists.
std::string readAll(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a folder of its own, made empty before the test and removed after it.
class PascalFile : public testing::Test {
protected:
    // The process id and the test name keep tests that run in parallel out of each other's
    // folders.
    fs::path dir = fs::temp_directory_path()
        / ("tokovnik-pasfile-" + std::to_string(::getpid()) + "-"
           + testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // Deleting entries needs write and search permission on the folder that holds them, so the
        // owner's rights are restored before the removal.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
};

TEST_F(PascalFile, IsNamedAfterTheDocument)
{
    test::FakeUi ui;
    Editor editor{ui};
    EXPECT_EQ(pascalFileName(editor), "Primer.pas");
    // The file name is what follows "Tokovnik - " in the caption.
    editor.caption = "Tokovnik - Kamata";
    EXPECT_EQ(pascalFileName(editor), "Kamata.pas");
}

TEST_F(PascalFile, WritesEveryLineWithCrLfAndOverwritesWithoutAsking)
{
    const fs::path file = dir / "Primer.pas";
    // The empty lines the folding leaves at the end are part of the text.
    const PascalFileResult first = writePascalFile(
        file.string(), {"program Primer(input,output);", "begin", "  writeln('Čačak');", "end.",
                        "", ""});
    ASSERT_TRUE(first.saved) << first.error;
    EXPECT_EQ(first.error, "");
    // The literal is split around the "a" because a hex escape takes in every hex digit that
    // follows, and "a" is one.
    EXPECT_EQ(readAll(file), "program Primer(input,output);\r\nbegin\r\n"
                             "  writeln('\xC4\x8C" "a\xC4\x8D" "ak');\r\nend.\r\n\r\n\r\n");

    // A shorter second text leaves nothing of the first behind.
    const PascalFileResult second = writePascalFile(file.string(), {"begi."});
    ASSERT_TRUE(second.saved) << second.error;
    EXPECT_EQ(readAll(file), "begi.\r\n");

    // No lines give a file of zero bytes, not a lone line end.
    ASSERT_TRUE(writePascalFile(file.string(), {}).saved);
    EXPECT_EQ(readAll(file), "");
}

TEST_F(PascalFile, ReportsTheSystemsTextAndMakesNoFile)
{
    struct Case {
        fs::path path;
        const char *error;
    };
    // A folder now occupies the name that the second case tries to write.
    fs::create_directory(dir / "Primer.pas");
    for (const Case &c : {Case{dir / "nema" / "Primer.pas", "nema takve datoteke ili foldera"},
                          Case{dir / "Primer.pas", "to je folder"}}) {
        const PascalFileResult r = writePascalFile(c.path.string(), {"begi."});
        EXPECT_FALSE(r.saved) << c.path;
        EXPECT_EQ(r.error, "Datoteka \"" + c.path.string() + "\" ne moze da se snimi: " + c.error) << c.path;
    }
    // The writer must not create the missing parent folder, nor replace the folder that stands in
    // the file's place.
    EXPECT_FALSE(fs::exists(dir / "nema"));
    EXPECT_TRUE(fs::is_directory(dir / "Primer.pas"));
}

// The old ".pas" survives every failure byte for byte, and the writer neither
// hangs on a FIFO nor dies past the file-size limit.
TEST_F(PascalFile, AFailedWriteLeavesTheOldFile)
{
    // With CR LF a line takes 34 bytes, so the text is 13600 bytes: well past the limit of 4096
    // set below, yet small enough for the 32 KB disk until that is filled.
    const std::vector<std::string> lines(400, "  writeln('jedan red programa');");
    struct Case {
        const char *what;
        std::string path;
        test::ChildLimits limits;
        std::string reason;
    };
    const fs::path fifo = dir / "Cev.pas";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path old = dir / "Primer.pas";
    ASSERT_TRUE(writePascalFile(old.string(), {"stari program"}).saved);
    test::ChildLimits small;
    small.fileSize = 4096;
    test::ChildLimits nobody;
    nobody.asNobody = true;
    fs::create_directory(dir / "tudji");
    // The other user must be able to pass through dir, so that the refusal comes from tudji, where
    // nobody has write permission.
    fs::permissions(dir, fs::perms(0755));
    fs::permissions(dir / "tudji", fs::perms(0555));
    std::vector<Case> cases = {
        {"a FIFO", fifo.string(), {}, "to nije obicna datoteka"},
        {"past the file-size limit", old.string(), small, "datoteka je prevelika"},
    };
    if (test::canRunAsNobody())
        cases.push_back({"a folder the user cannot write", (dir / "tudji" / "Primer.pas").string(), nobody,
                         "pristup nije dozvoljen"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string expected = "Datoteka \"" + c.path + "\" ne moze da se snimi: " + c.reason;
        // The limits apply to the child alone, and the lambda's result comes back as end.passed.
        const test::ChildEnd end = test::runInChild(c.limits, [&] {
            const PascalFileResult r = writePascalFile(c.path, lines);
            return !r.saved && r.error == expected;
        });
        EXPECT_TRUE(end.passed) << end.describe() << "; expected " << expected;
    }
    // The file still holds the text saved before the limited write, so the failed attempt neither
    // truncated nor replaced it.
    EXPECT_EQ(readAll(old), "stari program\r\n");
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(dir / "tudji" / "Primer.pas"));

    // This part stands last because the skip leaves the test, and the checks above need no mount.
    test::SmallDisk disk(32 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here for a full disk";
    const std::string onDisk = disk.file("Primer.pas");
    ASSERT_TRUE(writePascalFile(onDisk, {"stari program"}).saved);
    // Filled only after the old file is saved, so that the second write is the one that runs out
    // of space.
    disk.fill();
    const PascalFileResult full = writePascalFile(onDisk, lines);
    EXPECT_FALSE(full.saved);
    EXPECT_EQ(full.error, "Datoteka \"" + onDisk + "\" ne moze da se snimi: na disku nema mesta");
    EXPECT_EQ(readAll(onDisk), "stari program\r\n");
}

} // namespace
} // namespace tok
