// `tokovnik [FILE.tkv]`: the file named at start-up opens as "Otvori" opens
// it, in the real windows; a wrong command line gets the usage text.
#include "gui/guihelpers.h"

#include "document/diagramfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace tok;

namespace {

// Path of the built program, taken from the build directory macro. It is run as a process of its
// own for the usage checks, while the other tests build the windows inside the test process with
// startEditor.
const QString editorProgram = QStringLiteral(TOKOVNIK_BUILD_DIR "/src/app/tokovnik");

QString example(const char *name)
{
    // cleanPath folds the ".." steps in the text of the path: with test data in /p/tests/data,
    // "factorial" becomes /p/docs/examples/factorial.tkv.
    return QDir::cleanPath(QStringLiteral(TOKOVNIK_TEST_DATA "/../../docs/examples/") + QLatin1String(name)
                           + QStringLiteral(".tkv"));
}

// The number of blocks in `path` as the reader sees it, outside the windows.
std::int64_t blocksIn(const QString &path)
{
    // An Editor needs a UserInterface. This one gives fixed answers and draws nothing, so a file
    // can be read and counted without a window. It is declared before the editor and so outlives
    // it.
    struct : UserInterface {
        int textWidth(const std::string &, BlockFont) override { return 10; }
        Answer message(const std::string &, MessageKind, Buttons) override { return Answer::ok; }
        void showTextDialog(const std::vector<std::string> &) override {}
        void changed(const Changes &) override {}
        std::int64_t clientWidth() override { return 800; }
        std::int64_t clientHeight() override { return 600; }
        std::int64_t scrollX() override { return 0; }
        std::int64_t scrollY() override { return 0; }
        void setScroll(std::int64_t, std::int64_t) override {}
    } ui;
    Editor e{ui};
    // A failed read gives -1, which cannot be mistaken for a count, not even that of an empty
    // document.
    return readDiagramFile(e, path.toStdString()).ok() ? e.blockCount() : -1;
}

} // namespace

// The start-up tests build the editor in this process and look into its state; the usage test
// starts the real program and sees its output and exit code. Opening a document changes the
// current directory of the whole process, so init() and cleanup() save and restore it around each
// test function and data row.
class CommandLineTest : public QObject {
    Q_OBJECT

