#pragma once
// Real limits for the tests of failing writes: a child process with a
// file-size or address-space limit, or as an ordinary user while the tests
// run as root; a small file system that fills up.
#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <string>

namespace tok::test {

struct ChildLimits {
    rlim_t fileSize = RLIM_INFINITY;     // RLIMIT_FSIZE, bytes
    rlim_t addressSpace = RLIM_INFINITY; // RLIMIT_AS, bytes
    bool asNobody = false;               // setuid to the user "nobody" first
    unsigned seconds = 10;               // then SIGALRM: a hang fails the test
};

// How a child ended: `body`'s answer, or the signal that killed it.
struct ChildEnd {
    bool exited = false;
    bool passed = false; // exited with `body` returning true
    int signal = 0;
    std::string describe() const;
};

// Runs `body` in a forked child under `limits`. The child keeps the default
// action of every signal, as a program that does not change it would.
ChildEnd runInChild(const ChildLimits &limits, const std::function<bool()> &body);

// Whether a child can become "nobody" here (the tests run as root).
bool canRunAsNobody();
uid_t nobodyUid();
gid_t nobodyGid();

// A tmpfs of `bytes` mounted on a fresh folder, unmounted and removed at the
// end; `mounted()` is false where mounting is not allowed.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return mounted_; }
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }
    // Fills what is left with a file of its own, but `leave` bytes, so that
    // the next write that needs more fails.
    void fill(std::size_t leave = 0);

private:
    std::string path_;
    bool mounted_ = false;
};

} // namespace tok::test
