// The main window's keys, sent as real key events to the canvas.
#include "gui/guihelpers.h"

#include <QLabel>

using namespace tok;

namespace {

// Drives the editor with key events sent to the canvas and text typed into Form3, then compares
// the Editor's state with the result expected of those keys. Each test starts an editor of its
// own, so nothing carries over between tests. Several share startStatementEnd, which leaves START
// at index 0, the statement at 1 and END at 2, with koje_mesto, the index of the selected block,
// on END. A test about the statement therefore presses Up first. Results are read from w->editor,
// and where a key is refused with a message, from Form1.refusalLabel.
QWidget *keys(EditorWindows &w) { return w.Form1.canvas(); }

// START, a statement "x" and END, made with the keyboard; END is selected.
void startStatementEnd(EditorWindows &w)
{
    // A new block goes in after the selected one and becomes the selection itself, so the two
    // insertions move koje_mesto from 0 to 1 to 2. A failed check here marks the test as failed
    // but returns only from this helper.
    QTest::keyClick(keys(w), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(w.Form3.isVisible());
    guitest::typeAndConfirm(w, {QStringLiteral("x")});
    // END takes no text, so no dialog has to be answered before the size is checked.
    QTest::keyClick(keys(w), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(w.editor.diagram(0).size(), std::size_t(3));
    QCOMPARE(w.editor.diagram(0)[2]->oblik, oblici::krajp);
    QCOMPARE(w.editor.koje_mesto, 2);
}

// One flag per block of diagram 0, in list order. The marks are stored in the blocks, apart from
// koje_mesto, so comparing the whole vector shows that exactly one block is marked and that it is
// the one koje_mesto names.
std::vector<bool> selection(EditorWindows &w)
{
    std::vector<bool> s;
    for (auto &b : w.editor.diagram(0))
        s.push_back(b->selektovan);
    return s;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // Up and Left step back, Down and Right step forward, and neither end wraps round. The
    // selection runs 2, 2, 1, 0, 0, 1, 2 through the keys below.
    void selectionKeysStopAtTheEndsOfTheDiagram()
    {
        auto w = guitest::startEditor();
        startStatementEnd(*w);
        Editor &e = w->editor;

        QTest::keyClick(keys(*w), Qt::Key_Down);
        QCOMPARE(e.koje_mesto, 2);
        QTest::keyClick(keys(*w), Qt::Key_Up);
        QCOMPARE(e.koje_mesto, 1);
        QCOMPARE(selection(*w), std::vector<bool>({false, true, false}));
        QTest::keyClick(keys(*w), Qt::Key_Left);
        QCOMPARE(e.koje_mesto, 0);
        QTest::keyClick(keys(*w), Qt::Key_Up);
        QCOMPARE(e.koje_mesto, 0);
        QCOMPARE(selection(*w), std::vector<bool>({true, false, false}));
        // With a modifier the selection keys act just the same.
        QTest::keyClick(keys(*w), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(e.koje_mesto, 1);
        QTest::keyClick(keys(*w), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(e.koje_mesto, 2);
        QCOMPARE(selection(*w), std::vector<bool>({false, false, true}));
        // The view is not scrolled by the scroll area's own arrow handling.
        QCOMPARE(e.ui.scrollY(), 0);
    }

    // The negative cases come first and the working Ctrl+B last, on the same statement, which
    // shows that the key was refused for its modifiers or its block and not because it never
    // worked.
    void onlyExactlyCtrlOrShiftRunsACommand()
    {
        auto w = guitest::startEditor();
        startStatementEnd(*w);
        Editor &e = w->editor;
        QTest::keyClick(keys(*w), Qt::Key_Up); // the statement, which may be deleted
        // Building the diagram counts as a change, so the flag is cleared to let the checks below
        // see only what these keys do.
        e.modified = false;
        for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier),
                                        Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers()}) {
            QTest::keyClick(keys(*w), Qt::Key_B, m);
            QCOMPARE(e.diagram(0).size(), std::size_t(3));
            QVERIFY(!e.modified);
        }
        // Ctrl+B on START does nothing: "Brisi blok" is disabled there.
        QTest::keyClick(keys(*w), Qt::Key_Up);
        QTest::keyClick(keys(*w), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(e.diagram(0).size(), std::size_t(3));
        QVERIFY(!e.modified);
        // Ctrl+B on the statement deletes it.
        QTest::keyClick(keys(*w), Qt::Key_Down);
        QTest::keyClick(keys(*w), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(e.diagram(0).size(), std::size_t(2));
        QVERIFY(e.modified);
    }

    void withEndSelectedOnlySelectionKeysAndSpaceAct()
    {
        auto w = guitest::startEditor();
        startStatementEnd(*w);
        Editor &e = w->editor;
        // An insertion by P or W would open Form3, while B and K would change the block count
        // without a dialog, so both checks are needed to cover the four keys.
        for (Qt::Key k : {Qt::Key_P, Qt::Key_B, Qt::Key_W, Qt::Key_K}) {
            QTest::keyClick(keys(*w), k, Qt::ControlModifier);
            QVERIFY(!w->Form3.isVisible());
            QCOMPARE(e.diagram(0).size(), std::size_t(3));
        }
        QTest::keyClick(keys(*w), Qt::Key_Space);
        QVERIFY(w->Form3.isVisible());
        // The pending edit must be marked as one of an existing block, since otherwise confirming
        // the dialog would mean an insertion. The pointer is tested before it is followed.
        QVERIFY(e.pending && e.pending->editingExisting);
        QCOMPARE(w->Form3.Podatak->toPlainText(), QStringLiteral("END"));
        QTest::keyClick(w->Form3.Podatak, Qt::Key_Escape);
        QVERIFY(!w->Form3.isVisible());
        // Moving from 2 to 1 shows that the canvas takes keys again once the dialog has been
        // cancelled.
        QTest::keyClick(keys(*w), Qt::Key_Up);
        QCOMPARE(e.koje_mesto, 1);
    }

    void shiftNThenShiftDMovesTheMarkAndBack()
    {
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        // On START both keys do nothing.
        QTest::keyClick(keys(*w), Qt::Key_N, Qt::ShiftModifier);
        // daChecked starts out true, so Shift+N is the key whose effect would show here.
        QVERIFY(e.daChecked);

        QTest::keyClick(keys(*w), Qt::Key_E, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("a > b")});
        QCOMPARE(e.selectedBlock()->oblik, oblici::uslov);
        // Shift+D on a mark that already stands on "Da" must leave it there; it sets the mark and
        // does not toggle it.
        QTest::keyClick(keys(*w), Qt::Key_D, Qt::ShiftModifier);
        QVERIFY(e.daChecked);
        QTest::keyClick(keys(*w), Qt::Key_N, Qt::ShiftModifier);
        QVERIFY(!e.daChecked);
        // The menu shows the mark where the key put it.
        guitest::rightClickBlock(*w, *e.selectedBlock());
        QVERIFY(w->Form1.blockMenuItems[int(MenuEntry::ne)]->isChecked());
        QVERIFY(!w->Form1.blockMenuItems[int(MenuEntry::da)]->isChecked());
        QApplication::activePopupWidget()->close();
        QTest::keyClick(keys(*w), Qt::Key_D, Qt::ShiftModifier);
        QVERIFY(e.daChecked);
    }

    void deleteRemovesTheSelectedStatement()
    {
        auto w = guitest::startEditor();
        startStatementEnd(*w);
        Editor &e = w->editor;
        QTest::keyClick(keys(*w), Qt::Key_Up);
        e.modified = false;
        // With Shift it is "Iseci": the statement goes onto the clipboard
        // too. Ctrl+Z brings it back.
        QTest::keyClick(keys(*w), Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(e.diagram(0).size(), std::size_t(2));
        QCOMPARE(w->Form1.Ponisti1->statusTip(), QStringLiteral("Ponisti: Iseci"));
        QTest::keyClick(keys(*w), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.diagram(0).size(), std::size_t(3));
        // Undo restores the selection along with the block, so the plain Delete below hits the
        // same statement without another Up.
        QCOMPARE(e.koje_mesto, 1);
        e.modified = false;
        QTest::keyClick(keys(*w), Qt::Key_Delete);
        QCOMPARE(e.diagram(0).size(), std::size_t(2));
        // END has moved from index 2 to 1, so it was the statement that went.
        QCOMPARE(e.diagram(0)[1]->oblik, oblici::krajp);
        QVERIFY(e.modified);
        // START goes only with its diagram.
        QTest::keyClick(keys(*w), Qt::Key_Up);
        QTest::keyClick(keys(*w), Qt::Key_Delete);
        QCOMPARE(e.diagram(0).size(), std::size_t(2));
        QCOMPARE(w->Form1.refusalLabel->text(),
                 QStringLiteral("Brisi blok: START i krajevi struktura brisu se samo sa svojom strukturom"));
    }

    void shiftF10AndTheMenuKeyOpenTheBlockMenuAtTheBlock_data()
    {
        // Key and modifiers travel as plain int columns and are cast back to their Qt types in the
        // test, which runs once for each row.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::addRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }

    void shiftF10AndTheMenuKeyOpenTheBlockMenuAtTheBlock()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto w = guitest::startEditor();
        startStatementEnd(*w);
        QTest::keyClick(keys(*w), Qt::Key_Up);
        // A reference to the block itself, good only until the menu entry below deletes it.
        const TBlok &x = *w->editor.diagram(0)[1];
        QTest::keyClick(keys(*w), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Also stops the test when no menu opened, before the pointer is used.
        QCOMPARE(menu, w->Form1.me);
        // A popup's position is in screen coordinates, so the block's centre on the canvas has to
        // be mapped before the two can be compared.
        QCOMPARE(menu->pos(), w->Form1.canvas()->mapToGlobal(guitest::centreOf(x)));
        // Opened for this block: "Brisi blok" is on, "Kraj programa" is off (END is there).
        QVERIFY(w->Form1.blockMenuItems[int(MenuEntry::brisi)]->isEnabled());
        QVERIFY(!w->Form1.blockMenuItems[int(MenuEntry::kp)]->isEnabled());
        // Its entries act on the block from the keyboard as well.
        menu->setActiveAction(w->Form1.blockMenuItems[int(MenuEntry::brisi)]);
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(2));

        // END has no menu: the status bar says so.
        QTest::keyClick(keys(*w), Qt::Key_Down);
        QTest::keyClick(keys(*w), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(w->Form1.refusalLabel->text(),
                 QStringLiteral("Meni bloka: END ne prima komande; izaberite blok pre njega"));
    }

    void altArrowsEnterTheBranchesOfACondition()
    {
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        QTest::keyClick(keys(*w), Qt::Key_E, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("c")});
        QTest::keyClick(keys(*w), Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("da1")});
        QTest::keyClick(keys(*w), Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("da2")});
        QTest::keyClick(keys(*w), Qt::Key_Up);
        QTest::keyClick(keys(*w), Qt::Key_Up);
        QCOMPARE(e.selectedBlock()->oblik, oblici::uslov);
        // The "Ne" branch is still empty.
        QTest::keyClick(keys(*w), Qt::Key_Right, Qt::AltModifier);
        // A refused jump leaves the selection on the condition, at index 1.
        QCOMPARE(e.koje_mesto, 1);
        QCOMPARE(w->Form1.refusalLabel->text(), QStringLiteral("Alt+Desno: ta grana uslova je prazna"));
        // Without the mark on "Ne" the next statement would go into the "Da" branch.
        QTest::keyClick(keys(*w), Qt::Key_N, Qt::ShiftModifier);
        QTest::keyClick(keys(*w), Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("ne1")});
        // Both branches lie in one list, "Da" first: condition 1, da1 2, da2 3, ne1 4. Plain Up
        // walks that list, so three steps lead from ne1 back to the condition, while Alt+Right
        // jumps from 1 straight to 4.
        QTest::keyClick(keys(*w), Qt::Key_Up);
        QTest::keyClick(keys(*w), Qt::Key_Up);
        QTest::keyClick(keys(*w), Qt::Key_Up);
        QCOMPARE(e.selectedBlock()->oblik, oblici::uslov);
        QTest::keyClick(keys(*w), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(e.selectedBlock()->lines[0], "ne1");
        QTest::keyClick(keys(*w), Qt::Key_Up, Qt::NoModifier);
        QTest::keyClick(keys(*w), Qt::Key_Up, Qt::NoModifier);
        QTest::keyClick(keys(*w), Qt::Key_Up, Qt::NoModifier);
        // Alt+Left goes to the first block of the "Da" branch, index 2, and not to its last.
        QTest::keyClick(keys(*w), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(e.selectedBlock()->lines[0], "da1");
    }

    void mainMenuShortcutsAreRealShortcuts()
    {
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        // Shortcuts act in the active window only.
        w->Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->Form1));
        // F1 ("Obnovi") lays the diagrams out again: a block moved by hand
        // under START comes back into line.
        QTest::keyClick(keys(*w), Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("x")});
        TBlok &b = *e.diagram(0)[1];
        const std::int64_t top = b.Top;
        // Changes the position directly in the model, with no command that would lay the diagram
        // out, so only F1 can account for the return to the old top.
        b.Top += 200;
        QTest::keyClick(keys(*w), Qt::Key_F1);
        QCOMPARE(b.Top, top);
        // Ctrl+A fills and shows the code window, after saying that the
        // program has no END.
        QString said;
        // The answer must be arranged before the key is sent, because the message box is modal and
        // the key click does not return until it is closed.
        guitest::answerNextMessage(QMessageBox::Ok, &said);
        QTest::keyClick(keys(*w), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(w->Form4.isVisible());
        QVERIFY(said.contains(QStringLiteral("nema END")));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
