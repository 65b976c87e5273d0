// The status bar after real gestures: the selected block, the branch of the
// next insertion, why a command was refused, and the menus' status tips.
#include "gui/guihelpers.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

using namespace tok;

namespace {

QWidget *keys(EditorWindows &w) { return w.Form1.canvas(); }
QString message(EditorWindows &w) { return w.Form1.refusalLabel->text(); }
QString tip(EditorWindows &w) { return w.Form1.statusBar()->currentMessage(); }
QString selection(EditorWindows &w) { return w.Form1.selectionLabel->text(); }

// START and a statement "a", selected.
void startAndStatement(EditorWindows &w)
{
    QTest::keyClick(keys(w), Qt::Key_P, Qt::ControlModifier);
    guitest::typeAndConfirm(w, {QStringLiteral("a")});
}

} // namespace

class StatusBarTest : public QObject {
    Q_OBJECT
private slots:
    // Both "Kraj uslova" entries on a statement outside every condition, one
    // from the open block menu and one from its key.
    void aRefusedKrajUslovaSaysWhy()
    {
        auto w = guitest::startEditor();
        startAndStatement(*w);
        QCOMPARE(message(*w), QString());

        // Entry 11, the if-then's: the if-then-else's is disabled here.
        guitest::rightClickBlock(*w, *w->editor.diagram(0)[1]);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(menu, w->Form1.me);
        QAction *krajUslova = w->Form1.blockMenuItems[int(MenuEntry::kraj_uslova)];
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(krajUslova).center());
        QCOMPARE(message(*w), QStringLiteral("Kraj uslova: ovaj blok nije u telu otvorenog uslova If..then"));
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(2));

        QTest::keyClick(keys(*w), Qt::Key_E, Qt::ShiftModifier);
        QCOMPARE(message(*w), QStringLiteral("Kraj uslova: u ovoj grani nema otvorenog uslova"));

        // A key that is no command says so; the next command that is
        // carried out clears the message.
        QTest::keyClick(keys(*w), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(message(*w), QStringLiteral("Ctrl+Q: taster nije komanda (svi tasteri: Pomoc > Tasteri)"));
        QTest::keyClick(keys(*w), Qt::Key_Up);
        QCOMPARE(message(*w), QString());
    }

    // The join needs a block in each branch; the user reads which rule held.
    void aJoinWithAnEmptyBranchSaysWhy()
    {
        auto w = guitest::startEditor();
        QTest::keyClick(keys(*w), Qt::Key_E, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("x > 0")});
        QTest::keyClick(keys(*w), Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("y := 1")});
        QTest::keyClick(keys(*w), Qt::Key_E, Qt::ShiftModifier);
        QCOMPARE(message(*w), QStringLiteral("Kraj uslova: obe grane uslova moraju da imaju bar jedan blok"));
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(3));
        QCoreApplication::processEvents(); // the status bar's layout
        QVERIFY(w->Form1.grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/status-refusal.png")));
    }

    // A refusal that comes with the text of a dialog is named after the
    // command that asked for it.
    void aRefusalAfterTheDialogNamesItsCommand()
    {
        auto w = guitest::startEditor();
        startAndStatement(*w);
        QTest::keyClick(keys(*w), Qt::Key_R, Qt::ShiftModifier);
        QVERIFY(w->Form3.isVisible());
        guitest::typeAndConfirm(*w, {QStringLiteral("i > 3")});
        QVERIFY(!w->Form3.isVisible());
        QCOMPARE(message(*w), QStringLiteral("Repeat petlja > Kraj: ovaj blok nije u telu otvorene repeat petlje"));
    }

    void theSelectionAndTheBranchOfTheNextBlockShow()
    {
        auto w = guitest::startEditor();
        QCOMPARE(selection(*w), QStringLiteral("Izabran: START"));
        startAndStatement(*w);
        QCOMPARE(selection(*w), QStringLiteral("Izabran: Naredba \"a\""));
        QTest::keyClick(keys(*w), Qt::Key_E, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("x > 0")});
        QCOMPARE(selection(*w), QStringLiteral("Izabran: Uslov If..then..else \"x > 0\" | sledeci blok ide u granu Da"));
        QTest::keyClick(keys(*w), Qt::Key_N, Qt::ShiftModifier);
        QCOMPARE(selection(*w), QStringLiteral("Izabran: Uslov If..then..else \"x > 0\" | sledeci blok ide u granu Ne"));
        // The mark chosen from the block menu shows too.
        guitest::rightClickBlock(*w, *w->editor.diagram(0)[2]);
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Da")));
        QCOMPARE(selection(*w), QStringLiteral("Izabran: Uslov If..then..else \"x > 0\" | sledeci blok ide u granu Da"));
        // A click elsewhere shows that block.
        QTest::mouseClick(keys(*w), Qt::LeftButton, {}, guitest::centreOf(*w->editor.diagram(0)[1]));
        QCOMPARE(selection(*w), QStringLiteral("Izabran: Naredba \"a\""));
    }

    void menuEntriesShowTheirTips()
    {
        auto w = guitest::startEditor();
        guitest::rightClickBlock(*w, *w->editor.diagram(0)[0]);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(menu, w->Form1.me);
        menu->setActiveAction(guitest::actionByCaption(menu, QStringLiteral("Unos")));
        QCOMPARE(tip(*w), QStringLiteral("Ubacuje unos podataka (readln) posle izabranog bloka"));
        // So do the loop submenus' entries.
        QAction *loop = guitest::actionByCaption(menu, QStringLiteral("For petlja"));
        menu->setActiveAction(loop);
        QTest::keyClick(menu, Qt::Key_Right);
        QVERIFY(loop->menu()->isVisible());
        loop->menu()->setActiveAction(loop->menu()->actions().at(0));
        QCOMPARE(tip(*w), QStringLiteral("Otvara for petlju (for ... do)"));
        loop->menu()->close();
        menu->close();

        QMenuBar *bar = w->Form1.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w->Form1.Datoteke1->menuAction()).center());
        QVERIFY(w->Form1.Datoteke1->isVisible());
        w->Form1.Datoteke1->setActiveAction(w->Form1.Snimikao1);
        QCOMPARE(tip(*w), QStringLiteral("Snima dokument pod novim imenom"));
        w->Form1.Datoteke1->close();
        // Every entry of every menu has its tip.
        QList<QMenu *> menus{w->Form1.me, w->Form1.PopupMenu1};
        for (QAction *top : w->Form1.menuBar()->actions())
            menus << top->menu();
        for (QMenu *m : menus)
            for (QAction *a : m->actions()) {
                if (a->isSeparator())
                    continue;
                QVERIFY2(!a->statusTip().isEmpty(), qPrintable(a->text()));
                if (a->menu())
                    for (QAction *s : a->menu()->actions())
                        QVERIFY2(!s->statusTip().isEmpty(), qPrintable(s->text()));
            }
    }
};

QTEST_MAIN(StatusBarTest)
#include "statusbar_test.moc"
