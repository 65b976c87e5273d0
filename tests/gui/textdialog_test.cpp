// The "Tekst" dialog driven with real key events, from the block menu and the
// keyboard to the block it makes or edits.
#include "gui/guihelpers.h"

#include "editing/texthandover.h"
#include "pascal/translator.h"
#include "render/qtcanvas.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

using namespace tok;

namespace {

// The reference is to the block itself and not to its place in the diagram's list, so a test can
// go on using it after inserting another block.
TBlok &blockAt(EditorWindows &w, int diagram, int index) { return *w.editor.diagram(diagram)[index]; }

// Opens the dialog for a new statement through the block menu of START.
void askForStatement(EditorWindows &w)
{
    // The new block will follow START, at index 1 of diagram 0. A failed check here returns from
    // this helper alone; the calling test continues.
    guitest::rightClickBlock(w, blockAt(w, 0, 0));
    QVERIFY(guitest::clickPopupEntry(QStringLiteral("Prav")));
    QVERIFY(w.Form3.isVisible());
}

} // namespace

// Each test starts its own editor, so none depends on what another left behind. They follow a text
// from the memo through confirmation or cancelling into the block, and look at the pending request
// and the main window's state along the way.
class TextDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Fixes the dialog's measures as plain numbers, so a change of layout has to be made here too.
    // The rest checks how the dialog blocks the main window and limits its text.
    void dialogLooksAsDesigned()
    {
        auto w = guitest::startEditor();
        askForStatement(*w);
        TForm3 &d = w->Form3;
        QCOMPARE(d.windowTitle(), QStringLiteral("Tekst"));
        // The memo's place and size, one hint line above the buttons.
        QCOMPARE(d.size(), QSize(215, 159));
        QCOMPARE(d.pos(), QPoint(291, 200));
        QVERIFY(!(d.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(d.Podatak->geometry(), QRect(8, 8, 201, 89));
        QCOMPARE(d.Podatak->font().family(), QStringLiteral("Arial"));
        QCOMPARE(d.hint->geometry(), QRect(8, 100, 201, 16));
        QCOMPARE(d.OK->geometry(), QRect(104, 122, 49, 25));
        QCOMPARE(d.Otkazi->text(), QStringLiteral("Otkazi"));
        // The dialog is not modal for Qt; instead the main window is disabled while it is open.
        // Each way of ending the dialog must therefore enable it again, which the tests below
        // check.
        QVERIFY(!d.isModal());
        QVERIFY(!w->Form1.isEnabled());
        // The disabled main window does not close either.
        QVERIFY(!w->Form1.close());
        QVERIFY(w->Form1.isVisible());
        QCOMPARE(d.focusWidget(), d.Podatak);
        QTest::keyClicks(d.Podatak, QStringLiteral("i := 1"));
        // Checked after typing, so that the centring is known to hold for entered text and not
        // just for the empty memo.
        QCOMPARE(d.Podatak->alignment(), Qt::AlignHCenter);

        QTest::keyClick(d.Podatak, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(d.Podatak, QStringLiteral("suma := suma + x"));
        QVERIFY(d.grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/text-dialog.png")));

        // With everything selected the first typed character replaces both lines. Of the 200
        // characters that follow, the memo keeps 192 and drops the rest.
        QTest::keyClick(d.Podatak, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.Podatak, QString(200, QLatin1Char('m')));
        QCOMPARE(d.Podatak->toPlainText().size(), 192);
        QTest::keyClick(d.Podatak, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QVERIFY(w->Form1.isEnabled());
    }

    void confirmedTextMakesTheBlockWithoutTrailingSemicolons()
    {
        auto w = guitest::startEditor();
        askForStatement(*w);
        guitest::typeAndConfirm(*w, {QStringLiteral("a := 1;;")});
        QVERIFY(!w->Form3.isVisible());
        QVERIFY(w->Form1.isEnabled());
        // The focus returns to the canvas, so the next key command works without a click.
        QCOMPARE(w->Form1.focusWidget(), w->Form1.canvas());
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(2));
        const TBlok &b = blockAt(*w, 0, 1);
        // The menu entry's shape and the line count are set on the block. Both semicolons at the
        // end of "a := 1;;" are gone, not just the last.
        QCOMPARE(b.oblik, oblici::prav);
        QCOMPARE(b.brred, 1);
        QCOMPARE(QString::fromStdString(b.lines[0]), QStringLiteral("a := 1"));
        // The new block takes the selection from START, so the next insertion would follow it.
        QVERIFY(b.selektovan);
        QVERIFY(!blockAt(*w, 0, 0).selektovan);
        QVERIFY(w->editor.modified);

        // Semicolons inside a line stay; a line of semicolons becomes empty.
        guitest::rightClickBlock(*w, b);
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Prav")));
        // "a; b;" loses its last semicolon and becomes "a; b". The line ";" has nothing left, yet
        // still counts, so the block has two lines.
        guitest::typeAndConfirm(*w, {QStringLiteral("a; b;"), QStringLiteral(";")});
        const TBlok &c = blockAt(*w, 0, 2);
        QCOMPARE(c.brred, 2);
        QCOMPARE(QString::fromStdString(c.lines[0]), QStringLiteral("a; b"));
        QCOMPARE(QString::fromStdString(c.lines[1]), QString());
    }

    void sevenLinesAreRefusedAndTheDialogStaysOpen()
    {
        auto w = guitest::startEditor();
        askForStatement(*w);
        QStringList lines;
        for (int i = 1; i <= 7; ++i)
            lines << QString::number(i);
        QString seen;
        // Set up before confirming, because the message box appears during the confirmation and
        // has to be answered there.
        guitest::answerNextMessage(QMessageBox::Ok, &seen);
        guitest::typeAndConfirm(*w, lines);
        QCOMPARE(seen, QString::fromUtf8(tooManyLinesMessage));
        QVERIFY(w->Form3.isVisible());
        // The Enter that dismissed the message comes up in the memo again;
        // that is no second OK.
        QString again;
        // This watcher is here to notice a box that must not come: `again` stays empty when the
        // release has confirmed nothing. It is called off afterwards so that it answers no later
        // message.
        auto waiting = guitest::answerNextMessage(QMessageBox::Ok, &again);
        QTest::keyRelease(w->Form3.Podatak, Qt::Key_Return);
        QVERIFY(again.isEmpty());
        *waiting = false;
        // A refusal leaves everything as before OK: main window disabled, all seven lines in the
        // memo, and START still the one block of the diagram.
        QVERIFY(!w->Form1.isEnabled());
        QCOMPARE(w->Form3.memoLines().size(), std::size_t(7));
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(1));

        // Otkazi afterwards inserts nothing.
        QTest::mouseClick(w->Form3.Otkazi, Qt::LeftButton);
        QVERIFY(!w->Form3.isVisible());
        QVERIFY(w->Form1.isEnabled());
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(1));
        // The request for a block must be gone too, or a later text could be taken as its answer.
        QVERIFY(!w->editor.pending);
    }

    void charactersAFileCannotStoreAreNamedAndTheDialogStaysOpen()
    {
        auto w = guitest::startEditor();
        askForStatement(*w);
        // Key events that carry their text, as a Cyrillic or Latin keyboard
        // layout gives them.
        const auto type = [&](const QString &text) {
            for (const QChar c : text) {
                // The character travels as the event's text with an unknown key code, since Ж or Ž
                // has no plain key to press.
                QTest::sendKeyEvent(QTest::Press, w->Form3.Podatak, Qt::Key_unknown, QString(c), {});
                QTest::sendKeyEvent(QTest::Release, w->Form3.Podatak, Qt::Key_unknown, QString(c), {});
            }
        };
        QString seen;
        guitest::answerNextMessage(QMessageBox::Ok, &seen);
        type(QStringLiteral("ime := 'Жана'"));
        QTest::keyClick(w->Form3.Podatak, Qt::Key_Return);
        // Each character is named once, in order of appearance: the second а of Жана is not
        // repeated.
        QCOMPARE(seen, QStringLiteral("Blok ne moze da sadrzi ove znakove: Ж, а, н"));
        QVERIFY(w->Form3.isVisible());
        QVERIFY(!w->Form1.isEnabled());
        // The text stays in the memo so the user can correct it instead of typing it again.
        QCOMPARE(w->Form3.Podatak->toPlainText(), QStringLiteral("ime := 'Жана'"));
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(1));

        // Written in Latin, the text is taken.
        QTest::keyClick(w->Form3.Podatak, Qt::Key_A, Qt::ControlModifier);
        // Ž passes where Ж does not, so the refusal depends on the character itself and not on its
        // being outside ASCII.
        type(QStringLiteral("ime := 'Žana'"));
        QTest::keyClick(w->Form3.Podatak, Qt::Key_Return);
        QVERIFY(!w->Form3.isVisible());
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(blockAt(*w, 0, 1).lines[0]), QStringLiteral("ime := 'Žana'"));
    }

    void aWrappedLineBecomesTwoLinesWhereTheMemoBrokeIt()
    {
        auto w = guitest::startEditor();
        askForStatement(*w);
        const QString text = QStringLiteral("suma := suma + koeficijent * vrednost - korekcija");
        QTest::keyClicks(w->Form3.Podatak, text);
        // memoLines gives the lines as the memo shows them. This text has no line break of its
        // own, so two lines here come from wrapping alone.
        const std::vector<std::string> shown = w->Form3.memoLines();
        QCOMPARE(shown.size(), std::size_t(2));
        QTest::keyClick(w->Form3.Podatak, Qt::Key_Return);

        const TBlok &b = blockAt(*w, 0, 1);
        QCOMPARE(b.brred, 2);
        const QString first = QString::fromStdString(b.lines[0]);
        const QString second = QString::fromStdString(b.lines[1]);
        // The two parts join to the typed text with nothing between them, so the break neither
        // drops the space nor adds a character.
        QCOMPARE(first + second, text);
        // The break lies at a word boundary: the first line fits the memo's
        // text width and would not with the next word.
        const QFontMetrics fm(blockQFont(BlockFont::arial));
        QTextDocument *doc = w->Form3.Podatak->document();
        // The width left for text is the document's width less its margin on both sides.
        const qreal room = doc->textWidth() - 2 * doc->documentMargin();
        QVERIFY(fm.horizontalAdvance(first.trimmed()) <= room);
        // `second` up to its first space is the next word. Adding it to the first line must exceed
        // the room, otherwise the memo would have broken later.
        QVERIFY(fm.horizontalAdvance(first + second.section(QLatin1Char(' '), 0, 0)) > room);
        // Two lines of 15 and 16 around them give a height of 46.
        QCOMPARE(b.Height, 2 * 15 + 16);

        // The block knows the memo wrapped it: one statement, as typed.
        QVERIFY(b.wrapped[0]);
        QVERIFY(!b.wrapped[1]);
        const std::vector<std::string> code = translateToPascal(w->editor);
        const std::string statement = "  " + text.toStdString(); // the last line ends in "."
        // Looks for lines that begin with the whole statement, indented by two spaces; what
        // follows it on the line does not matter. Had the wrap been taken for a line break, no
        // line would match.
        QCOMPARE(std::count_if(code.begin(), code.end(),
                               [&](const std::string &l) { return l.rfind(statement, 0) == 0; }),
                 1);
        // One statement and the two lines around it. A statement written as two lines would make
        // four.
        QCOMPARE(code.size(), std::size_t(3));

        // Edited again, the text comes back as the one line it was typed as,
        // and the memo wraps it where it did.
        QTest::mouseDClick(w->Form1.canvas(), Qt::LeftButton, {}, guitest::centreOf(b));
        QVERIFY(w->Form3.isVisible());
        QCOMPARE(w->Form3.Podatak->toPlainText(), text);
        QTest::keyClick(w->Form3.Podatak, Qt::Key_Return);
        // Confirming the unchanged text must give the same break and the same flag, so opening and
        // closing a block does not alter it.
        QCOMPARE(QString::fromStdString(b.lines[0]), first);
        QVERIFY(b.wrapped[0]);

        // Lines ended with Ctrl+Enter stay lines of their own.
        guitest::rightClickBlock(*w, b);
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Prav")));
        guitest::typeAndConfirm(*w, {QStringLiteral("a := 1"), QStringLiteral("b := 2")});
        const TBlok &two = blockAt(*w, 0, 2);
        QCOMPARE(two.brred, 2);
        // A break typed by the user sets no flag, so the two assignments remain separate lines
        // when edited.
        QVERIFY(!two.wrapped[0]);
    }

    void enterShiftEnterConfirmCtrlEnterBreaksEscapeCancels()
    {
        auto w = guitest::startEditor();
        // The dialog and its memo are made once and used again, so this pointer serves all three
        // openings below.
        QTextEdit *memo = w->Form3.Podatak;

        askForStatement(*w);
        // The release of an Enter pressed before the dialog opened (on a menu
        // entry) answers nothing.
        QTest::keyRelease(memo, Qt::Key_Return);
        QTest::keyRelease(memo, Qt::Key_Escape);
        QVERIFY(w->Form3.isVisible());
        QTest::keyClicks(memo, QStringLiteral("s"));
        QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(!w->Form3.isVisible());
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(blockAt(*w, 0, 1).lines[0]), QStringLiteral("s"));

        // Ctrl+Enter makes a new line and confirms nothing; the keypad's Enter
        // confirms like Return.
        guitest::rightClickBlock(*w, blockAt(*w, 0, 1));
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Prav")));
        QTest::keyClicks(memo, QStringLiteral("a"));
        QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(w->Form3.isVisible());
        QTest::keyClicks(memo, QStringLiteral("b"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("a\nb"));
        // The keypad sends Key_Enter and not Key_Return, so it needs a check of its own.
        QTest::keyClick(memo, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!w->Form3.isVisible());
        const TBlok &two = blockAt(*w, 0, 2);
        QCOMPARE(two.brred, 2);
        QCOMPARE(QString::fromStdString(two.lines[1]), QStringLiteral("b"));

        // Escape cancels: no block, the main window is usable again.
        guitest::rightClickBlock(*w, two);
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Prav")));
        QTest::keyClicks(memo, QStringLiteral("q"));
        QTest::keyClick(memo, Qt::Key_Escape);
        QVERIFY(!w->Form3.isVisible());
        QVERIFY(w->Form1.isEnabled());
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(3));
        // Cancelling also empties the memo, so the q does not appear in the next text asked for.
        QVERIFY(memo->toPlainText().isEmpty());
    }

    void editingByDoubleClickWidensTheBlockAroundItsCentre()
    {
        auto w = guitest::startEditor();
        askForStatement(*w);
        guitest::typeAndConfirm(*w, {QStringLiteral("x")});
        TBlok &b = blockAt(*w, 0, 1);
        QCOMPARE(b.Width, 100);
        const std::int64_t left = b.Left;

        // A text between 60 and 107 pixels wide takes the 180 width.
        const QFontMetrics fm(blockQFont(b.font));
        QString text = QStringLiteral("suma");
        // Letters are added until the text is wide enough, so the test does not depend on the
        // exact widths of the installed font. The last letter can overshoot 60 by less than its
        // own width; the check below makes sure the result stays well under 107.
        while (fm.horizontalAdvance(text) < 60)
            text += QLatin1Char('a');
        QVERIFY(fm.horizontalAdvance(text) <= 70);

        QTest::mouseDClick(w->Form1.canvas(), Qt::LeftButton, {}, guitest::centreOf(b));
        QVERIFY(w->Form3.isVisible());
        // The same dialog serves new and existing blocks; this flag tells the two apart when the
        // text is confirmed.
        QVERIFY(w->editor.pending && w->editor.pending->editingExisting);
        QCOMPARE(w->Form3.Podatak->toPlainText(), QStringLiteral("x"));
        QTest::keyClick(w->Form3.Podatak, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Form3.Podatak, text);
        QTest::keyClick(w->Form3.Podatak, Qt::Key_Return);

        QCOMPARE(w->editor.diagram(0).size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(b.lines[0]), text);
        QCOMPARE(b.Width, 180);
        // The block grows by 180 - 100 = 80, half of it to each side. The centre stays in place:
        // left + 50 before, left - 40 + 90 after.
        QCOMPARE(b.Left, left - 40);
        QVERIFY(!w->editor.pending);
    }

    // If the cancelled edit were still pending, the text of the next command could overwrite x.
    // Three blocks, with x unchanged and y after it, show that the command made a block of its
    // own.
    void cancelledEditLeavesNoTraceForTheNextCommand()
    {
        auto w = guitest::startEditor();
        askForStatement(*w);
        guitest::typeAndConfirm(*w, {QStringLiteral("x")});
        QTest::mouseDClick(w->Form1.canvas(), Qt::LeftButton, {}, guitest::centreOf(blockAt(*w, 0, 1)));
        QVERIFY(w->Form3.isVisible());
        QTest::mouseClick(w->Form3.Otkazi, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(blockAt(*w, 0, 1).lines[0]), QStringLiteral("x"));

        guitest::rightClickBlock(*w, blockAt(*w, 0, 1));
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Prav")));
        guitest::typeAndConfirm(*w, {QStringLiteral("y")});
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(3));
        QCOMPARE(QString::fromStdString(blockAt(*w, 0, 1).lines[0]), QStringLiteral("x"));
        QCOMPARE(QString::fromStdString(blockAt(*w, 0, 2).lines[0]), QStringLiteral("y"));
    }

    void closingTheDialogOtherwiseActsAsOtkazi()
    {
        auto w = guitest::startEditor();
        askForStatement(*w);
        QTest::keyClicks(w->Form3.Podatak, QStringLiteral("z"));
        // Closes the window without Otkazi or Escape. The main window has to be enabled on this
        // way too, or the editor could no longer be used.
        w->Form3.close();
        QVERIFY(!w->Form3.isVisible());
        QVERIFY(w->Form1.isEnabled());
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(1));
        // A later activation of the main window completes nothing.
        w->Form1.activateWindow();
        // Activation is delivered as an event, so it has to be processed before the count is
        // compared again.
        QCoreApplication::processEvents();
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(1));
    }

    // The line under the memo says what the translator writes around the
    // text: for the block about to be made, and for the block being edited.
    void theHintSaysWhatTheBlockBecomes_data()
    {
        // Keys and modifiers are kept as plain integers in the table and turned back into their Qt
        // types where the key is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("hint");
        QTest::addRow("for") << int(Qt::Key_F) << int(Qt::ControlModifier) << QStringLiteral("for ... do");
        QTest::addRow("while") << int(Qt::Key_W) << int(Qt::ControlModifier) << QStringLiteral("while ... do");
        QTest::addRow("input") << int(Qt::Key_U) << int(Qt::ControlModifier) << QStringLiteral("readln( ... )");
        QTest::addRow("output") << int(Qt::Key_I) << int(Qt::ControlModifier) << QStringLiteral("writeln( ... )");
        QTest::addRow("if-then") << int(Qt::Key_T) << int(Qt::ControlModifier) << QStringLiteral("if ... then");
        QTest::addRow("case") << int(Qt::Key_C) << int(Qt::ControlModifier) << QStringLiteral("case ... of");
        QTest::addRow("statement") << int(Qt::Key_P) << int(Qt::ControlModifier)
                                   << QStringLiteral("... (kako je otkucano)");
        // The loop that the test opens is a while loop, yet Shift+R still asks for its text: the
        // dialog and its hint come before any check that a repeat loop is open.
        QTest::addRow("until") << int(Qt::Key_R) << int(Qt::ShiftModifier) << QStringLiteral("until ...");
        // Space edits the selected block instead of making one, so this row checks the hint for an
        // existing block.
        QTest::addRow("START's text") << int(Qt::Key_Space) << int(Qt::NoModifier)
                                      << QStringLiteral("(ovaj tekst ne ide u Pascal)");
    }

    void theHintSaysWhatTheBlockBecomes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, hint);
        auto w = guitest::startEditor();
        // A statement to close a loop after, or START itself for Space.
        if (key != Qt::Key_Space) {
            // Each row but Space starts with a while head and a statement in its body, leaving the
            // statement selected. For Space nothing is added, so START remains selected.
            QTest::keyClick(w->Form1.canvas(), Qt::Key_W, Qt::ControlModifier);
            guitest::typeAndConfirm(*w, {QStringLiteral("w")});
            QTest::keyClick(w->Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
            guitest::typeAndConfirm(*w, {QStringLiteral("x")});
        }
        QTest::keyClick(w->Form1.canvas(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(w->Form3.isVisible());
        QCOMPARE(w->Form3.hint->text(), hint);
        QVERIFY(w->Form3.hint->isVisible());
        // Cancelled, since the hint is all that matters here and no block need be made.
        QTest::keyClick(w->Form3.Podatak, Qt::Key_Escape);
    }

    void editingAForHeadShowsItsHint()
    {
        auto w = guitest::startEditor();
        QTest::keyClick(w->Form1.canvas(), Qt::Key_F, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("i := 1 to n")});
        // The new for head is still selected, so Space opens its own text. The hint must now come
        // from the kind of the block, as no insertion command was given.
        QTest::keyClick(w->Form1.canvas(), Qt::Key_Space);
        QVERIFY(w->Form3.isVisible());
        QCOMPARE(w->Form3.Podatak->toPlainText(), QStringLiteral("i := 1 to n"));
        QCOMPARE(w->Form3.hint->text(), QStringLiteral("for ... do"));
        QVERIFY(w->Form3.grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/text-dialog-hint.png")));
        QTest::keyClick(w->Form3.Podatak, Qt::Key_Escape);
    }
};

QTEST_MAIN(TextDialogTest)
#include "textdialog_test.moc"
