// The Alt mnemonics of the menus: one in every menu and entry, no two alike
// in one menu, and an Alt+letter is the menu bar's, never a key of the core.
#include "gui/guihelpers.h"

#include "gui/codewindow.h"
#include "gui/settings.h"

#include <QKeySequence>
#include <QMenuBar>
#include <QSignalSpy>

using namespace tok;

namespace {

// The letter after the mnemonic mark, upper-cased; empty when there is none.
QString mnemonicOf(const QString &text)
{
    const QKeySequence k = QKeySequence::mnemonic(text);
    return k.isEmpty() ? QString() : QKeySequence(k[0].key()).toString();
}

// Every entry of `menu` and of its submenus has a mnemonic of its own in its menu.
void checkMenu(const QMenu *menu, const QString &path, QStringList &faults)
{
    QMap<QString, QString> taken;
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString letter = mnemonicOf(a->text());
        if (letter.isEmpty())
            faults << path + " > " + a->text() + ": no mnemonic";
        else if (taken.contains(letter))
            faults << path + " > " + a->text() + ": " + letter + " is also " + taken[letter] + "'s";
        else
            taken[letter] = a->text();
        if (a->menu())
            checkMenu(a->menu(), path + " > " + a->text(), faults);
    }
}

void checkMenuBar(const QMenuBar *bar, const QString &window, QStringList &faults)
{
    QMap<QString, QString> taken;
    for (const QAction *a : bar->actions()) {
        const QString letter = mnemonicOf(a->text());
        if (letter.isEmpty())
            faults << window + " > " + a->text() + ": no mnemonic";
        else if (taken.contains(letter))
            faults << window + " > " + a->text() + ": " + letter + " is also " + taken[letter] + "'s";
        else
            taken[letter] = a->text();
        if (a->menu())
            checkMenu(a->menu(), window + " > " + a->text(), faults);
    }
}

} // namespace

class MnemonicsTest : public QObject {
    Q_OBJECT
private slots:
    void everyMenuAndEntryHasAMnemonicOfItsOwn()
    {
        // One recent file, so that its submenu has an entry too.
        settings::addRecentFile(QStringLiteral(TOKOVNIK_TEST_DATA "/../../docs/examples/factorial.tkv"));
        auto w = guitest::startEditor();
        QVERIFY(!w->Form1.Skorasnje1->actions().isEmpty());
        QStringList faults;
        checkMenuBar(w->Form1.menuBar(), QStringLiteral("Form1"), faults);
        checkMenu(w->Form1.PopupMenu1, QStringLiteral("PopupMenu1"), faults);
        checkMenuBar(w->Form4.menuBar(), QStringLiteral("Form4"), faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void anAltLetterIsTheMenuBarsNeverTheCores()
    {
        auto w = guitest::startEditor();
        TForm1 &f = w->Form1;
        QVERIFY(QTest::qWaitForWindowActive(&f));
        int keysToTheCore = 0;
        auto toTheCore = f.canvas()->onKey;
        f.canvas()->onKey = [&](QKeyEvent *e) {
            // The Alt key's own press comes first, and is no key of the core.
            if ((e->modifiers() & Qt::AltModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
                ++keysToTheCore;
            toTheCore(e);
        };
        QMap<QString, QMenu *> menus;
        for (QAction *a : f.menuBar()->actions())
            menus[mnemonicOf(a->text())] = a->menu();
        QVERIFY(menus.contains(QStringLiteral("D")) && menus.contains(QStringLiteral("U")) && menus.contains(QStringLiteral("A")));
        const std::int64_t blocks = w->editor.blockCount();
        for (char c = 'A'; c <= 'Z'; ++c) {
            const QString letter(QLatin1Char{c});
            const int keysBefore = keysToTheCore;
            QTest::keyClick(f.canvas(), Qt::Key(Qt::Key_A + (c - 'A')), Qt::AltModifier);
            QWidget *popup = QApplication::activePopupWidget();
            QCOMPARE(popup, menus.value(letter));
            if (popup)
                QVERIFY2(keysToTheCore == keysBefore, qPrintable(letter + " reached the canvas"));
            if (popup)
                QTest::keyClick(popup, Qt::Key_Escape);
            if (QApplication::activePopupWidget() == nullptr && f.menuBar()->activeAction())
                QTest::keyClick(f.menuBar(), Qt::Key_Escape);
            // Nothing happened to the document, whichever block keys the letter has with Ctrl or Shift.
            QVERIFY2(!w->Form3.isVisible(), qPrintable(letter));
            QCOMPARE(w->editor.blockCount(), blocks);
            QVERIFY(!w->editor.modified);
        }

        // In an open menu the letter chooses the entry.
        QSignalSpy obnovi(f.Sredi1, &QAction::triggered);
        QTest::keyClick(f.canvas(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), f.Alatke1);
        QTest::keyClick(f.Alatke1, Qt::Key_O);
        QCOMPARE(obnovi.count(), 1);
        // "Uvezi Pascal...", the newest entry of "Datoteke", by its own letter.
        QSignalSpy uvezi(f.UveziPascal1, &QAction::triggered);
        guitest::onNextModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QTest::keyClick(f.canvas(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), f.Datoteke1);
        QTest::keyClick(f.Datoteke1, Qt::Key_U);
        QCOMPARE(uvezi.count(), 1);
        QVERIFY(!w->editor.modified);
        // The block menu's keys are as they were.
        QTest::keyClick(f.canvas(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(w->Form3.isVisible());
    }
};

QTEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
