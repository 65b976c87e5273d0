// Stepping under gdb without windows: the blocks a run stops on, in order,
// the variables at each stop, breakpoints, stopping in the middle, and what
// is left afterwards (nothing).
#include "run/debugsession.h"

#include "pascal/codelines.h"
#include "support/programs.h"
#include "waiting.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <map>

namespace tok {
namespace {

using test::waitUntil;

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper it would leave the helper and the test would go on. The do-while makes it a single
// statement.
#define TOKOVNIK_NEEDS_GDB()                                                                      \
    do {                                                                                          \
        TOKOVNIK_NEEDS_FPC();                                                                     \
        if (gdbPath().isEmpty())                                                                  \
            GTEST_SKIP() << "gdb is not on PATH: nothing is stepped here";                        \
    } while (false)

// A program built through the block menu, with its declarations typed after
// the program line; its lines' blocks for the session.
struct Program {
    test::Session s;
    std::vector<CodeLine> code;

    Program(void (*build)(test::Session &), const std::vector<std::string> &declarations)
    {
        build(s);
        code = generatedLines(translateWithBlocks(s.editor));
        std::vector<CodeLine> typed;
        for (const std::string &d : declarations)
            typed.push_back({d, std::nullopt});
        code.insert(code.begin() + 1, typed.begin(), typed.end());
    }
    // Entry i belongs to code[i], so the list runs parallel to the text given to start().
    std::vector<BlockId> lineBlocks() const
    {
        std::vector<BlockId> blocks;
        for (std::size_t i = 0; i < code.size(); ++i)
            blocks.push_back(blockOfLine(code, static_cast<std::ptrdiff_t>(i)));
        return blocks;
    }
    BlockId block(std::int64_t index, std::int64_t diagram = 0) { return s.at(index, diagram).serial; }
    // Gives "diagram:index", such as "0:3", or "?" for a block the editor does not find.
    std::string name(BlockId b)
    {
        const BlockPlace at = s.editor.find(b);
        return at.found() ? std::to_string(at.diagram) + ":" + std::to_string(at.index) : "?";
    }
};

// Collects what a session reports through its signals, so that a test can wait for it and look at
// it later. The connections hold `this`, so a Watch must stay where it was made.
struct Watch {
    DebugSession session;
    std::vector<Stop> stops;
    bool finished = false, ran = false;
    QByteArray out;

