// Every block kind drawn by the real paint code on a QPainter, checked at the
// points that tell its figure apart; the picture of all 21 is written out.
#include "gui/guihelpers.h"

#include "gui/qtui.h"
#include "render/qtcanvas.h"

#include <QDir>
#include <QPainter>
#include <QPicture>

using namespace tok;

namespace {

struct KindCase {
    oblici kind;
    const char *name;
    std::vector<QPoint> ink;   // must be drawn, relative to the block
    std::vector<QPoint> paper; // must stay white
};

const std::vector<KindCase> &cases()
{
    // A block 100 wide with one line is 41 high: fl 20, fr 80, mh 20.
    static const std::vector<KindCase> all = {
        {oblici::prav, "prav", {{50, 10}, {20, 25}, {80, 25}, {50, 40}}, {{10, 25}, {90, 25}}},
        {oblici::ulaz, "ulaz", {{6, 10}, {94, 10}, {50, 40}}, {{10, 40}, {90, 40}}},
        {oblici::izlaz, "izlaz", {{50, 10}, {6, 40}, {94, 40}}, {{10, 10}, {90, 10}}},
        {oblici::uslov, "uslov", {{95, 25}, {5, 25}, {98, 25}, {2, 25}, {50, 40}}, {{8, 12}, {8, 38}}},
        {oblici::krajif, "krajif", {{2, 10}, {98, 10}, {50, 5}, {42, 7}, {58, 7}}, {{50, 0}}},
        {oblici::krug, "krug", {{50, 10}, {20, 25}, {79, 25}, {50, 40}}, {{80, 25}, {19, 25}}},
        {oblici::wpetlja, "wpetlja", {{0, 25}, {2, 28}, {2, 22}, {98, 25}}, {}},
        {oblici::krajw, "krajw", {{50, 5}, {2, 10}, {98, 20}, {50, 28}}, {{98, 10}, {2, 20}}},
        {oblici::cuslov, "cuslov", {{2, 25}, {50, 10}}, {{98, 25}}},
        {oblici::krajc, "krajc", {{50, 5}, {98, 14}}, {{2, 14}}},
        {oblici::ctelo, "ctelo", {{50, 10}, {15, 25}, {84, 25}}, {{85, 25}, {14, 25}}},
        {oblici::rpetlja, "rpetlja", {{2, 10}, {50, 5}, {42, 7}, {42, 13}}, {{98, 10}}},
        {oblici::krajr, "krajr", {{2, 25}, {50, 10}}, {{98, 25}}},
        {oblici::fpetlja, "fpetlja", {{2, 25}, {17, 28}, {17, 22}, {50, 10}}, {{98, 25}}},
        {oblici::krajf, "krajf", {{2, 15}, {50, 10}}, {{98, 15}}},
        {oblici::dauslov, "dauslov", {{98, 25}, {50, 10}}, {{2, 25}}},
        {oblici::krajda, "krajda", {{98, 10}, {58, 7}, {58, 13}, {50, 5}}, {{2, 10}}},
        {oblici::krajp, "krajp", {{50, 10}, {20, 25}, {79, 25}}, {{80, 25}}},
        {oblici::func, "func", {{50, 10}, {94, 10}, {6, 40}}, {{90, 40}, {10, 10}}},
        {oblici::popr, "popr", {{50, 10}, {15, 25}, {84, 25}}, {{85, 25}, {50, 2}}},
        {oblici::pofu, "pofu", {{50, 10}, {15, 25}, {84, 25}}, {{85, 25}, {50, 2}}},
    };
    return all;
}

bool inked(const QImage &img, QPoint p) { return img.pixelColor(p) != QColor(Qt::white); }

} // namespace

