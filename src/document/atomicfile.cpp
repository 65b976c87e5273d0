#include "document/atomicfile.h"

#include "document/descriptor.h"
#include "document/systemerror.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace tok {

namespace {

WriteResult failure(WriteFailure what, int err)
{
    WriteResult r;
    r.failure = what;
    r.errorNumber = err;
    if (err != 0)
        r.systemText = systemErrorText(err);
    return r;
}

// A temporary file that is removed unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string &folder, const char *stem)
        : path_(folder + "/" + stem + "XXXXXX"), fd_(::mkstemp(path_.data()))
    {
        if (fd_.get() < 0)
            path_.clear();
    }
    ~TemporaryFile()
    {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    bool made() const { return !path_.empty(); }
    int fd() const { return fd_.get(); }
    const std::string &path() const { return path_; }
    // Closes the file; false with errno when the close reports an error.
    bool close() { return ::close(fd_.release()) == 0; }
    // The file is no longer ours to remove.
    void keep() { path_.clear(); }

private:
    std::string path_;
    Descriptor fd_;
};

bool writeAt(int fd, std::string_view bytes, off_t offset, int &err)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool readWhole(int fd, std::size_t size, std::string &out, int &err)
{
    out.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out.data() + done, size - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    return true;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string temporaryFolder()
{
    const char *t = std::getenv("TMPDIR");
    return t && *t ? t : "/tmp";
}

void syncFolder(const std::string &folder)
{
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        (void)::fsync(dir.get());
}

bool pastSizeLimit(std::size_t size)
{
    rlimit limit{};
    return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && size > limit.rlim_cur;
}

// Root may write a file without any write bit; the editor still treats it as
// the read-only file its owner made it.
bool isReadOnly(const std::string &path, const struct stat &st, int &err)
{
    if (::access(path.c_str(), W_OK) != 0) {
        err = errno;
        return true;
    }
    err = 0;
    return (st.st_mode & 0222) == 0;
}

// Gives a fresh file the owner and mode of the file it replaces. Owner
// first: a change of owner clears the set-id bits that the mode restores.
void dressTemporary(TemporaryFile &temp, mode_t mode, const struct stat *owner)
{
    if (owner && (owner->st_uid != ::geteuid() || owner->st_gid != ::getegid()))
        (void)::fchown(temp.fd(), owner->st_uid, owner->st_gid);
    (void)::fchmod(temp.fd(), mode);
}

WriteResult sealTemporary(TemporaryFile &temp)
{
    if (::fsync(temp.fd()) != 0)
        return failure(WriteFailure::cannotWrite, errno);
    if (!temp.close())
        return failure(WriteFailure::cannotWrite, errno);
    return {};
}

// Writes `bytes` into a fresh file in `folder`, flushed, with the given mode
// and owner: the caller renames it into place or lets it go.
WriteResult writeTemporary(TemporaryFile &temp, std::string_view bytes, mode_t mode, const struct stat *owner)
{
    if (!temp.made())
        return failure(WriteFailure::cannotCreate, errno);
    dressTemporary(temp, mode, owner);
    int err = 0;
    if (!writeAt(temp.fd(), bytes, 0, err))
        return failure(WriteFailure::cannotWrite, err);
    return sealTemporary(temp);
}

// The mode of the new file: the old one's, or what a plain create would give.
mode_t modeFor(const struct stat *old)
{
    if (old)
        return old->st_mode & 07777;
    // mkstemp makes the file private.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

WriteResult renameIntoPlace(TemporaryFile &temp, const std::string &target)
{
    if (::rename(temp.path().c_str(), target.c_str()) != 0)
        return failure(WriteFailure::cannotReplace, errno);
    temp.keep();
    // Make the rename itself durable; the data is already safe either way.
    syncFolder(folderOf(target));
    return {};
}

// Puts `old` back after a failed write in place; nothing more can be done
// when this fails too, and the secured copy stays for the user.
bool restore(int fd, std::string_view old)
{
    int err = 0;
    return writeAt(fd, old, 0, err) && ::ftruncate(fd, static_cast<off_t>(old.size())) == 0
        && ::fsync(fd) == 0;
}

// The same inode keeps its links, mode and owner; a copy of the old bytes is
// on disk while they are overwritten.
WriteResult writeInPlace(const std::string &target, std::string_view bytes, const struct stat &st)
{
    Descriptor fd(::open(target.c_str(), O_RDWR | O_CLOEXEC));
    if (fd.get() < 0)
        return failure(WriteFailure::cannotWrite, errno);
    std::string old;
    int err = 0;
    if (!readWhole(fd.get(), static_cast<std::size_t>(st.st_size), old, err))
        return failure(WriteFailure::cannotWrite, err);

    const std::string folder = folderOf(target);
    const bool folderWritable = ::access(folder.c_str(), W_OK | X_OK) == 0;
    TemporaryFile copy(folderWritable ? folder : temporaryFolder(), ".tokovnik-staro-");
    const WriteResult secured = writeTemporary(copy, old, 0600, nullptr);
    if (!secured.ok()) {
        WriteResult r = secured;
        r.failure = WriteFailure::cannotCreate;
        return r;
    }

    // Room for the new bytes is taken beyond the old end before any old byte
    // is overwritten, so that a full disk or the size limit stops it here.
    const off_t oldSize = static_cast<off_t>(old.size());
    const off_t newSize = static_cast<off_t>(bytes.size());
    if (newSize > oldSize) {
        const int e = ::posix_fallocate(fd.get(), oldSize, newSize - oldSize);
        if (e != 0) {
            (void)::ftruncate(fd.get(), oldSize);
            return failure(WriteFailure::cannotWrite, e);
        }
    }
    if (!writeAt(fd.get(), bytes, 0, err) || (err = 0, ::ftruncate(fd.get(), newSize) != 0)
        || ::fsync(fd.get()) != 0) {
        if (!err)
            err = errno;
        if (!restore(fd.get(), old))
            copy.keep();
        return failure(WriteFailure::cannotWrite, err);
    }
    if (::close(fd.release()) != 0)
        return failure(WriteFailure::cannotWrite, errno);
    return {};
}

// Where a write goes: the file a link names, and what stands there now.
struct Target {
    std::string path;
    bool exists = false;
    struct stat st {};
    // Written in place rather than replaced: it has other hard links, or its
    // folder takes no new file.
    bool inPlace() const
    {
        return exists && (st.st_nlink > 1 || ::access(folderOf(path).c_str(), W_OK | X_OK) != 0);
    }
};

// The target of `path`, or why nothing may be written there.
WriteResult findTarget(const std::string &path, Target &t)
{
    t.path = path;
    struct stat &st = t.st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Replace the file the link names, not the link.
        if (char *real = ::realpath(path.c_str(), nullptr)) {
            t.path = real;
            std::free(real);
        }
    }
    t.exists = ::stat(t.path.c_str(), &st) == 0;
    if (!t.exists && errno != ENOENT)
        return failure(WriteFailure::cannotCreate, errno);
    if (t.exists && S_ISDIR(st.st_mode))
        return failure(WriteFailure::notRegular, EISDIR);
    // A FIFO would hang the writer, a device would be replaced by a file.
    if (t.exists && !S_ISREG(st.st_mode))
        return failure(WriteFailure::notRegular, 0);
    int err = 0;
    if (t.exists && isReadOnly(t.path, st, err))
        return failure(WriteFailure::readOnly, err);
    return {};
}

} // namespace

WriteResult writeFileAtomically(const std::string &path, std::string_view bytes)
{
    return writeFilesAtomically({{path, bytes}}, nullptr);
}

WriteResult writeFileAtomically(const std::string &path,
                                const std::function<bool(const ByteSink &)> &produce)
{
    Target t;
    if (const WriteResult refused = findTarget(path, t); !refused.ok())
        return refused;
    // The pieces go into a new file beside the target, to be renamed over
    // it; for a target written in place, into the temporary folder first.
    TemporaryFile temp(t.inPlace() ? temporaryFolder() : folderOf(t.path), ".tokovnik-");
    if (!temp.made())
        return failure(WriteFailure::cannotCreate, errno);
    dressTemporary(temp, modeFor(t.exists ? &t.st : nullptr), t.exists ? &t.st : nullptr);
    std::size_t written = 0;
    int err = 0;
    bool tooLarge = false;
    const ByteSink sink = [&](std::string_view piece) {
        if (pastSizeLimit(written + piece.size())) {
            tooLarge = true;
            return false;
        }
        if (!writeAt(temp.fd(), piece, static_cast<off_t>(written), err))
            return false;
        written += piece.size();
        return true;
    };
    const bool made = produce(sink);
    if (tooLarge)
        return failure(WriteFailure::tooLarge, EFBIG);
    if (!made)
        return failure(WriteFailure::cannotWrite, err ? err : EIO);
    // Every byte handed over is in the file before it goes anywhere.
    struct stat st {};
    if (::fstat(temp.fd(), &st) != 0 || static_cast<std::size_t>(st.st_size) != written)
        return failure(WriteFailure::cannotWrite, EIO);
    if (!t.inPlace()) {
        if (const WriteResult sealed = sealTemporary(temp); !sealed.ok())
            return sealed;
        return renameIntoPlace(temp, t.path);
    }
    std::string bytes;
    if (!readWhole(temp.fd(), written, bytes, err))
        return failure(WriteFailure::cannotWrite, err);
    return writeInPlace(t.path, bytes, t.st);
}

WriteResult writeFilesAtomically(const std::vector<FileBytes> &files, std::string *failedPath)
{
    auto failed = [&](const WriteResult &r, const std::string &path) {
        if (failedPath)
            *failedPath = path;
        return r;
    };
    std::vector<Target> targets(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const WriteResult refused = findTarget(files[i].path, targets[i]); !refused.ok())
            return failed(refused, files[i].path);
        if (pastSizeLimit(files[i].bytes.size()))
            return failed(failure(WriteFailure::tooLarge, EFBIG), files[i].path);
    }
    // Every new file on disk first; a full disk or the size limit stops here.
    std::vector<std::unique_ptr<TemporaryFile>> staged(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Target &t = targets[i];
        if (t.inPlace())
            continue;
        staged[i] = std::make_unique<TemporaryFile>(folderOf(t.path), ".tokovnik-");
        const WriteResult written
            = writeTemporary(*staged[i], files[i].bytes, modeFor(t.exists ? &t.st : nullptr), t.exists ? &t.st : nullptr);
        if (!written.ok())
            return failed(written, files[i].path);
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        if (targets[i].inPlace())
            if (const WriteResult written = writeInPlace(targets[i].path, files[i].bytes, targets[i].st); !written.ok())
                return failed(written, files[i].path);
    for (std::size_t i = 0; i < files.size(); ++i)
        if (staged[i])
            if (const WriteResult renamed = renameIntoPlace(*staged[i], targets[i].path); !renamed.ok())
                return failed(renamed, files[i].path);
    return {};
}

std::string writeErrorText(const WriteResult &result, const std::string &path)
{
    if (result.ok())
        return {};
    // The system's text where a call failed; the program's own words where
    // it refused by itself.
    std::string reason = result.systemText;
    if (reason.empty())
        reason = result.failure == WriteFailure::readOnly ? "datoteka je samo za citanje"
                                                          : "to nije obicna datoteka";
    return "Datoteka \"" + path + "\" ne moze da se snimi: " + reason;
}

} // namespace tok
