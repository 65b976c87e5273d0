#include "pascal/pascalfile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace tok {

std::string pascalFileName(const Editor &editor) { return editor.documentName() + ".pas"; }

namespace {

PascalFileResult failed(int err)
{
    return {false, std::strerror(err != 0 ? err : EIO)};
}

bool writeAll(int fd, const char *data, std::size_t size, int &err)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

PascalFileResult writePascalFile(const std::string &path, const std::vector<std::string> &lines)
{
    std::string text;
    std::size_t size = 0;
    for (const std::string &l : lines)
        size += l.size() + 2;
    text.reserve(size);
    for (const std::string &l : lines)
        text.append(l).append("\r\n");

    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed(errno);
    int err = 0;
    const bool written = writeAll(fd, text.data(), text.size(), err);
    // A full disk may only show itself when the file is closed.
    if (::close(fd) != 0 && written)
        return failed(errno);
    if (!written)
        return failed(err);
    return {true, {}};
}

} // namespace tok