class DrawingTest : public QObject {
    Q_OBJECT
private slots:
    void everyKindDrawsItsFigure()
    {
        QtUi ui;
        Editor editor(ui);
        editor.diagrams.push_back(std::make_unique<BlockList>());
        const int cols = 7, dx = 140, dy = 90;
        int i = 0;
        for (const KindCase &c : cases()) {
            auto b = std::make_unique<TBlok>();
            b->oblik = c.kind;
            b->Width = 100;
            b->Left = 20 + (i % cols) * dx;
            b->Top = 20 + (i / cols) * dy;
            b->font = BlockFont::arial;
            if (carriesText(c.kind) && c.kind != oblici::krug) {
                b->brred = 1;
                b->lines[0] = c.kind == oblici::uslov ? "a > b" : "x";
            } else if (c.kind == oblici::krug) {
                b->brred = 1;
                b->lines[0] = "START";
            }
            updateBlockHeight(*b);
            editor.diagram(0).push_back(std::move(b));
            ++i;
        }
        const QImage img = renderScene(editor, false, 20);
        // renderScene puts the scene's corner (20, 20) at (20, 20) of the image.
        for (std::size_t k = 0; k < cases().size(); ++k) {
            const KindCase &c = cases()[k];
            const TBlok &b = *editor.diagram(0)[k];
            const QPoint origin(int(b.Left), int(b.Top));
            for (QPoint p : c.ink)
                QVERIFY2(inked(img, origin + p), qPrintable(QStringLiteral("%1: no ink at %2,%3")
                                                                .arg(c.name).arg(p.x()).arg(p.y())));
            for (QPoint p : c.paper)
                QVERIFY2(!inked(img, origin + p), qPrintable(QStringLiteral("%1: ink at %2,%3")
                                                                 .arg(c.name).arg(p.x()).arg(p.y())));
        }
        // END carries its own text after the first paint.
        QCOMPARE(QString::fromStdString(editor.diagram(0)[17]->lines[0]), QStringLiteral("END"));

        // The picture for the documentation, each block named under it.
        QImage doc(img.width(), img.height() + 20, QImage::Format_RGB32);
        doc.fill(Qt::white);
        QPainter p(&doc);
        p.drawImage(0, 0, img);
        p.setFont(blockQFont(BlockFont::interfaceFont));
        p.setPen(Qt::darkGray);
        for (std::size_t k = 0; k < cases().size(); ++k) {
            const TBlok &b = *editor.diagram(0)[k];
            p.drawText(QRect(int(b.Left), int(b.Top + 62), 100, 14), Qt::AlignHCenter,
                       QString::fromUtf8(cases()[k].name));
        }
        p.end();
        QVERIFY(doc.save(QStringLiteral(TOKOVNIK_BUILD_DIR "/blocks.png")));
    }

    void blockDrawingStaysInsideItsRectangle()
    {
        // A condition 100 wide whose stub would reach x 100 and a later block
        // overlapping it: the later one covers the earlier one.
        QtUi ui;
        Editor editor(ui);
        editor.diagrams.push_back(std::make_unique<BlockList>());
        for (int k = 0; k < 2; ++k) {
            auto b = std::make_unique<TBlok>();
            b->oblik = oblici::prav;
            b->Width = 100;
            b->Left = k * 50;
            b->brred = 1;
            b->lines[0] = "";
            updateBlockHeight(*b);
            editor.diagram(0).push_back(std::move(b));
        }
        editor.connectors.push_back(Segment{0, 30, 200, 1});
        const QImage img = renderScene(editor, false, 0);
        // The first block's right edge at x 80 lies under the second block's white.
        QVERIFY(!inked(img, QPoint(80, 25)));
        // The segment shows only where no block covers it.
        QVERIFY(inked(img, QPoint(160, 30)));
        QVERIFY(!inked(img, QPoint(60, 30)));
        // The selection mark is red only when asked for.
        editor.diagram(0)[1]->selektovan = true;
        QCOMPARE(renderScene(editor, true, 0).pixelColor(100, 10), QColor(Qt::red));
        QCOMPARE(renderScene(editor, false, 0).pixelColor(100, 10), QColor(Qt::black));
    }

    void blocksOutsideTheClipAreNotPainted()
    {
        QtUi ui;
        Editor editor(ui);
        editor.diagrams.push_back(std::make_unique<BlockList>());
        auto add = [&editor](std::int64_t left, std::int64_t top) {
            auto b = std::make_unique<TBlok>();
            b->oblik = oblici::prav;
            b->Width = 100;
            b->Left = left;
            b->Top = top;
            b->brred = 1;
            b->lines[0] = "x";
            updateBlockHeight(*b);
            editor.diagram(0).push_back(std::move(b));
        };
        auto record = [&editor] {
            QPicture picture;
            QPainter p(&picture);
            paintScene(SceneIndex(editor), p, DocRect::of(0, 0, 300, 200), 0, 0, PaintOptions{true});
            p.end();
            return QByteArray(picture.data(), int(picture.size()));
        };
        add(10, 10);
        editor.connectors.push_back(Segment{60, 51, 1, 30});
        const QByteArray visible = record();
        // Far away blocks and segments leave the recording of the visible
        // part exactly as it was.
        for (int i = 0; i < 500; ++i) {
            add(10 + (i % 10) * 150, 5000 + i * 50);
            editor.connectors.push_back(Segment{60, 5051 + i * 50, 1, 30});
        }
        QCOMPARE(record(), visible);
        add(150, 20);
        QVERIFY(record() != visible);
    }
};

QTEST_MAIN(DrawingTest)
#include "drawing_test.moc"
