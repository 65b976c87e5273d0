// File faults that permission bits cannot produce for root: a file-size limit
// in a child process, missing folders, directories where files are expected.
#include "document/diagramfile.h"
#include "document/documentcommands.h"

#include "fixtures.h"
#include "editing/apply.h"
#include "support/faults.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tok::test {
namespace {

using namespace tkv;

// Each test starts with its own folder and a rich document marked as modified. The references
// editor and ui point into s, so s has to be declared before them.
struct FaultsTest : ::testing::Test {
    TempDir dir;
    Session s;
    Editor &editor = s.editor;
    FakeUi &ui = s.ui;

    void SetUp() override
    {
        buildRichDocument(editor);
        editor.caption = "Tokovnik - Rad";
        // Set after the build and printed by describe. The failed saves below check that it is
        // still true, and the tests that open files first set it to false.
        editor.modified = true;
    }
};

TEST_F(FaultsTest, AWriteThatFailsPartWayLeavesTheOldFileByteForByte)
{
    const std::string path = dir.file("rad.tkv");
    {
        // The old file comes from a second editor with its own ui, so it holds two small blocks
        // that cannot be mistaken for the fixture's document.
        FakeUi u;
        Editor old{u};
        addDiagram(old, {{oblici::krug, 1, -1, 1, false, {"START"}}, {oblici::prav, 1, -1, 2, false, {"staro"}}});
        ASSERT_TRUE(writeDiagramFile(old, path).ok());
    }
    const std::vector<std::uint8_t> before = readBytes(path);
    editor.documentPath = path;
    // The document must need more bytes than the limit set in the child; a smaller one would be
    // saved whole and the test would prove nothing.
    ASSERT_GT(editor.blockCount() * recordSize, 3000);

    // The limit is set in a child because it would otherwise cap the files of later tests too. The
    // child changes its own copies of editor and ui, so it has to judge them itself and pass the
    // verdict on as its exit code. Leaving through _exit skips the destructors, so the child does
    // not delete the folder that the parent still has to inspect.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The new file cannot grow past 3000 bytes; the write fails with
        // EFBIG instead of killing the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{3000, 3000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string message = "Datoteka \"" + path + "\" ne moze da se snimi: datoteka je prevelika";
        ui.expectMessage(message);
        const bool saved = Snimi1Click(editor).done();
        const bool ok = !saved && editor.modified && ui.shownMessages.size() == 1
            && ui.shownMessages[0] == message;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    // The files can be compared only once the child has ended. A child killed by a signal has no
    // exit code, so WIFEXITED is asserted before the code is read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail as it should";
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"rad.tkv"}) << "a temporary file was left";
}

TEST_F(FaultsTest, ASaveIntoAMissingFolderShowsTheError)
{
    ui.savePaths.push_back(dir.file("nema/rad.tkv"));
    ui.expectMessage("Datoteka \"" + dir.file("nema/rad.tkv") + "\" ne moze da se snimi: nema takve datoteke ili foldera");
    EXPECT_FALSE(Snimikao1Click(editor).done());
    EXPECT_TRUE(editor.modified);
    // The listing covers folders as well as files, so this also shows that the save did not create
    // "nema" on its way to failing.
    EXPECT_TRUE(dir.entries().empty());
}

TEST_F(FaultsTest, ASaveOntoADirectoryShowsTheErrorAndLeavesTheDirectory)
{
    const std::string target = dir.file("fascikla.tkv");
    std::filesystem::create_directory(target);
    // The file inside reveals a directory that was removed and made again: that would still pass
    // is_directory but fail the comparison of these three bytes.
    writeBytes(target + "/unutra", {1, 2, 3});
    ui.savePaths.push_back(target);
    ui.expectMessage("Datoteka \"" + target + "\" ne moze da se snimi: to je folder");
    EXPECT_FALSE(Snimikao1Click(editor).done());
    EXPECT_TRUE(editor.modified);
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(readBytes(target + "/unutra"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"fascikla.tkv"});
}

TEST_F(FaultsTest, ASaveKeepsTheOldFilesModeAndReplacesItWhole)
{
    const std::string path = dir.file("rad.tkv");
    // The old file is 10 records long and the fixture has 36 blocks (25 + 5 + 6), so a save that
    // appended would leave 46 records and fail the size check.
    writeBytes(path, std::vector<std::uint8_t>(10 * recordSize, 0x55));
    // A new file under the common umask 022 would get 0644, so finding 0640 after the save shows
    // that the mode was carried over.
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    editor.documentPath = path;
    ASSERT_TRUE(Snimi1Click(editor).done());
    EXPECT_EQ(readBytes(path).size(), static_cast<std::size_t>(editor.blockCount()) * recordSize);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"rad.tkv"});
}

