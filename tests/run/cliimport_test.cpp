// tokovnik-cli import as a teacher uses it on programs written by hand in
// ordinary style: the imported document, run with its declarations file,
// prints what the original prints when Free Pascal compiles it as it stands.
#include "waiting.h"

#include "document/systemerror.h"
#include "support/faults.h"
#include "support/hostilepascal.h"
#include "pascal/importlexer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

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

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A short program with 40 KB of declarations, and those declarations.
QByteArray longDeclarations()
{
    QByteArray s;
    for (int k = 0; k < 2000; ++k)
        s += "var v" + QByteArray::number(k) + ": integer;\n";
    return s;
}
QByteArray longProgram() { return "program dug;\n" + longDeclarations() + "begin\n  v1 := 1;\n  writeln(v1)\nend.\n"; }

// The batch tool's import onto a disk that takes the document but not its
// declarations: the document and the declarations file stay byte for byte
// as they were, no temporary file stays behind, the message says why, and it
// exits 1. A full temporary folder is none of its business.
TEST(CliImport, AFailedWriteKeepsTheOldDocumentAndDeclarations)
{
    QTemporaryDir sources;
    const QString pas = sources.filePath(QStringLiteral("dug.pas"));
    writeAll(pas, longProgram());
    const QByteArray oldDocument(3 * 256, 'D'), oldDeclarations = "var staro: integer;\nconst c = 1;\n";

    struct Case {
        const char *what;
        std::size_t disk;          // a tmpfs of this size holds the files, or 0
        bool fill;                 // filled up before the import
        rlim_t fileSize;           // the import's RLIMIT_FSIZE
        bool folderAtDeclarations; // a folder where the declarations go
        int error;                 // the errno its message names; 0 when the import succeeds
    };
    const Case cases[] = {
        {"a full disk", 256 << 10, true, RLIM_INFINITY, false, ENOSPC},
        {"a file-size limit", 0, false, 16 << 10, false, EFBIG},
        {"declarations that cannot be written", 0, false, RLIM_INFINITY, true, EISDIR},
        {"a full temporary folder", 0, false, RLIM_INFINITY, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir plain;
        test::SmallDisk disk(c.disk ? c.disk : 64 << 10);
        if (!disk.mounted())
            GTEST_SKIP() << "no tmpfs can be mounted here (the tests need root): " << std::strerror(errno);
        const QString folder = c.disk ? QString::fromStdString(disk.path()) : plain.path();
        const QString tkv = folder + QStringLiteral("/rad.tkv"), declarations = folder + QStringLiteral("/rad.txt");
        writeAll(tkv, oldDocument);
        if (c.folderAtDeclarations)
            ASSERT_TRUE(QDir().mkdir(declarations));
        else
            writeAll(declarations, oldDeclarations);
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (c.fill)
            disk.fill(16 << 10); // room for the document, not for its declarations
        QProcess p;
        if (c.fileSize != RLIM_INFINITY)
            p.setChildProcessModifier([limit = c.fileSize] {
                const rlimit r{limit, limit};
                ::setrlimit(RLIMIT_FSIZE, &r);
            });
        if (c.disk == 0 && !c.fill && !c.folderAtDeclarations && c.fileSize == RLIM_INFINITY) {
            // The temporary folder, full; the files' own folder has room.
            disk.fill();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TMPDIR"), QString::fromStdString(disk.path()));
            p.setProcessEnvironment(env);
        }
        p.start(cli, {QStringLiteral("import"), pas, tkv, QStringLiteral("--declarations"), declarations});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
        if (c.error == 0) {
            EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
            EXPECT_EQ(readAll(tkv).size(), 4 * 256);
            EXPECT_EQ(readAll(declarations), longDeclarations());
            continue;
        }
        EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromStdString(systemErrorText(c.error)))) << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("Unknown error"))) << err.toStdString();
        EXPECT_EQ(readAll(tkv), oldDocument);
        if (!c.folderAtDeclarations)
            EXPECT_EQ(readAll(declarations), oldDeclarations);
        QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        after.removeAll(QStringLiteral(".filler"));
        EXPECT_EQ(after, before);
    }
}

// The peak memory of `tokovnik-cli import FILE OUT` in kilobytes, with its
// exit code and what it said: run here, so that its own peak is read.
struct Measured {
    int code = -1;
    long peakKb = 0;
    std::string err;
};

Measured importMeasured(const std::string &file, const std::string &out)
{
    Measured m;
    const std::string errFile = out + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string program = cli.toStdString();
    std::vector<char *> argv = {const_cast<char *>(program.c_str()), const_cast<char *>("import"),
                                const_cast<char *>(file.c_str()), const_cast<char *>(out.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return m;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status))
        m.code = WEXITSTATUS(status);
    m.peakKb = usage.ru_maxrss;
    m.err = readAll(QString::fromStdString(errFile)).toStdString();
    return m;
}

// A million nested structures of each kind, a line of 100 MB and a file of
// 1 GB: refused with their line and column, having read no more than the
// import takes, in bounded memory.
TEST(CliImport, HostileFilesAreRefusedQuicklyInBoundedMemory)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string small = folder + "/mali.pas";
    writeAll(QString::fromStdString(small), "begin\n  x := 1\nend.\n");
    const Measured base = importMeasured(small, folder + "/mali.tkv");
    ASSERT_EQ(base.code, 0) << base.err;
    const std::vector<test::HostileProgram> hostile = test::writeHostilePrograms(folder);
    ASSERT_EQ(hostile.size(), 8u);
    for (const test::HostileProgram &h : hostile) {
        SCOPED_TRACE(h.path);
        const Measured m = importMeasured(h.path, h.path + ".tkv");
        EXPECT_EQ(m.code, 3) << m.err;
        EXPECT_NE(m.err.find(h.path + ": " + h.at + ": "), std::string::npos) << m.err;
        // It reads no more than the limit, and takes a small multiple of that
        // (twice as much with the sanitizer's red zones) to refuse it.
        const long bound = base.peakKb + 32 * static_cast<long>(maxPascalBytes >> 10);
        EXPECT_LT(m.peakKb, bound) << "a small program takes " << base.peakKb << " KB";
        EXPECT_FALSE(QFile::exists(QString::fromStdString(h.path + ".tkv")));
        std::remove(h.path.c_str());
    }
}

} // namespace
} // namespace tok
