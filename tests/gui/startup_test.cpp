// The editor as it starts: one diagram with the selected START block, the
// window's caption and menus.
#include "gui/guihelpers.h"
#include "render/zoom.h"
#include "odddocument.h"

#include "render/qtcanvas.h"

#include <QDir>
#include <QMenuBar>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <cstdlib>

using namespace tok;

// Starts the editor's real windows and checks what they hold, show and do with keys, menus, the
// wheel and the mouse. Each test makes its own windows through guitest::startEditor, so no state
// passes from one to the next and their order does not matter. Some tests compare the editor's
// data with pixels of the canvas, others read the menus or the scroll bars. Where a test changes a
// block directly, it must report the change through the editor's ui hooks before it looks at the
// windows.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the data behind the first document as well as the windows, since later tests build on
    // this START block: 100 by 41 pixels, at the top, selected, in a document not yet modified.
    void startsWithOneSelectedStartBlock()
    {
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        QVERIFY(w->Form1.isVisible());
        QVERIFY(w->Form1.isMaximized());
        QVERIFY(!w->Form3.isVisible());
        QVERIFY(!w->Form4.isVisible());
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Primer"));

        QCOMPARE(e.diagrams.size(), std::size_t(1));
        QCOMPARE(e.diagram(0).size(), std::size_t(1));
        const TBlok &start = *e.diagram(0)[0];
        QCOMPARE(start.oblik, oblici::krug);
        QCOMPARE(start.Width, 100);
        QCOMPARE(start.Height, 41);
        QCOMPARE(start.Top, 0);
        const int clientWidth = w->Form1.scrollArea()->viewport()->width();
        // With more than 200 pixels of width the expected Left below is at least 30, so the block
        // cannot start off the left edge.
        QVERIFY(clientWidth > 200);
        // The division is an integer one: a viewport 1001 pixels wide gives 500 - 70 = 430.
        QCOMPARE(start.Left, clientWidth / 2 - 70);
        QVERIFY(start.selektovan);
        QCOMPARE(e.koja_lista, 0);
        QCOMPARE(e.koje_mesto, 0);
        QVERIFY(!e.modified);
        // The keys go to the canvas, not to the scroll area around it.
        QCOMPARE(w->Form1.focusWidget(), w->Form1.canvas());
        w->Form1.scrollArea()->setFocus();
        QCOMPARE(w->Form1.focusWidget(), w->Form1.canvas());
    }

    void paintsTheSelectedStartBlockRedOnScreenOnly()
    {
        auto w = guitest::startEditor();
        const TBlok &start = *w->editor.diagram(0)[0];
        const QImage screen = w->Form1.canvas()->grab().toImage();
        // The ellipse's top lies at the block's centre column, 10 pixels down.
        const QPoint top(int(start.Left + 50), int(start.Top + 10));
        QCOMPARE(screen.pixelColor(top), QColor(Qt::red));
        // The block is still selected here, so black shows that the selection's red stays out of
        // this picture. The picture begins at the block's left edge, which is why the ellipse's
        // top is at x = 50 and not at Left + 50.
        const QImage print = renderScene(w->editor, false, 0);
        QCOMPARE(print.pixelColor(50, 10), QColor(Qt::black));
        // START's text is drawn in black inside the ellipse.
        bool text = false;
        // Any pixel that is not white counts, so this shows that something is drawn in the middle,
        // not what it says.
        for (int y = 18; y < 32; ++y)
            for (int x = 30; x < 70; ++x)
                text = text || print.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY(text);
    }

    // Flattens each menu into strings of the form "text|shortcut", with "-" for a separator, and
    // compares whole lists. The order, the mnemonics and the separators are therefore checked too,
    // and a new entry must be added at its place in the expected list.
    void mainMenuHoldsEveryEntryWithItsShortcut()
    {
        auto w = guitest::startEditor();
        TForm1 &f = w->Form1;
        const QList<QAction *> top = f.menuBar()->actions();
        QCOMPARE(top.size(), 5);
        QCOMPARE(top[0]->text(), QStringLiteral("&Datoteke"));
        QCOMPARE(top[1]->text(), QStringLiteral("&Uredi"));
        QCOMPARE(top[2]->text(), QStringLiteral("&Pogled"));
        QCOMPARE(top[3]->text(), QStringLiteral("&Alatke"));
        QCOMPARE(top[4]->text(), QStringLiteral("P&omoc"));
        QStringList file;
        for (QAction *a : f.Datoteke1->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->text() + "|" + a->shortcut().toString());
        QCOMPARE(file, QStringList({"&Novi|Ctrl+N", "&Otvori|Ctrl+O", "&Snimi|Ctrl+S", "Snimi &kao...|",
                                    "&Izvezi sliku...|", "Sko&rasnje datoteke|", "&Uvezi Pascal...|", "&Pregled stampe|", "Otvori za&datak...|", "-", "S&tampaj|",
                                    "-", "I&zlaz|"}));
        // This menu's entries have alternative keys, so all shortcuts are listed, joined by "; ",
        // where shortcut() would give just the first.
        QStringList edit;
        for (QAction *a : f.Uredi1->actions())
            edit << (a->isSeparator() ? QStringLiteral("-")
                                      : a->text() + "|" + QKeySequence::listToString(a->shortcuts()));
        QCOMPARE(edit, QStringList({"&Ponisti|Ctrl+Z", "Pono&vi|Ctrl+Y; Ctrl+Shift+Z", "-",
                                    "&Kopiraj|Ctrl+Shift+C; Ctrl+Ins", "&Iseci|Ctrl+X; Shift+Del",
                                    "&Nalepi|Ctrl+V; Shift+Ins"}));
        QStringList tools;
        for (QAction *a : f.Alatke1->actions())
            tools << (a->isSeparator() ? QStringLiteral("-") : a->text() + "|" + a->shortcut().toString());
        QCOMPARE(tools, QStringList({"&Obnovi|F1", "-", "Alg >> &Pas|Ctrl+A", "Pro&veri algoritam|Ctrl+F9", "&Uporedi sa...|",
                                     "Proveri &zadatak|Ctrl+Shift+F9"}));
        QStringList help;
        for (QAction *a : f.Pomoc1->actions())
            help << a->text();
        QCOMPARE(help, QStringList({"&Oblici blokova", "&Tasteri", "O &programu"}));
        QStringList view;
        for (QAction *a : f.Pogled1->actions()) {
            QStringList keys;
            for (const QKeySequence &k : a->shortcuts())
                keys << k.toString();
            view << (a->isSeparator() ? QStringLiteral("-") : a->text() + "|" + keys.join(QLatin1Char(' ')));
        }
        QStringList expectedView{"&Uvecaj|Ctrl++ Ctrl+=", "U&manji|Ctrl+-", "&Stvarna velicina|Ctrl+0",
                                 "&Ceo dokument|", "-"};
        // The zoom entries follow zoomPercents, so a changed table needs no change here. The last
        // percent sign has no digit after it and stays as text: a first value of 50 would give "&1
        // 50%|".
        for (std::size_t i = 0; i < zoomPercents.size(); ++i)
            expectedView << QStringLiteral("&%1  %2%|").arg(i + 1).arg(zoomPercents[i]);
        QCOMPARE(view, expectedView);
    }

    void scrollRangeCoversFarBlocksWithMargin()
    {
        auto w = guitest::startEditor();
        TBlok &start = *w->editor.diagram(0)[0];
        // Writing the fields moves the block only in the data; the changed() call below is what
        // makes the canvas work out its extent again.
        start.Left = 3000;
        start.Top = 2000;
        w->editor.ui.changed(Changes::document());
        CanvasWidget *c = w->Form1.canvas();
        QCOMPARE(c->extent().width(), 3000 + 100 + 50);
        QCOMPARE(c->extent().height(), 2000 + 41 + 50);
        // The whole range is reachable: the far block's right and bottom
        // edges plus the margin come into view.
        QAbstractScrollArea *area = w->Form1.scrollArea();
        // Read after the change, because scroll bars that appear can take room from the viewport.
        const QSize view = area->viewport()->size();
        // The maximum is the extent less what is visible: 3150 with a view 1000 pixels wide leaves
        // 2150.
        QCOMPARE(area->horizontalScrollBar()->maximum(), 3150 - view.width());
        QCOMPARE(area->verticalScrollBar()->maximum(), 2091 - view.height());
        // Asks for more than the range allows in any view wider than 150 and higher than 91
        // pixels, so the values read back are the clamped maxima.
        w->editor.ui.setScroll(3000, 2000);
        QCOMPARE(w->editor.ui.scrollX(), 3150 - view.width());
        QCOMPARE(w->editor.ui.scrollY(), 2091 - view.height());
        // Back near the origin the range shrinks to the visible area again.
        start.Left = 10;
        start.Top = 0;
        w->editor.ui.changed(Changes::document());
        // The block now needs just 160 by 91 pixels, and the extent does not go below the
        // viewport. The viewport's size is asked for again, as it may have grown when the bars
        // went.
        QCOMPARE(c->extent(), w->Form1.scrollArea()->viewport()->size());
        QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    }

    void theScreenShowsTheSceneWhereverItIsScrolled()
    {
        auto w = guitest::startEditor();
        // Makes the document high enough to scroll. Both %1 markers take the same number, so the
        // block for i = 7 reads "x7 := 7".
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(w->Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
            guitest::typeAndConfirm(*w, {QStringLiteral("x%1 := %1").arg(i)});
        }
        QAbstractScrollArea *area = w->Form1.scrollArea();
        QWidget *view = area->viewport();
        QScrollBar *bar = area->verticalScrollBar();
        // The first two entries of the loop below go up 1 + 3 notches of three single steps each,
        // so the range must hold more than these 12 steps for them not to run into the top.
        QVERIFY(bar->maximum() > 3 * bar->singleStep() * 4);
        // Wheel steps up and down over the canvas move what stays in view
        // and paint what comes into it; the screen must show what a fresh
        // painting of the canvas shows.
        // The steps go to the viewport, where the canvas passes a wheel the
        // user turns (a sent one is not passed on).
        const int bottom = bar->value();
        // Negative counts go up. The first four entries end one notch above the start, and the
        // last goes up 20 more, far enough to stop at 0.
        for (const int steps : {-1, -3, 1, 2, -20}) {
            const QPoint at = view->rect().center();
            for (int i = 0; i < std::abs(steps); ++i) {
                // An angle delta of 120 is one notch of a common wheel, and a positive one scrolls
                // up.
                QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, steps < 0 ? 120 : -120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(view, &wheel);
            }
            // Lets pending repaints reach the screen before it is read.
            QApplication::processEvents();
            const QRect place(view->mapTo(&w->Form1, QPoint()), view->size());
            // grabWindow reads the pixels already on the screen, while grab() below has the widget
            // paint itself anew. Pixels left over from scrolling show up only in the first. Both
            // are brought to one format, since images of different formats do not compare equal.
            const QImage screen = w->Form1.screen()->grabWindow(w->Form1.winId(), place.x(), place.y(),
                                                                place.width(), place.height())
                                      .toImage()
                                      .convertToFormat(QImage::Format_RGB32);
            const QImage fresh = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(screen.size(), fresh.size());
            QVERIFY2(screen == fresh, qPrintable(QStringLiteral("scrolled to %1").arg(bar->value())));
            if (steps == -1)
                QCOMPARE(bar->value(), bottom - 3 * bar->singleStep());
        }
        QCOMPARE(bar->value(), 0);
    }

    void blocksPastTheLargestWidgetAreReached()
    {
        // END 20,000,000 pixels down, past the 16,777,215 a widget can be high.
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("dug.tkv"));
        // The file must be complete before the windows start, as they open it at once.
        test::writeOddDocument(file, fieldNamed("Top").offset, 20000000, 2);
        auto w = guitest::startEditor(file);
        const TBlok &end = *w->editor.diagram(0).back();
        QCOMPARE(end.oblik, oblici::krajp);
        QCOMPARE(end.Top, 20000000);
        QAbstractScrollArea *area = w->Form1.scrollArea();
        QScrollBar *bar = area->verticalScrollBar();
        QTest::keyClick(bar, Qt::Key_End);
        QApplication::processEvents();
        QWidget *view = area->viewport();
        const QPoint scrolled(area->horizontalScrollBar()->value(), bar->value());
        // From canvas to viewport coordinates: a centre at 20,000,020 with the bar at 19,999,500
        // lies 520 pixels down.
        const QPoint centre = guitest::centreOf(end) - scrolled;
        QVERIFY2(view->rect().contains(centre), qPrintable(QStringLiteral("END at %1 in a view of %2 scrolled to %3")
                                                               .arg(centre.y()).arg(view->height()).arg(bar->value())));
        // It is painted there: its outline crosses the row through its centre.
        const QImage shown = view->grab().toImage();
        int dark = 0;
        for (int x = toInt(end.Left) - scrolled.x(); x < toInt(end.Left + end.Width) - scrolled.x(); ++x)
            dark += qGray(shown.pixel(x, centre.y())) < 128;
        QVERIFY(dark > 0);
        // And a click there selects it.
        QWidget *under = view->childAt(centre) ? view->childAt(centre) : view;
        // QTest sends the click straight to the widget it is given, so the child under the point
        // is looked up first and the point mapped into its coordinates.
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(view, centre));
        // Compares addresses: the selected block must be this very object, not one with equal
        // fields.
        QCOMPARE(w->editor.selectedBlock(), &end);
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc output is included after
// it because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