TEST_F(FaultsTest, OpensThatFailLeaveTheDocumentAsItWas)
{
    std::filesystem::create_directory(dir.file("fascikla.tkv"));
    writeBytes(dir.file("prazno.tkv"), {});
    // /dev/zero is there because it never reaches an end: an open that simply read until the end
    // of the file would not return.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {dir.file("nema.tkv"), "Datoteka \"" + dir.file("nema.tkv") + "\" ne moze da se otvori: nema takve datoteke ili foldera"},
        {dir.file("fascikla.tkv"), "Datoteka \"" + dir.file("fascikla.tkv") + "\" ne moze da se otvori: to je folder"},
        {"/dev/zero", "Datoteka \"/dev/zero\" ne moze da se otvori: neispravan argument"},
        {dir.file("prazno.tkv"),
         "Datoteka \"" + dir.file("prazno.tkv") + "\" ne sadrzi nijedan blok algoritma."},
    };
    editor.modified = false;
    for (const auto &c : cases) {
        // The snapshot includes block addresses, so a document replaced by an equal copy at other
        // addresses is noticed too. One editor goes through all the cases, each starting from what
        // the last one left.
        const std::string before = describe(editor);
        ui.openPaths.push_back(c.path);
        ui.expectMessage(c.message);
        Otvori1Click(editor);
        EXPECT_EQ(describe(editor), before) << c.path;
    }
}

// The first number in statm is the size of the whole address space in pages, so 5000 pages of 4096
// bytes give 20480000. If it cannot be read the result is 0.
std::size_t mappedBytes()
{
    std::FILE *f = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (f) {
        if (std::fscanf(f, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// A sparse file of `size` bytes whose first record is `first`.
void sparseFile(const std::string &path, std::size_t size, const std::vector<std::uint8_t> &first)
{
    // The file must exist before it can be resized. The added part reads as zeros, so with a
    // one-record start every later record is all zeros.
    writeBytes(path, first);
    std::filesystem::resize_file(path, size);
}

// Files larger than memory allows: refused or reported, the open document
// as it was and the process alive, under an address-space limit only a
// little above what the process already maps.
TEST_F(FaultsTest, FilesLargerThanMemoryLeaveTheDocumentAndTheProcess)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer maps its shadow memory outside any address-space limit";
#else
    // One valid encoded block, so that the files starting with it are not turned down for their
    // first record.
    std::vector<std::uint8_t> start;
    {
        FakeUi u;
        Editor e{u};
        addDiagram(e, {{oblici::krug, 1, -1, 1, false, {"START"}}});
        start = encodeDiagramBytes(e);
    }
    const std::string huge = dir.file("ogroman.tkv");
    const std::string big = dir.file("velik.tkv");
    const std::string zeros = dir.file("nule.tkv");
    // 1 GiB divided by 1048576 is 1024, so records shorter than 1024 bytes put this file over the
    // block limit. The other two are 200 MiB, more than the 64 MiB of headroom given below. The
    // zero file must still be reported for record 1, not for memory.
    sparseFile(huge, std::size_t{1} << 30, start);
    sparseFile(big, std::size_t{200} << 20, start);
    sparseFile(zeros, std::size_t{200} << 20, std::vector<std::uint8_t>(recordSize, 0));
    const std::pair<std::string, std::string> cases[] = {
        {huge, "Datoteka \"" + huge + "\" ne moze da se otvori: ima vise od 1048576 blokova, nije algoritam Tokovnika."},
        {big, "Datoteka \"" + big + "\" ne moze da se otvori: nema dovoljno memorije za ceo dokument."},
        {zeros, "Datoteka \"" + zeros + "\" nije algoritam Tokovnika: zapis 1 nije ispravan."},
    };
    editor.modified = false;
    for (const auto &[path, message] : cases) {
        SCOPED_TRACE(path);
        const std::string before = describe(editor);
        ChildLimits limits;
        // Measured anew for each case, because the parent's own mappings may grow between
        // children.
        limits.addressSpace = mappedBytes() + (std::size_t{64} << 20);
        // C++17 does not let a lambda capture structured bindings by name, hence the explicit
        // references. The checks run inside the lambda because changes to ui and editor in the
        // child never reach the parent.
        const ChildEnd end = runInChild(limits, [&, &path = path, &message = message] {
            ui.openPaths.push_back(path);
            ui.answerAny = Answer::ok;
            const CommandResult r = apply(editor, command::OpenDocument{});
            return r.refusal == Refusal::fileFailed && ui.shownMessages == std::vector<std::string>{message}
                && describe(editor) == before;
        });
        EXPECT_TRUE(end.passed) << end.describe();
    }
#endif
}

} // namespace
} // namespace tok::test
