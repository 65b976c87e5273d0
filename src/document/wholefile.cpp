#include "document/wholefile.h"

#include "document/descriptor.h"
#include "document/systemerror.h"

#include <cerrno>
#include <fcntl.h>

namespace tok {

std::optional<std::string> readWholeFile(const std::string &path, std::string *error)
{
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        *error = systemErrorText(errno);
        return std::nullopt;
    }
    std::string bytes;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n == 0)
            return bytes;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = systemErrorText(errno);
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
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
        if (n <= 0) {
            *error = systemErrorText(n < 0 ? errno : EIO);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd.release()) != 0) {
        *error = systemErrorText(errno);
        return false;
    }
    return true;
}

} // namespace tok
