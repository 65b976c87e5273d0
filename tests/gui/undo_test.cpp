// "Uredi": "Ponisti" and "Ponovi" with their real shortcut keys, the entries'
// states and status tips, and `modified` around a save.
#include "gui/guihelpers.h"

#include "editing/history.h"
#include "support/undostate.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace tok;

namespace {

// Drives a real editor window with key presses and mouse clicks, then checks the history's effect
// on the diagram, the menu entries and the `modified` flag. Each test starts its own editor, so no
// history carries over between them. Keys that edit go to the canvas, which this helper returns,
// while undo, redo and new document go through the main window. Where a step opens a message or
// file dialog, the answer is set up before the step that opens it.
QWidget *keys(EditorWindows &w) { return w.Form1.canvas(); }

// START, a while loop "i > 0" with the statement "a := 1" in its body, and
// "b := 2" after it.
void loopWithBody(EditorWindows &w)
{
    guitest::keyWithText(w, Qt::Key_W, QStringLiteral("i > 0"));
    guitest::keyWithText(w, Qt::Key_P, QStringLiteral("a := 1"));
    // Closes the loop. Without this step "b := 2" would go into the body and be deleted along with
    // the loop.
    QTest::keyClick(keys(w), Qt::Key_W, Qt::ShiftModifier);
    guitest::keyWithText(w, Qt::Key_P, QStringLiteral("b := 2"));
    // START, loop head, "a := 1", loop end and "b := 2", so the tests find the loop head at index
    // 1.
    QCOMPARE(w.editor.diagram(0).size(), std::size_t(5));
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void undoBringsBackADeletedLoopSelectedAndRedoRemovesItAgain()
    {
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        loopWithBody(*w);
        const TBlok &head = *e.diagram(0)[1];
        // Copied by value because the deletion below takes the block out of the diagram; later
        // checks compare this number and do not go through `head`.
        const BlockId headSerial = head.serial;
        QTest::mouseClick(w->Form1.canvas(), Qt::LeftButton, {}, guitest::centreOf(head));
        QCOMPARE(e.selectedBlock()->serial, headSerial);
        const std::string before = test::undoState(e);
        // Taken after the click, so it shows the loop head selected. The comparison at the end
        // needs undo to restore the selection as well as the blocks.
        const QImage picture = w->Form1.canvas()->grab().toImage();

        QString seen;
        guitest::answerNextMessage(QMessageBox::Ok, &seen);
        QTest::keyClick(keys(*w), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(seen, QStringLiteral("Brise se i telo petlje"));
        // The head takes its body and its end with it: 5 - 3 leaves START and "b := 2".
        QCOMPARE(e.diagram(0).size(), std::size_t(2));
        const std::string after = test::undoState(e);

        guitest::keyInMainWindow(*w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.diagram(0).size(), std::size_t(5));
        QVERIFY2(test::undoState(e) == before, test::firstDifferentLine(before, test::undoState(e)).c_str());
        QVERIFY(e.selectedBlock());
        QCOMPARE(e.selectedBlock()->serial, headSerial);
        QVERIFY(e.selectedBlock()->selektovan);

        // No answer is prepared here: redo is expected to repeat the deletion without asking
        // again.
        guitest::keyInMainWindow(*w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e.diagram(0).size(), std::size_t(2));
        QVERIFY(test::undoState(e) == after);
        // Ctrl+Shift+Z redoes too.
        guitest::keyInMainWindow(*w, Qt::Key_Z, Qt::ControlModifier);
        guitest::keyInMainWindow(*w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(test::undoState(e) == after);
        // The picture follows: the restored loop is painted as it was.
        guitest::keyInMainWindow(*w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w->Form1.canvas()->grab().toImage() == picture);
    }

    void theEntriesFollowTheHistoryAndNameTheirSteps()
    {
        auto w = guitest::startEditor();
        TForm1 &f = w->Form1;
        QVERIFY(!f.Ponisti1->isEnabled());
        QVERIFY(!f.Ponovi1->isEnabled());

        loopWithBody(*w);
        QVERIFY(f.Ponisti1->isEnabled());
        QVERIFY(!f.Ponovi1->isEnabled());
        QCOMPARE(f.Ponisti1->statusTip(), QStringLiteral("Ponisti: Prav"));

        QTest::mouseClick(f.canvas(), Qt::LeftButton, {}, guitest::centreOf(*w->editor.diagram(0)[1]));
        guitest::answerNextMessage(QMessageBox::Ok, nullptr);
        QTest::keyClick(keys(*w), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(f.Ponisti1->statusTip(), QStringLiteral("Ponisti: Brisi blok"));

        guitest::keyInMainWindow(*w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f.Ponovi1->isEnabled());
        QCOMPARE(f.Ponovi1->statusTip(), QStringLiteral("Ponovi: Brisi blok"));
        // The tip is back at the last building step. Selecting the loop head with a click has
        // therefore added no step of its own.
        QCOMPARE(f.Ponisti1->statusTip(), QStringLiteral("Ponisti: Prav"));

        // The status tip shows in the status bar while the entry is hovered
        // in the menu opened from the menu bar.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QMenuBar *bar = f.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(f.Uredi1->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(f.Uredi1));
        QTest::mouseMove(f.Uredi1, f.Uredi1->actionGeometry(f.Ponovi1).center());
        // Retried, since the tip may reach the status bar only after the hover events are
        // processed.
        QTRY_COMPARE(f.statusBar()->currentMessage(), QStringLiteral("Ponovi: Brisi blok"));
        // And choosing the entry with the mouse redoes the step.
        QTest::mouseClick(f.Uredi1, Qt::LeftButton, {}, f.Uredi1->actionGeometry(f.Ponovi1).center());
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(2));
        // The deletion was the newest step, so redoing it leaves nothing further to redo.
        QVERIFY(!f.Ponovi1->isEnabled());

        // Undone to the start, nothing is left to undo.
        for (int i = 0; i < 5; ++i)
            guitest::keyInMainWindow(*w, Qt::Key_Z, Qt::ControlModifier);
        // The first undo brings the loop back and the other four take off one building key each:
        // 2, 5, 4, 3, 2, 1 blocks, with START left.
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(1));
        QVERIFY(!f.Ponisti1->isEnabled());
        QVERIFY(f.Ponovi1->isEnabled());
        // Redo names the oldest undone step, the loop head, because that is the one it would
        // repeat next.
        QCOMPARE(f.Ponovi1->statusTip(), QStringLiteral("Ponovi: While petlja > Pocetak"));
        // A new edit ends what could be redone.
        guitest::keyWithText(*w, Qt::Key_P, QStringLiteral("c"));
        QVERIFY(!f.Ponovi1->isEnabled());
    }

    void undoingAndRedoingBackToTheSavedDocumentLeavesItUnmodified()
    {
        QTemporaryDir dir;
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        guitest::keyWithText(*w, Qt::Key_P, QStringLiteral("a"));
        guitest::answerNextFileDialog(dir.filePath(QStringLiteral("saved.tkv")));
        w->Form1.Snimikao1->trigger();
        QVERIFY(!e.modified);
        // The caption takes the file name without its extension and with a capital first letter:
        // "saved.tkv" shows as "Saved".
        QCOMPARE(e.caption, std::string("Tokovnik - Saved"));

        guitest::keyWithText(*w, Qt::Key_P, QStringLiteral("b"));
        QVERIFY(e.modified);
        guitest::keyInMainWindow(*w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!e.modified);
        guitest::keyInMainWindow(*w, Qt::Key_Z, Qt::ControlModifier);
        // Going back past the save also counts as a change: the file holds "a" and the diagram no
        // longer does. The flag follows the distance from the saved state in both directions, not
        // whether an edit was made last.
        QVERIFY(e.modified);
        guitest::keyInMainWindow(*w, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!e.modified);
        guitest::keyInMainWindow(*w, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(e.modified);
        guitest::keyInMainWindow(*w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!e.modified);
    }

    void noviStartsAnEmptyHistory()
    {
        auto w = guitest::startEditor();
        guitest::keyWithText(*w, Qt::Key_P, QStringLiteral("a"));
        QVERIFY(w->Form1.Ponisti1->isEnabled());
        guitest::answerNextMessage(QMessageBox::No, nullptr);
        guitest::keyInMainWindow(*w, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(1));
        // Both directions must be empty, otherwise undo could bring blocks of the discarded
        // document into the new one.
        QVERIFY(!w->Form1.Ponisti1->isEnabled());
        QVERIFY(!w->Form1.Ponovi1->isEnabled());
    }
};

// Supplies `main` with an application object and runs the private slots as tests. The moc output
// is included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(UndoTest)
#include "undo_test.moc"
