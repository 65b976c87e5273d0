// The ".pas" file: its name, its exact bytes, and the system's text when it
// cannot be written.
#include "pascal/pascalfile.h"

#include "support/fakeui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tok {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class PascalFile : public testing::Test {
protected:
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
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
};

TEST_F(PascalFile, IsNamedAfterTheDocument)
{
    test::FakeUi ui;
    Editor editor{ui};
    EXPECT_EQ(pascalFileName(editor), "Primer.pas");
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
    EXPECT_EQ(readAll(file), "program Primer(input,output);\r\nbegin\r\n"
                             "  writeln('\xC4\x8C" "a\xC4\x8D" "ak');\r\nend.\r\n\r\n\r\n");

    // A shorter second text leaves nothing of the first behind.
    const PascalFileResult second = writePascalFile(file.string(), {"begi."});
    ASSERT_TRUE(second.saved) << second.error;
    EXPECT_EQ(readAll(file), "begi.\r\n");

    ASSERT_TRUE(writePascalFile(file.string(), {}).saved);
    EXPECT_EQ(readAll(file), "");
}

TEST_F(PascalFile, ReportsTheSystemsTextAndMakesNoFile)
{
    struct Case {
        fs::path path;
        const char *error;
    };
    fs::create_directory(dir / "Primer.pas");
    for (const Case &c : {Case{dir / "nema" / "Primer.pas", "No such file or directory"},
                          Case{dir / "Primer.pas", "Is a directory"}}) {
        const PascalFileResult r = writePascalFile(c.path.string(), {"begi."});
        EXPECT_FALSE(r.saved) << c.path;
        EXPECT_EQ(r.error, c.error) << c.path;
    }
    EXPECT_FALSE(fs::exists(dir / "nema"));
    EXPECT_TRUE(fs::is_directory(dir / "Primer.pas"));
}

TEST_F(PascalFile, ReportsAReadOnlyDirectory)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, which may write into a read-only directory";
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const PascalFileResult r = writePascalFile((dir / "Primer.pas").string(), {"begi."});
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.error, "Permission denied");
    EXPECT_FALSE(fs::exists(dir / "Primer.pas"));
}

TEST_F(PascalFile, ReportsAFailedWrite)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system to make a write fail";
    const PascalFileResult r = writePascalFile("/dev/full", {"program Primer(input,output);"});
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.error, "No space left on device");
}

} // namespace
} // namespace tok
