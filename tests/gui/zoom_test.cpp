// Zoom: the canvas at 50%, 100% and 200%, reached with the keys a user
// presses, and every gesture landing on the document point under the pointer.
#include "gui/guihelpers.h"

#include "gui/mainwindow.h"
#include "gui/settings.h"
#include "render/zoom.h"
#include "sampledocument.h"

#include <QLabel>
#include <QMenuBar>
#include <QAbstractScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

using namespace tok;

namespace {

// The widget pixel where document pixel `p` begins at `zoom`, worked out
// here rather than asked of the canvas.
QPoint atZoom(QPoint p, double zoom)
{
    return QPoint(int(std::floor(p.x() * zoom)), int(std::floor(p.y() * zoom)));
}

// Where document point `p` is on the canvas, which shows the view from
// where the scroll bars stand.
QPoint onCanvas(EditorWindows &w, QPoint p, double zoom)
{
    QAbstractScrollArea *area = w.Form1.scrollArea();
    return atZoom(p, zoom) - QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

// Ctrl+0, then Ctrl+- or Ctrl++ until the status bar shows `percent`.
void zoomByKeys(EditorWindows &w, int percent)
{
    CanvasWidget *c = w.Form1.canvas();
    QTest::keyClick(c, Qt::Key_0, Qt::ControlModifier);
    for (int i = 0; i < 8 && w.Form1.zoomLabel->text() != QStringLiteral("%1%").arg(percent); ++i)
        QTest::keyClick(c, percent < 100 ? Qt::Key_Minus : Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(w.Form1.zoomLabel->text(), QStringLiteral("%1%").arg(percent));
}

// A procedure heading made from the background menu at document point `at`.
void procedureAt(EditorWindows &w, QPoint at, double zoom)
{
    QTest::mouseClick(w.Form1.canvas(), Qt::RightButton, {}, onCanvas(w, at, zoom));
    QVERIFY(guitest::clickPopupEntry(QStringLiteral("Procedura")));
    guitest::typeAndConfirm(w, {QStringLiteral("Ispis")});
}

// Whether the grabbed view has dark pixels near `p` (viewport pixels).
bool inkNear(const QImage &view, QPoint p)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (view.rect().contains(q) && qGray(view.pixel(q)) < 128)
                return true;
        }
    return false;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void init() { tok::settings::setZoom(1.0); }

    void gesturesLandOnTheDocumentPoint_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("50%") << 50;
        QTest::newRow("100%") << 100;
        QTest::newRow("200%") << 200;
    }

    // A right click on a block opens its menu; one on the background makes
    // a procedure there; a drag puts the diagram at the dropped point.
    void gesturesLandOnTheDocumentPoint()
    {
        QFETCH(int, percent);
        const double zoom = percent / 100.0;
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        zoomByKeys(*w, percent);
        CanvasWidget *c = w->Form1.canvas();
        QCOMPARE(c->extent().width(), std::max(w->Form1.scrollArea()->viewport()->width(),
                                               int(std::ceil((sceneBounds(e).right + 1 + 50) * zoom))));

        procedureAt(*w, QPoint(60, 150), zoom);
        QCOMPARE(e.diagrams.size(), std::size_t(2));
        const TBlok &heading = *e.diagram(1)[0];
        QCOMPARE(heading.Left, 60);
        QCOMPARE(heading.Top, 150);

        // The block menu of START, on the block the pointer is over.
        const TBlok &start = *e.diagram(0)[0];
        QTest::mouseClick(c, Qt::RightButton, {}, onCanvas(*w, guitest::centreOf(start), zoom));
        QCOMPARE(QApplication::activePopupWidget(), w->Form1.me);
        QVERIFY(start.selektovan);
        w->Form1.me->close();

        // The heading carried to a point of the background.
        const QPoint to(200, 260);
        QTest::mousePress(c, Qt::LeftButton, {}, onCanvas(*w, guitest::centreOf(heading), zoom));
        QTest::mouseMove(c, onCanvas(*w, QPoint(130, 200), zoom));
        QTest::mouseMove(c, onCanvas(*w, to, zoom));
        QCOMPARE(c->cursor().shape(), Qt::DragMoveCursor);
        QTest::mouseRelease(c, Qt::LeftButton, {}, onCanvas(*w, to, zoom));
        QCOMPARE(heading.Left, to.x() - 20);
        QCOMPARE(heading.Top, to.y() - 20);

        // The painted view shows the blocks where the document has them.
        const QImage view = c->grab().toImage();
        QVERIFY(inkNear(view, onCanvas(*w, QPoint(int(start.Left + 50), int(start.Top + 10)), zoom)));
        QVERIFY(inkNear(view, onCanvas(*w, QPoint(int(heading.Left + heading.Width / 2), int(heading.Top + 10)), zoom)));
    }

