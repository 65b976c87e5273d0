// Dragging a diagram by its first block with the mouse.
#include "gui/guihelpers.h"

#include "render/imageexport.h"

#include <QTemporaryDir>


using namespace tok;

namespace {

// Presses the left button on `from`, moves to `to` and releases there; the
// cursor shape shown on arriving lands in `*shape`.
void dragTo(EditorWindows &w, QPoint from, QPoint to, Qt::CursorShape *shape = nullptr)
{
    CanvasWidget *c = w.Form1.canvas();
    QTest::mousePress(c, Qt::LeftButton, {}, from);
    QTest::mouseMove(c, (from + to) / 2);
    QTest::mouseMove(c, to);
    if (shape)
        *shape = c->cursor().shape();
    QTest::mouseRelease(c, Qt::LeftButton, {}, to);
}

struct Place {
    std::int64_t left, top;
    bool operator==(const Place &) const = default;
};

std::vector<Place> places(EditorWindows &w, int diagram)
{
    std::vector<Place> out;
    for (auto &b : w.editor.diagram(diagram))
        out.push_back({b->Left, b->Top});
    return out;
}

// START with one statement under it; the statement is selected.
void startAndStatement(EditorWindows &w)
{
    QTest::keyClick(w.Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
    guitest::typeAndConfirm(w, {QStringLiteral("x")});
    QCOMPARE(w.editor.diagram(0).size(), std::size_t(2));
}

} // namespace

class DragTest : public QObject {
    Q_OBJECT
private slots:
    void droppingStartOnTheBackgroundMovesTheDiagram()
    {
        auto w = guitest::startEditor();
        startAndStatement(*w);
        Editor &e = w->editor;
        const std::vector<Place> before = places(*w, 0);
        const TBlok &start = *e.diagram(0)[0];
        e.modified = false;

        Qt::CursorShape shape = Qt::ArrowCursor;
        dragTo(*w, guitest::centreOf(start), QPoint(150, 300), &shape);
        QCOMPARE(shape, Qt::DragMoveCursor);
        const std::vector<Place> after = places(*w, 0);
        QCOMPARE(after[0].left, 150 - 20);
        QCOMPARE(after[0].top, 300 - 20);
        const std::int64_t dx = after[0].left - before[0].left, dy = after[0].top - before[0].top;
        QCOMPARE(after[1].left, before[1].left + dx);
        QCOMPARE(after[1].top, before[1].top + dy);
        // The selection does not move with it, the document has a change
        // to save, and the press did not reach START as a click.
        QVERIFY(e.modified);
        QCOMPARE(e.koje_mesto, 1);
        QVERIFY(!start.selektovan);
        QVERIFY(!w->Form3.isVisible());
    }

    void droppingStartOnABlockMovesNothing()
    {
        auto w = guitest::startEditor();
        startAndStatement(*w);
        // A procedure heading to drop onto, in another diagram.
        QTest::mouseClick(w->Form1.canvas(), Qt::RightButton, {}, QPoint(60, 300));
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Procedura")));
        guitest::typeAndConfirm(*w, {QStringLiteral("P")});
        const std::vector<Place> main = places(*w, 0), proc = places(*w, 1);
        const TBlok &heading = *w->editor.diagram(1)[0];

        Qt::CursorShape shape = Qt::ArrowCursor;
        dragTo(*w, guitest::centreOf(*w->editor.diagram(0)[0]), guitest::centreOf(heading), &shape);
        QCOMPARE(shape, Qt::ForbiddenCursor);
        QVERIFY(places(*w, 0) == main);
        QVERIFY(places(*w, 1) == proc);

        // So does a release outside the visible area, above it over the menu bar.
        dragTo(*w, guitest::centreOf(*w->editor.diagram(0)[0]), QPoint(200, -10));
        QVERIFY(places(*w, 0) == main);

        // Its own statement refuses the drop as well.
        dragTo(*w, guitest::centreOf(*w->editor.diagram(0)[0]), guitest::centreOf(*w->editor.diagram(0)[1]));
        QVERIFY(places(*w, 0) == main);
    }

    void overlappingBlocksStackInTheOrderTheyWereMade_data()
    {
        QTest::addColumn<bool>("headingFirst");
        QTest::addRow("heading made before the statement") << true;
        QTest::addRow("heading made after the statement") << false;
    }

