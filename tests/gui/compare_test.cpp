// "Alatke" > "Uporedi sa..." with real keys and clicks: the open document
// against a model solution, the blocks that differ marked on the canvas in
// colours and a marker of their own, the differences listed in "Razlike",
// choosing one selecting its block, an edit comparing again, the document
// never touched.
#include "guihelpers.h"

#include "compare/comparison.h"
#include "document/diagramfile.h"
#include "gui/comparisoncontrol.h"
#include "gui/differencespanel.h"
#include "support/classwork.h"
#include "support/fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

using namespace tok;

namespace {

const TBlok *blockWithText(const Editor &e, const std::string &first)
{
    for (const auto &list : e.diagrams)
        for (const auto &b : *list)
            if (b->lineCount() > 0 && b->lines[0] == first)
                return b.get();
    return nullptr;
}

// The colour the canvas shows at document point (x, y).
QRgb shownAt(EditorWindows &w, const QImage &screen, std::int64_t x, std::int64_t y)
{
    return screen.pixel(w.Form1.canvas()->toWidget(QPoint(toInt(x), toInt(y))));
}

} // namespace

class CompareTest : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;
    QString path(const QString &name) const { return QDir(tmp.path()).filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        QVERIFY(test::writePascalDocument(test::modelSolution, path("resenje.tkv").toStdString()));
        // The student left the sum out of the loop and compares with >=.
        std::string work = test::replaced(test::modelSolution, "    s := s + a;\n", "");
        work = test::replaced(work, "s > 100", "s >= 100");
        QVERIFY(test::writePascalDocument(work, path("rad.tkv").toStdString()));
    }

    void differencesAreMarkedListedAndChosen()
    {
        auto w = guitest::startEditor(path("rad.tkv"));
        TForm1 &f = w->Form1;
        const std::vector<std::uint8_t> before = encodeDiagramBytes(w->editor);
        QVERIFY(!w->editor.modified);

        // Alt+A opens "Alatke", U its "Uporedi sa...", whose dialog takes the file.
        guitest::answerNextFileDialog(path("resenje.tkv"), [](QFileDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Uporedi sa resenjem"));
        });
        guitest::keyInMainWindow(*w, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), f.Alatke1);
        QTest::keyClick(f.Alatke1, Qt::Key_U);
        DifferencesPanel *panel = w->comparison.panel();
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        QCOMPARE(f.dockWidgetArea(panel), Qt::RightDockWidgetArea);
        QCOMPARE(panel->lista->count(), 2);
        QVERIFY2(panel->naslov->text().startsWith(QLatin1String("Poredjenje sa resenje.tkv: 2 razlike, slicnost 0.")),
                 qPrintable(panel->naslov->text()));
        QVERIFY(panel->lista->item(0)->text().startsWith(QLatin1String("Nedostaje Prav \"s := s + a\"")));
        QVERIFY(panel->lista->item(1)->text().contains(QLatin1String("\"s >= 100\"")));

        // The loop that lacks the sum and the changed condition are marked.
        const TBlok *loop = blockWithText(w->editor, "a <> 0");
        const TBlok *condition = blockWithText(w->editor, "s >= 100");
        const TBlok *reading = blockWithText(w->editor, "a");
        QVERIFY(loop && condition && reading);
        QCOMPARE(w->comparison.marks().blocks, (std::set<BlockId>{loop->serial, condition->serial}));
        const QImage screen = f.canvas()->grab().toImage();
        const QRgb amber = qRgb(255, 228, 170), ink = qRgb(150, 70, 0);
        // Inside the figure (clear of its text) and the diamond at the top right.
        for (const TBlok *b : {loop, condition}) {
            QCOMPARE(shownAt(*w, screen, b->Left + b->Width / 5 + 3, b->Top + 12), amber);
            QCOMPARE(shownAt(*w, screen, b->Left + b->Width - 6, b->Top + 6), ink);
        }
        QCOMPARE(shownAt(*w, screen, reading->Left + reading->Width / 5 + 3, reading->Top + 12), qRgb(255, 255, 255));

        // A click on a difference selects its block in the document, red
        // among the amber marks.
        QListWidget *list = panel->lista;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(w->editor.selectedBlock(), condition);
        if (const QString docs = qEnvironmentVariable("TOKOVNIK_DOCS_OUT"); !docs.isEmpty()) {
            // Wide enough for the procedure beside the dock.
            f.showNormal();
            f.resize(1120, 560);
            QVERIFY(f.grab().save(QDir(docs).filePath(QStringLiteral("compare.png"))));
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(w->editor.selectedBlock(), loop);
        // Marks and choices are the windows': the document is as it was.
        QVERIFY(!w->editor.modified);
        QCOMPARE(encodeDiagramBytes(w->editor), before);

        // The condition put right in the "Tekst" dialog: compared again.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        guitest::keyInMainWindow(*w, Qt::Key_Space, {});
        QVERIFY(w->Form3.isVisible());
        QTest::keyClick(w->Form3.Podatak, Qt::Key_A, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("s > 100")});
        QTRY_COMPARE(list->count(), 1);
        QCOMPARE(w->comparison.marks().blocks, std::set<BlockId>{loop->serial});

        // Closing "Razlike" ends the comparison and takes the marks away.
        auto *close = panel->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(!panel->isVisible());
        QVERIFY(w->comparison.marks().blocks.empty());
        const QImage after = f.canvas()->grab().toImage();
        QCOMPARE(shownAt(*w, after, loop->Left + loop->Width / 5 + 3, loop->Top + 12), qRgb(255, 255, 255));
    }

    // A document too large to compare again at every edit says so and drops
    // its marks, instead of holding the window up after each change.
    void aLargeDocumentIsComparedWhenAskedNotAfterEachEdit()
    {
        test::Session big;
        for (int i = 0; i < 3000; ++i)
            test::appendBlock(big, {.kind = oblici::prav}).lines[0] = "x := " + std::to_string(i);
        QVERIFY(writeDiagramFile(big.editor, path("veliki.tkv").toStdString()).ok());
        auto w = guitest::startEditor(path("veliki.tkv"));
        QVERIFY(w->comparison.compareWith(path("veliki.tkv")));
        QVERIFY(w->comparison.comparison().same());
        QVERIFY(w->comparison.panel()->naslov->text().contains(QLatin1String("strukture su iste")));

        w->Form1.showBlock(w->editor.diagram(0).back()->serial);
        guitest::keyWithText(*w, Qt::Key_P, QStringLiteral("y := 1"));
        QTRY_VERIFY(w->comparison.panel()->naslov->text().startsWith(QLatin1String("Dokument je promenjen")));
        QVERIFY(w->comparison.marks().blocks.empty());
        QCOMPARE(w->comparison.panel()->lista->count(), 0);
    }

    void aSolutionThatDoesNotReadIsSaidAndNothingIsMarked()
    {
        auto w = guitest::startEditor(path("rad.tkv"));
        QFile empty(path("prazno.tkv"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QString seen;
        auto waiting = guitest::answerNextMessage(QMessageBox::Ok, &seen);
        QVERIFY(!w->comparison.compareWith(path("prazno.tkv")));
        *waiting = false;
        QVERIFY2(seen.contains(QLatin1String("prazno.tkv")), qPrintable(seen));
        QVERIFY(!w->comparison.active());
        QVERIFY(w->comparison.marks().blocks.empty());
    }
};

QTEST_MAIN(CompareTest)
#include "compare_test.moc"
