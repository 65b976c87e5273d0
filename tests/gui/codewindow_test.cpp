// The code window on the real editor windows: Ctrl+A fills and shows it,
// "Snimi PAS" writes the memo as it stands into the current directory.
#include "gui/privatesettings.h"
#include "editing/apply.h"
#include "gui/editorwindows.h"
#include "gui/guihelpers.h"
#include "pascal/translator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScrollBar>
#include <QWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

using namespace tok;

namespace {

// Answers every message box that opens while it is alive, keeping its text.
class BoxAnswerer : public QObject {
public:
    // One entry per box, appended together with the icon, so the same index in both lists is the
    // same box.
    QStringList texts;
    QList<QMessageBox::Icon> icons;

    // The first look happens at once, and each look books the next, so a box that opens later is
    // found without the test calling anything.
    BoxAnswerer() { poll(); }

private:
    void poll()
    {
        // The cast leaves other modal windows alone: a file dialog that is open meanwhile gets no
        // answer from here.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts << box->text();
            icons << box->icon();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        }
        // Booked again whether or not a box was found. A modal box runs its own event loop, in
        // which this timer still fires, so the box can be closed while the test waits inside the
        // call that opened it. With this object as context, a pending shot dies with it.
        QTimer::singleShot(20, this, [this] { poll(); });
    }
};

// The bytes "Snimi PAS" should write: CR LF after every line, the last one included. {"begin",
// "end."} gives "begin\r\nend.\r\n".
QString expectedFileText(const std::vector<std::string> &lines)
{
    QString text;
    for (const std::string &l : lines)
        text += QString::fromStdString(l) + QStringLiteral("\r\n");
    return text;
}

} // namespace

