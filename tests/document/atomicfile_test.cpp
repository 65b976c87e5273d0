// Every file the program writes goes through one function; under real limits
// it leaves the old file byte for byte and the process alive, refuses what it
// must not replace, and keeps what the user set on the old file.
#include "document/atomicfile.h"

#include "fixtures.h"
#include "support/faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tok::test {
namespace {

using namespace tkv;
namespace fs = std::filesystem;

// Lets text be compared with what readBytes returns. Characters go over one for one, so a
// 3000-character string gives 3000 bytes.
std::vector<std::uint8_t> bytesOf(const std::string &s) { return {s.begin(), s.end()}; }

// The two texts differ in letter and in length, so a file left half replaced cannot pass for
// either one.
const std::string oldText(3000, 'o');
const std::string newText(9000, 'n');

struct Fault {
    // Shown by SCOPED_TRACE, so a failure inside the shared check names the case it came from.
    const char *what;
    // Makes the target in `folder` and returns its path.
    std::function<std::string(const std::string &folder)> prepare;
    // Applied to the child alone. `prepare` runs before it in the test process, so a case can set
    // up as root what the child then meets as an ordinary user.
    ChildLimits limits;
    std::string reason; // the end of the message
};

struct AtomicFileTest : ::testing::Test {
    TempDir dir;

    void SetUp() override
    {
        // Open to "nobody" in the cases that run as it.
        fs::permissions(dir.path(), fs::perms(0755));
    }

    // Runs the write in a child under the fault's limits; the child must
    // survive and report the failure with the expected message.
    void expectRefusedWrite(const Fault &f)
    {
        SCOPED_TRACE(f.what);
        const std::string target = f.prepare(dir.path());
        const bool existed = fs::exists(fs::symlink_status(target));
        // Only a regular file is read back. Opening the FIFO of one case for reading would block,
        // since nothing writes to it.
        const std::vector<std::uint8_t> before = existed && fs::is_regular_file(target) ? readBytes(target)
                                                                                        : std::vector<std::uint8_t>{};
        // Listed after `prepare`, so the target itself is counted and a leftover temporary file is
        // the kind of difference that shows.
        const std::vector<std::string> entries = dir.entries();
        const std::string expected = "Datoteka \"" + target + "\" ne moze da se snimi: " + f.reason;
        // The result is judged inside the child, where it exists; the parent learns only how the
        // child ended. A write that succeeds, a wrong message and a killed process therefore all
        // fail the same check.
        const ChildEnd end = runInChild(f.limits, [&] {
            const WriteResult r = writeFileAtomically(target, newText);
            return !r.ok() && writeErrorText(r, target) == expected;
        });
        EXPECT_TRUE(end.passed) << end.describe() << "; expected " << expected;
        if (existed && fs::is_regular_file(target)) {
            EXPECT_EQ(readBytes(target), before) << "the old file changed";
        }
        EXPECT_EQ(dir.entries(), entries) << "a file was left or removed";
    }
};

std::string oldFile(const std::string &folder, const char *name, fs::perms mode)
{
    const std::string path = folder + "/" + name;
    writeBytes(path, bytesOf(oldText));
    // The mode comes after the contents: with 0444 set first, an ordinary user running the tests
    // could not fill the file.
    fs::permissions(path, mode);
    return path;
}

TEST_F(AtomicFileTest, FaultsLeaveTheOldFileAndTheProcessAlive)
{
    ChildLimits small;
    // 5000 lies between the old 3000 bytes and the new 9000, so the old file fits the limit and
    // the write of the new text must hit it partway.
    small.fileSize = 5000;
    ChildLimits nobody;
    nobody.asNobody = true;
    const Fault faults[] = {
        {"past the file-size limit, SIGXFSZ not ignored",
         [](const std::string &d) { return oldFile(d, "rad.tkv", fs::perms(0644)); }, small, "datoteka je prevelika"},
        {"a FIFO, which a writer would block on",
         [](const std::string &d) {
             const std::string p = d + "/cev.tkv";
             ::mkfifo(p.c_str(), 0644);
             return p;
         },
         {}, "to nije obicna datoteka"},
        {"a folder", [](const std::string &d) {
             fs::create_directory(d + "/fascikla.tkv");
             return d + "/fascikla.tkv";
         }, {}, "to je folder"},
        {"a read-only file, written by root",
         [](const std::string &d) { return oldFile(d, "zasticen.tkv", fs::perms(0444)); }, {},
         "datoteka je samo za citanje"},
        {"a missing folder", [](const std::string &d) { return d + "/nema/rad.tkv"; }, {},
         "nema takve datoteke ili foldera"},
    };
    for (const Fault &f : faults)
        expectRefusedWrite(f);
    // Stands after the first loop, so the cases above have run, and their failures count, even
    // where the rest is skipped.
    if (!canRunAsNobody())
        GTEST_SKIP() << "the cases of an ordinary user need the tests to run as root";
    // The same mode 0444 gives a different message here. Root passes the system's permission
    // check, so its case above expects the read-only text; an ordinary user gets the system's own
    // "pristup nije dozvoljen".
    const Fault asUser[] = {
        {"a read-only file of the user's own",
         [](const std::string &d) {
             const std::string p = oldFile(d, "moj.tkv", fs::perms(0444));
             (void)::chown(p.c_str(), nobodyUid(), nobodyGid());
             return p;
         },
         nobody, "pristup nije dozvoljen"},
        {"a new file in a folder the user cannot write",
         [](const std::string &d) {
             fs::create_directory(d + "/tudji");
             // The folder belongs to root, so 0555 lets the child enter it but not create a file
             // there.
             fs::permissions(d + "/tudji", fs::perms(0555));
             return d + "/tudji/novi.tkv";
         },
         nobody, "pristup nije dozvoljen"},
    };
    for (const Fault &f : asUser)
        expectRefusedWrite(f);
}

TEST_F(AtomicFileTest, AFullDiskLeavesTheOldFile)
{
    SmallDisk disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (the tests need to run as root)";
    const std::string plain = disk.file("rad.tkv");
    const std::string linked = disk.file("vezan.tkv");
    writeBytes(plain, bytesOf(oldText));
    writeBytes(linked, bytesOf(oldText));
    fs::create_hard_link(linked, disk.file("druga-veza.tkv"));
    // Filled only after both old files are in place. The new text needs 6000 bytes more than
    // either file holds, so a plain overwrite would run out of room with the old text already
    // lost.
    disk.fill();
    // Renamed into place, and written in place for the hard link.
    for (const std::string &target : {plain, linked}) {
        SCOPED_TRACE(target);
        const WriteResult r = writeFileAtomically(target, newText);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.systemText, "na disku nema mesta");
        EXPECT_EQ(readBytes(target), bytesOf(oldText));
    }
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(disk.path()))
        names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".filler", "druga-veza.tkv", "rad.tkv", "vezan.tkv"}));
}

