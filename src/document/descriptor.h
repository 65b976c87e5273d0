#pragma once
// An open file descriptor owned by one scope: closed when the scope ends
// unless it was released, so that every early return closes it.
#include <unistd.h>

namespace tok {

// Owns a file descriptor; closing it is the caller's to test where it matters.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    int release() { const int fd = fd_; fd_ = -1; return fd; }

private:
    int fd_;
};

} // namespace tok
