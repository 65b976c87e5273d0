// The "Pomoc" menu's windows, opened from the real menu.
#include "gui/guihelpers.h"

#include "editing/keyboard.h"
#include "gui/helpwindows.h"
#include "model/blockmenu.h"

#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QTreeWidget>

using namespace tok;

namespace {

// One pixel that differs from opaque white is enough; a transparent one would count too. A label
// without a pixmap gives an empty image and so returns false.
bool inked(const QImage &img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white))
                return true;
    return false;
}

// The key column of every row of the list, and the rows as "keys|command".
QStringList keysListed(const QTreeWidget &list, QStringList *rows = nullptr)
{
    // Two levels are walked: the top items are section headings and are left out, their children
    // are the rows. `rows` is optional and is appended to in the same order as the returned keys.
    QStringList keys;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *section = list.topLevelItem(i);
        for (int k = 0; k < section->childCount(); ++k) {
            keys << section->child(k)->text(0);
            if (rows)
                *rows << section->child(k)->text(0) + QLatin1Char('|') + section->child(k)->text(1);
        }
    }
    return keys;
}

// Goes through real mouse clicks, so an entry that cannot be reached in the menu bar would fail.
// The menu has to be open before the second click, whose position is relative to the popup. A
// failed check returns from this helper alone, and the caller's test for its window then fails as
// well.
void triggerFromTheMenu(EditorWindows &w, QAction *entry)
{
    QMenuBar *bar = w.Form1.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w.Form1.Pomoc1->menuAction()).center());
    QVERIFY(w.Form1.Pomoc1->isVisible());
    QTest::mouseClick(w.Form1.Pomoc1, Qt::LeftButton, {}, w.Form1.Pomoc1->actionGeometry(entry).center());
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void blockShapesShowsEveryKindDrawnWithItsPascal()
    {
        auto w = guitest::startEditor();
        triggerFromTheMenu(*w, w->Form1.Oblici1);
        QVERIFY(w->Form1.shapesWindow && w->Form1.shapesWindow->isVisible());
        QWidget &shapes = *w->Form1.shapesWindow;
        QCOMPARE(shapes.windowTitle(), QStringLiteral("Oblici blokova"));
        // Looping over kindCount covers a kind added later without a change here. The three labels
        // are found by object name, such as "slika_ulaz", "naziv_ulaz" and "pascal_ulaz", and the
        // kind is printed when one is absent.
        for (int k = 0; k < kindCount; ++k) {
            const QString kind = QString::fromUtf8(kindName(static_cast<oblici>(k)));
            auto *picture = shapes.findChild<QLabel *>(QStringLiteral("slika_") + kind);
            auto *name = shapes.findChild<QLabel *>(QStringLiteral("naziv_") + kind);
            auto *pascal = shapes.findChild<QLabel *>(QStringLiteral("pascal_") + kind);
            QVERIFY2(picture && name && pascal, qPrintable(kind));
            QVERIFY2(inked(picture->pixmap().toImage()), qPrintable(kind));
            QCOMPARE(name->text(), QString::fromUtf8(kindTitle(static_cast<oblici>(k))));
            QVERIFY2(!pascal->text().isEmpty(), qPrintable(kind));
        }
        // Dereferences the label at once, so it may be given only kinds that have one.
        auto pascalOf = [&](const char *kind) {
            return shapes.findChild<QLabel *>(QStringLiteral("pascal_") + QLatin1String(kind))->text();
        };
        // Loops and procedures show the "begin" they open, and `krajw` shows the matching "end;".
        // `rpetlja` has none, because in Pascal "repeat" and "until" enclose the statements
        // themselves.
        QCOMPARE(pascalOf("fpetlja"), QStringLiteral("for i := 1 to n do\nbegin"));
        QCOMPARE(pascalOf("ulaz"), QStringLiteral("readln(x);"));
        QCOMPARE(pascalOf("krajr"), QStringLiteral("until i > n;"));
        QCOMPARE(pascalOf("krajw"), QStringLiteral("end;"));
        QCOMPARE(pascalOf("rpetlja"), QStringLiteral("repeat"));
        QCOMPARE(pascalOf("popr"), QStringLiteral("procedure crtaj(x: integer);\nbegin"));

        // The whole list, for the documentation.
        auto *area = shapes.findChild<QScrollArea *>();
        QVERIFY(area && area->widget());
        // Grabs the scroll area's content rather than the window, so the rows scrolled out of
        // sight are in the picture as well.
        QVERIFY(area->widget()->grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/block-shapes.png")));
    }

    void keysListsEveryKeyOfTheMenus()
    {
        auto w = guitest::startEditor();
        // A shortcut the main menu gains later is listed too: the list is
        // read from the menus, not written beside them.
        QAction *extra = w->Form1.Alatke1->addAction(QStringLiteral("Probna stavka"));
        // Has to be added before the window is opened from the menu, to be there when the list is
        // read. It is expected below as "Ctrl+J|Alatke > Probna stavka".
        extra->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        triggerFromTheMenu(*w, w->Form1.Tasteri1);
        QVERIFY(w->Form1.keysWindow && w->Form1.keysWindow->isVisible());
        QStringList rows;
        const QStringList keys = keysListed(*w->Form1.keysWindow->list, &rows);

        for (int i = 0; i < blockMenuItemCount; ++i) {
            const MenuItemInfo &info = blockMenuItem(static_cast<MenuEntry>(i));
            // Entries without a caption or with an empty shortcut have nothing to list. The
            // comparison is by beginning, since a listed key may carry a note, as "Ctrl+/ (samo u
            // meniju)" does.
            if (info.caption && *info.shortcut)
                QVERIFY2(std::any_of(keys.begin(), keys.end(), [&](const QString &k) {
                             return k.startsWith(QString::fromUtf8(info.shortcut));
                         }), info.shortcut);
        }
        for (int i = 0; i < subEntryCount; ++i)
            QVERIFY2(keys.contains(QString::fromUtf8(subMenuItem(static_cast<SubEntry>(i)).shortcut)),
                     subMenuItem(static_cast<SubEntry>(i)).shortcut);
        // One row of each form is compared whole: a plain command, a submenu command with its path
        // before the colon, and a key with a note.
        QVERIFY(rows.contains(QStringLiteral("Ctrl+P|Prav: Ubacuje naredbu posle izabranog bloka")));
        QVERIFY(rows.contains(QStringLiteral("Shift+F|For petlja > Kraj: Zatvara for petlju posle izabranog bloka")));
        QVERIFY(rows.contains(QStringLiteral("Ctrl+/ (samo u meniju)|Proc: Ubacuje poziv procedure ili funkcije")));
        for (const KeyHelp &k : movementKeys())
            QVERIFY2(keys.contains(QString::fromUtf8(k.keys)), k.keys);
        // Every key of an entry, "Ponovi" with Ctrl+Y and Ctrl+Shift+Z.
        for (QAction *top : w->Form1.menuBar()->actions())
            for (QAction *a : top->menu()->actions())
                for (const QKeySequence &k : a->shortcuts())
                    QVERIFY2(std::any_of(keys.begin(), keys.end(), [&](const QString &listed) {
                                 return listed.split(QStringLiteral(", ")).contains(k.toString(QKeySequence::NativeText));
                             }), qPrintable(a->text() + QLatin1Char(' ') + k.toString()));
        QVERIFY(rows.contains(QStringLiteral("Ctrl+Y, Ctrl+Shift+Z|Uredi > Ponovi")));
        QVERIFY(rows.contains(QStringLiteral("Ctrl+J|Alatke > Probna stavka")));
        QVERIFY(rows.contains(QStringLiteral("F1|Alatke > Obnovi")));
        QVERIFY(keys.contains(QStringLiteral("Shift+F10, Menu")));
        QVERIFY(keys.contains(QStringLiteral("Ctrl+Enter")));
        QVERIFY(w->Form1.keysWindow->grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/keys.png")));
    }

    void aboutNamesTheProgram()
    {
        auto w = guitest::startEditor();
        QString seen;
        // Queued before the trigger, because the box holds up the call until it is answered; the
        // timer then fires in the box's own event loop. Clearing the flag afterwards stops the
        // waiting if no box came up, so that no later message is answered by mistake.
        auto waiting = guitest::answerNextMessage(QMessageBox::Ok, &seen);
        w->Form1.Oprogramu1->trigger();
        *waiting = false;
        QVERIFY(seen.contains(QStringLiteral("Tokovnik")));
        QVERIFY(seen.contains(QStringLiteral("Pascal")));
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
