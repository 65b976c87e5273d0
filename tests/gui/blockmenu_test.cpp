// The block menu `me` opened with real right clicks: its entries as shown, its
// states for the clicked block, and a small program built through it.
#include "gui/guihelpers.h"

#include <QPainter>

using namespace tok;

namespace {

// Works on diagram 0 alone; the procedure added at the end of the building test is reached through
// `editor.diagram(1)`. The index is not checked.
TBlok &blockAt(EditorWindows &w, int index) { return *w.editor.diagram(0)[index]; }

// Clicks `action` on the open block menu, opening its submenu first when it
// lies in one.
bool clickAction(EditorWindows &w, QAction *action)
{
    // The cast gives null when no popup is open or the popup is no QMenu, so both cases fail the
    // comparison below just as the background's menu does.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu != w.Form1.me)
        return false;
    for (QAction *a : menu->actions()) {
        // True means only that the click was delivered: a disabled entry is clicked as well and
        // does nothing, so callers check the effect afterwards.
        if (a == action) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return true;
        }
        if (a->menu() && a->menu()->actions().contains(action)) {
            // The submenu is opened by keyboard, which needs no hover delay: the entry must be the
            // active one before Right can open what hangs below it.
            menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Right);
            QMenu *sub = a->menu();
            // A submenu that stayed closed has no place on the screen to click, so this counts as
            // not found.
            if (!sub->isVisible())
                return false;
            QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(action).center());
            return true;
        }
    }
    return false;
}

// The enumerator's value is the index into the array, so the order of the enumeration and that of
// the stored entries must stay the same.
QAction *entry(EditorWindows &w, MenuEntry e) { return w.Form1.blockMenuItems[int(e)]; }
QAction *entry(EditorWindows &w, SubEntry e) { return w.Form1.subMenuItems[int(e)]; }

// Right-clicks the block at `index`, chooses `action`, and types `text` when
// the command asks for it.
void blockCommand(EditorWindows &w, int index, QAction *action, const QString &text = QString())
{
    guitest::rightClickBlock(w, blockAt(w, index));
    // A failed QVERIFY leaves this function only: the failure is recorded, and the calling test
    // goes on with its next step.
    QVERIFY2(clickAction(w, action), qPrintable(action->text()));
    // A null text, the default, says that the command asks for nothing. An empty but non-null text
    // would still be typed and confirmed.
    if (!text.isNull()) {
        QVERIFY(w.Form3.isVisible());
        guitest::typeAndConfirm(w, {text});
    }
    // Holds for both paths: a confirmed input window has closed, and a command called without text
    // must not have opened one.
    QVERIFY(!w.Form3.isVisible());
}

// Gives the enabled entries in menu order, with those of a submenu written as "While
// petlja>Pocetak". A disabled entry is passed over together with its submenu, and separators are
// left out.
QStringList enabledCaptions(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isEnabled())
            continue;
        // The shortcut follows a tab in the entry's own text, so "Prav\tCtrl+P" becomes "Prav".
        out << a->text().section(QLatin1Char('\t'), 0, 0);
        if (a->menu())
            for (QAction *s : a->menu()->actions())
                if (s->isEnabled())
                    out << a->text() + ">" + s->text().section(QLatin1Char('\t'), 0, 0);
    }
    return out;
}

} // namespace

// Each test starts an editor of its own, so neither blocks nor the "Da"/"Ne" mark carry over from
// one test to the next.
class BlockMenuTest : public QObject {
    Q_OBJECT
private slots:
    void menuShowsEveryEntryWithItsShortcutText()
    {
        auto w = guitest::startEditor();
        QMenu *me = w->Form1.me;
        const QList<QAction *> items = me->actions();
        QCOMPARE(items.size(), blockMenuItemCount);
        QStringList shown;
        for (QAction *a : items)
            shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(shown, QStringList({
            "Prav\tCtrl+P", "Unos\tCtrl+U", "Iznos\tCtrl+I", "-",
            "If..then..else\tCtrl+E", "Kraj uslova\tShift+E", "Da\tShift+D", "Ne\tShift+N",
            "Pomeri\tShift+P", "-", "If..then\tCtrl+T", "Kraj uslova\tShift+T", "-",
            "Case..of\tCtrl+C", "Novi blok\tShift+B", "Kraj case\tShift+C", "-",
            "While petlja", "For petlja", "Repeat petlja", "-", "Proc\tCtrl+/", "-",
            "Brisi blok\tCtrl+B", "-", "Kraj programa\tCtrl+K", "-", "Tacka prekida\tF2"}));
        QStringList loops;
        // Positions of the While, For and Repeat entries in the list compared above, separators
        // counted; inserting an entry before them shifts these numbers.
        for (int i : {17, 18, 19})
            for (QAction *s : items[i]->menu()->actions())
                loops << s->text();
        QCOMPARE(loops, QStringList({"Pocetak\tCtrl+W", "Kraj\tShift+W", "Pocetak\tCtrl+F",
                                     "Kraj\tShift+F", "Pocetak\tCtrl+R", "Kraj\tShift+R"}));
        // The keys belong to FormKeyDown alone: no entry is a Qt shortcut.
        for (QAction *a : me->findChildren<QAction *>())
            QVERIFY(a->shortcut().isEmpty());
        // MenuEntry indexes the full action list here, separators included. A new editor starts
        // with "Da" marked.
        QVERIFY(items[int(MenuEntry::da)]->isChecked());
        QVERIFY(!items[int(MenuEntry::ne)]->isChecked());
    }

