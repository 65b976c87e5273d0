/*
 * Keeps an editor's unsaved document in a copy on disk and offers leftover copies at start-up.
 * RecoverySlot claims a free name by creating and locking a lock file; writeRecoveryCopy then
 * writes caption, path and records under that name, and removeRecoveryCopy deletes them.
 * recoverDocument scans the same folder, tries the lock of each other copy, parses the file and
 * asks the user. The mere existence of a lock file keeps a new slot off its name, while the flock
 * on it tells recoverDocument whether the owner still lives.
 */
#include "document/recovery.h"

#include "document/descriptor.h"
#include "document/diagramfile.h"
#include "document/systemerror.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sstream>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tok {

namespace {

// The copy is a header line with the lengths of the caption and the path,
// then the two, then the document's records.
constexpr const char *magic = "TOKOVNIK-NESACUVANO 1";
constexpr std::string_view copySuffix = ".tkv";
constexpr std::string_view lockSuffix = ".lock";

// An empty path belongs to a document that is in no file yet.
struct Copy {
    std::string caption;
    std::string path;
    std::vector<std::uint8_t> bytes;
};

// The lengths alone separate the parts, so a caption or path may itself hold spaces or newlines. A
// header ending in "5 12" means 5 bytes of caption, 12 of path, and records from byte 17 after the
// newline. The records are not checked here; readDiagramBytes does that.
bool parseCopy(std::string_view all, Copy &copy)
{
    const std::size_t nl = all.find('\n');
    if (nl == std::string_view::npos)
        return false;
    std::istringstream fields{std::string(all.substr(0, nl))};
    std::string word, number;
    std::size_t captionLength = 0, pathLength = 0;
    // The magic contains a space, so it arrives as two fields and is joined again for the
    // comparison.
    if (!(fields >> word >> number >> captionLength >> pathLength) || word + " " + number != magic)
        return false;
    // The caps come first, so the sum cannot overflow; the last test keeps remove_prefix below
    // from running past the end of a file cut short.
    if (captionLength > 65536 || pathLength > 65536 || all.size() - nl - 1 < captionLength + pathLength)
        return false;
    std::string_view rest = all.substr(nl + 1);
    copy.caption = rest.substr(0, captionLength);
    copy.path = rest.substr(captionLength, pathLength);
    rest.remove_prefix(captionLength + pathLength);
    copy.bytes.assign(rest.begin(), rest.end());
    return true;
}

// The difference decides the file's fate: recoverDocument deletes an unreadable copy but leaves a
// notRegular one in place and reports it.
enum class CopyRead { ok, notRegular, unreadable };

// Reads a copy without blocking and without following a link: whatever
// stands at its name, nothing but a regular file is read.
CopyRead readCopy(const std::string &file, Copy &copy)
{
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer. O_NOFOLLOW makes a
    // symbolic link fail with ELOOP, which counts as notRegular.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (fd.get() < 0)
        return errno == ELOOP ? CopyRead::notRegular : CopyRead::unreadable;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return CopyRead::unreadable;
    if (!S_ISREG(st.st_mode))
        return CopyRead::notRegular;
    // Bounds the allocation below. With 256-byte records, refusal starts at 1048578 * 256 =
    // 268435968 bytes.
    if (st.st_size / recordSize > maxDocumentRecords + 1)
        return CopyRead::unreadable;
    std::string all(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    // A read may return less than asked or be interrupted by a signal, so it is repeated. End of
    // file or another error stops the loop, and only the bytes that arrived are parsed.
    while (done < all.size()) {
        const ssize_t n = ::read(fd.get(), all.data() + done, all.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    all.resize(done);
    return parseCopy(all, copy) ? CopyRead::ok : CopyRead::unreadable;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Turns "nesacuvano-812-1.tkv" into "nesacuvano-812-1.lock". The suffix is cut by length without a
// check, so the argument must be a copy's path.
std::string lockOf(const std::string &copy)
{
    return copy.substr(0, copy.size() - copySuffix.size()) + std::string(lockSuffix);
}

// A copy's lock, held by this process once taken; let go when it ends.
class Lock {
public:
    Lock() = default;
    ~Lock() { release(); }
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

    // Takes the lock of the copy whose lock file is `path`: false while the
    // copy's owner lives (it holds the lock), or when the file is no lock.
    bool take(const std::string &path)
    {
        release();
        // O_CREAT lets a copy be taken even when its lock file is gone. LOCK_NB makes a live
        // owner's lock fail at once instead of waiting for it.
        Descriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
        struct stat held {}, named {};
        if (fd.get() < 0 || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode)
            || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            return false;
        // Its owner may have removed it in between: then it locks nothing.
        if (::stat(path.c_str(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino)
            return false;
        // The flock lasts as long as the open file, so the descriptor is kept past this function
        // until release().
        fd_ = fd.release();
        return true;
    }
    void release()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// Lock files share the stem and are left out by the suffix. The size test comes first because the
// subtraction for substr would wrap on a shorter name.
bool isCopyName(std::string_view name)
{
    return name.size() > copySuffix.size() && name.rfind(recoveryStem, 0) == 0
        && name.substr(name.size() - copySuffix.size()) == copySuffix;
}

struct Candidate {
    std::string path;
    struct timespec changed {};
};

// The names of copies in `folder` other than `own`, the newest first; the
// ones that are no regular file go into `odd`.
std::vector<Candidate> copiesIn(const std::string &folder, const std::string &own, std::vector<std::string> &odd)
{
    std::vector<Candidate> found;
    std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return found;
    while (const dirent *entry = ::readdir(dir.get())) {
        if (!isCopyName(entry->d_name))
            continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat st {};
        // The comparison with `own` works on text: the folder was cut from that same path and is
        // joined again with "/". lstat judges a link as a link, so it lands in `odd` whatever it
        // points to.
        if (path == own || ::lstat(path.c_str(), &st) != 0)
            continue;
        if (!S_ISREG(st.st_mode)) {
            odd.push_back(path);
            continue;
        }
        found.push_back({path, st.st_mtim});
    }
    // Nanoseconds decide between copies written within the same second.
    std::sort(found.begin(), found.end(), [](const Candidate &a, const Candidate &b) {
        return a.changed.tv_sec != b.changed.tv_sec ? a.changed.tv_sec > b.changed.tv_sec
                                                    : a.changed.tv_nsec > b.changed.tv_nsec;
    });
    return found;
}

void removeCopy(const std::string &copy)
{
    ::unlink(copy.c_str());
    ::unlink(lockOf(copy).c_str());
}

// Needs at least one name. Three names give the first one and "(ni jos 2)".
std::string oddText(const std::vector<std::string> &odd)
{
    std::string text = "Nesacuvana verzija \"" + odd.front() + "\" nije obicna datoteka i ne otvara se";
    if (odd.size() > 1)
        text += " (ni jos " + std::to_string(odd.size() - 1) + ")";
    return text;
}

} // namespace

// Success sets the descriptor and both paths together; every other way out leaves copy_ empty and
// fd_ at -1, with the reason in problem_.
RecoverySlot::RecoverySlot(const std::string &folder)
{
    struct stat st {};
    if (folder.empty() || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        problem_ = "Nesacuvane izmene se ne cuvaju: folder \"" + folder + "\" ne postoji i ne moze da se napravi";
        return;
    }
    // The process id keeps running editors apart; the number separates slots within one process
    // and steps over files left by an earlier process with the same id.
    const std::string stem = folder + "/" + recoveryStem + "-" + std::to_string(::getpid()) + "-";
    for (int n = 1; n <= 1000; ++n) {
        const std::string copy = stem + std::to_string(n) + std::string(copySuffix);
        const std::string lock = lockOf(copy);
        // A copy there waits for someone; a lock there is another window's.
        struct stat there {};
        if (::lstat(copy.c_str(), &there) == 0)
            continue;
        // O_EXCL makes the creation itself the claim: when two windows try one name, only one
        // succeeds and the other moves to the next number.
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            problem_ = "Nesacuvane izmene se ne cuvaju: u folder \"" + folder + "\" ne moze da se pise: "
                + systemErrorText(errno);
            return;
        }
        // Another editor's Lock::take may lock the new file between its creation and this call;
        // the number is then given up.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        copy_ = copy;
        lock_ = lock;
        return;
    }
    problem_ = "Nesacuvane izmene se ne cuvaju: u folderu \"" + folder + "\" nema mesta za jos jednu";
}

RecoverySlot::~RecoverySlot()
{
    if (fd_ < 0)
        return;
    // Only ENOENT proves that the copy is gone; after any other error the lock file stays beside
    // it. The file is unlinked before the close, while the lock is still held.
    struct stat st {};
    if (::lstat(copy_.c_str(), &st) != 0 && errno == ENOENT)
        ::unlink(lock_.c_str());
    ::close(fd_);
}

std::string recoveryQuestion(const std::string &documentName)
{
    return "Pronadjena je nesacuvana verzija dokumenta \"" + documentName
        + "\", sacuvana pre nego sto je program prekinut. Da li zelite da je otvorite?";
}

std::string recoveryWriteProblem(const WriteResult &result, const std::string &path)
{
    return "Nesacuvane izmene ne mogu da se sacuvaju: " + writeErrorText(result, path);
}

WriteResult writeRecoveryCopy(const Editor &editor)
{
    if (editor.recoveryPath.empty())
        return {};
    const std::vector<std::uint8_t> records = encodeDiagramBytes(editor);
    std::string bytes = std::string(magic) + " " + std::to_string(editor.caption.size()) + " "
        + std::to_string(editor.documentPath.size()) + "\n" + editor.caption + editor.documentPath;
    // Appended with an explicit length, since the records are binary and may contain zero bytes.
    bytes.append(reinterpret_cast<const char *>(records.data()), records.size());
    return writeFileAtomically(editor.recoveryPath, bytes);
}

void removeRecoveryCopy(const Editor &editor)
{
    // The lock file stays, so the slot keeps its name for the next unsaved change.
    if (!editor.recoveryPath.empty())
        ::unlink(editor.recoveryPath.c_str());
}

// A copy that is declined, postponed or fails to load leads on to the next older one, and the
// refusal returned is that of the last such copy. The first copy that opens ends the loop. With
// nothing to offer, the result is a plain success.
CommandResult recoverDocument(Editor &editor)
{
    if (editor.recoveryPath.empty())
        return {};
    std::vector<std::string> odd;
    const std::vector<Candidate> waiting = copiesIn(folderOf(editor.recoveryPath), editor.recoveryPath, odd);
    CommandResult result;
    for (const Candidate &c : waiting) {
        // Lives for one pass of the loop, so the copy stays locked while the question is on screen
        // and another starting editor skips it. The lstat after taking the lock catches a copy
        // removed since the folder was listed.
        Lock lock;
        struct stat st {};
        if (!lock.take(lockOf(c.path)) || ::lstat(c.path.c_str(), &st) != 0)
            continue; // its owner lives, or took it back
        Copy copy;
        const CopyRead read = readCopy(c.path, copy);
        if (read == CopyRead::notRegular) {
            odd.push_back(c.path);
            continue;
        }
        // The prefix is required because the document name is cut from the caption by the prefix's
        // length below.
        if (read != CopyRead::ok || copy.caption.rfind(captionPrefix, 0) != 0) {
            removeCopy(c.path);
            continue;
        }
        const std::string name = copy.caption.substr(std::string(captionPrefix).size());
        const Answer answer = editor.ui.message(recoveryQuestion(name), MessageKind::confirmation, Buttons::yesNoCancel);
        if (answer == Answer::no)
            removeCopy(c.path);
        if (answer != Answer::yes) {
            result.refusal = Refusal::cancelled;
            continue;
        }
        // A failed read leaves the editor's document as it was, so the loop can go on to the next
        // copy.
        if (!readDiagramBytes(editor, copy.bytes).ok()) {
            removeCopy(c.path);
            result.refusal = Refusal::fileFailed;
            continue;
        }
        // It is this window's copy from now on, under this window's lock.
        if (::rename(c.path.c_str(), editor.recoveryPath.c_str()) == 0)
            ::unlink(lockOf(c.path).c_str());
        // The reader leaves caption, path and `modified` to its caller. The flag is set because
        // these changes were never saved to the document's own file.
        editor.caption = copy.caption;
        editor.documentPath = copy.path;
        editor.modified = true;
        // Replaces the whole result, dropping a refusal left by a newer copy that was declined.
        result = {Changes::document(), Refusal::none};
        result.changed.caption = true;
        break;
    }
    // Reported once after the loop, so that names found while listing and those found while
    // reading share one note.
    if (!odd.empty())
        editor.ui.note(oddText(odd));
    return result;
}

} // namespace tok
