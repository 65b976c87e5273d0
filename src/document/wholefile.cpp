/*
 * Reads and writes files through POSIX descriptors. Both readers open the path their own way and
 * then share one loop, while the writer has its own. A failing call's errno becomes text at once,
 * and `*error` is left untouched on success.
 */
#include "document/wholefile.h"

#include "document/descriptor.h"
#include "document/systemerror.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>

namespace tok {

namespace {

// Up to `most` bytes of `fd`.
std::optional<std::string> readFrom(int fd, std::size_t most, std::string *error)
{
    std::string bytes;
    char chunk[64 * 1024];
    // One read may give less than asked, so only 0 means the end. With `most` 100000 the first
    // call asks for 65536 bytes and, if it gets them, the next for 34464.
    while (bytes.size() < most) {
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, most - bytes.size()));
        if (n == 0)
            break;
        if (n < 0) {
            // A signal came before any byte was read, so asking again loses nothing.
            if (errno == EINTR)
                continue;
            *error = systemErrorText(errno);
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}

} // namespace

std::optional<std::string> readWholeFile(const std::string &path, std::string *error)
{
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        *error = systemErrorText(errno);
        return std::nullopt;
    }
    return readFrom(fd.get(), std::numeric_limits<std::size_t>::max(), error);
}

std::optional<std::string> readRegularFile(const std::string &path, std::size_t most, std::string *error)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait here, before its type can
    // be checked.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    // When the open fails, fstat is skipped and errno still holds the open's reason.
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        *error = systemErrorText(errno);
        return std::nullopt;
    }
    // A folder can be opened for reading, so it is turned away here and not by the open.
    if (!S_ISREG(st.st_mode)) {
        *error = S_ISDIR(st.st_mode) ? systemErrorText(EISDIR) : "to nije obicna datoteka";
        return std::nullopt;
    }
    return readFrom(fd.get(), most, error);
}

bool writeWholeFile(const std::string &path, std::string_view bytes, std::string *error)
{
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        *error = systemErrorText(errno);
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 sets no errno, so EIO stands in for the reason.
        if (n <= 0) {
            *error = systemErrorText(n < 0 ? errno : EIO);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // Closed explicitly because close can be the first call to report that earlier writes failed.
    if (::close(fd.release()) != 0) {
        *error = systemErrorText(errno);
        return false;
    }
    return true;
}

} // namespace tok