    void theMenuOfThePressIsTheOneThatOpens_data()
    {
        // Where the right button goes down and where it comes up; the menu
        // that opens belongs to the press, as the mouse is captured by it.
        QTest::addColumn<QString>("pressOn");
        QTest::addColumn<QString>("releaseOn");
        QTest::addRow("START, released on the statement") << "START" << "statement";
        QTest::addRow("START, released on the background") << "START" << "background";
        QTest::addRow("background, released on START") << "background" << "START";
        QTest::addRow("statement, released on the statement") << "statement" << "statement";
    }

    void theMenuOfThePressIsTheOneThatOpens()
    {
        QFETCH(QString, pressOn);
        QFETCH(QString, releaseOn);
        auto w = guitest::startEditor();
        // Puts a statement at index 1, so that there are two blocks to tell apart: START at 0 and
        // this one.
        blockCommand(*w, 0, entry(*w, MenuEntry::prvi), QStringLiteral("x := 1"));
        // Must stay clear of both blocks, or the rows named "background" would press or release on
        // a block.
        const QPoint background(20, 300);
        auto at = [&](const QString &what) {
            return what == QStringLiteral("background") ? background
                                                        : guitest::centreOf(blockAt(*w, what == QStringLiteral("START") ? 0 : 1));
        };
        CanvasWidget *c = w->Form1.canvas();
        // Press, move and release are sent one by one because mouseClick would do both halves at
        // the same point.
        QTest::mousePress(c, Qt::RightButton, {}, at(pressOn));
        QTest::mouseMove(c, at(releaseOn));
        QTest::mouseRelease(c, Qt::RightButton, {}, at(releaseOn));
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(popup);
        if (pressOn == QStringLiteral("background")) {
            QCOMPARE(popup, w->Form1.PopupMenu1);
        } else {
            QCOMPARE(popup, w->Form1.me);
            // Adjusted for the block the press selected.
            const int selected = pressOn == QStringLiteral("START") ? 0 : 1;
            QVERIFY(blockAt(*w, selected).selektovan);
            // "Brisi blok" is off for START and on for the statement, so its state tells which
            // block the menu was prepared for.
            QCOMPARE(entry(*w, MenuEntry::brisi)->isEnabled(), selected == 1);
        }
        // The active popup belongs to the whole application; left open, it would still be there
        // for the next row.
        popup->close();
    }

    void rightClickOnStartOffersOnlyInsertions()
    {
        auto w = guitest::startEditor();
        guitest::rightClickBlock(*w, blockAt(*w, 0));
        QCOMPARE(qobject_cast<QMenu *>(QApplication::activePopupWidget()), w->Form1.me);
        QVERIFY(blockAt(*w, 0).selektovan);
        // The whole list is compared, so an entry enabled by mistake fails as surely as a missing
        // one. With nothing open there is no "Kraj", and each loop offers only its "Pocetak".
        QCOMPARE(enabledCaptions(w->Form1.me),
                 QStringList({"Prav", "Unos", "Iznos", "If..then..else", "If..then", "Case..of",
                              "While petlja", "While petlja>Pocetak", "For petlja",
                              "For petlja>Pocetak", "Repeat petlja", "Repeat petlja>Pocetak",
                              "Proc", "Tacka prekida"}));
        w->Form1.me->close();
    }

