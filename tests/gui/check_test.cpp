// "Proveri algoritam" on the real windows: Ctrl+F9 lists what it finds in
// "Provera algoritma" beside the diagrams, a click on one selects its block
// and brings it into view; "Pokreni" lists the same warnings before the
// compiler's messages, on their lines.
#include "runhelpers.h"

#include "gui/checkpanel.h"

#include <QListWidget>

using namespace tok;
using namespace runtest;

// Blocks are numbered from 0 with START first, so at(4) is the fourth block after it. The tests
// keep a block's serial and look the block up by it before and after a click.
class CheckTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorWindows> w;

    QStringList panelTexts()
    {
        QStringList texts;
        const QListWidget *list = w->runControl.checkPanel().nalazi;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    // The item must exist before its place is asked for; a QVERIFY failing here leaves only this
    // helper, and the test function goes on to its own checks.
    void clickFinding(int row)
    {
        QListWidget *list = w->runControl.checkPanel().nalazi;
        QListWidgetItem *item = list->item(row);
        QVERIFY(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

private slots:
    void init()
    {
        w = guitest::startEditor();
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
    }

    void cleanup() { w.reset(); }

    void findingsLeadToTheirBlocks()
    {
        // s := s + x with no s := 0 before it, in a loop far below the START.
        blockKey(*w, Qt::Key_U, Qt::ControlModifier, {QStringLiteral("n")});
        blockKey(*w, Qt::Key_F, Qt::ControlModifier, {QStringLiteral("i := 1 to n")});
        blockKey(*w, Qt::Key_U, Qt::ControlModifier, {QStringLiteral("x")});
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("s := s + x")});
        blockKey(*w, Qt::Key_F, Qt::ShiftModifier);
        blockKey(*w, Qt::Key_I, Qt::ControlModifier, {QStringLiteral("s")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        // Counted from START: the input of n, the for loop, the input of x, then the sum.
        const BlockId sum = w->editor.diagram(0).at(4)->serial;
        // START is selected first, so that a selected sum afterwards can only be the work of the
        // click.
        QVERIFY(w->Form1.run(command::Select{w->editor.diagram(0).at(0)->serial}).done());

        guitest::keyInMainWindow(*w, Qt::Key_F9, Qt::ControlModifier);
        QTRY_VERIFY(w->runControl.checkPanel().isVisible());
        QCOMPARE(panelTexts(), QStringList{QStringLiteral("dijagram 0, blok 4 (Prav, \"s := s + x\"): Upozorenje: "
                                                          "Promenljiva \"s\" se cita pre nego sto dobije vrednost")});
        QVERIFY(!w->editor.block(sum)->selektovan);
        clickFinding(0);
        QVERIFY(w->editor.block(sum)->selektovan);
        QVERIFY(inView(*w, *w->editor.block(sum)));
        // Lets waiting events run before the picture is taken.
        QTest::qWait(50);
        QVERIFY(w->Form1.grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/check-finding.png")));

        // Mended, the check says so; nothing of the document changed by it.
        QVERIFY(w->Form1.run(command::Select{w->editor.diagram(0).at(1)->serial}).done());
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("s := 0")});
        // Taken after the new block went in, so that it is compared across the check alone and not
        // across the edit.
        const bool modified = w->editor.modified;
        guitest::keyInMainWindow(*w, Qt::Key_F9, Qt::ControlModifier);
        // With s := 0 ahead of the loop the sum reads a value already given, and the panel holds
        // one line saying there is nothing to warn of.
        QTRY_COMPARE(panelTexts(), QStringList{QStringLiteral("Algoritam je proveren: nema upozorenja.")});
        QCOMPARE(w->editor.modified, modified);
    }

    void anUnfinishedDiagramIsAnErrorOnItsBlock()
    {
        // The while loop is left open and the diagram has no END, and i is read in the condition
        // before it has a value: the first gives an error, the second a warning.
        blockKey(*w, Qt::Key_W, Qt::ControlModifier, {QStringLiteral("i < 3")});
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("i := i + 1")});
        const BlockId head = w->editor.diagram(0).at(1)->serial;
        QVERIFY(w->Form1.Proveri1);
        w->Form1.Proveri1->trigger();
        // Read without waiting: the check has to be done when trigger() returns.
        const QStringList texts = panelTexts();
        QVERIFY2(texts.size() >= 2 && texts[0].startsWith(QStringLiteral("Greska: ")), qPrintable(texts.join('\n')));
        QVERIFY2(texts.join('\n').contains(QStringLiteral("Upozorenje: Promenljiva \"i\" se cita pre nego sto dobije "
                                                          "vrednost")),
                 qPrintable(texts.join('\n')));
        QVERIFY(!w->editor.block(head)->selektovan);
        clickFinding(0);
        QVERIFY(w->editor.block(head)->selektovan);
    }

    void pokreniListsTheWarningsBeforeTheCompilersMessages()
    {
        if (freePascalPath().isEmpty())
            QSKIP("Free Pascal (fpc) is not on PATH: nothing is compiled here");
        blockKey(*w, Qt::Key_U, Qt::ControlModifier, {QStringLiteral("a, b")});
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("c := a + b")});
        blockKey(*w, Qt::Key_I, Qt::ControlModifier, {QStringLiteral("a")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        // START, then the input, then the assignment whose result nothing reads.
        const BlockId unused = w->editor.diagram(0).at(2)->serial;
        translate(*w);
        // The declarations go below the first line of the program; without them the compiler would
        // not know a, b and c.
        typeLineAfter(*w, 0, QStringLiteral("var a, b, c: integer;"));
        pressF9(*w);
        QTRY_VERIFY_WITH_TIMEOUT(w->Konzola.isVisible(), runTimeoutMs);
        const QStringList texts = messageTexts(w->Form4);
        QCOMPARE(texts, (QStringList{QStringLiteral("red 5, dijagram 0, blok 2 (Prav, \"c := a + b\"): Upozorenje: "
                                                    "Promenljiva \"c\" dobija vrednost, a nigde se ne cita"),
                                     QStringLiteral("Program je preveden.")}));
        // The program still runs.
        QTest::keyClicks(w->Konzola.ulaz, QStringLiteral("3 4"));
        // Both numbers go in on one line, as the input block reads a and b together.
        QTest::keyClick(w->Konzola.ulaz, Qt::Key_Return);
        QTRY_COMPARE(w->Konzola.stanje->text(), QStringLiteral("Program je zavrsen (izlazni kod 0)."));
        clickMessage(w->Form4, 0);
        QVERIFY(w->editor.block(unused)->selektovan);
        QCOMPARE(w->Form4.kod->textCursor().blockNumber(), 4);

        // "Korak" lists it too, and stops on the first block all the same.
        if (gdbPath().isEmpty())
            QSKIP("gdb is not on PATH: nothing is stepped here");
        w->Form4.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->Form4));
        QTest::keyClick(&w->Form4, Qt::Key_F8);
        QTRY_VERIFY_WITH_TIMEOUT(w->runControl.debugSession().isPaused(), runTimeoutMs);
        // value(0) gives an empty text when the list is empty, so a missing message fails the
        // comparison instead of reading past the end.
        QCOMPARE(messageTexts(w->Form4).value(0), texts[0]);
        // The session is ended and waited for, so that cleanup() does not destroy the windows
        // while it runs.
        w->runControl.debugSession().stop();
        QTRY_VERIFY_WITH_TIMEOUT(!w->runControl.debugSession().active(), runTimeoutMs);
    }
};

QTEST_MAIN(CheckTest)
#include "check_test.moc"
