// "Datoteke" > "Uvezi Pascal..." with the user's keys: the change prompt,
// the file dialog, the diagrams and the code window; the same document as
// tokovnik-cli import gives, and the memo wrapping a long line where the
// import wraps it.
#include "gui/guihelpers.h"

#include "document/diagramfile.h"
#include "editing/texthandover.h"
#include "gui/codewindow.h"
#include "model/blocktext.h"
#include "render/qtcanvas.h"
#include "support/hostilepascal.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <algorithm>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

using namespace tok;

namespace {

// Small, but it holds what the import has to bring over: a comment, global and local declarations,
// a procedure with a parameter, a loop around a two-way branch, and calls of the procedure from
// both arms.
const char *const source = "program zadatak;\n"
                           "{ zvezdice u redovima }\n"
                           "var n, i: integer;\n"
                           "\n"
                           "procedure red(k: integer);\n"
                           "var j: integer;\n"
                           "begin\n"
                           "  for j := 1 to k do\n"
                           "    write('*');\n"
                           "  writeln\n"
                           "end;\n"
                           "\n"
                           "begin\n"
                           "  readln(n);\n"
                           "  for i := 1 to n do\n"
                           "    if odd(i) then red(i)\n"
                           "    else begin\n"
                           "      red(i div 2);\n"
                           "      writeln('paran red ', i)\n"
                           "    end\n"
                           "end.\n";

// A file that cannot be opened reads as empty, so a caller has to rule out emptiness before it
// compares.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "Uvezi Pascal..." by its keys (Alt+D, U): the change prompt, when it
// comes, answered Ne; `pas` typed into the file dialog; the box that
// follows answered OK, its text in `shown`.
void importByKeys(EditorWindows &w, const QString &pas, QString *shown)
{
    if (w.editor.modified)
        guitest::answerNextMessage(QMessageBox::No, nullptr);
    guitest::answerNextFileDialog(pas, [shown](QFileDialog *) { guitest::answerNextMessage(QMessageBox::Ok, shown); });
    guitest::keyInMainWindow(w, Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(w.Form1.Datoteke1, Qt::Key_U);
}

} // namespace

class ImportTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuAndTheBatchToolGiveTheSameDocument()
    {
        QTemporaryDir dir;
        const QString pas = dir.filePath(QStringLiteral("zadatak.pas"));
        {
            QFile f(pas);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(source);
        }
        auto w = guitest::startEditor();
        TForm1 &f = w->Form1;
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Unsaved work first: the prompt comes before the dialog.
        QTest::keyClick(f.canvas(), Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("staro := 1")});
        QVERIFY(w->editor.modified);