    void overlappingBlocksStackInTheOrderTheyWereMade()
    {
        QFETCH(bool, headingFirst);
        auto w = guitest::startEditor();
        CanvasWidget *c = w->Form1.canvas();
        auto makeHeading = [&] {
            QTest::mouseClick(c, Qt::RightButton, {}, QPoint(40, 400));
            QVERIFY(guitest::clickPopupEntry(QStringLiteral("Procedura")));
            guitest::typeAndConfirm(*w, {QStringLiteral("P")});
        };
        if (headingFirst) {
            makeHeading();
            guitest::rightClickBlock(*w, *w->editor.diagram(0)[0]);
            QVERIFY(guitest::clickPopupEntry(QStringLiteral("Prav")));
            guitest::typeAndConfirm(*w, {QStringLiteral("x")});
        } else {
            startAndStatement(*w);
            makeHeading();
        }
        const TBlok &statement = *w->editor.diagram(0)[1];
        const TBlok &heading = *w->editor.diagram(1)[0];
        // Dropped just below the statement's right end, the heading covers it.
        const int right = int(statement.Left + statement.Width), bottom = int(statement.Top + statement.Height);
        dragTo(*w, guitest::centreOf(heading), QPoint(right - 5, bottom + 5));
        QCOMPARE(heading.Left, right - 25);
        QCOMPARE(heading.Top, bottom - 15);
        // In the strip they share the heading draws nothing but its white
        // ground; the statement's red outline shows there only from on top.
        const QImage screen = c->grab().toImage();
        bool redShows = false;
        for (int y = bottom - 15; y < bottom; ++y)
            for (int x = right - 25; x < right - 12; ++x)
                redShows = redShows || screen.pixelColor(x, y) == QColor(Qt::red);
        QCOMPARE(redShows, headingFirst);
        // The exported picture stacks them as the screen does; the
        // statement's outline is black there.
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("slika.png"));
        guitest::answerNextFileDialog(png);
        w->Form1.Izvezi1->trigger();
        const QImage picture(png);
        QVERIFY(!picture.isNull());
        const QPoint origin = toQRect(exportArea(w->editor)).topLeft();
        bool outlineShows = false;
        for (int y = bottom - 15; y < bottom; ++y)
            for (int x = right - 25; x < right - 12; ++x)
                outlineShows = outlineShows || picture.pixelColor(x - origin.x(), y - origin.y()) != QColor(Qt::white);
        QCOMPARE(outlineShows, headingFirst);
        // A press there goes to the block on top.
        QTest::mouseClick(c, Qt::RightButton, {}, QPoint(right - 20, bottom - 5));
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        QCOMPARE(heading.selektovan, !headingFirst);
        QCOMPARE(statement.selektovan, headingFirst);
    }

    // A press and release without moving is a click: it selects the first
    // block, and the next insertion goes after it.
    void aClickOnAFirstBlockSelectsIt_data()
    {
        QTest::addColumn<int>("move");
        QTest::addRow("in place") << 0;
        QTest::addRow("a move shorter than the drag distance") << QApplication::startDragDistance() - 1;
    }

    void aClickOnAFirstBlockSelectsIt()
    {
        QFETCH(int, move);
        auto w = guitest::startEditor();
        startAndStatement(*w);
        const std::vector<Place> before = places(*w, 0);
        CanvasWidget *c = w->Form1.canvas();
        const QPoint start = guitest::centreOf(*w->editor.diagram(0)[0]);
        QTest::mousePress(c, Qt::LeftButton, {}, start);
        QTest::mouseMove(c, start + QPoint(move, 0));
        QVERIFY(!c->draggedBlock());
        QTest::mouseRelease(c, Qt::LeftButton, {}, start + QPoint(move, 0));
        QVERIFY(places(*w, 0) == before);
        QCOMPARE(w->editor.koje_mesto, 0);
        QVERIFY(w->editor.diagram(0)[0]->selektovan);
        QVERIFY(!w->editor.diagram(0)[1]->selektovan);

        QTest::keyClick(c, Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("y")});
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(3));
        QCOMPARE(w->editor.diagram(0)[1]->lines[0], "y");
        QCOMPARE(w->editor.diagram(0)[2]->lines[0], "x");

        // A procedure heading is selected the same way.
        QTest::mouseClick(c, Qt::RightButton, {}, QPoint(60, 400));
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Procedura")));
        guitest::typeAndConfirm(*w, {QStringLiteral("P")});
        QTest::mouseClick(c, Qt::LeftButton, {}, guitest::centreOf(*w->editor.diagram(0)[2]));
        QCOMPARE(w->editor.koja_lista, 0);
        QTest::mouseClick(c, Qt::LeftButton, {}, guitest::centreOf(*w->editor.diagram(1)[0]));
        QCOMPARE(w->editor.koja_lista, 1);
        QCOMPARE(w->editor.koje_mesto, 0);
    }

    void onlyAFirstBlockIsDragged()
    {
        auto w = guitest::startEditor();
        startAndStatement(*w);
        const std::vector<Place> before = places(*w, 0);
        // A left press on the statement selects it and starts no drag.
        QTest::mouseClick(w->Form1.canvas(), Qt::LeftButton, {}, guitest::centreOf(*w->editor.diagram(0)[1]));
        QTest::mouseMove(w->Form1.canvas(), QPoint(100, 400));
        QVERIFY(places(*w, 0) == before);
        QCOMPARE(w->editor.koje_mesto, 1);
        // A double click on START selects it, as a click does, but does not
        // open its text: a first block has no double click.
        const QPoint startCentre = guitest::centreOf(*w->editor.diagram(0)[0]);
        QTest::mouseDClick(w->Form1.canvas(), Qt::LeftButton, {}, startCentre);
        // QTest ends a double click on its second press; the button still comes up.
        QTest::mouseRelease(w->Form1.canvas(), Qt::LeftButton, {}, startCentre);
        QVERIFY(!w->Form3.isVisible());
        QVERIFY(w->editor.diagram(0)[0]->selektovan);
        QCOMPARE(w->editor.koje_mesto, 0);
        QVERIFY(places(*w, 0) == before);
        QVERIFY(!w->Form1.canvas()->draggedBlock());
    }
};

QTEST_MAIN(DragTest)
#include "drag_test.moc"
