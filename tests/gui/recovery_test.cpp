// A killed editor loses nothing, and no editor takes another's work: editors
// run as child processes (this test program started again in its editor
// mode), make edits, and are killed with SIGKILL or left running; the next
// starts offer each copy whose owner is gone, and never a live one.
#include "gui/guihelpers.h"

#include "document/recovery.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

using namespace tok;

namespace {

constexpr const char *editorMode = "--editor";

QString recoveryFolderIn(const QString &dataHome) { return dataHome + QStringLiteral("/Tokovnik"); }

// The copies waiting in `dataHome`, by file name.
QStringList copiesIn(const QString &dataHome)
{
    return QDir(recoveryFolderIn(dataHome))
        .entryList({QString::fromLatin1(recoveryStem) + QStringLiteral("*.tkv")}, QDir::Files, QDir::Name);
}

// Answers each message box as it opens with the next of `answers` (Cancel
// once they are used up), recording the texts, until stopped.
struct Answering : std::enable_shared_from_this<Answering> {
    std::vector<QMessageBox::StandardButton> answers;
    QStringList asked;
    bool stopped = false;

    void poll()
    {
        if (stopped)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            const auto at = static_cast<std::size_t>(asked.size());
            asked << box->text();
            QTest::mouseClick(box->button(at < answers.size() ? answers[at] : QMessageBox::Cancel), Qt::LeftButton);
        }
        QTimer::singleShot(10, [self = shared_from_this()] { self->poll(); });
    }
};

// The editor mode: opens `file` through "Otvori", types `statement` after
// START and a procedure "Crtaj", says "ready" and its copy once the copy is
// on disk, and runs until it is killed.
int runEditor(const QString &file, const QString &statement)
{
    // Not the helpers' start: the copies in this folder are the test's to
    // keep. A question at the start means another editor's copy was offered.
    auto answering = std::make_shared<Answering>();
    answering->poll();
    auto w = std::make_unique<EditorWindows>();
    w->start();
    answering->stopped = true;
    if (!answering->asked.isEmpty()) {
        std::printf("asked %s\n", qPrintable(answering->asked.join(QLatin1Char('|'))));
        return 1;
    }
    guitest::answerNextFileDialog(file);
    w->Form1.Otvori1->trigger();
    QTest::keyClick(w->Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
    guitest::typeAndConfirm(*w, {statement});
    QTest::mouseClick(w->Form1.canvas(), Qt::RightButton, {}, QPoint(600, 300));
    guitest::clickPopupEntry(QStringLiteral("Procedura"));
    guitest::typeAndConfirm(*w, {QStringLiteral("Crtaj")});
    const QString copy = QString::fromStdString(w->editor.recoveryPath);
    while (!QFile::exists(copy))
        QTest::qWait(10);
    std::printf("%s %s\n", w->editor.modified ? "ready" : "not-modified", qPrintable(copy));
    std::fflush(stdout);
    return QApplication::exec();
}

// An editor process with its edits in a copy of the example document named `name`.
struct ChildEditor {
    QProcess process;
    QString copy;

    ChildEditor(const QString &dataHome, const QString &name, const QString &statement)
    {
        const QString file = dataHome + QLatin1Char('/') + name + QStringLiteral(".tkv");
        QFile::copy(QDir::cleanPath(QStringLiteral(TOKOVNIK_TEST_DATA "/../../docs/examples/factorial.tkv")), file);
        process.start(QCoreApplication::applicationFilePath(),
                      {QString::fromLatin1(editorMode), dataHome, file, statement});
    }
    ~ChildEditor() { kill(); }

    // The first line of the child: "ready" and the path of its copy.
    bool ready()
    {
        if (!process.waitForStarted() || !process.waitForReadyRead(120000))
            return false;
        const QList<QByteArray> words = process.readLine().trimmed().split(' ');
        copy = words.size() == 2 ? QString::fromLocal8Bit(words[1]) : QString();
        return words.size() == 2 && words[0] == "ready" && QFile::exists(copy);
    }

    void kill()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished();
    }
};