        QString asked, dialogSeen;
        guitest::answerNextMessage(QMessageBox::No, &asked);
        // The box comes first; then the file dialog, where the path is typed.
        guitest::answerNextFileDialog(pas, [&](QFileDialog *dialog) {
            dialogSeen = dialog->windowTitle() + QLatin1Char('|') + dialog->nameFilters().join(QLatin1Char(';'));
        });
        QTest::keyClick(f.canvas(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), f.Datoteke1);
        QTest::keyClick(f.Datoteke1, Qt::Key_U);
        QTRY_VERIFY(!dialogSeen.isEmpty());
        QCOMPARE(asked, QStringLiteral("Snimi promene u algoritmu"));
        QCOMPARE(dialogSeen, QStringLiteral("Uvezi Pascal|Pascal (*.pas *.pp)"));
        QTRY_COMPARE(QString::fromStdString(w->editor.caption), QStringLiteral("Tokovnik - Zadatak"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Tokovnik - Zadatak"));
        QVERIFY(!w->Form3.isVisible());
        QVERIFY(f.isEnabled());
        QCOMPARE(w->editor.diagrams.size(), std::size_t(2));

        // The batch tool's document, record for record.
        const QString tkv = dir.filePath(QStringLiteral("cli.tkv"));
        const QString declarations = dir.filePath(QStringLiteral("cli.txt"));
        QProcess cli;
        cli.start(QStringLiteral(TOKOVNIK_BUILD_DIR "/src/cli/tokovnik-cli"),
                  {QStringLiteral("import"), pas, tkv, QStringLiteral("--declarations"), declarations});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const std::vector<std::uint8_t> mine = encodeDiagramBytes(w->editor);
        const QByteArray theirs = readBytes(tkv);
        QVERIFY(!theirs.isEmpty());
        QVERIFY(QByteArray(reinterpret_cast<const char *>(mine.data()), qsizetype(mine.size())) == theirs);

        // The code window: the program line, the declarations typed after it, the translation.
        QTRY_VERIFY(w->Form4.isVisible());
        const std::vector<std::string> code = w->Form4.memoLines();
        QVERIFY(code.size() > 2);
        QCOMPARE(QString::fromStdString(code[0]), QStringLiteral("program Zadatak(input,output);"));
        QCOMPARE(QString::fromStdString(code[1]) + QLatin1Char('\n'), QString::fromUtf8(readBytes(declarations)));
        QCOMPARE(QString::fromStdString(code[2]), QStringLiteral("procedure red(k: integer); var j: integer;"));
        QVERIFY(!w->Form4.codeLines()[1].origin);

        // The picture for the documentation: the program with its procedure.
        f.resize(900, 560);
        QVERIFY(f.grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/import.png")));
        QVERIFY(w->Form4.grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/import-code.png")));
    }

    // A program the editor cannot draw: the box names its line and column,
    // the document stays, and the windows take the next command as before.
    void aRefusedProgramIsShownAndChangesNothing()
    {
        QTemporaryDir dir;
        const QString pas = dir.filePath(QStringLiteral("skok.pas"));
        {
            QFile f(pas);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("program skok;\nbegin\n  with r do x := 1\nend.\n");
        }
        auto w = guitest::startEditor();
        TForm1 &f = w->Form1;
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const std::vector<std::uint8_t> before = encodeDiagramBytes(w->editor);
        QString shown;
        guitest::answerNextFileDialog(pas, [&](QFileDialog *) { guitest::answerNextMessage(QMessageBox::Ok, &shown); });
        QTest::keyClick(f.canvas(), Qt::Key_D, Qt::AltModifier);
        QTest::keyClick(f.Datoteke1, Qt::Key_U);
        QTRY_COMPARE(shown, QStringLiteral("Program ne moze da se uveze, red 3, kolona 3: \"with\" ne moze da se nacrta;"
                                           " napisite puna imena polja"));
        QVERIFY(encodeDiagramBytes(w->editor) == before);
        QCOMPARE(f.windowTitle(), QStringLiteral("Tokovnik - Primer"));
        QVERIFY(!w->Form4.isVisible());
        QTest::keyClick(f.canvas(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(w->Form3.isVisible());
    }

    // A million nested structures of each kind, a line of 100 MB, a file of
    // 1 GB: each is refused in a box naming its line and column, the editor
    // stays open with its document, and it takes the next command.
    void hostileFilesAreRefusedAndTheEditorStaysOpen()
    {
        QTemporaryDir dir;
        const std::vector<test::HostileProgram> hostile = test::writeHostilePrograms(dir.path().toStdString());
        QCOMPARE(hostile.size(), std::size_t(8));
        auto w = guitest::startEditor();
        TForm1 &f = w->Form1;
        QVERIFY(QTest::qWaitForWindowActive(&f));
        guitest::keyWithText(*w, Qt::Key_P, QStringLiteral("staro := 1"));
        for (const test::HostileProgram &h : hostile) {
            const QString pas = QString::fromStdString(h.path);
            const std::vector<std::uint8_t> before = encodeDiagramBytes(w->editor);
            QString shown;
            importByKeys(*w, pas, &shown);
            QTRY_VERIFY2(!shown.isEmpty(), qPrintable(pas));
            QVERIFY2(shown.startsWith(QStringLiteral("Program ne moze da se uveze, ") + QString::fromStdString(h.at)
                                      + QStringLiteral(": ")),
                     qPrintable(shown));
            QVERIFY(f.isVisible());
            QVERIFY(encodeDiagramBytes(w->editor) == before);
            QCOMPARE(f.windowTitle(), QStringLiteral("Tokovnik - Primer"));
        }
        QCOMPARE(w->editor.diagram(0)[1]->lines[0], std::string("staro := 1"));
        guitest::keyWithText(*w, Qt::Key_P, QStringLiteral("novo := 2"));
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(3));
    }

    // The memo of the "Tekst" dialog wraps a typed line where the import
    // splits one. Where the memo's width holds more than the 32 characters
    // a file keeps, the import breaks earlier, so that saving cuts nothing.
    void theMemoWrapsWhereTheImportWraps_data()
    {
        // Qt Test runs the test once for each row. `fileCutsFirst` tells whether the memo alone
        // would make a line longer than the file keeps, in which case the two divisions are
        // allowed to differ.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fileCutsFirst");
        QTest::newRow("words") << QStringLiteral("ukupno := ukupno + MMM * WWWW - ostatak") << false;
        QTest::newRow("a word wider than the memo") << QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWW") << false;
        QTest::newRow("wide and narrow") << QStringLiteral("Mm Ww Mm Ww Mm Ww Mm Ww Mm Ww Mm Ww Mm Ww") << false;
        // The empty text stands for one built at run time, since its width depends on the font and
        // the memo's size.
        QTest::newRow("a line as wide as the memo") << QString() << false;
        QTest::newRow("a heading of narrow letters") << QStringLiteral("red(k: integer); var MAX, WIDTH, MEMO: integer")
                                                     << true;
    }

    void theMemoWrapsWhereTheImportWraps()
    {
        QFETCH(QString, typed);
        QFETCH(bool, fileCutsFirst);
        auto w = guitest::startEditor();
        QTest::keyClick(w->Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(w->Form3.isVisible());
        if (typed.isEmpty()) {
            // A first line exactly as wide as the memo's lines are, and one a
            // pixel wider, which goes on in the next line.
            QTextEdit *memo = w->Form3.Podatak;
            // The usable width is the viewport less the document's margin on both sides. It is
            // measured after the dialog is shown, when the memo has its real size.
            const int lineWidth = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
            const QFontMetrics metrics(blockQFont(BlockFont::arial));
            QStringList lines;
            for (int extra : {0, 1})
                for (int a = 0; a <= 20 && lines.size() == extra; ++a)
                    for (int b = 0; a + b <= 30; ++b) {
                        // Tries a number of W and then of i until the width fits to the pixel. The
                        // search for `extra` runs while the list holds that many lines: none for
                        // the exact width, one for the width plus a pixel. If the first is not
                        // found, the second is not looked for, and the count below fails.
                        const QString line = QString(a, QLatin1Char('W')) + QString(b, QLatin1Char('i'));
                        if (metrics.horizontalAdvance(line) == lineWidth + extra) {
                            // The extra word gives the memo something to carry over after the
                            // measured line.
                            lines << line + QStringLiteral(" WWW");
                            break;
                        }
                    }
            QCOMPARE(lines.size(), 2);
            typed = lines.join(QLatin1Char(' '));
        }
        QTest::keyClicks(w->Form3.Podatak, typed);
        QTest::keyClick(w->Form3.Podatak, Qt::Key_Return);
        const TBlok *b = w->editor.selectedBlock();
        QVERIFY(b && b->oblik == oblici::prav);
        auto text = [](const std::vector<std::string> &lines) {
            QStringList l;
            for (const std::string &s : lines)
                l << QString::fromStdString(s);
            return l;
        };
        // Takes the block's lines up to lineCount() and leaves out the rest of its storage.
        const QStringList shown = text({b->lines.begin(), b->lines.begin() + b->lineCount()});
        const QStringList split = text(wrapLikeMemo(typed.toStdString(), w->ui).lines);
        const bool tooLong = std::any_of(shown.begin(), shown.end(), [](const QString &l) { return l.size() > 32; });
        // Checks the row itself: if the font made the memo's lines shorter or longer than the row
        // claims, the case would no longer test what it is meant to.
        QCOMPARE(tooLong, fileCutsFirst);
        // When the 32 characters are the tighter limit the import breaks earlier than the memo, so
        // only the two checks below apply.
        if (!fileCutsFirst)
            QCOMPARE(split, shown);
        // Joining the parts without a separator gives the text back, so a break neither drops nor
        // adds a character, not even the space it falls at.
        QCOMPARE(split.join(QString()), typed);
        for (const QString &line : split)
            QVERIFY(line.size() <= 32);
    }
};

QTEST_MAIN(ImportTest)
#include "import_test.moc"
