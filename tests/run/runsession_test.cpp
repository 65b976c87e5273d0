// "Pokreni" without windows: compiling in a private folder, running with
// input and output through pipes, stopping, time limits, and what is left
// afterwards (nothing).
#include "run/runsession.h"

#include "pascal/codelines.h"
#include "support/programs.h"
#include "waiting.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace tok {
namespace {

using test::waitUntil;

// Follows one session: what it said, and whether it is done.
struct Watch {
    // Its signals reach the flags and buffers through lambdas that hold `this`, so a Watch has to
    // stay where it was built; each test makes its own.
    RunSession session;
    // `ran` copies the argument of the finished signal, which is false after a failed compile.
    // Nothing here sets a flag back to false: a test that starts the same session twice must do it
    // itself.
    bool compiled = false, finished = false, ran = false;
    QByteArray out, err;

    Watch()
    {
        QObject::connect(&session, &RunSession::compiled, [this] { compiled = true; });
        // Output comes in pieces, so each is appended; the flag is true for the program's error
        // output.
        QObject::connect(&session, &RunSession::output, [this](const QByteArray &b, bool e) {
            (e ? err : out) += b;
        });
        QObject::connect(&session, &RunSession::finished, [this](bool r) {
            finished = true;
            ran = r;
        });
    }
};

// Signal 0 is not delivered: kill only reports whether the process could be signalled. Zero and
// negative numbers are answered first, because kill would take them as process groups, not as one
// process.
bool processGone(qint64 pid) { return pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0; }

TEST(RunSession, ProgramReadsWhatIsTypedAndItsPromptComesFirst)
{
    // The skip returns from the function it stands in, so it has to be in the test's own body,
    // before anything is started.
    TOKOVNIK_NEEDS_FPC();
    Watch w;
    ASSERT_TRUE(w.session.start({"program Primer(input,output);", "var a, b: integer;", "begin",
                                 "  write('a, b? ');", "  readln(a, b);", "  writeln(a + b);", "end."}));
    // Copied now, because the session gives an empty folder name once it has finished, and the
    // check that the folder is gone needs the old one.
    const QString folder = w.session.folder();
    EXPECT_TRUE(folder.startsWith(QDir::tempPath())) << folder.toStdString();
    // The prompt comes before the program has its input, through a pipe.
    ASSERT_TRUE(waitUntil([&] { return w.out == "a, b? "; })) << w.out.toStdString() << w.err.toStdString();
    ASSERT_TRUE(w.session.build().succeeded());
    // readln returns only at the end of a line, so the newline is part of the input.
    w.session.write("3 4\n");
    ASSERT_TRUE(waitUntil([&] { return w.finished; }));
    EXPECT_TRUE(w.ran);
    // 3 + 4 gives 7, right after the prompt: what is written to the program is not echoed into its
    // output.
    EXPECT_EQ(w.out.toStdString(), "a, b? 7\n");
    EXPECT_EQ(w.session.program().end().how, RunEnd::How::exited);
    EXPECT_EQ(w.session.program().end().exitCode, 0);
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(w.session.folder().isEmpty());
}

TEST(RunSession, UndeclaredVariableIsAnErrorOnItsBlockAlsoBelowATypedDeclaration)
{
    TOKOVNIK_NEEDS_FPC();
    test::Session s;
    test::buildUndeclaredVariable(s);
    std::vector<CodeLine> code = generatedLines(translateWithBlocks(s.editor));
    // As typed: Enter at the end of the program line, then the declaration.
    replaceLines(code, 0, 1, {code[0].text, "var n: integer;"});
    // The first line was replaced by itself and the declaration, so every later line now stands
    // one lower than the translation put it.
    ASSERT_EQ(code[1].text, "var n: integer;");

    Watch w;
    // True says only that the compile has begun; this source gets true as well and fails later, in
    // the event loop.
    ASSERT_TRUE(w.session.start(textOf(code)));
    const QString folder = w.session.folder();
    ASSERT_TRUE(waitUntil([&] { return w.finished; }));
    EXPECT_TRUE(w.compiled);
    EXPECT_FALSE(w.ran);
    EXPECT_FALSE(w.session.build().succeeded());
    EXPECT_FALSE(QDir(folder).exists());

    const std::vector<CompilerMessage> &ms = w.session.build().messages();
    ASSERT_FALSE(ms.empty()) << w.session.build().compilerOutput().toStdString();
    EXPECT_EQ(ms[0].kind, "Error");
    EXPECT_NE(ms[0].text.find("\"s\""), std::string::npos) << ms[0].text;
    const BlockPlace at = s.editor.find(blockOfLine(code, ms[0].line - 1));
    EXPECT_EQ(at.diagram, 0);
    EXPECT_EQ(at.index, 2); // "s := n * 2"
}

// One way of ending a run. The row with `stop` passes 0 as its limit and ends by the call; the
// other passes 300 ms and makes no call.
struct Ending {
    const char *what;
    int timeLimitMs;
    bool stop;
    RunEnd::How how;
};

TEST(RunSession, EndlessLoopEndsByStopAndByTimeLimitLeavingNothing)
{
    TOKOVNIK_NEEDS_FPC();
    // The loop neither reads nor writes, so no closed pipe or missing input can end it in place of
    // the stop or the limit.
    const std::vector<std::string> loop = {"program Primer(input,output);", "var x: longint;", "begin",
                                           "  x := 0;", "  while true do", "  x := x + 1;", "end."};
    for (const Ending &e : {Ending{"Zaustavi", 0, true, RunEnd::How::stopped},
                            Ending{"time limit", 300, false, RunEnd::How::timedOut}}) {
        Watch w;
        ASSERT_TRUE(w.session.start(loop, e.timeLimitMs)) << e.what;
        const QString folder = w.session.folder();
        ASSERT_TRUE(waitUntil([&] { return w.session.program().running(); })) << e.what;
        // Has to be read while the program runs: processGone takes 0 as gone, so a number read too
        // late would prove nothing.
        const qint64 pid = w.session.program().processId();
        if (e.stop)
            w.session.stop();
        ASSERT_TRUE(waitUntil([&] { return w.finished; })) << e.what;
        EXPECT_EQ(w.session.program().end().how, e.how) << e.what;
        EXPECT_TRUE(processGone(pid)) << e.what;
        EXPECT_FALSE(QDir(folder).exists()) << e.what;
    }
}

TEST(RunSession, RuntimeErrorNamesItsLineAndShowsNoAddresses)
{
    TOKOVNIK_NEEDS_FPC();
    Watch w;
    // Each string is one source line: the division is the seventh, and `b` gets its zero at run
    // time, so the program compiles and fails only when run.
    ASSERT_TRUE(w.session.start({"program Primer(input,output);", "var a, b: integer;", "begin",
                                 "  a := 1;", "  b := 0;", "  writeln(stderr, 'pre');", "  writeln(a div b);",
                                 "end."}));
    ASSERT_TRUE(waitUntil([&] { return w.finished; }));
    const RunEnd &end = w.session.program().end();
    // An assertion, not an expectation, since the lines below dereference the error.
    ASSERT_TRUE(end.error) << w.err.toStdString();
    EXPECT_EQ(end.error->code, 200);
    EXPECT_EQ(end.error->line, 7);
    EXPECT_EQ(describeEnd(end).toStdString(), "Deljenje nulom (greska 200) u redu 7.");
    // A place given by the caller stands where "u redu 7" stood; the words and the number of the
    // error stay the same.
    EXPECT_EQ(describeEnd(end, 0, QStringLiteral("u bloku \"a div b\"")).toStdString(),
              "Deljenje nulom (greska 200) u bloku \"a div b\".");
    // The program's own error output stays; the report with its addresses goes.
    EXPECT_EQ(w.err.toStdString(), "pre\n");
}

TEST(RunSession, StartingAgainEndsTheProgramBefore)
{
    TOKOVNIK_NEEDS_FPC();
    Watch w;
    // readln gets no input at first, so the program is sure to be still running when the second
    // start comes.
    const std::vector<std::string> waits = {"program Primer(input,output);", "var a: integer;", "begin",
                                            "  readln(a);", "  writeln(a);", "end."};
    ASSERT_TRUE(w.session.start(waits));
    ASSERT_TRUE(waitUntil([&] { return w.session.program().running(); }));
    const QString first = w.session.folder();
    const qint64 pid = w.session.program().processId();
    ASSERT_TRUE(w.session.start(waits));
    // No event loop has turned since start, so start itself must have ended the first process and
    // removed its folder before returning.
    EXPECT_TRUE(processGone(pid));
    EXPECT_FALSE(QDir(first).exists());
    const QString second = w.session.folder();
    EXPECT_NE(second, first);
    // Ending the first program may have set the flag. Left true, it would let the last wait return
    // at once, before the second program has answered.
    w.finished = false;
    ASSERT_TRUE(waitUntil([&] { return w.session.program().running(); }));
    EXPECT_TRUE(QDir(second).exists());
    w.out.clear();
    w.session.write("5\n");
    ASSERT_TRUE(waitUntil([&] { return w.finished; }));
    EXPECT_EQ(w.out.toStdString(), "5\n");
}

TEST(RunSession, WithoutFpcNothingIsWrittenOrRun)
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    // PATH now names only an empty folder, so no fpc can be found on it, even where one is
    // installed. That is why this test needs no skip.
    qputenv("PATH", empty.path().toLocal8Bit());
    Watch w;
    const bool started = w.session.start({"program Primer(input,output);", "begin", "end."});
    // The environment belongs to the whole process, so PATH is put back before the checks; the
    // result waits in `started` so that no failure can leave later tests without fpc.
    qputenv("PATH", path);
    EXPECT_FALSE(started);
    EXPECT_EQ(w.session.build().failure().toStdString(), fpcMissingMessage);
    EXPECT_TRUE(w.session.folder().isEmpty());
    EXPECT_FALSE(w.session.active());
}

} // namespace
} // namespace tok
