/*
 * Gives a program a terminal to talk to: the master end stays with this object, and the slave's
 * name is kept for whoever starts the program. open() sets up both ends and a notifier, which
 * calls readAvailable() when output arrives; write() sends input the other way. Neither direction
 * blocks, because the master is non-blocking.
 */
#include "run/terminal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace tok {

PseudoTerminal::PseudoTerminal(QObject *parent) : QObject(parent) {}

PseudoTerminal::~PseudoTerminal() { close(); }

bool PseudoTerminal::open()
{
    // Reopening drops the earlier pair first, so its descriptors do not leak.
    close();
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0)
        return false;
    char name[128];
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || ::ptsname_r(master_, name, sizeof name) != 0) {
        close();
        return false;
    }
    // The slave is held open here until close(), so the master does not report a hang-up when the
    // program closes its own end.
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios t{};
    if (slave_ < 0 || ::tcgetattr(slave_, &t) != 0) {
        close();
        return false;
    }
    // The console shows what the user typed itself; "\n" stays "\n".
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    t.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
    ::tcsetattr(slave_, TCSANOW, &t);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    slaveName_ = QString::fromLocal8Bit(name);
    notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &PseudoTerminal::readAvailable);
    return true;
}

void PseudoTerminal::close()
{
    // The notifier goes before the descriptor it watches is closed. Resetting both to -1 makes a
    // second close() harmless.
    notifier_.reset();
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    slave_ = master_ = -1;
    slaveName_.clear();
}

void PseudoTerminal::write(const QByteArray &bytes)
{
    if (master_ < 0)
        return;
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(master_, data, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        // The terminal holds a few kilobytes the program has not read yet;
        // beyond that, typed input is dropped rather than waited for.
        if (n <= 0)
            return;
        // A write may take only part: of 3000 bytes with 1000 accepted, the loop retries with the
        // other 2000.
        data += n;
        left -= n;
    }
}

void PseudoTerminal::readAvailable()
{
    QByteArray got;
    char buffer[4096];
    // Reads until the non-blocking master has no more, so several chunks leave as one output().
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            got.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (!got.isEmpty())
        emit output(got);
}

} // namespace tok
