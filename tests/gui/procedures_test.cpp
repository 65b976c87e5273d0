// Procedure and function diagrams made from the background's popup menu.
#include "gui/guihelpers.h"

using namespace tok;

namespace {

// The point is in canvas coordinates; the tests expect the press to store it in clickX and clickY
// and to open the background's popup, which stays open when this returns.
void rightClickBackground(EditorWindows &w, QPoint at)
{
    QTest::mouseClick(w.Form1.canvas(), Qt::RightButton, {}, at);
}

} // namespace

// Each test starts its own editor, whose main diagram 0 holds one block at first, and follows a
// right click through the popup and the input dialog to the diagram list.
class ProceduresTest : public QObject {
    Q_OBJECT
private slots:
    void procedureHeadingLandsWhereTheRightClickWas()
    {
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        rightClickBackground(*w, QPoint(300, 120));
        QCOMPARE(e.clickX, 300);
        QCOMPARE(e.clickY, 120);
        // The cast gives null when no popup is open; the comparison then fails and ends the test
        // before the pointer is used.
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(popup, w->Form1.PopupMenu1);
        QStringList entries;
        for (QAction *a : popup->actions())
            entries << a->text();
        QCOMPARE(entries, QStringList({"&Procedura", "&Funkcija"}));
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Procedura")));
        // Choosing the entry returns with the dialog still open, so the state in between can be
        // checked before any text is typed.
        QVERIFY(w->Form3.isVisible());
        // The selection is gone while the dialog asks.
        QVERIFY(!e.diagram(0)[0]->selektovan);
        guitest::typeAndConfirm(*w, {QStringLiteral("Ispis(x: integer)")});

        // The new diagram comes after the main one, as number 1, and holds just its heading.
        QCOMPARE(e.diagrams.size(), std::size_t(2));
        QCOMPARE(e.diagram(1).size(), std::size_t(1));
        const TBlok &h = *e.diagram(1)[0];
        QCOMPARE(h.oblik, oblici::popr);
        QCOMPARE(h.Left, 300);
        QCOMPARE(h.Top, 120);
        QCOMPARE(h.Height, 41);
        QVERIFY(h.selektovan);
        QCOMPARE(h.prip, 1);
        QVERIFY(h.draggable);
        QVERIFY(!e.diagram(0)[0]->selektovan);
        // The selection is kept twice: as the block's own flag and as diagram and position
        // numbers, here 1 and 0 for the heading.
        QCOMPARE(e.koja_lista, 1);
        QCOMPARE(e.koje_mesto, 0);
        QVERIFY(e.modified);

        // The heading is painted red at its place, START black.
        const QImage screen = w->Form1.canvas()->grab().toImage();
        // One exact pixel is read, halfway across the heading and 10 below its top, at y = 130, so
        // a heading drawn elsewhere or in another colour fails.
        QCOMPARE(screen.pixelColor(300 + int(h.Width) / 2, 120 + 10), QColor(Qt::red));
        const TBlok &start = *e.diagram(0)[0];
        QCOMPARE(screen.pixelColor(int(start.Left) + 50, 10), QColor(Qt::black));
    }

    void functionWithTwoLinesIs46High()
    {
        auto w = guitest::startEditor();
        rightClickBackground(*w, QPoint(120, 200));
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Funkcija")));
        guitest::typeAndConfirm(*w, {QStringLiteral("Zbir(a, b: integer)"), QStringLiteral(": integer")});
        const TBlok &h = *w->editor.diagram(1)[0];
        QCOMPARE(h.oblik, oblici::pofu);
        QCOMPARE(h.brred, 2);
        // One line gave a height of 41 in the test above; the second line adds 5.
        QCOMPARE(h.Height, 46);
        QCOMPARE(h.Left, 120);
        QCOMPARE(h.Top, 200);
    }

    void cancelledProcedureMakesNothing()
    {
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        rightClickBackground(*w, QPoint(300, 120));
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Procedura")));
        // Text is typed before cancelling, so the test covers dropping an entry already begun and
        // not just an empty dialog.
        QTest::keyClicks(w->Form3.Podatak, QStringLiteral("P"));
        QTest::mouseClick(w->Form3.Otkazi, Qt::LeftButton);
        QCOMPARE(e.diagrams.size(), std::size_t(1));
        // The numbers still name START although its selected flag is off; the Ctrl+P below depends
        // on them to know where to insert.
        QCOMPARE(e.koja_lista, 0);
        QCOMPARE(e.koje_mesto, 0);
        QVERIFY(!e.diagram(0)[0]->selektovan);
        QVERIFY(!e.modified);
        // Keyboard commands still act on the block named by the selection.
        QTest::keyClick(w->Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(w->Form3.isVisible());
        guitest::typeAndConfirm(*w, {QStringLiteral("x")});
        // START plus the new block: the cancelled procedure did not divert the insertion from the
        // main diagram.
        QCOMPARE(e.diagram(0).size(), std::size_t(2));
    }

    void aPressOnABlockIsNoBackgroundPress()
    {
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        // Stores a known position, 40 and 300, that the later press on a block must leave alone.
        rightClickBackground(*w, QPoint(40, 300));
        // Closed first, so that the popup looked up later is the one the block's press opened.
        QApplication::activePopupWidget()->close();
        const TBlok &start = *e.diagram(0)[0];
        guitest::rightClickBlock(*w, start);
        QCOMPARE(e.clickX, 40);
        QCOMPARE(e.clickY, 300);
        // A block has a popup menu of its own, different from the background's PopupMenu1.
        QCOMPARE(qobject_cast<QMenu *>(QApplication::activePopupWidget()), w->Form1.me);
        QApplication::activePopupWidget()->close();
    }
};

QTEST_MAIN(ProceduresTest)
#include "procedures_test.moc"
