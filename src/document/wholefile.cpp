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

} // namespace tok
