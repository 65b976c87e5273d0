#pragma once
// Waiting for a process's signals in a test, and the skip where fpc is missing.
#include "run/pascalbuild.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tok::test {

// Runs the event loop until `done` holds or `ms` have passed; returns `done`.
inline bool waitUntil(const std::function<bool()> &done, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

#define TOKOVNIK_NEEDS_FPC()                                                                     \
    do {                                                                                         \
        if (tok::freePascalPath().isEmpty())                                                     \
            GTEST_SKIP() << "Free Pascal (fpc) is not on PATH: nothing is compiled or run here"; \
    } while (false)

} // namespace tok::test
