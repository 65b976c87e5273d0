// tokovnik-cli import as a teacher uses it on programs written by hand in
// ordinary style: the imported document, run with its declarations file,
// prints what the original prints when Free Pascal compiles it as it stands.
#include "waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace tok {
namespace {

// The path comes from the build tree through a string literal macro, so the test drives the tool
// built along with it, whatever folder a process is started in.
const QString cli = QStringLiteral(TOKOVNIK_BUILD_DIR "/src/cli/tokovnik-cli");
const QString programs = QStringLiteral(TOKOVNIK_SOURCE_DIR "/tests/run/programs");

// A code of -1 stands for a run without a normal exit: the process did not start, crashed or ran
// past the limit. No expected code here is -1, so such a run fails the comparison.
struct Ran {
    int code = -1;
    QByteArray out, err;
};

Ran runProcess(const QString &program, const QStringList &args, const QString &workingDir,
               const QString &input = {})
{
    // The input file has to be set before start(). Without one, standard input is a pipe, and
    // closing its write end makes a program that reads see the end of input instead of waiting.
    QProcess p;
    p.setWorkingDirectory(workingDir);
    if (!input.isEmpty())
        p.setStandardInputFile(input);
    p.start(program, args);
    p.closeWriteChannel();
    Ran r;
    // After two minutes the default Ran goes back, with -1 and no output, and the QProcess
    // destructor kills a child that is still running.
    if (!p.waitForFinished(120000))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

TEST(CliImport, HandWrittenProgramsRunAsTheirOriginals)
{
    TOKOVNIK_NEEDS_FPC();
    const QStringList sources = QDir(programs).entryList({QStringLiteral("*.pas")}, QDir::Files, QDir::Name);
    // With no sources the loop below would check nothing and the test would pass.
    ASSERT_FALSE(sources.isEmpty());
    for (const QString &source : sources) {
        SCOPED_TRACE(source.toStdString());
        QTemporaryDir dir;
        const QString name = QFileInfo(source).completeBaseName();
        const QString pas = QDir(programs).filePath(source);
        const QString in = QDir(programs).filePath(name + QStringLiteral(".in"));
        const QString input = QFile::exists(in) ? in : QString();

        // -FE sends what the compiler makes to the temporary folder, so the source tree stays as
        // it was. The executable takes the source's base name, which is how the next run finds it.
        const Ran built = runProcess(QStringLiteral(TOKOVNIK_FPC),
                                     {QStringLiteral("-v0"), QStringLiteral("-FE") + dir.path(), pas}, dir.path());
        ASSERT_EQ(built.code, 0) << built.out.toStdString();
        const Ran original = runProcess(dir.filePath(name), {}, dir.path(), input);
        ASSERT_EQ(original.code, 0);

        const QString tkv = dir.filePath(QStringLiteral("uvezen.tkv"));
        const QString declarations = dir.filePath(QStringLiteral("deklaracije.txt"));
        // Import writes two files, the diagram and its declarations, and the run below needs both.
        const Ran imported = runProcess(cli, {QStringLiteral("import"), pas, tkv, QStringLiteral("--declarations"),
                                              declarations}, dir.path());
        ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
        QStringList run = {QStringLiteral("run"), tkv, QStringLiteral("--declarations"), declarations};
        if (!input.isEmpty())
            run << QStringLiteral("--input") << input;
        const Ran again = runProcess(cli, run, dir.path());
        EXPECT_EQ(again.code, 0) << again.err.toStdString();
        EXPECT_EQ(again.out.toStdString(), original.out.toStdString());
        EXPECT_EQ(again.err.toStdString(), "");
    }
}

// A program that cannot be drawn writes nothing and says where and why.
TEST(CliImport, RefusedProgramNamesItsPlaceAndWritesNothing)
{
    QTemporaryDir dir;
    const QString pas = dir.filePath(QStringLiteral("skok.pas"));
    QFile f(pas);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("program skok;\nlabel 1;\nbegin\n  1: goto 1;\nend.\n");
    // Closing flushes the text to disk before the other process reads it.
    f.close();
    const QString tkv = dir.filePath(QStringLiteral("skok.tkv"));
    const QString declarations = dir.filePath(QStringLiteral("d.txt"));
    const Ran r = runProcess(cli, {QStringLiteral("import"), pas, tkv, QStringLiteral("--declarations"), declarations},
                             dir.path());
    EXPECT_EQ(r.code, 3);
    // The place is that of the label declaration on the second line, not of the goto on the
    // fourth. Only the start is compared, which leaves the wording of the reason free.
    EXPECT_TRUE(r.err.startsWith(("tokovnik-cli: " + pas + ": red 2, kolona 1: ").toUtf8())) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(tkv));
    EXPECT_FALSE(QFile::exists(declarations));
}

} // namespace
} // namespace tok
