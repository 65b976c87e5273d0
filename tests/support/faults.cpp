/*
 * Gives tests a way to run code under failing conditions: in a forked child with limits on file
 * size, memory and time, or on a small tmpfs that can be filled up. runInChild reports back only
 * through the child's exit status or signal, which ChildEnd keeps. Running as nobody and mounting
 * the disk both need privileges.
 */
#include "support/faults.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tok::test {

std::string ChildEnd::describe() const
{
    if (exited)
        return passed ? "passed" : "failed its checks";
    return std::string("killed by signal ") + std::to_string(signal) + " (" + strsignal(signal) + ")";
}

ChildEnd runInChild(const ChildLimits &limits, const std::function<bool()> &body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // Ignored signals stay ignored across fork, so the defaults are restored to let these end
        // the child and show up in ChildEnd.
        for (int s : {SIGXFSZ, SIGALRM, SIGPIPE})
            std::signal(s, SIG_DFL);
        // The group goes first: once the user is no longer root, setgid would be refused.
        if (limits.asNobody && (::setgid(nobodyGid()) != 0 || ::setuid(nobodyUid()) != 0))
            ::_exit(3);
        // Soft and hard limits are equal, so an unprivileged body cannot raise them again.
        const rlimit fsize{limits.fileSize, limits.fileSize};
        const rlimit as{limits.addressSpace, limits.addressSpace};
        if (::setrlimit(RLIMIT_FSIZE, &fsize) != 0 || ::setrlimit(RLIMIT_AS, &as) != 0)
            ::_exit(4);
        ::alarm(limits.seconds);
        const bool ok = body();
        ::_exit(ok ? 0 : 1);
    }
    ChildEnd end;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return end;
    end.exited = WIFEXITED(status);
    // Only exit code 0 passes, so a failed setup (3 or 4) counts as not passed, like a body
    // returning false.
    end.passed = end.exited && WEXITSTATUS(status) == 0;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}

uid_t nobodyUid()
{
    const passwd *p = ::getpwnam("nobody");
    return p ? p->pw_uid : 65534;
}

gid_t nobodyGid()
{
    const passwd *p = ::getpwnam("nobody");
    return p ? p->pw_gid : 65534;
}

bool canRunAsNobody() { return ::geteuid() == 0 && ::getpwnam("nobody"); }

SmallDisk::SmallDisk(std::size_t bytes)
{
    std::string t = "/tmp/tokovnik-disk-XXXXXX";
    if (!::mkdtemp(t.data()))
        return;
    path_ = t;
    // Mode 0777 lets a child running as nobody create files here.
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk()
{
    // Detaching works even while files are still open, and it must precede rmdir, which refuses a
    // mount point.
    if (mounted_)
        ::umount2(path_.c_str(), MNT_DETACH);
    if (!path_.empty())
        ::rmdir(path_.c_str());
}

void SmallDisk::fill(std::size_t leave)
{
    const int fd = ::open(file(".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::vector<char> block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial block too.
    while (::write(fd, block.data(), 1) > 0) {
    }
    struct stat st {};
    // Cuts the filler's end to free room: 8192 bytes with `leave` 4096 become 4096. A `leave` at
    // or above its size empties it.
    if (leave > 0 && ::fstat(fd, &st) == 0)
        (void)::ftruncate(fd, st.st_size > static_cast<off_t>(leave) ? st.st_size - static_cast<off_t>(leave) : 0);
    ::close(fd);
}

} // namespace tok::test
