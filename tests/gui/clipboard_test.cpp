// "Kopiraj", "Iseci" and "Nalepi" on the system clipboard, with their real
// shortcut keys: between two editors of one session, and back by undo.
#include "gui/guihelpers.h"

#include "document/diagramfile.h"
#include "editing/clipboard.h"
#include "editing/history.h"

#include <QClipboard>
#include <QMimeData>

using namespace tok;

namespace {

QWidget *keys(EditorWindows &w) { return w.Form1.canvas(); }

// START, a while loop "i > 0" holding "x := 1", and "y := 2" after it.
void loopAndStatement(EditorWindows &w)
{
    guitest::keyWithText(w, Qt::Key_W, QStringLiteral("i > 0"));
    guitest::keyWithText(w, Qt::Key_P, QStringLiteral("x := 1"));
    QTest::keyClick(keys(w), Qt::Key_W, Qt::ShiftModifier);
    guitest::keyWithText(w, Qt::Key_P, QStringLiteral("y := 2"));
    QCOMPARE(w.editor.diagram(0).size(), std::size_t(5));
}

// Selects the block at `index` with the arrow keys (a press on START would
// drag the diagram).
void click(EditorWindows &w, std::size_t index)
{
    for (int guard = 0; guard < 20 && w.editor.koje_mesto != std::int64_t(index); ++guard)
        QTest::keyClick(keys(w), w.editor.koje_mesto > std::int64_t(index) ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(w.editor.koje_mesto, std::int64_t(index));
}

std::vector<oblici> kinds(EditorWindows &w)
{
    std::vector<oblici> k;
    for (const auto &b : w.editor.diagram(0))
        k.push_back(b->oblik);
    return k;
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    void copyInOneEditorPasteInASecondOne()
    {
        auto first = guitest::startEditor();
        auto second = guitest::startEditor();
        loopAndStatement(*first);
        QVERIFY(!second->Form1.Nalepi1->isEnabled());

        click(*first, 1);
        guitest::keyInMainWindow(*first, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasFormat(QString::fromLatin1(blocksMimeType)));
        // Beside the blocks, their Pascal for a text editor.
        QVERIFY2(data->text().contains(QStringLiteral("while i > 0 do")), qPrintable(data->text()));
        QVERIFY(data->text().contains(QStringLiteral("x := 1;")));
        QVERIFY(!data->text().contains(QStringLiteral("y := 2")));
        // Ctrl+C stays the block menu's "Case..of": it copied nothing.
        QCOMPARE(first->editor.diagram(0).size(), std::size_t(5));

        // The second editor now offers "Nalepi"; Ctrl+V puts the loop after its START.
        QTRY_VERIFY(second->Form1.Nalepi1->isEnabled());
        guitest::keyInMainWindow(*second, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(kinds(*second), (std::vector<oblici>{oblici::krug, oblici::wpetlja, oblici::prav, oblici::krajw}));
        QCOMPARE(second->editor.diagram(0)[1]->lines[0], std::string("i > 0"));
        QCOMPARE(second->editor.diagram(0)[2]->lines[0], std::string("x := 1"));
        QCOMPARE(historyOf(second->editor)->toUndo()->name, "Nalepi");
        // Laid out as the first editor lays its loop out.
        for (std::size_t i = 0; i < 4; ++i) {
            QCOMPARE(second->editor.diagram(0)[i]->Left, first->editor.diagram(0)[i]->Left);
            QCOMPARE(second->editor.diagram(0)[i]->Top, first->editor.diagram(0)[i]->Top);
        }
        // Shift+Insert pastes too, after the selected end of the loop.
        guitest::keyInMainWindow(*second, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(second->editor.diagram(0).size(), std::size_t(7));
    }

    void cutThenUndoGivesTheDocumentBackByteForByte()
    {
        auto w = guitest::startEditor();
        loopAndStatement(*w);
        click(*w, 1);
        const std::vector<std::uint8_t> before = encodeDiagramBytes(w->editor);
        const std::vector<Segment> connectors = w->editor.connectors;

        QString asked;
        guitest::answerNextMessage(QMessageBox::Ok, &asked);
        guitest::keyInMainWindow(*w, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(asked, QStringLiteral("Brise se i telo petlje"));
        QCOMPARE(kinds(*w), (std::vector<oblici>{oblici::krug, oblici::prav}));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(blocksMimeType)));
        QCOMPARE(w->Form1.Ponisti1->statusTip(), QStringLiteral("Ponisti: Iseci"));

        guitest::keyInMainWindow(*w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(encodeDiagramBytes(w->editor) == before);
        QVERIFY(w->editor.connectors == connectors);
        QCOMPARE(w->editor.koje_mesto, std::int64_t(1));

        // What was cut pastes back: Shift+Delete cuts it again, Ctrl+V after
        // START gives the document once more.
        guitest::answerNextMessage(QMessageBox::Ok, nullptr);
        guitest::keyInMainWindow(*w, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(2));
        click(*w, 0);
        guitest::keyInMainWindow(*w, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(encodeDiagramBytes(w->editor) == before);
    }

    // Blocks of the private type that do not decode (another program's, or
    // cut short): a message, and the document stays as it was.
    void damagedBlocksAreRefusedWithAMessage()
    {
        auto w = guitest::startEditor();
        loopAndStatement(*w);
        click(*w, 4);
        const std::vector<std::uint8_t> before = encodeDiagramBytes(w->editor);
        const std::size_t steps = historyOf(w->editor)->undoCount();
        auto *data = new QMimeData;
        data->setData(QString::fromLatin1(blocksMimeType), QByteArray("not blocks"));
        QGuiApplication::clipboard()->setMimeData(data);
        QTRY_VERIFY(w->Form1.Nalepi1->isEnabled());

        QString seen;
        guitest::answerNextMessage(QMessageBox::Ok, &seen);
        guitest::keyInMainWindow(*w, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(seen, QString::fromLatin1(damagedClipboardMessage));
        QVERIFY(encodeDiagramBytes(w->editor) == before);
        QCOMPARE(historyOf(w->editor)->undoCount(), steps);
        QCOMPARE(w->editor.koje_mesto, std::int64_t(4));
    }

    void theEntriesAreEnabledWhenTheyCanAct()
    {
        auto w = guitest::startEditor();
        TForm1 &f = w->Form1;
        loopAndStatement(*w);
        click(*w, 0); // START is not copied
        QVERIFY(!f.Kopiraj1->isEnabled());
        QVERIFY(!f.Iseci1->isEnabled());
        click(*w, 3); // nor does an end block
        QVERIFY(!f.Kopiraj1->isEnabled());
        click(*w, 2);
        QVERIFY(f.Kopiraj1->isEnabled());
        QVERIFY(f.Iseci1->isEnabled());
        // Text on the clipboard is no blocks.
        QGuiApplication::clipboard()->setText(QStringLiteral("x := 1;"));
        QTRY_VERIFY(!f.Nalepi1->isEnabled());
        // Ctrl+Insert copies.
        guitest::keyInMainWindow(*w, Qt::Key_Insert, Qt::ControlModifier);
        QTRY_VERIFY(f.Nalepi1->isEnabled());
        // The menu entry pastes, as the key does.
        f.Nalepi1->trigger();
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(6));
        QCOMPARE(w->editor.diagram(0)[3]->lines[0], std::string("x := 1"));
        // After END nothing goes, and Ctrl+V does nothing there.
        click(*w, 5);
        QTest::keyClick(keys(*w), Qt::Key_K, Qt::ControlModifier);
        click(*w, 6);
        QVERIFY(!f.Nalepi1->isEnabled());
        guitest::keyInMainWindow(*w, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(7));
        click(*w, 5);
        QVERIFY(f.Nalepi1->isEnabled());
    }
};

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
