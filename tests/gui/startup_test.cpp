// The editor as it starts: one diagram with the selected START block, the
// window's caption and menus.
#include "gui/guihelpers.h"
#include "gui/zoom.h"

#include "gui/qtcanvas.h"

#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

using namespace tok;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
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
        QVERIFY(clientWidth > 200);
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
        const QImage print = renderScene(w->editor, false, 0);
        QCOMPARE(print.pixelColor(50, 10), QColor(Qt::black));
        // START's text is drawn in black inside the ellipse.
        bool text = false;
        for (int y = 18; y < 32; ++y)
            for (int x = 30; x < 70; ++x)
                text = text || print.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY(text);
    }

    void mainMenuHoldsEveryEntryWithItsShortcut()
    {
        auto w = guitest::startEditor();
        TForm1 &f = w->Form1;
        const QList<QAction *> top = f.menuBar()->actions();
        QCOMPARE(top.size(), 4);
        QCOMPARE(top[0]->text(), QStringLiteral("&Datoteke"));
        QCOMPARE(top[1]->text(), QStringLiteral("&Alatke"));
        QCOMPARE(top[2]->text(), QStringLiteral("P&omoc"));
        QCOMPARE(top[3]->text(), QStringLiteral("&Pogled"));
        QStringList file;
        for (QAction *a : f.Datoteke1->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->text() + "|" + a->shortcut().toString());
        QCOMPARE(file, QStringList({"&Novi|Ctrl+N", "&Otvori|Ctrl+O", "&Snimi|Ctrl+S", "Snimi &kao...|",
                                    "&Izvezi sliku...|", "Sko&rasnje datoteke|", "&Pregled stampe|", "-", "S&tampaj|", "-",
                                    "I&zlaz|"}));
        QStringList tools;
        for (QAction *a : f.Alatke1->actions())
            tools << (a->isSeparator() ? QStringLiteral("-") : a->text() + "|" + a->shortcut().toString());
        QCOMPARE(tools, QStringList({"&Obnovi|F1", "-", "Alg >> &Pas|Ctrl+A"}));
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
        for (std::size_t i = 0; i < zoomPercents.size(); ++i)
            expectedView << QStringLiteral("&%1  %2%|").arg(i + 1).arg(zoomPercents[i]);
        QCOMPARE(view, expectedView);
    }

    void scrollRangeCoversFarBlocksWithMargin()
    {
        auto w = guitest::startEditor();
        TBlok &start = *w->editor.diagram(0)[0];
        start.Left = 3000;
        start.Top = 2000;
        w->editor.ui.changed(Changes::document());
        CanvasWidget *c = w->Form1.canvas();
        QCOMPARE(c->width(), 3000 + 100 + 50);
        QCOMPARE(c->height(), 2000 + 41 + 50);
        // The whole range is reachable: the far block's right and bottom
        // edges plus the margin come into view.
        QScrollArea *area = w->Form1.scrollArea();
        const QSize view = area->viewport()->size();
        QCOMPARE(area->horizontalScrollBar()->maximum(), 3150 - view.width());
        QCOMPARE(area->verticalScrollBar()->maximum(), 2091 - view.height());
        w->editor.ui.setScroll(3000, 2000);
        QCOMPARE(w->editor.ui.scrollX(), 3150 - view.width());
        QCOMPARE(w->editor.ui.scrollY(), 2091 - view.height());
        // Back near the origin the canvas shrinks to the visible area again.
        start.Left = 10;
        start.Top = 0;
        w->editor.ui.changed(Changes::document());
        QCOMPARE(c->size(), w->Form1.scrollArea()->viewport()->size());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