    Watch()
    {
        QObject::connect(&session, &DebugSession::stopped, [this](const Stop &s) { stops.push_back(s); });
        QObject::connect(&session, &DebugSession::output, [this](const QByteArray &b) { out += b; });
        QObject::connect(&session, &DebugSession::finished, [this](bool r) {
            finished = true;
            ran = r;
        });
    }
    // `count` is the total since the start, not the number of further stops. The end of the run
    // also satisfies the wait, so that an early end does not use up the whole time; a true result
    // alone does not prove a stop, and callers check `stops` or `finished` too.
    bool nextStop(std::size_t count) { return waitUntil([&] { return stops.size() >= count || finished; }); }
};

std::string value(const Stop &stop, const std::string &name)
{
    for (const Variable &v : stop.variables)
        if (v.name == name)
            return v.value;
    return "<none>";
}

// Signal 0 delivers nothing and only asks whether the process exists. Zero and negative numbers
// are caught first, since kill() takes them as process groups. A process that has ended but was
// not yet waited for still counts as existing.
bool processGone(qint64 pid) { return pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0; }

TEST(DebugSession, FactorialLightsTheLoopHeadSixTimesAndItsBodyFive)
{
    TOKOVNIK_NEEDS_GDB();
    Program p(test::samplePrograms()[1].build, {"var n, i, f: longint;"});
    Watch w;
    ASSERT_TRUE(w.session.start(textOf(p.code), p.lineBlocks(), DebugSession::Mode::step));
    // Taken while the session runs, because the path is needed after the end to see that the
    // folder was removed.
    const QString folder = w.session.folder();
    // Written before the program reaches its readln; the input waits there until it is read.
    w.session.write("5\n");
    // Here n is the number of stops expected so far, so each step must bring exactly one more.
    // When the program ends, nextStop() returns true with `finished` set and the loop is left. The
    // limit of 100 keeps a program that never ends from stepping forever.
    for (std::size_t n = 1; w.nextStop(n) && !w.finished; ++n) {
        ASSERT_EQ(w.stops.size(), n) << w.session.failure().toStdString();
        ASSERT_TRUE(w.session.isPaused());
        ASSERT_TRUE(w.session.step());
        ASSERT_LT(n, 100u) << "runs on";
    }
    ASSERT_TRUE(waitUntil([&] { return w.finished; }));
    EXPECT_TRUE(w.ran);
    EXPECT_EQ(w.out.toStdString(), "120\n");
    EXPECT_EQ(w.session.end().how, RunEnd::How::exited);
    EXPECT_FALSE(QDir(folder).exists());

    std::map<BlockId, int> lit;
    // Each of the first stops adds four characters, such as "0:3 ", so the first 16 characters are
    // the first four stops.
    std::string order;
    for (const Stop &s : w.stops) {
        ++lit[s.block];
        order += p.name(s.block) + " ";
    }
    // START, readln, the two assignments, then head and body by turns.
    EXPECT_EQ(order.substr(0, 16), "0:0 0:1 0:2 0:3 ") << order;
    // With n = 5 the head is tested for i = 1 to 6, and the last test, 6 <= 5, fails. That makes
    // six stops on the head, five on the body, and leaves i at 6.
    EXPECT_EQ(lit[p.block(3)], 6) << order; // while i <= n
    EXPECT_EQ(lit[p.block(4)], 5) << order; // f := f * i; i := i + 1
    EXPECT_EQ(lit[p.block(6)], 1) << order; // writeln(f)
    EXPECT_EQ(w.stops.back().block, p.block(7)) << order; // END
    EXPECT_EQ(value(w.stops.back(), "f"), "120");
    EXPECT_EQ(value(w.stops.back(), "i"), "6");

    // What changed at each stop stands out: after the second pass of the
    // body, f and i; not n. After the first, f := 1 * 1 left f as it was.
    for (const auto &[at, changed] : std::vector<std::pair<std::size_t, std::string>>{{5, "i"}, {7, "f i"}}) {
        // Stops count from 0: START, readln, assignments, head, body, head, body, head. So 5 and 7
        // are the head after the first and second pass. The second pass computes f = 1 * 2 = 2 and
        // i = 3.
        const Stop &afterBody = w.stops[at];
        ASSERT_EQ(afterBody.block, p.block(3)) << order;
        // Names keep the order of the stop's own list, where f comes before i although the
        // declaration has them the other way round.
        std::string names;
        for (const Variable &v : afterBody.variables)
            if (v.changed)
                names += (names.empty() ? "" : " ") + v.name;
        EXPECT_EQ(names, changed) << at;
    }
    EXPECT_EQ(value(w.stops[7], "f"), "2");
    EXPECT_EQ(value(w.stops[7], "i"), "3");
}

TEST(DebugSession, NastaviStopsAtABreakpointInAProcedure)
{
    TOKOVNIK_NEEDS_GDB();
    Program p(test::samplePrograms()[5].build, {"var a, j: integer;"});
    // red(n: integer): for j := 1 to n do write('*'), then writeln.
    const BlockId star = p.block(2, 2);
    // Makes sure the sample still has the expected block at this place, so that a changed sample
    // fails here and not later at a breakpoint that is never reached.
    ASSERT_EQ(p.s.at(2, 2).oblik, oblici::func);
    Watch w;
    // Korak first, then Nastavi to the breakpoint.
    ASSERT_TRUE(w.session.start(textOf(p.code), p.lineBlocks(), DebugSession::Mode::step));
    w.session.write("3\n");
    ASSERT_TRUE(w.nextStop(1));
    ASSERT_FALSE(w.finished) << w.session.failure().toStdString();
    EXPECT_EQ(w.stops[0].block, p.block(0)); // START
    // The breakpoints are passed with each resume, so `star` is given again every time the run
    // should stop there.
    ASSERT_TRUE(w.session.resume({star}));
    ASSERT_TRUE(w.nextStop(2));
    ASSERT_EQ(w.stops.size(), 2u);
    EXPECT_EQ(w.stops[1].block, star);
    EXPECT_EQ(w.stops[1].function, "red");
    EXPECT_EQ(value(w.stops[1], "n"), "3");
    EXPECT_EQ(value(w.stops[1], "j"), "1");
    // `a` is not local to red, yet the stop inside red lists it beside n and j.
    EXPECT_EQ(value(w.stops[1], "a"), "3"); // the main program's
    // Each pass of the loop stops there again, then the program ends.
    for (std::size_t n = 3; n <= 4; ++n) {
        // The stop at START is counted too, so stop n is pass n - 1 of the loop: the third has j =
        // 2, the fourth j = 3.
        ASSERT_TRUE(w.session.resume({star}));
        ASSERT_TRUE(w.nextStop(n));
        ASSERT_EQ(w.stops.size(), n);
        EXPECT_EQ(w.stops.back().block, star);
        EXPECT_EQ(value(w.stops.back(), "j"), std::to_string(n - 1));
    }
    // The input 3 gave three passes, so this resume meets no further breakpoint: the program ends
    // and the number of stops stays 4.
    ASSERT_TRUE(w.session.resume({star}));
    ASSERT_TRUE(waitUntil([&] { return w.finished; }));
    EXPECT_EQ(w.stops.size(), 4u);
    EXPECT_EQ(w.out.toStdString(), "9\n***\n");

    // Straight to the breakpoint, without a step before.
    Watch direct;
    // In this mode START is not reported; the first stop is already the breakpoint.
    ASSERT_TRUE(direct.session.start(textOf(p.code), p.lineBlocks(), DebugSession::Mode::toBreakpoint, {star}));
    direct.session.write("2\n");
    ASSERT_TRUE(direct.nextStop(1));
    ASSERT_EQ(direct.stops.size(), 1u);
    EXPECT_EQ(direct.stops[0].block, star);
    direct.session.stop();
    ASSERT_TRUE(waitUntil([&] { return direct.finished; }));
}

TEST(DebugSession, ZaustaviInTheMiddleLeavesNoProcessBehind)
{
    TOKOVNIK_NEEDS_GDB();
    Program p(test::buildEndlessLoop, {"var x: longint;"});
    // The same program is stopped once while paused at a block and once while running, each time
    // with a fresh session.
    for (const bool whileRunning : {false, true}) {
        Watch w;
        ASSERT_TRUE(w.session.start(textOf(p.code), p.lineBlocks(), DebugSession::Mode::step));
        const QString folder = w.session.folder();
        // Five steps, each made only after its stop has arrived, leave the session paused at the
        // sixth stop.
        for (std::size_t n = 1; n <= 5; ++n) {
            ASSERT_TRUE(w.nextStop(n));
            ASSERT_FALSE(w.finished) << w.session.failure().toStdString();
            ASSERT_TRUE(w.session.step());
        }
        ASSERT_TRUE(w.nextStop(6));
        // Read before stop(), because both numbers are needed afterwards to ask whether the
        // processes are gone.
        const qint64 gdb = w.session.debuggerPid(), program = w.session.programPid();
        EXPECT_GT(gdb, 0);
        EXPECT_GT(program, 0);
        // Stopped at a block, or running freely between breakpoints.
        if (whileRunning) {
            // With no breakpoints the endless loop has nothing to stop at, so the program is still
            // running when stop() comes.
            ASSERT_TRUE(w.session.resume({}));
            // The condition never holds, so this is just a pause that lets the program run; the
            // result is of no interest.
            waitUntil([] { return false; }, 200);
        }
        w.session.stop();
        ASSERT_TRUE(waitUntil([&] { return w.finished; }));
        EXPECT_EQ(w.session.end().how, RunEnd::How::stopped);
        // Waits instead of checking once, since the system may need a moment after `finished` to
        // clear the processes away.
        EXPECT_TRUE(waitUntil([&] { return processGone(gdb) && processGone(program); }, 5000));
        EXPECT_FALSE(QDir(folder).exists());
    }
}

TEST(DebugSession, RuntimeErrorUnderGdb)
{
    TOKOVNIK_NEEDS_GDB();
    Program p([](test::Session &s) {
        test::step(s, MenuCommand::unos, {"a, b"});
        test::step(s, MenuCommand::iznos, {"a div b"});
        test::step(s, MenuCommand::kp);
    }, {"var a, b: integer;"});
    Watch w;
    // No breakpoints are given, so the run goes straight on to its end or its error, and no stop
    // may be reported.
    ASSERT_TRUE(w.session.start(textOf(p.code), p.lineBlocks(), DebugSession::Mode::toBreakpoint));
    w.session.write("7 0\n");
    ASSERT_TRUE(waitUntil([&] { return w.finished; }));
    EXPECT_TRUE(w.stops.empty());
    const RunEnd &end = w.session.end();
    EXPECT_EQ(end.how, RunEnd::How::exited);
    // 200 is Free Pascal's runtime error for division by zero, here 7 div 0, and it is also the
    // exit code.
    EXPECT_EQ(end.exitCode, 200);
    // Must be an ASSERT: the error is dereferenced next.
    ASSERT_TRUE(end.error) << w.out.toStdString();
    // The error's line counts from 1 and blockOfLine() from 0. The typed var line is part of
    // p.code, so the numbers agree with the compiled text.
    EXPECT_EQ(blockOfLine(p.code, end.error->line - 1), p.block(2));
    // The program's terminal shows no report with addresses.
    EXPECT_EQ(w.out.indexOf('$'), -1) << w.out.toStdString();
}

TEST(DebugSession, WithoutGdbNothingStarts)
{
    // PATH belongs to the whole process, so it is kept here and put back before the first check,
    // for the tests that run after this one.
    const QByteArray path = qgetenv("PATH");
    // An empty folder as the whole PATH hides gdb even where it is installed, so this test needs
    // no skip.
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toLocal8Bit());
    DebugSession session;
    const bool started = session.start({"program Primer(input,output);", "begin", "end."}, {0, 0, 0},
                                       DebugSession::Mode::step);
    qputenv("PATH", path);
    EXPECT_FALSE(started);
    EXPECT_EQ(session.failure().toStdString(), gdbMissingMessage);
    EXPECT_TRUE(session.folder().isEmpty());
    EXPECT_FALSE(session.active());
}

} // namespace
} // namespace tok
