// Cutting a tall picture into pages: checked against every row a page could
// be cut at, on documents whose blocks leave many, few or no clean cuts.
#include "sampledocument.h"

#include "render/pagination.h"

#include <QTest>

#include <algorithm>

using namespace tok;
using namespace tok::test;

namespace {

// Blocks and short connector lines a cut before row y goes through.
std::int64_t cutsAt(const Editor &e, std::int64_t y)
{
    std::int64_t n = 0;
    // A cut falls between rows y - 1 and y. A block on rows 10 to 20 is cut at 11 to 20, but not
    // at 10, where it starts the new page, nor at 21.
    auto through = [y](const DocRect &r) { return !r.isEmpty() && r.top < y && y <= r.bottom; };
    for (const auto &list : e.diagrams)
        for (const auto &b : *list)
            n += through(blockArea(*b));
    // A connector more than 30 rows high costs nothing to cut.
    for (const Segment &s : e.connectors)
        n += segmentArea(s).height() <= 30 && through(segmentArea(s));
    return n;
}

// `lines` repeats the text within each block and so sets its height.
void statements(Session &s, int n, int lines)
{
    for (int i = 0; i < n; ++i)
        s.command(MenuCommand::prvi, std::vector<std::string>(static_cast<std::size_t>(lines), "s" + std::to_string(i)));
}

} // namespace

class PaginationTest : public QObject {
    Q_OBJECT

private slots:
    void pagesAreCutWhereTheyCutLeast_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("pageRows");
        QTest::newRow("statements, small pages") << 0 << 100;
        QTest::newRow("statements, large pages") << 0 << 1000;
        QTest::newRow("branches of other heights") << 1 << 150;
        QTest::newRow("blocks taller than half a page") << 2 << 150;
        QTest::newRow("a block taller than a page") << 2 << 90;
        QTest::newRow("the sample document and a procedure") << 3 << 120;
        QTest::newRow("case branches") << 4 << 80;
    }

    // Each cut is checked by trying every allowed row, counted from the start that pageStarts gave
    // the page before.
    void pagesAreCutWhereTheyCutLeast()
    {
        QFETCH(int, document);
        QFETCH(int, pageRows);
        Session s;
        switch (document) {
        case 0: statements(s, 60, 1); break;
        case 1:
            for (int k = 0; k < 4; ++k) {
                s.command(MenuCommand::elseuslov, {"c"});
                // Kept so that the second branch can start from the condition again. Five one-line
                // blocks stand against three of three lines, so the block edges of the two
                // branches seldom agree.
                const std::int64_t condition = s.editor.koje_mesto;
                s.command(MenuCommand::da);
                statements(s, 5, 1);
                s.select(condition);
                s.command(MenuCommand::ne);
                statements(s, 3, 3);
                s.command(MenuCommand::kraj_elseuslova);
            }
            break;
        case 2: statements(s, 12, 6); break;
        case 3: buildSampleDocument(s, 60); break;
        default:
            s.command(MenuCommand::cc, {"k"});
            for (int b = 0; b < 6; ++b) {
                s.select(1);
                s.command(MenuCommand::nbl, {std::to_string(b)});
                statements(s, 2, 1);
            }
            s.command(MenuCommand::kc);
            break;
        }
        // Must come before the scene is built: pageStarts works from the scene and cutsAt from the
        // editor, and both need the same block positions.
        apply(s.editor, command::Relayout{});
        const SceneIndex scene(s.editor);
        const DocRect all = scene.bounds();
        const std::vector<std::int64_t> starts = pageStarts(scene, all.top, all.bottom, pageRows);
        QCOMPARE(starts.front(), all.top);
        // A single page is right only when the whole picture fits on it.
        QVERIFY(starts.size() > 1 || all.height() <= pageRows);
        for (std::size_t p = 1; p < starts.size(); ++p) {
            const std::int64_t start = starts[p - 1], y = starts[p];
            QVERIFY(y > start && y - start <= pageRows);
            // The fewest that any row of the page's lower half cuts, the lowest row of those.
            std::int64_t best = -1, fewest = -1;
            // With 150 rows a page, a page from row 0 tries rows 75 to 150. The max keeps a
            // one-row page from being cut at its own start.
            for (std::int64_t r = start + std::max(1, pageRows / 2); r <= start + pageRows; ++r)
                if (fewest < 0 || cutsAt(s.editor, r) <= fewest) {
                    // An equal count also replaces the best row, so if rows 80 and 95 both cut
                    // nothing, 95 stays and the page is fuller.
                    fewest = cutsAt(s.editor, r);
                    best = r;
                }
            // Compared before the row itself, so a failure tells a worse cut from an equally good
            // one elsewhere.
            QCOMPARE(cutsAt(s.editor, y), fewest);
            QCOMPARE(y, best);
        }
        // The last page takes the rest.
        QVERIFY(all.bottom + 1 - starts.back() <= pageRows);
    }
};

QTEST_MAIN(PaginationTest)
#include "pagination_test.moc"
