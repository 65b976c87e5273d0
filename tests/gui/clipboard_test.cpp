// "Kopiraj", "Iseci" and "Nalepi" on the system clipboard, with their real
// shortcut keys: between two editors of one session, and back by undo.
#include "gui/guihelpers.h"

#include "document/diagramfile.h"
#include "editing/clipboard.h"
#include "editing/history.h"
#include "editing/texthandover.h"
#include "model/controlcharacters.h"
#include "pascal/translator.h"
#include "support/fakeui.h"

#include "document/newdocument.h"

#include <QClipboard>
#include <QLabel>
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

// The clipboard's private bytes for statements with `lines`, one block a
// line, made as "Kopiraj" makes them: a blob from another program, a hand
// edit or a damaged copy.
QByteArray statementsBlob(const std::vector<std::string> &lines)
{
    test::FakeUi ui;
    Editor e(ui);
    FormCreate(e);
    for (const std::string &line : lines) {
        apply(e, command::MenuChoice{MenuCommand::prvi, e.selectedBlock()->serial});
        apply(e, command::ConfirmText{{"x"}, {}});
        // What no dialog lets through, written straight into the block.
        e.selectedBlock()->lines[0] = line;
    }
    const std::vector<std::uint8_t> bytes =
        encodeClipboard(e, CopiedRange{0, 1, static_cast<std::int64_t>(lines.size()) + 1, false});
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// The same for a whole procedure whose heading is `heading`.
QByteArray procedureBlob(const std::string &heading)
{
    test::FakeUi ui;
    Editor e(ui);
    FormCreate(e);
    apply(e, command::BackgroundPress{400, 0});
    apply(e, command::NewHeading{oblici::popr});
    apply(e, command::ConfirmText{{"p"}, {}});
    e.diagram(1)[0]->lines[0] = heading;
    const std::vector<std::uint8_t> bytes = encodeClipboard(e, CopiedRange{1, 0, count(e.diagram(1)), true});
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

void putBlocks(const QByteArray &blob)
{
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(blocksMimeType), blob);
    QGuiApplication::clipboard()->setMimeData(data);
}

std::vector<std::string> translation(EditorWindows &w)
{
    std::vector<std::string> lines = translateToPascal(w.editor);
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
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

    // A line end inside a pasted line would become two lines of the program
    // (and the compiler's messages would name the wrong blocks): the paste is
    // refused with a message before anything is made, and the selection, the
    // status bar and the translation stay as they were.
    void aPasteWithControlCharactersIsRefusedAndChangesNothing()
    {
        auto w = guitest::startEditor();
        loopAndStatement(*w);
        click(*w, 2);
        const std::vector<std::uint8_t> before = encodeDiagramBytes(w->editor);
        const std::vector<std::string> code = translation(*w);
        const QString status = w->Form1.selectionLabel->text();
        putBlocks(statementsBlob({"writeln('a')", "end.\r\nbegin writeln('INJECTED')", "y := 3"}));
        QTRY_VERIFY(w->Form1.Nalepi1->isEnabled());

        QString seen;
        guitest::answerNextMessage(QMessageBox::Ok, &seen);
        guitest::keyInMainWindow(*w, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(seen, QString::fromStdString(controlMessage({"kraj reda (CR)", "kraj reda (LF)"})));
        QVERIFY(encodeDiagramBytes(w->editor) == before);
        QCOMPARE(translation(*w), code);
        QCOMPARE(w->editor.koje_mesto, std::int64_t(2));
        QVERIFY(w->editor.selectedBlock()->selektovan);
        QCOMPARE(w->Form1.selectionLabel->text(), status);
        QCOMPARE(w->Form1.refusalLabel->text(), QStringLiteral("Nalepi: tekst ima kontrolne znakove (kraj reda, tab)"));
        for (const auto &b : w->editor.diagram(0))
            for (const std::string &line : b->lines)
                QCOMPARE(firstControlCharacter(line), std::string_view::npos);
    }

    // Refused at a later block after the first was made, or at the heading of
    // a copied procedure: everything goes again, the block that was selected
    // still is, drawn so, and the status bar names it.
    void aRefusedPasteLeavesTheSelectionAsItWas()
    {
        const QByteArray cyrillic = "b := '\xD0\x96'";
        for (const QByteArray &blob : {statementsBlob({"a := 1", cyrillic.toStdString()}),
                                       procedureBlob(cyrillic.toStdString())}) {
            auto w = guitest::startEditor();
            loopAndStatement(*w);
            click(*w, 2);
            const std::vector<std::uint8_t> before = encodeDiagramBytes(w->editor);
            const QString status = w->Form1.selectionLabel->text();
            putBlocks(blob);
            QTRY_VERIFY(w->Form1.Nalepi1->isEnabled());

            QString seen;
            guitest::answerNextMessage(QMessageBox::Ok, &seen);
            guitest::keyInMainWindow(*w, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(seen, QString::fromStdString(unstorableMessage({"\xD0\x96"})));
            QVERIFY(encodeDiagramBytes(w->editor) == before);
            QCOMPARE(w->editor.koje_mesto, std::int64_t(2));
            const TBlok *selected = w->editor.selectedBlock();
            QVERIFY(selected && selected->selektovan);
            QCOMPARE(w->Form1.selectionLabel->text(), status);
            // The canvas draws the selected block red, as before the paste.
            QImage shot(w->Form1.canvas()->size(), QImage::Format_RGB32);
            w->Form1.canvas()->render(&shot);
            const QPoint corner = w->Form1.canvas()->toWidget(QPoint(toInt(selected->Left), toInt(selected->Top)));
            int red = 0;
            for (int x = 0; x < selected->Width; ++x)
                for (int y = 0; y < selected->Height; ++y) {
                    const QColor c = shot.pixelColor(corner + QPoint(x, y));
                    red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
                }
            QVERIFY2(red > 0, "the selected block is not drawn selected");
        }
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