// Starts an editor in this process on `dataHome`, answering the questions
// it asks with `answers` in turn; their texts land in `asked`.
std::unique_ptr<EditorWindows> startOn(const QString &dataHome, std::vector<QMessageBox::StandardButton> answers,
                                       QStringList &asked)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    auto answering = std::make_shared<Answering>();
    answering->answers = std::move(answers);
    answering->poll();
    auto w = std::make_unique<EditorWindows>();
    w->start();
    answering->stopped = true;
    asked = answering->asked;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(guitest::dataFolder()));
    return w;
}

QString question(const char *name) { return QString::fromStdString(recoveryQuestion(name)); }

const TBlok &statementOf(EditorWindows &w) { return *w.editor.diagram(0)[1]; }

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

private slots:
    // Both edit, both are killed: the next start offers both copies, each
    // with its own edits; the one left for later is offered again, and a
    // live editor's copy never.
    void twoKilledEditorsLeaveTwoCopiesEachWithItsOwnEdits()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        ChildEditor a(home.path(), QStringLiteral("prvi"), QStringLiteral("a := 1"));
        QVERIFY(a.ready());
        ChildEditor b(home.path(), QStringLiteral("drugi"), QStringLiteral("b := 2"));
        QVERIFY(b.ready());
        QVERIFY(a.copy != b.copy);
        QCOMPARE(copiesIn(home.path()).size(), 2);
        {
            // While both live, a third editor is offered nothing.
            QStringList asked;
            auto c = startOn(home.path(), {}, asked);
            QCOMPARE(asked, QStringList());
            QCOMPARE(copiesIn(home.path()).size(), 2);
        }
        a.kill();
        b.kill();

        // The newest first: the second is kept for later, the first opened.
        QStringList asked;
        auto d = startOn(home.path(), {QMessageBox::Cancel, QMessageBox::Yes}, asked);
        QCOMPARE(asked, (QStringList{question("Drugi"), question("Prvi")}));
        QCOMPARE(d->Form1.windowTitle(), QStringLiteral("Tokovnik - Prvi"));
        QCOMPARE(statementOf(*d).lines[0], std::string("a := 1"));
        QCOMPARE(d->editor.diagram(1)[0]->lines[0], std::string("Crtaj"));
        QVERIFY(d->editor.modified);
        // What it opened is its own copy now, under its own lock.
        QVERIFY(QFile::exists(QString::fromStdString(d->editor.recoveryPath)));
        QCOMPARE(copiesIn(home.path()).size(), 2);

        // Another editor, while that one lives: only the copy left for later.
        QStringList again;
        auto e = startOn(home.path(), {QMessageBox::Yes}, again);
        QCOMPARE(again, QStringList{question("Drugi")});
        QCOMPARE(statementOf(*e).lines[0], std::string("b := 2"));
        QCOMPARE(copiesIn(home.path()).size(), 2);

        // With both alive, nothing waits for a new editor.
        QStringList none;
        auto f = startOn(home.path(), {}, none);
        QCOMPARE(none, QStringList());
    }

    // "Ne" to a dead editor's copy removes that copy alone; a live one's
    // stays on the disk, and is offered once its editor is gone.
    void aLiveEditorsCopySurvivesAnotherEditorsNo()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        ChildEditor live(home.path(), QStringLiteral("ziv"), QStringLiteral("z := 1"));
        QVERIFY(live.ready());
        ChildEditor dead(home.path(), QStringLiteral("mrtav"), QStringLiteral("m := 2"));
        QVERIFY(dead.ready());
        dead.kill();

        QStringList asked;
        auto c = startOn(home.path(), {QMessageBox::No}, asked);
        QCOMPARE(asked, QStringList{question("Mrtav")});
        QVERIFY(!QFile::exists(dead.copy));
        QVERIFY(QFile::exists(live.copy));
        QCOMPARE(live.process.state(), QProcess::Running);
        QCOMPARE(c->editor.diagram(0).size(), std::size_t(1));

        live.kill();
        QStringList then;
        auto d = startOn(home.path(), {QMessageBox::Yes}, then);
        QCOMPARE(then, QStringList{question("Ziv")});
        QCOMPARE(statementOf(*d).lines[0], std::string("z := 1"));
        // Snimi writes it to its file, and its copy goes.
        d->Form1.Snimi1->trigger();
        QVERIFY(!d->editor.modified);
        QVERIFY(!QFile::exists(QString::fromStdString(d->editor.recoveryPath)));
        QCOMPARE(copiesIn(home.path()), QStringList());
    }

    void aCleanExitAndNoToTheQuestionRemoveTheCopy()
    {
        auto w = guitest::startEditor();
        QTest::keyClick(w->Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("y := 1")});
        const QString copy = QString::fromStdString(w->editor.recoveryPath);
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
        const QString own = QString::fromStdString(again.editor.recoveryPath);
        QTest::keyClick(again.Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(again, {QStringLiteral("z := 2")});
        QTRY_VERIFY(QFile::exists(own));
        guitest::answerNextMessage(QMessageBox::No, nullptr);
        again.Form1.Izlaz1->trigger();
        QVERIFY(!QFile::exists(own));
    }

    // A FIFO or a folder where a copy would be: start-up takes no longer
    // than without them and says so once, and a copy that cannot be written
    // is said in the status bar, never waited for.
    void aFifoOrAFolderAtTheRecoveryPathNeverBlocks()
    {
        QTemporaryDir clean, odd;
        QVERIFY(clean.isValid() && odd.isValid());
        QStringList asked;
        QElapsedTimer timer;
        timer.start();
        startOn(clean.path(), {}, asked).reset();
        const qint64 without = timer.elapsed();

        const QString folder = recoveryFolderIn(odd.path());
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::mkfifo(QFile::encodeName(folder + QStringLiteral("/nesacuvano.tkv")).constData(), 0600), 0);
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/nesacuvano-1-1.tkv")));
        timer.restart();
        auto w = startOn(odd.path(), {}, asked);
        const qint64 with = timer.elapsed();
        QCOMPARE(asked, QStringList());
        QVERIFY2(with < 3 * without + 1000, qPrintable(QStringLiteral("%1 ms against %2 ms").arg(with).arg(without)));
        QVERIFY2(w->Form1.refusalLabel->text().contains(QStringLiteral("nije obicna datoteka i ne otvara se (ni jos 1)")),
                 qPrintable(w->Form1.refusalLabel->text()));

        // The window's own copy, where a FIFO now stands, then a folder.
        const QByteArray own = QByteArray::fromStdString(w->editor.recoveryPath);
        QCOMPARE(::mkfifo(own.constData(), 0600), 0);
        guitest::keyWithText(*w, Qt::Key_P, QStringLiteral("x := 1"));
        QTRY_VERIFY(w->Form1.refusalLabel->text().startsWith(QStringLiteral("Nesacuvane izmene ne mogu da se sacuvaju")));
        QVERIFY2(w->Form1.refusalLabel->text().endsWith(QStringLiteral("to nije obicna datoteka")),
                 qPrintable(w->Form1.refusalLabel->text()));
        QVERIFY(w->editor.modified);
    }

    // The recovery folder is no folder: no copy is kept, and the status
    // bar says so when the window opens.
    void aRecoveryFolderThatIsNoFolderIsSaid()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QCOMPARE(::mkfifo(QFile::encodeName(recoveryFolderIn(home.path())).constData(), 0600), 0);
        QStringList asked;
        auto w = startOn(home.path(), {}, asked);
        QVERIFY(w->editor.recoveryPath.empty());
        QVERIFY2(w->Form1.refusalLabel->text().startsWith(QStringLiteral("Nesacuvane izmene se ne cuvaju: folder")),
                 qPrintable(w->Form1.refusalLabel->text()));
        guitest::keyWithText(*w, Qt::Key_P, QStringLiteral("x := 1"));
        QVERIFY(w->editor.modified);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tokovnik"));
    if (argc == 5 && QByteArray(argv[1]) == editorMode) {
        // The parent's data folder, not this process's own.
        std::filesystem::remove_all(guitest::dataFolder());
        qputenv("XDG_DATA_HOME", argv[2]);
        return runEditor(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    }
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "recovery_test.moc"