    void aDocumentAtAnyZoom_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : zoomPercents)
            QTest::newRow(qPrintable(QStringLiteral("%1%").arg(percent))) << percent;
    }

    // Every block and line where the document has it, at every step: none
    // gets too thin to be drawn.
    void aDocumentAtAnyZoom()
    {
        auto w = guitest::startEditor(QStringLiteral(TOKOVNIK_TEST_DATA "/../../docs/examples/factorial.tkv"));
        Editor &e = w->editor;
        QVERIFY(e.blockCount() > 5);
        QFETCH(int, percent);
        const double zoom = percent / 100.0;
        zoomByKeys(*w, percent);
        // The view from the document's first row and column.
        const DocRect bounds = sceneBounds(e);
        w->editor.ui.setScroll(bounds.left - 20, bounds.top - 20);
        QAbstractScrollArea *area = w->Form1.scrollArea();
        QApplication::processEvents();
        const QImage view = area->viewport()->grab().toImage();
        const QString docs = qEnvironmentVariable("TOKOVNIK_DOCS_OUT");
        if (!docs.isEmpty())
            w->Form1.grab().save(QDir(docs).filePath(QStringLiteral("zoom-%1.png").arg(percent)));
        const QPoint scroll(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
        int seen = 0;
        for (const QPoint &p : tok::test::inkPoints(e)) {
            const QPoint at = atZoom(p, zoom) - scroll;
            if (!view.rect().contains(at))
                continue;
            ++seen;
            QVERIFY2(inkNear(view, at), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
        QVERIFY(seen > 0);
    }

    void wholeDocumentShowsEveryBlock_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("from 50%") << 50;
        QTest::newRow("from 100%") << 100;
        QTest::newRow("from 200%") << 200;
    }

    void wholeDocumentShowsEveryBlock()
    {
        QFETCH(int, percent);
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        procedureAt(*w, QPoint(60, 150), 1.0);
        // A diagram far beyond the window, moved there by the core as a drop would.
        QCOMPARE(w->Form1.run(command::Drop{e.diagram(1)[0]->serial, 1900, 1400}).done(), true);
        zoomByKeys(*w, percent);
        QTest::keyClick(&w->Form1, Qt::Key_P, Qt::AltModifier);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(menu, w->Form1.Pogled1);
        QTest::keyClick(menu, Qt::Key_C);
        const double zoom = w->Form1.canvas()->zoom();
        QVERIFY(zoom < 1.0);
        QAbstractScrollArea *area = w->Form1.scrollArea();
        const QImage view = area->viewport()->grab().toImage();
        const QPoint scroll(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
        for (const auto &list : e.diagrams)
            for (const auto &b : *list) {
                const QPoint corner = atZoom(QPoint(int(b->Left), int(b->Top)), zoom) - scroll;
                const QPoint far = atZoom(QPoint(int(b->right()), int(b->bottom())), zoom) - scroll;
                QVERIFY(view.rect().contains(corner) && view.rect().contains(far));
                QVERIFY(inkNear(view, atZoom(QPoint(int(b->Left + b->Width / 2), int(b->Top + 10)), zoom) - scroll));
            }
    }

    // Ctrl and the wheel zoom around the pointer: the document point under
    // it stays under it. The document itself never changes with the zoom.
    void theWheelZoomsAroundThePointer()
    {
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        procedureAt(*w, QPoint(60, 150), 1.0);
        // Far enough that the view can scroll wherever the zoom needs it.
        QVERIFY(w->Form1.run(command::Drop{e.diagram(1)[0]->serial, 1900, 1400}).done());
        e.modified = false;
        const auto before = e.connectors;
        const QImage picture = renderScene(e, false);
        CanvasWidget *c = w->Form1.canvas();
        QAbstractScrollArea *area = w->Form1.scrollArea();
        const QPoint pointer(300, 200); // in the viewport
        const auto under = [&] {
            return c->toDocument(QPointF(pointer));
        };
        const auto docBefore = under();
        for (int step : {120, 120, 120, -120}) {
            QWheelEvent wheel(QPointF(c->mapFrom(area->viewport(), pointer)), QPointF(area->viewport()->mapToGlobal(pointer)),
                              QPoint(), QPoint(0, step), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(c, &wheel);
            const auto now = under();
            QVERIFY(std::abs(now.x - docBefore.x) <= 1 && std::abs(now.y - docBefore.y) <= 1);
        }
        QCOMPARE(w->Form1.zoomLabel->text(), QStringLiteral("200%"));
        QVERIFY(!e.modified);
        QCOMPARE(e.connectors, before);
        QCOMPARE(renderScene(e, false), picture);
        // The wheel alone scrolls.
        QWheelEvent plain(QPointF(pointer), QPointF(area->viewport()->mapToGlobal(pointer)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &plain);
        QCOMPARE(w->Form1.zoomLabel->text(), QStringLiteral("200%"));
    }

    // At 200% the selection keys keep the selected block in view, and
    // Shift+F10 opens its menu on it.
    void selectionKeysScrollAtTheZoom()
    {
        auto w = guitest::startEditor();
        CanvasWidget *c = w->Form1.canvas();
        for (int i = 0; i < 14; ++i) {
            QTest::keyClick(c, Qt::Key_P, Qt::ControlModifier);
            guitest::typeAndConfirm(*w, {QStringLiteral("x%1").arg(i)});
        }
        zoomByKeys(*w, 200);
        QAbstractScrollArea *area = w->Form1.scrollArea();
        const auto visible = [&](const TBlok &b) {
            const QPoint scroll(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
            const QRect r(atZoom(QPoint(int(b.Left), int(b.Top)), 2) - scroll, QSize(int(b.Width * 2), int(b.Height * 2)));
            return area->viewport()->rect().contains(r);
        };
        // From the top, START clicked: its menu opens at its centre, moved
        // left only as far as the screen needs.
        w->editor.ui.setScroll(0, 0);
        const TBlok &start = *w->editor.diagram(0)[0];
        QTest::mouseClick(c, Qt::LeftButton, {}, onCanvas(*w, guitest::centreOf(start), 2));
        QVERIFY(start.selektovan);
        QTest::keyClick(c, Qt::Key_F10, Qt::ShiftModifier);
        QMenu *me = w->Form1.me;
        QCOMPARE(QApplication::activePopupWidget(), me);
        const QPoint centre = c->mapToGlobal(onCanvas(*w, guitest::centreOf(start), 2));
        const QRect screen = w->Form1.screen()->geometry();
        QVERIFY(centre.y() + me->height() <= screen.bottom());
        QCOMPARE(me->pos(), QPoint(std::min(centre.x(), screen.right() + 1 - me->width()), centre.y()));
        me->close();
        // Down through the diagram, the view follows each block.
        for (int i = 0; i < 14; ++i) {
            QTest::keyClick(c, Qt::Key_Down);
            QVERIFY2(visible(*w->editor.selectedBlock()), qPrintable(QString::number(i)));
        }
        QCOMPARE(w->editor.koje_mesto, 14);
    }

    // "Ceo dokument" and "Stvarna velicina" from the "Pogled" menu, by their
    // Alt keys: a diagram taller than the view fits in it, then 100% again.
    void theMenuFitsTheWholeDocument()
    {
        auto w = guitest::startEditor();
        TForm1 &f = w->Form1;
        QVERIFY(QTest::qWaitForWindowActive(&f));
        for (int i = 0; i < 30; ++i)
            guitest::keyWithText(*w, Qt::Key_P, QStringLiteral("korak %1").arg(i));
        QAbstractScrollArea *area = f.scrollArea();
        QVERIFY(area->verticalScrollBar()->maximum() > 0);

        auto choose = [&](Qt::Key entry) {
            guitest::keyInMainWindow(*w, Qt::Key_P, Qt::AltModifier);
            QCOMPARE(QApplication::activePopupWidget(), f.Pogled1);
            QTest::keyClick(f.Pogled1, entry);
        };
        choose(Qt::Key_C);
        const double fitted = f.canvas()->zoom();
        QVERIFY2(fitted < 1.0, qPrintable(QString::number(fitted)));
        QCOMPARE(area->verticalScrollBar()->maximum(), 0);
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(f.zoomLabel->text(), QStringLiteral("%1%").arg(std::lround(fitted * 100)));
        const TBlok &last = *w->editor.diagram(0).back();
        QVERIFY(inkNear(f.canvas()->grab().toImage(), atZoom(guitest::centreOf(last), fitted)));

        choose(Qt::Key_S);
        QCOMPARE(f.canvas()->zoom(), 1.0);
        QCOMPARE(f.zoomLabel->text(), QStringLiteral("100%"));
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
    }

    void theZoomIsKeptForTheNextRun()
    {
        {
            auto w = guitest::startEditor();
            zoomByKeys(*w, 150);
        }
        auto w = guitest::startEditor();
        QCOMPARE(w->Form1.canvas()->zoom(), 1.5);
        QCOMPARE(w->Form1.zoomLabel->text(), QStringLiteral("150%"));
        // A step of the menu is checked; the range holds at its ends.
        QVERIFY(w->Form1.Pogled1->findChild<QAction *>(QStringLiteral("Zoom150"))->isChecked());
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(w->Form1.canvas(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(w->Form1.canvas()->zoom(), 4.0);
        QVERIFY(!w->Form1.Uvecaj1->isEnabled());
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(w->Form1.canvas(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(w->Form1.canvas()->zoom(), 0.25);
        // A settings file holding no zoom one could use gives 100%.
        tok::settings::store()->setValue(QStringLiteral("view/zoom"), QStringLiteral("sto"));
        QCOMPARE(tok::settings::zoom(), 1.0);
        tok::settings::store()->setValue(QStringLiteral("view/zoom"), 50.0);
        QCOMPARE(tok::settings::zoom(), 4.0);
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
