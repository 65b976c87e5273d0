// A killed editor loses nothing: the editor makes edits in a child process
// (this test program started again in its editor mode), is killed with
// SIGKILL, and the next start offers the recovery copy and opens it.
#include "gui/guihelpers.h"

#include "document/recovery.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

using namespace tok;

namespace {

constexpr const char *editorMode = "--editor";

std::string copyIn(const QString &dataHome)
{
    return recoveryCopyPath(QFile::encodeName(dataHome + QStringLiteral("/Tokovnik")).toStdString());
}

// The editor mode: opens `file` through "Otvori", types a statement after
// START, says "ready" once the recovery copy is on disk, and runs until it
// is killed.
int runEditor(const QString &file)
{
    auto w = guitest::startEditor();
    guitest::answerNextFileDialog(file);
    w->Form1.Otvori1->trigger();
    QTest::keyClick(w->Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
    guitest::typeAndConfirm(*w, {QStringLiteral("x := 42")});
    QTest::mouseClick(w->Form1.canvas(), Qt::RightButton, {}, QPoint(600, 300));
    guitest::clickPopupEntry(QStringLiteral("Procedura"));
    guitest::typeAndConfirm(*w, {QStringLiteral("Crtaj")});
    const std::string copy = recoveryCopyPath(w->editor.recoveryFolder);
    while (!QFile::exists(QString::fromStdString(copy)))
        QTest::qWait(10);
    std::puts(w->editor.modified ? "ready" : "not modified");
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void aKilledEditorsWorkIsOfferedAtTheNextStart()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString file = home.filePath(QStringLiteral("rad.tkv"));
        QVERIFY(QFile::copy(QDir::cleanPath(QStringLiteral(TOKOVNIK_TEST_DATA "/../../docs/examples/factorial.tkv")), file));

        QProcess editor;
        editor.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(editorMode), home.path(), file});
        QVERIFY(editor.waitForStarted());
        QVERIFY2(editor.waitForReadyRead(120000), qPrintable(editor.readAllStandardError()));
        QCOMPARE(editor.readLine().trimmed(), QByteArray("ready"));
        ::kill(static_cast<pid_t>(editor.processId()), SIGKILL);
        QVERIFY(editor.waitForFinished());
        QCOMPARE(editor.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(QString::fromStdString(copyIn(home.path()))));

        // The next start: the question names the document; Da opens it.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        QString asked;
        guitest::answerNextMessage(QMessageBox::Yes, &asked);
        EditorWindows w;
        w.start();
        QCOMPARE(asked, QString::fromStdString(recoveryQuestion("Rad")));
        Editor &e = w.editor;
        QCOMPARE(w.Form1.windowTitle(), QStringLiteral("Tokovnik - Rad"));
        QCOMPARE(e.documentPath, file.toStdString());
        QVERIFY(e.modified);
        QCOMPARE(e.diagrams.size(), std::size_t(2));
        QCOMPARE(e.diagram(0).size(), std::size_t(14));
        QCOMPARE(e.diagram(0)[1]->lines[0], std::string("x := 42"));
        QCOMPARE(e.diagram(1)[0]->lines[0], std::string("Crtaj"));

        // Snimi writes it to its file, and the copy is gone.
        w.Form1.Snimi1->trigger();
        QVERIFY(!e.modified);
        QCOMPARE(QFileInfo(file).size(), qint64(15 * 256));
        QVERIFY(!QFile::exists(QString::fromStdString(copyIn(home.path()))));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(guitest::dataFolder()));
    }

    void aCleanExitAndNoToTheQuestionRemoveTheCopy()
    {
        auto w = guitest::startEditor();
        QTest::keyClick(w->Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("y := 1")});
        const QString copy = QString::fromStdString(recoveryCopyPath(w->editor.recoveryFolder));
        QTRY_VERIFY(QFile::exists(copy));
        w.reset();

        // Ne to the question: the copy goes, the new document is empty.
        QString asked;
        guitest::answerNextMessage(QMessageBox::No, &asked);
        EditorWindows again;
        again.start();
        QCOMPARE(asked, QString::fromStdString(recoveryQuestion("Primer")));
        QCOMPARE(again.editor.diagram(0).size(), std::size_t(1));
        QVERIFY(!again.editor.modified);
        QVERIFY(!QFile::exists(copy));

        // An edit, then "Izlaz" answered Ne: a clean exit leaves no copy.
        QTest::keyClick(again.Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(again, {QStringLiteral("z := 2")});
        QTRY_VERIFY(QFile::exists(copy));
        guitest::answerNextMessage(QMessageBox::No, nullptr);
        again.Form1.Izlaz1->trigger();
        QVERIFY(!QFile::exists(copy));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tokovnik"));
    if (argc == 4 && QByteArray(argv[1]) == editorMode) {
        // The parent's data folder, not this process's own.
        std::filesystem::remove_all(guitest::dataFolder());
        qputenv("XDG_DATA_HOME", argv[2]);
        return runEditor(QString::fromLocal8Bit(argv[3]));
    }
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "recovery_test.moc"