// Each test gets fresh windows, but all share one temporary directory and run in the order they
// are declared, so files written by one test are still there for the next. Tests that care remove
// Primer.pas first or move to a subfolder.
class CodeWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorWindows> w;
    QTemporaryDir tmp;
    // Absolute path of the directory the run began in, read before init() first changes it.
    QString startDir;

    // A block command as the block menu runs it; its text goes through the
    // real "Tekst" dialog, typed and released with Enter.
    void blockCommand(MenuCommand c, const QStringList &lines = {})
    {
        // Each command acts on the selected block, and the block it makes becomes the selected
        // one, so consecutive calls build the diagram downwards.
        TBlok *sel = w->editor.selectedBlock();
        QVERIFY(sel);
        // apply() is called past the menu, so the menu's own rule is checked here: a test cannot
        // run a command the user would find greyed out.
        QVERIFY(adjustBlockMenu(*sel).isEnabled(c));
        apply(w->editor, command::MenuChoice{c, sel->serial});
        // Commands called without text, such as wkr and kp here, must return now, because the wait
        // below expects the dialog to appear.
        if (lines.isEmpty())
            return;
        QTRY_VERIFY(w->Form3.isVisible());
        for (int i = 0; i < lines.size(); ++i) {
            // Ctrl+Return breaks the line inside the field, while plain Return confirms the
            // dialog. Two lines therefore take one Ctrl+Return between them and one Return at the
            // end.
            if (i > 0)
                QTest::keyClick(w->Form3.Podatak, Qt::Key_Return, Qt::ControlModifier);
            QTest::keyClicks(w->Form3.Podatak, lines[i]);
        }
        QTest::keyClick(w->Form3.Podatak, Qt::Key_Return);
        QTRY_VERIFY(!w->Form3.isVisible());
    }

    void clickSnimiPas()
    {
        // The click goes to the middle of the entry's rectangle in the menu bar, so the code
        // window has to be shown and laid out first; callers wait for that.
        QMenuBar *bar = w->Form4.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w->Form4.SnimiPAS1).center());
    }

    QByteArray readAll(const QString &path)
    {
        QFile f(path);
        // The marker keeps a file that cannot be opened distinct from an empty one when contents
        // are compared.
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        startDir = QDir::currentPath();
    }

    void init()
    {
        // "Snimi PAS" writes to the current directory, so this keeps its output inside the
        // temporary one.
        QDir::setCurrent(tmp.path());
        w = guitest::startEditor();
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
    }

    void cleanup()
    {
        w.reset();
        // Needed after every test, since some leave the process in a subfolder or in a directory
        // that has been deleted.
        QDir::setCurrent(startDir);
    }

    void ctrlAShowsTheTranslation()
    {
        QVERIFY(!w->Form4.isVisible());
        blockCommand(MenuCommand::unos, {"n"});
        blockCommand(MenuCommand::wpo, {"n > 0"});
        blockCommand(MenuCommand::prvi, {"s := s + n", "n := n - 1"});
        blockCommand(MenuCommand::wkr);
        blockCommand(MenuCommand::kp);

        // Ctrl+A is a shortcut and reaches its action only in the active window, hence the wait
        // before the key is sent.
        w->Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->Form1));
        {
            BoxAnswerer boxes; // a whole program: nothing to say first
            QTest::keyClick(&w->Form1, Qt::Key_A, Qt::ControlModifier);
            QTRY_VERIFY(w->Form4.isVisible());
            QVERIFY(boxes.texts.isEmpty());
        }
        QCOMPARE(w->Form4.windowTitle(), QStringLiteral(" Kod u Pascal-u"));
        const std::vector<std::string> lines = translateToPascal(w->editor);
        QVERIFY(lines.size() > 5);
        QCOMPARE(w->Form4.memoLines(), lines);
        QVERIFY(w->Form4.kod->toPlainText().contains(QStringLiteral("while n > 0 do")));

        // Closing only hides; the next Ctrl+A brings the same window back.
        w->Form4.close();
        QVERIFY(!w->Form4.isVisible());
        w->Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->Form1));
        QTest::keyClick(&w->Form1, Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(w->Form4.isVisible());
        QCOMPARE(w->Form4.memoLines(), lines);

        // A line far wider than the window stays one line of the memo.
        const std::string wide = "  s := s + n * n * n * n + n * n * n + n * n + n + 1000000 * n + 2000000 * n * n"
                                 " + 3000000 * n * n * n;";
        // The wide line has 103 characters, well over the 80 columns the window is made to show.
        w->Form4.showLines({"begin", wide, "end."});
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form4));
        QCOMPARE(w->Form4.memoLines(), (std::vector<std::string>{"begin", wide, "end."}));
        // Block numbers start at 0, so 1 is the wide line between "begin" and "end.".
        const QTextBlock block = w->Form4.kod->document()->findBlockByNumber(1);
        // Guards the next check: a single layout line proves that wrapping is off only if the text
        // really is wider than the visible area.
        QVERIFY(w->Form4.kod->fontMetrics().horizontalAdvance(block.text()) > w->Form4.kod->viewport()->width());
        QTRY_COMPARE(block.layout()->lineCount(), 1);
    }

    void snimiPasWritesTheMemoAndOverwrites()
    {
        blockCommand(MenuCommand::prvi, {"x := 1"});
        blockCommand(MenuCommand::kp);
        w->Form1.algpas1->trigger();
        QTRY_VERIFY(w->Form4.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form4));
        const std::vector<std::string> lines = w->Form4.memoLines();
        QCOMPARE(lines, translateToPascal(w->editor));

        const QString path = QDir(tmp.path()).filePath(QStringLiteral("Primer.pas"));
        // An earlier Primer.pas would let the content check below pass without anything having
        // been written.
        QFile::remove(path);
        {
            // Has to exist before the click, because a modal box may keep the click from returning
            // until it is answered.
            BoxAnswerer boxes;
            clickSnimiPas();
            // The message names the whole path written.
            QTRY_COMPARE(boxes.texts, QStringList{QStringLiteral("Datoteka uspesno snimljena.\n") + path});
            QCOMPARE(boxes.icons.constFirst(), QMessageBox::Information);
        }
        QCOMPARE(readAll(path), expectedFileText(lines).toUtf8());

        // The user's edits are saved as typed, over the first file, unasked.
        w->Form4.kod->moveCursor(QTextCursor::End);
        // The cursor is at the very end, so this text joins the last line. Its trailing space also
        // shows that saving does not trim.
        QTest::keyClicks(w->Form4.kod, QStringLiteral("{ kraj } "));
        w->Form4.kod->moveCursor(QTextCursor::Start);
        QTest::keyClicks(w->Form4.kod, QStringLiteral("{ uredio }"));
        // Return after the typed comment pushes the old first line down, which is why the expected
        // list gains a new first element.
        QTest::keyClick(w->Form4.kod, Qt::Key_Return);
        std::vector<std::string> edited = lines;
        edited.insert(edited.begin(), "{ uredio }");
        edited.back() += "{ kraj } ";
        QCOMPARE(w->Form4.memoLines(), edited);
        {
            // A new answerer starts with empty lists. A question about overwriting would add a
            // second text, and the comparison allows only one.
            BoxAnswerer boxes;
            clickSnimiPas();
            QTRY_COMPARE(boxes.texts, QStringList{QStringLiteral("Datoteka uspesno snimljena.\n") + path});
        }
        QCOMPARE(readAll(path), expectedFileText(edited).toUtf8());
    }

    // Two things are missing, the end of the loop and END, and both must be named in a single box.
    // START is block 0 and the input block is 1, so the loop is reported as "blok 2".
    void ctrlAFirstSaysWhatIsUnclosed()
    {
        blockCommand(MenuCommand::unos, {"n"});
        blockCommand(MenuCommand::wpo, {"n > 0"});
        blockCommand(MenuCommand::prvi, {"n := n - 1"});
        w->Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->Form1));

        // The box comes before the code window, which then shows the
        // translation as it is.
        QString said;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Starts as true so that the final check fails if the callback never reaches the box.
        bool codeShownBefore = true;
        // Queued before the key press, since the box can hold up keyClick() until it is closed.
        // The callback then waits for the box itself and reads everything before pressing Ok.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            said = box->text();
            icon = box->icon();
            codeShownBefore = w->Form4.isVisible();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::keyClick(&w->Form1, Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(w->Form4.isVisible());
        QCOMPARE(said, QStringLiteral(
            "Algoritam nije zavrsen:\n"
            "dijagram 0 (glavni program): nije zatvorena struktura while petlja (blok 2 \"n > 0\")\n"
            "dijagram 0 (glavni program): nema END"));
        QCOMPARE(icon, QMessageBox::Information);
        QVERIFY(!codeShownBefore);
        QCOMPARE(w->Form4.memoLines(), translateToPascal(w->editor));
    }

    void snimiPasFailureShowsTheSystemText()
    {
        {
            BoxAnswerer boxes; // START alone: "nema END" first
            w->Form1.algpas1->trigger();
            QTRY_VERIFY(w->Form4.isVisible());
            // Exactly one box: the missing END is reported once, and the window opens after it.
            QCOMPARE(boxes.texts.size(), 1);
        }
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form4));

        // A directory where the file should go: even root cannot open it.
        QFile::remove(QDir(tmp.path()).filePath(QStringLiteral("Primer.pas")));
        // A folder takes the file's name and stays there after this test.
        QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("Primer.pas")));
        {
            BoxAnswerer boxes;
            clickSnimiPas();
            QTRY_COMPARE(boxes.texts, QStringList{"Datoteka \"" + QDir(tmp.path()).filePath(QStringLiteral("Primer.pas"))
                                                  + "\" ne moze da se snimi: " + QStringLiteral("to je folder")});
            QCOMPARE(boxes.icons.constFirst(), QMessageBox::Critical);
        }
        QVERIFY(QFileInfo(QDir(tmp.path()).filePath(QStringLiteral("Primer.pas"))).isDir());

        // A current directory that no longer exists.
        const QString gone = QDir(tmp.path()).filePath(QStringLiteral("obrisan"));
        QVERIFY(QDir().mkpath(gone));
        QVERIFY(QDir::setCurrent(gone));
        // An empty directory can be removed on Linux even while it is the current one. There is
        // then no whole path to show, so the message names "./Primer.pas" instead.
        QVERIFY(QDir().rmdir(gone));
        {
            BoxAnswerer boxes;
            clickSnimiPas();
            QTRY_COMPARE(boxes.texts, QStringList{"Datoteka \"./Primer.pas\" ne moze da se snimi: "
                                                  + QStringLiteral("nema takve datoteke ili foldera")});
        }
    }

    void snimiPasKaoWritesWhereTheDialogSays()
    {
        // The dialog opens on a folder with no Primer.pas of earlier tests.
        QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("kao")));
        // The failure test before this one leaves a folder called Primer.pas in the temporary
        // directory, so this test works one level down. cleanup() restores the directory.
        QDir::setCurrent(QDir(tmp.path()).filePath(QStringLiteral("kao")));
        blockCommand(MenuCommand::prvi, {"x := 1"});
        blockCommand(MenuCommand::kp);
        w->Form1.algpas1->trigger();
        QTRY_VERIFY(w->Form4.isVisible());
        const std::vector<std::string> lines = w->Form4.memoLines();
        QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("drugde")));
        const QString path = QDir(tmp.path()).filePath(QStringLiteral("drugde/zadatak.pas"));
        // Filled by the callback from the dialog's name field. The final comparison expects the
        // offered name there, not the one typed as the answer.
        QString suggested;
        // The dialog offers the document's name; the name typed without its
        // extension gets ".pas".
        guitest::answerNextFileDialog(QDir(tmp.path()).filePath(QStringLiteral("drugde/zadatak")),
                                      [&](QFileDialog *dialog) { suggested = guitest::fileNameField(dialog)->text(); });
        {
            // This handles only the message after saving; the file dialog is answered by the
            // helper set up above.
            BoxAnswerer boxes;
            QMenuBar *bar = w->Form4.menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w->Form4.SnimiPASkao1).center());
            QTRY_COMPARE(boxes.texts, QStringList{QStringLiteral("Datoteka uspesno snimljena.\n") + path});
        }
        QCOMPARE(suggested, QStringLiteral("Primer.pas"));
        QCOMPARE(readAll(path), expectedFileText(lines).toUtf8());
        // Nothing went into the current directory.
        QVERIFY(!QFile::exists(QDir(tmp.path()).filePath(QStringLiteral("kao/Primer.pas"))));
    }

    void theWindowShowsEightyColumnsInAFixedFontAboveTheMainWindow()
    {
        {
            BoxAnswerer boxes; // START alone: "nema END" first
            w->Form1.algpas1->trigger();
            QTRY_VERIFY(w->Form4.isVisible());
        }
        // QFontInfo describes the font actually in use, which can differ from the one requested
        // when that is not installed.
        QVERIFY(QFontInfo(w->Form4.kod->font()).fixedPitch());
        QVERIFY(w->Form4.windowHandle());
        // The transient parent is what makes the window system keep the code window above the main
        // one.
        QCOMPARE(w->Form4.windowHandle()->transientParent(), w->Form1.windowHandle());
        // A line of 80 columns needs no horizontal scrolling; one more does.
        w->Form4.showLines({std::string(80, 'm')});
        // A maximum of 0 means the whole line fits. The layout may settle only after some events,
        // hence the retrying check.
        QTRY_COMPARE(w->Form4.kod->horizontalScrollBar()->maximum(), 0);
        w->Form4.showLines({std::string(81, 'm')});
        QTRY_VERIFY(w->Form4.kod->horizontalScrollBar()->maximum() > 0);
    }
};

// Supplies main() with a QApplication. The class is declared in a .cpp file, so its moc output has
// to be included after it.
QTEST_MAIN(CodeWindowTest)
#include "codewindow_test.moc"