TEST_F(AtomicFileTest, ASaveKeepsHardLinksLinksModeAndOwner)
{
    const std::string linked = oldFile(dir.path(), "vezan.tkv", fs::perms(0640));
    fs::create_hard_link(linked, dir.file("druga-veza.tkv"));
    const std::string owned = oldFile(dir.path(), "tudji.tkv", fs::perms(0640));
    const bool root = ::geteuid() == 0;
    // Giving a file to another user takes root; without it the test still checks links and modes,
    // and skips only the owner.
    if (root) {
        ASSERT_EQ(::chown(owned.c_str(), nobodyUid(), nobodyGid()), 0);
    }
    fs::create_symlink("vezan.tkv", dir.file("precica.tkv"));
    // Taken before the first save, so the inode comparison below covers both the save by name and
    // the save through the symbolic link.
    struct stat before {};
    ::stat(linked.c_str(), &before);

    ASSERT_TRUE(writeFileAtomically(linked, newText).ok());
    // Read through the second name: had a new file been renamed over `linked`, this name would
    // still show the old text.
    EXPECT_EQ(readBytes(dir.file("druga-veza.tkv")), bytesOf(newText)) << "the hard link was split";
    ASSERT_TRUE(writeFileAtomically(owned, newText).ok());
    ASSERT_TRUE(writeFileAtomically(dir.file("precica.tkv"), std::string("kroz vezu")).ok());
    EXPECT_TRUE(fs::is_symlink(dir.file("precica.tkv")));
    EXPECT_EQ(readBytes(linked), bytesOf("kroz vezu"));

    struct stat after {};
    ::stat(linked.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    // The mask drops the file type bits and keeps the permissions: 0100640 & 07777 is 0640.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    struct stat other {};
    ::stat(owned.c_str(), &other);
    EXPECT_EQ(other.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(other.st_uid, nobodyUid());
        EXPECT_EQ(other.st_gid, nobodyGid());
    }
    // The four are vezan.tkv, druga-veza.tkv, tudji.tkv and precica.tkv.
    EXPECT_EQ(dir.entries().size(), 4u) << "a temporary file was left";
}

TEST_F(AtomicFileTest, AWritableFileInAFolderTheUserCannotWriteIsWrittenInPlace)
{
    if (!canRunAsNobody())
        GTEST_SKIP() << "needs the tests to run as root, to write as an ordinary user";
    const std::string folder = dir.file("tudji");
    fs::create_directory(folder);
    const std::string target = oldFile(folder, "moj.tkv", fs::perms(0644));
    ASSERT_EQ(::chown(target.c_str(), nobodyUid(), nobodyGid()), 0);
    // With 0555 no new file can be made beside the target, so renaming one into place is ruled
    // out; the target itself stays writable by its owner.
    fs::permissions(folder, fs::perms(0555));
    TempDir aside; // the secured copy goes to the temporary folder
    // The child runs as an ordinary user and this folder was made by root, so it must be open to
    // others for the copy to be created and removed.
    fs::permissions(aside.path(), fs::perms(0777));
    ::setenv("TMPDIR", aside.path().c_str(), 1);
    ChildLimits nobody;
    nobody.asNobody = true;
    // TMPDIR is set around this call alone. No ASSERT may come before it is unset, or an early
    // return would leave later tests pointing at a deleted folder.
    const ChildEnd end = runInChild(nobody, [&] { return writeFileAtomically(target, newText).ok(); });
    ::unsetenv("TMPDIR");
    EXPECT_TRUE(end.passed) << end.describe();
    EXPECT_EQ(readBytes(target), bytesOf(newText));
    EXPECT_TRUE(aside.entries().empty()) << "the secured copy was left";
}

} // namespace
} // namespace tok::test
