// The student's side of an assignment on the real windows, with real keys:
// "Otvori zadatak..." (Alt+D, D) starts the task's document beside its text,
// "Proveri zadatak" (Ctrl+Shift+F9) gives each document of a class of known
// outcomes exactly its visible tests' outcomes, the hidden test never shown;
// a wrong output side by side with its first difference marked, a failure's
// line selecting its block; the document remembers its task when saved.
#include "runhelpers.h"

#include "document/diagramfile.h"
#include "gui/assignmentcontrol.h"
#include "gui/assignmentpanels.h"
#include "grading/support/classdocuments.h"
#include "support/session.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace tok;

// Each test function gets a new editor from init() and loses it in cleanup(), but dir lives as
// long as the object, so files left by one function are there for the next and their names must
// not clash.
class AssignmentTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorWindows> w;
    QTemporaryDir dir;

    QStringList resultLines()
    {
        QStringList lines;
        const QListWidget *list = w->assignments.resultsPanel().testovi;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    // Checking must have begun by the time the key press returns; without that check first, the
    // wait below would end at once for a key that did nothing, and the old results would be read.
    void checkWithKeys()
    {
        guitest::keyInMainWindow(*w, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(w->assignments.checking());
        QTRY_VERIFY_WITH_TIMEOUT(!w->assignments.checking(), runtest::runTimeoutMs);
    }

    // QVERIFY cannot stand in a function that returns a value, so a failed write is only warned of
    // here and the path is returned all the same.
    QString writeTask(const Assignment &a, const QString &name = QStringLiteral("zbir.toml"))
    {
        std::string error;
        const QString file = dir.filePath(name);
        if (!writeAssignment(file.toStdString(), a, &error))
            qWarning("%s", error.c_str());
        return file;
    }

private slots:
    void init()
    {
        w = guitest::startEditor();
        // The keys and clicks of the tests need a window that is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
    }

    void cleanup() { w.reset(); }

    void openingATaskStartsItsDocumentBesideItsText()
    {
        if (freePascalPath().isEmpty())
            QSKIP("Free Pascal (fpc) is not on PATH");
        Assignment a = test::sumAssignment();
        a.start = test::correctSumDocument();
        // The task is given a solution so that its absence after opening shows it was taken out.
        a.solution = a.start;
        const QString file = writeTask(a);
        // Answers with the path at once, so that no person is needed to choose a file.
        w->assignments.askPath = [file] { return file; };

        // Alt+D opens "Datoteke", D its entry "Otvori zadatak...".
        w->Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->Form1));
        QTest::keyClick(&w->Form1, Qt::Key_D, Qt::AltModifier);
        // The second key goes to the menu itself, so the menu has to be open before it is sent.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
        QTRY_VERIFY(w->assignments.assignment().has_value());

        QVERIFY(w->assignments.taskDock().isVisible());
        const QString text = w->assignments.taskDock().tekstZadatka->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Zbir dva broja\nProcitati dva cela broja")), qPrintable(text));
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Zbir"));
        // START and the three blocks of sumLike: input, output and END.
        QCOMPARE(w->editor.diagram(0).size(), std::size_t{4});
        QVERIFY(!w->editor.modified);
        // The student's copy: no solution, no hidden test.
        QVERIFY(w->assignments.assignment()->solution.empty());
        // sumAssignment() has three tests, one of them hidden.
        QCOMPARE(w->assignments.assignment()->tests.size(), std::size_t{2});

        checkWithKeys();
        // One point for each visible test; the hidden one's 2 points count neither in the sum nor
        // in the maximum.
        QCOMPARE(resultLines(), (QStringList{QStringLiteral("mali: prosao"), QStringLiteral("veci: prosao"),
                                             QStringLiteral("Poeni: 2 od 2")}));
    }

    void eachDocumentOfAClassGetsItsVisibleOutcomes()
    {
        if (freePascalPath().isEmpty())
            QSKIP("Free Pascal (fpc) is not on PATH");
        const std::vector<test::KnownOutcome> known = test::writeSampleClass(dir.path().toStdString());
        const Assignment a = test::sumAssignment();
        for (const test::KnownOutcome &k : known) {
            if (std::string(k.status) == "nije_dokument")
                continue; // the editor refuses to open it at all
            const QString doc = dir.filePath(QString::fromStdString(k.file));
            // The task beside it, as a saved document leaves it.
            std::string error;
            // The whole task is written, hidden test included, so that the search for "negativni"
            // further down has something to find if hiding fails.
            QVERIFY2(writeAssignment(assignmentBeside(doc).toStdString(), a, &error), error.c_str());
            w->Form1.openFile(doc);
            QVERIFY2(w->assignments.assignment().has_value(), k.file.c_str());
            checkWithKeys();
            const QStringList lines = resultLines();
            QStringList tests;
            // What follows " (" is detail: a line such as "mali: prosao (x)" is cut to "mali:
            // prosao". The other lines, such as the points, are passed over.
            for (const QString &l : lines)
                if (l.startsWith(QStringLiteral("mali: ")) || l.startsWith(QStringLiteral("veci: ")))
                    tests << l.section(QStringLiteral(" ("), 0, 0);
            QStringList expected;
            // Only the first two outcomes are used, the third being the hidden test's;
            // pogresan_izlaz becomes "veci: pogresan izlaz".
            for (std::size_t i = 0; i < 2; ++i)
                expected << QStringLiteral("%1: %2").arg(i ? QStringLiteral("veci") : QStringLiteral("mali"),
                                                         QString::fromUtf8(k.tests[i]).replace(QLatin1Char('_'), QLatin1Char(' ')));
            QCOMPARE(tests, expected);
            QVERIFY2(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("negativni")), qPrintable(lines.join('\n')));
            // ispravan.tkv has 4 points in the known outcomes, but 2 of them are the hidden
            // test's; the other documents have 0.
            QVERIFY(lines.contains(QStringLiteral("Poeni: %1 od 2").arg(k.points ? 2 : 0)));
            if (k.file == "bez_kraja.tkv")
                QCOMPARE(lines.first(), QStringLiteral("Dijagram nije zavrsen; testovi nisu pokrenuti."));
            if (k.file == "ne_prevodi.tkv") {
                QCOMPARE(lines.first(), QStringLiteral("Program se ne prevodi; testovi nisu pokrenuti."));
                // Choosing the compiler's message selects its block.
                QListWidget *list = w->assignments.resultsPanel().testovi;
                // Row 0 says that the tests did not run, so the first compiler message is row 1.
                // The click goes to the viewport, whose coordinates visualItemRect uses.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
                QCOMPARE(w->editor.selectedBlock()->lines[0], std::string("a + c"));
            }
            if (k.file == "deljenje.tkv") {
                QVERIFY2(lines[0].contains(QStringLiteral("(Iznos, \"a div (b - b)\"): Deljenje nulom (greska 200)")),
                         qPrintable(lines[0]));
                // Nothing has been clicked: the failure's block is selected as soon as the results
                // are there.
                QCOMPARE(w->editor.selectedBlock()->lines[0], std::string("a div (b - b)"));
            }
            if (k.file == "pogresan.tkv") {
                const ResultsPanel &p = w->assignments.resultsPanel();
                // The first test reads 1 and 2, and 1 - 2 gives -1 where 3 is wanted, so the two
                // texts differ from their first character.
                QCOMPARE(p.ocekivano->toPlainText(), QStringLiteral("3\n"));
                QCOMPARE(p.dobijeno->toPlainText(), QStringLiteral("-1\n"));
                QCOMPARE(p.razlika->text(),
                         QStringLiteral("Prva razlika: red 1, kolona 1 (ocekivano) i red 1, kolona 1 (program)."));
                QCOMPARE(p.dobijeno->extraSelections().size(), 2);
                QCOMPARE(p.dobijeno->extraSelections()[1].cursor.selectedText(), QStringLiteral("-"));
                // Down to the next test, as a person goes through them.
                QListWidget *list = p.testovi;
                list->setFocus();
                // The second test reads 5 and 7: 5 - 7 is -2, where 12 is expected.
                QTest::keyClick(list, Qt::Key_Down);
                QCOMPARE(p.ocekivano->toPlainText(), QStringLiteral("12\n"));
                QCOMPARE(p.dobijeno->toPlainText(), QStringLiteral("-2\n"));
            }
        }
    }

    void aSavedDocumentRemembersItsTask()
    {
        const QString doc = dir.filePath(QStringLiteral("rad.tkv"));
        {
            test::Session s;
            QVERIFY(writeDiagramFile(s.editor, doc.toStdString()).ok());
        }
        Assignment a = test::sumAssignment();
        a.solution = test::correctSumDocument();
        std::string error;
        QVERIFY(writeAssignment(assignmentBeside(doc).toStdString(), a, &error));
        w->Form1.openFile(doc);
        QVERIFY(w->assignments.assignment().has_value());
        QVERIFY(w->assignments.taskDock().isVisible());

        // Ctrl+S writes the task beside the document again, the student's copy.
        QVERIFY(QFile::remove(assignmentBeside(doc)));
        // With the file gone, what is read below can only come from this save.
        guitest::keyInMainWindow(*w, Qt::Key_S, Qt::ControlModifier);
        const AssignmentRead read = readAssignment(assignmentBeside(doc).toStdString());
        QVERIFY2(read.assignment.has_value(), read.error.c_str());
        QCOMPARE(read.assignment->tests.size(), std::size_t{2});
        QVERIFY(read.assignment->solution.empty());

        // Another document, and the task goes; the first again, and it is back.
        const QString other = dir.filePath(QStringLiteral("drugi.tkv"));
        // Only the document is copied, not the task beside it, so the copy opens with no
        // assignment.
        QVERIFY(QFile::copy(doc, other));
        w->Form1.openFile(other);
        QVERIFY(!w->assignments.assignment().has_value());
        QVERIFY(!w->assignments.taskDock().isVisible());
        w->Form1.openFile(doc);
        QVERIFY(w->assignments.taskDock().isVisible());
        // "Novi" forgets it.
        guitest::keyInMainWindow(*w, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!w->assignments.assignment().has_value());
    }
};

QTEST_MAIN(AssignmentTest)
#include "assignment_test.moc"