    void buildsALoopHoldingAnIfThenElse()
    {
        auto w = guitest::startEditor();
        EditorWindows &ww = *w;
        // Each new block goes in behind the clicked one: the loop lands at 1, the condition at 2
        // and "x := 1" at 3, which is why the clicked index grows by one.
        blockCommand(ww, 0, entry(ww, SubEntry::wpo), QStringLiteral("i < 10"));
        blockCommand(ww, 1, entry(ww, MenuEntry::elseuslov), QStringLiteral("a > b"));
        blockCommand(ww, 2, entry(ww, MenuEntry::prvi), QStringLiteral("x := 1"));

        // On the condition "Da", "Ne" and "Pomeri" are offered, "Da" marked.
        guitest::rightClickBlock(ww, blockAt(ww, 2));
        QVERIFY(entry(ww, MenuEntry::da)->isEnabled());
        QVERIFY(entry(ww, MenuEntry::Pomeri)->isEnabled());
        QVERIFY(entry(ww, MenuEntry::brisi)->isEnabled());
        QVERIFY(entry(ww, MenuEntry::da)->isChecked());
        QVERIFY(clickAction(ww, entry(ww, MenuEntry::ne)));
        QVERIFY(!ww.editor.daChecked);
        // Choosing an entry closed the menu, so it is opened again to read the marks; the choice
        // itself is held in `daChecked`.
        guitest::rightClickBlock(ww, blockAt(ww, 2));
        QVERIFY(entry(ww, MenuEntry::ne)->isChecked());
        QVERIFY(!entry(ww, MenuEntry::da)->isChecked());
        grabOpenMenu(ww, QStringLiteral(TOKOVNIK_BUILD_DIR "/block-menu.png"));
        // The click is on the condition at 2, yet "x := 2" ends up at 4, behind the "Da" statement
        // at 3, since "Ne" is marked.
        QVERIFY(clickAction(ww, entry(ww, MenuEntry::prvi)));
        guitest::typeAndConfirm(ww, {QStringLiteral("x := 2")});

        // Inside a branch the if-then-else can be closed, the program not ended.
        guitest::rightClickBlock(ww, blockAt(ww, 4));
        QVERIFY(entry(ww, MenuEntry::kraj_elseuslova)->isEnabled());
        QVERIFY(!entry(ww, MenuEntry::kp)->isEnabled());
        QVERIFY(clickAction(ww, entry(ww, MenuEntry::kraj_elseuslova)));
        blockCommand(ww, 5, entry(ww, SubEntry::wkr));
        // On the loop's end "Brisi blok" is off and every "Kraj" on.
        guitest::rightClickBlock(ww, blockAt(ww, 6));
        QVERIFY(!entry(ww, MenuEntry::brisi)->isEnabled());
        for (SubEntry e : {SubEntry::wkr, SubEntry::fkr, SubEntry::rkr})
            QVERIFY(entry(ww, e)->isEnabled());
        QVERIFY(clickAction(ww, entry(ww, MenuEntry::kp)));

        struct Row { oblici kind; const char *text; std::int64_t hy; };
        const std::vector<Row> expected = {
            {oblici::krug, "START", 1}, {oblici::wpetlja, "i < 10", 1}, {oblici::uslov, "a > b", 1},
            {oblici::prav, "x := 1", 2}, {oblici::prav, "x := 2", 2}, {oblici::krajif, "", 1},
            {oblici::krajw, "", 1}, {oblici::krajp, "END", 1}};
        const BlockList &list = ww.editor.diagram(0);
        QCOMPARE(list.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(list[i]->oblik, expected[i].kind);
            QCOMPARE(list[i]->hy, expected[i].hy);
            // The ends of the condition and of the loop have no text to compare, so an empty
            // expectation skips reading `lines[0]`.
            if (*expected[i].text)
                QCOMPARE(QString::fromStdString(list[i]->lines[0]), QString::fromUtf8(expected[i].text));
        }
        // The two statements look alike in the list; only this flag shows that the second went
        // into the "Ne" branch.
        QVERIFY(list[3]->nest->yesBranch);
        QVERIFY(!list[4]->nest->yesBranch);
        QVERIFY(list[7]->selektovan);
        QVERIFY(ww.editor.modified);
        QVERIFY(!ww.editor.connectors.empty());

        // END shows no menu.
        guitest::rightClickBlock(ww, *list[7]);
        QVERIFY(!QApplication::activePopupWidget());

        // A procedure beside it, with one statement, for the window's picture.
        QTest::mouseClick(ww.Form1.canvas(), Qt::RightButton, {}, QPoint(40, 60));
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Procedura")));
        guitest::typeAndConfirm(ww, {QStringLiteral("Ispis(n: integer)")});
        guitest::rightClickBlock(ww, *ww.editor.diagram(1)[0]);
        QVERIFY(clickAction(ww, entry(ww, MenuEntry::iznos)));
        guitest::typeAndConfirm(ww, {QStringLiteral("n")});
        // The block that heads the procedure and the output statement behind it.
        QCOMPARE(ww.editor.diagram(1).size(), std::size_t(2));
        QCOMPARE(ww.editor.diagram(1)[1]->oblik, oblici::izlaz);
        QCoreApplication::processEvents(); // the status bar's layout
        QVERIFY(ww.Form1.grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/screenshot.png")));
    }

private:
    // The main window with the open block menu painted where it pops up.
    static void grabOpenMenu(EditorWindows &w, const QString &path)
    {
        QMenu *me = w.Form1.me;
        QVERIFY(me->isVisible());
        // A popup is a window of its own, so grabbing the main window leaves it out and it has to
        // be painted in.
        QImage shot = w.Form1.grab().toImage();
        QPainter p(&shot);
        p.drawImage(w.Form1.mapFromGlobal(me->pos()), me->grab().toImage());
        // Ends the painting before the image is saved, while the painter still exists.
        p.end();
        QVERIFY(shot.save(path));
    }
};

// Supplies a main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(BlockMenuTest)
#include "blockmenu_test.moc"