    QString startDir_;
    // Held by pointer so that init() can make a new folder for every run and cleanup() can delete
    // it with its files.
    std::unique_ptr<QTemporaryDir> tmp_;

private slots:
    void init()
    {
        startDir_ = QDir::currentPath();
        tmp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp_->isValid());
    }

    void cleanup()
    {
        // Leave the folder before it is deleted: some systems refuse to remove the current
        // directory, and the next init() would otherwise start from one that is gone.
        QDir::setCurrent(startDir_);
        tmp_.reset();
    }

    void aFileNamedAtStartUpOpensWithItsCaptionAndBlocks()
    {
        // Named relative to the directory the program starts in.
        QVERIFY(QDir().mkpath(tmp_->filePath(QStringLiteral("zadaci"))));
        const QString path = tmp_->filePath(QStringLiteral("zadaci/faktorijel.tkv"));
        QVERIFY(QFile::copy(example("factorial"), path));
        QDir::setCurrent(tmp_->path());
        // Counted by the reader alone, so that the windows are compared with a number they had no
        // part in.
        const std::int64_t blocks = blocksIn(path);
        // Rules out the -1 of a failed read, and also the single block of a new document, which
        // would let a file that did not open pass for one that did.
        QVERIFY(blocks > 5);

        // The relative name is resolved against the directory set above, so setCurrent has to come
        // before this call.
        auto w = guitest::startEditor(QStringLiteral("zadaci/faktorijel.tkv"));
        QVERIFY(w->Form1.isVisible());
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Faktorijel"));
        QCOMPARE(w->editor.blockCount(), blocks);
        QVERIFY(!w->editor.modified);
        // "Snimi" writes the file that was named, wherever the directory is now;
        // "Snimi PAS" writes beside it.
        QCOMPARE(QString::fromStdString(w->editor.documentPath), QFileInfo(path).absoluteFilePath());
        // Opening moved the directory into "zadaci". A document path kept as typed would now lead
        // to zadaci/zadaci/faktorijel.tkv, hence the check for an absolute one.
        QCOMPARE(QDir::currentPath(), QFileInfo(path).absolutePath());

        // The canvas shows what the file holds: each block paints in its rectangle.
        QApplication::processEvents();
        // grab() renders the whole canvas widget, including what is scrolled out of view, so
        // blocks far down are checked too.
        const QImage screen = w->Form1.canvas()->grab().toImage();
        for (const auto &diagram : w->editor.diagrams)
            for (const auto &b : *diagram) {
                // Document coordinates are used directly as image pixels. QRect::bottom() is top +
                // height - 1, so with Top 10 and Height 40 the inclusive loop reads rows 10 to 49.
                const QRect r(int(b->Left), int(b->Top), int(b->Width), int(b->Height));
                // One pixel that is not white is enough, and both loops stop at it.
                bool drawn = false;
                for (int y = r.top(); y <= r.bottom() && !drawn; ++y)
                    for (int x = r.left(); x <= r.right() && !drawn; ++x)
                        drawn = screen.pixelColor(x, y) != QColor(Qt::white);
                QVERIFY2(drawn, qPrintable(QStringLiteral("kind %1 at %2,%3").arg(int(b->oblik)).arg(r.x()).arg(r.y())));
            }
    }

    void aBadFileNamedAtStartUpShowsTheErrorAndTheNewDocument_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty: no such file
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QStringLiteral("nema.tkv") << QByteArray() << QStringLiteral("nema takve datoteke ili foldera");
        // 512 bytes make two whole 256-byte records, so the length is in order and the complaint
        // is about what a record holds.
        QTest::newRow("not a diagram") << QStringLiteral("los.tkv") << QByteArray(512, '\0')
                                       << QStringLiteral("nije algoritam Tokovnika: zapis 1 nije ispravan.");
        // One byte is less than a record, so no block can come of it. A truly empty array cannot
        // be used here, since it stands for a missing file.
        QTest::newRow("empty") << QStringLiteral("prazan.tkv") << QByteArray("x")
                               << QStringLiteral("ne sadrzi nijedan blok algoritma.");
    }

    void aBadFileNamedAtStartUpShowsTheErrorAndTheNewDocument()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = tmp_->filePath(name);
        if (!bytes.isEmpty()) {
            // The file closes at the end of this block, which puts its bytes on disk before the
            // editor reads them.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QString seen;
        // Must be arranged before startEditor: the error box is modal and comes up while the
        // editor is still starting, so nothing after that call could answer it.
        auto waiting = guitest::answerNextMessage(QMessageBox::Ok, &seen);
        auto w = guitest::startEditor(path);
        *waiting = false;
        // Just the end is compared, because the text names the file by its path and the temporary
        // folder differs from run to run.
        QVERIFY2(seen.endsWith(message), qPrintable(seen));
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Primer"));
        QCOMPARE(w->editor.diagrams.size(), std::size_t(1));
        QCOMPARE(w->editor.blockCount(), std::int64_t(1));
        QVERIFY(w->editor.diagram(0)[0]->selektovan);
        QVERIFY(w->editor.documentPath.empty());
        // A refused start-up file leaves the directory alone, unlike a file refused after being
        // chosen in the "Otvori" dialog.
        QCOMPARE(QDir::currentPath(), startDir_);
    }

    void aWrongCommandLineGetsTheUsageOnStandardError_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        QTest::addColumn<bool>("usageOnOut");
        QTest::newRow("two files") << QStringList{"a.tkv", "b.tkv"} << 2
                                   << QStringLiteral("tokovnik: samo jedna datoteka se otvara\nUpotreba:") << false;
        QTest::newRow("unknown option") << QStringList{"--prozor", "a.tkv"} << 2
                                        << QStringLiteral("tokovnik: nepoznata opcija --prozor\nUpotreba:") << false;
        // Qt's own options are not the editor's.
        QTest::newRow("Qt option") << QStringList{"-platform", "offscreen"} << 2
                                   << QStringLiteral("tokovnik: nepoznata opcija -platform\n") << false;
        // After "--" a name is a file's, whatever it looks like.
        QTest::newRow("option-like file") << QStringList{"--", "-n.tkv", "--help"} << 2
                                          << QStringLiteral("tokovnik: samo jedna datoteka se otvara\n") << false;
        // One argument that is empty, which is not the same as no argument.
        QTest::newRow("empty name") << QStringList{""} << 2 << QStringLiteral("tokovnik: prazno ime datoteke\n") << false;
        QTest::newRow("help") << QStringList{"--help"} << 0 << QString() << true;
        // Help wins over the file that follows it: exit code 0 and the usage on standard output.
        QTest::newRow("help before a file") << QStringList{"-h", "a.tkv"} << 0 << QString() << true;
    }

    void aWrongCommandLineGetsTheUsageOnStandardError()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, err);
        QFETCH(bool, usageOnOut);
        QProcess p;
        // No window may open: without a display one would fail, not wait.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        p.setProcessEnvironment(env);
        p.start(editorProgram, args);
        // Also false when the program could not be started at all.
        QVERIFY(p.waitForFinished(60000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), code);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString error = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(error.startsWith(err), qPrintable(error));
        QCOMPARE(out.startsWith(QStringLiteral("Upotreba: tokovnik [DATOTEKA.tkv]\n")), usageOnOut);
        // The opposite of the check above, so the usage is on exactly one of the two streams. Here
        // it is searched for anywhere, because the line with the error comes before it.
        QCOMPARE(error.contains(QStringLiteral("Upotreba: tokovnik [DATOTEKA.tkv]\n")), !usageOnOut);
    }
};

QTEST_MAIN(CommandLineTest)
#include "commandline_test.moc"
