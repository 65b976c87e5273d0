// "Pokreni" on the real windows: a program built with the block menu's keys,
// translated with Ctrl+A, completed in the code window as a person types,
// compiled with F9; the compiler's messages lead to their blocks, and the
// program runs in "Konzola".
#include "runhelpers.h"

#include "model/blockname.h"

using namespace tok;
using namespace runtest;

// The tests build a document in `w` by keys, translate it, type the missing declarations into the
// code and press F9. That order matters: the typed lines are placed by line numbers of the
// translation. Tests that need the compiler skip themselves without it; the last two run either
// way.
class RunTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorWindows> w;
    // Current folder while a test runs, so a file written by a relative path lands here, where
    // cleanup() looks for it. It is shared by all tests, hence it must be empty after each one.
    QTemporaryDir userDir;
    QString startDir;

    // Stands outside the slots section, because Qt Test would run a private slot as a test.
    bool haveFpc() const { return !freePascalPath().isEmpty(); }

private slots:
    // Runs once, before the first init() moves the process to `userDir`; taken any later, this
    // would record the temporary folder itself.
    void initTestCase() { startDir = QDir::currentPath(); }

    void init()
    {
        // The user's folder: nothing may land in it.
        QDir::setCurrent(userDir.path());
        w = guitest::startEditor();
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
    }

    // Runs after each test, also after a failed or skipped one.
    void cleanup()
    {
        // The editor goes first, so that files written while it closes are found too. The old
        // folder is restored before the comparison, because a failing QCOMPARE returns at once and
        // would leave the process in `userDir`.
        w.reset();
        QDir::setCurrent(startDir);
        QCOMPARE(QDir(userDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // Builds a procedure and a main program with undeclared names, compiles them, and follows two
    // messages back to their blocks. The typed lines shift the code, so the line numbers and the
    // blocks agree only if the shift is taken into account.
    void compilerErrorsLeadToTheirBlocksAlsoBelowTypedLines()
    {
        if (!haveFpc())
            QSKIP("Free Pascal (fpc) is not on PATH: nothing is compiled here");
        // A procedure far down and to the right, so that its block must be scrolled to.
        QVERIFY(apply(w->editor, command::BackgroundPress{2400, 1600}).done());
        QVERIFY(w->Form1.P1);
        // Opens the dialog in Form3 that asks for the procedure's name. The next keys belong to a
        // block, so the test waits until the dialog has closed again.
        w->Form1.P1->trigger();
        QTRY_VERIFY(w->Form3.isVisible());
        guitest::typeAndConfirm(*w, {QStringLiteral("Pomocna")});
        QTRY_VERIFY(!w->Form3.isVisible());
        // `y` is assigned, never read and never declared, so this one block gives both a warning
        // from the algorithm check and an error from the compiler.
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("y := 1")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        // The serial is kept rather than the index or a pointer; the block is looked up by it
        // after the run.
        const BlockId far = w->editor.diagram(1).at(1)->serial;

        // Moves the selection from the procedure back to the first block of the main program, so
        // that the blocks typed next join diagram 0. They follow one another: `n` is block 1, `s
        // := n * 2` is block 2.
        QVERIFY(w->Form1.run(command::Select{w->editor.diagram(0).at(0)->serial}).done());
        blockKey(*w, Qt::Key_U, Qt::ControlModifier, {QStringLiteral("n")});
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("s := n * 2")});
        blockKey(*w, Qt::Key_I, Qt::ControlModifier, {QStringLiteral("s")});
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("Pomocna")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        const BlockId statement = w->editor.diagram(0).at(2)->serial;
        const bool modified = w->editor.modified;

        translate(*w);
        // Only `n` is declared. `s` is left out on purpose, to make the compiler complain about
        // block 2.
        typeLineAfter(*w, 0, QStringLiteral("var n: integer;"));
        // Counted from 0, after the declaration went in. The comment typed above takes over this
        // number and pushes the statement to `sLine + 1`: with `sLine` 5 the comment is on 5 and
        // the statement on 6.
        const int sLine = lineStartingWith(w->Form4, "  s := n * 2;");
        QVERIFY(sLine > 0);
        typeLineAbove(*w, sLine, QStringLiteral("  { dvostruko }"));
        QCOMPARE(w->Form4.memoLines().at(sLine), std::string("  { dvostruko }"));
        QCOMPARE(w->Form4.blockOfLine(sLine + 1), statement);

        pressF9(*w);
        // Read right after F9, while the session still has its folder; the path is needed later to
        // see that the folder was removed.
        const QString folder = w->runControl.session().folder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(!folder.startsWith(userDir.path()));
        // Messages arrive while the event loop runs, so the test waits for a fourth one before it
        // checks the first three. `s` is also used by the output block, which is why more than one
        // complaint about it can come.
        QTRY_VERIFY_WITH_TIMEOUT(messageTexts(w->Form4).size() > 3, runTimeoutMs);
        QTRY_VERIFY(!QDir(folder).exists());
        const QStringList texts = messageTexts(w->Form4);
        QVERIFY(w->Form4.poruke->isVisible());
        const QString notFound = QStringLiteral("Greska: Nepoznato ime \"%1\" (nije deklarisano ili je pogresno napisano)");
        // What "Proveri algoritam" finds comes first, then the compiler's.
        QVERIFY2(texts[0].endsWith(QStringLiteral("dijagram 1, blok 1 (Prav, \"y := 1\"): Upozorenje: Promenljiva \"y\" "
                                                  "dobija vrednost, a nigde se ne cita")),
                 qPrintable(texts.join('\n')));
        QVERIFY2(texts[1].endsWith(QStringLiteral("dijagram 1, blok 1 (Prav, \"y := 1\"): ") + notFound.arg('y')),
                 qPrintable(texts.join('\n')));
        QCOMPARE(texts[2], QStringLiteral("red %1, dijagram 0, blok 2 (Prav, \"s := n * 2\"): ").arg(sLine + 2)
                               + notFound.arg('s'));
        QVERIFY(!w->Konzola.isVisible());

        // The far block: selected through the core, and scrolled into view.
        QVERIFY(!inView(*w, *w->editor.block(far)));
        // The argument is the message's place in the list, the same index as in `texts`: 1 is the
        // compiler's error about `y`. The check above that the block is out of view makes the
        // scrolling provable.
        clickMessage(w->Form4, 1);
        QVERIFY(w->editor.block(far)->selektovan);
        QVERIFY(inView(*w, *w->editor.block(far)));
        // The main program's: the cursor on its line, the block selected and shown.
        clickMessage(w->Form4, 2);
        // blockNumber() counts text lines from 0, so it is one less than the number in the
        // message. Position 2 is just past the two spaces of indentation, on the `s` the compiler
        // names.
        QCOMPARE(w->Form4.kod->textCursor().blockNumber(), sLine + 1);
        QCOMPARE(w->Form4.kod->textCursor().positionInBlock(), 2);
        QVERIFY(w->editor.block(statement)->selektovan);
        QVERIFY(!w->editor.block(far)->selektovan);
        QVERIFY(inView(*w, *w->editor.block(statement)));

        // Nothing of the document changed, and no file was written.
        QCOMPARE(w->editor.modified, modified);
        // The first block that was there from the start and the five typed after it.
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(6));

        // The picture: the whole main program, the code window taller for its list.
        w->Form4.resize(w->Form4.width(), 470);
        // Scrolls back to the top left corner before the message is clicked again, so the picture
        // does not depend on where the earlier clicks left the view.
        w->Form1.scrollArea()->horizontalScrollBar()->setValue(0);
        w->Form1.scrollArea()->verticalScrollBar()->setValue(0);
        QTest::qWait(50);
        clickMessage(w->Form4, 2);
        QVERIFY(inView(*w, *w->editor.block(statement)));
        QVERIFY(sideBySide(w->Form1, w->Form4).save(QStringLiteral(TOKOVNIK_BUILD_DIR "/run-error.png")));
    }

    // The first output must show while the program still waits for input; after the answer the
    // rest follows and the session cleans up.
    void consoleRunsAProgramWithItsInput()
    {
        if (!haveFpc())
            QSKIP("Free Pascal (fpc) is not on PATH: nothing is run here");
        blockKey(*w, Qt::Key_I, Qt::ControlModifier, {QStringLiteral("'Unesi dva broja:'")});
        blockKey(*w, Qt::Key_U, Qt::ControlModifier, {QStringLiteral("a, b")});
        blockKey(*w, Qt::Key_I, Qt::ControlModifier, {QStringLiteral("'Zbir je ', a + b")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        translate(*w);
        typeLineAfter(*w, 0, QStringLiteral("var a, b: integer;"));

        pressF9(*w);
        const QString folder = w->runControl.session().folder();
        QTRY_VERIFY_WITH_TIMEOUT(w->Konzola.isVisible(), runTimeoutMs);
        QCOMPARE(w->Konzola.windowTitle(), QStringLiteral("Konzola"));
        QTRY_COMPARE(w->Konzola.izlaz->toPlainText(), QStringLiteral("Unesi dva broja:\n"));
        QCOMPARE(messageTexts(w->Form4), QStringList{QStringLiteral("Program je preveden.")});
        QVERIFY(QTest::qWaitForWindowActive(&w->Konzola));
        // No Return yet: the program still waits in its read, so the state below must be "Program
        // radi."
        QTest::keyClicks(w->Konzola.ulaz, QStringLiteral("3 4"));
        QCOMPARE(w->Konzola.stanje->text(), QStringLiteral("Program radi."));
        QVERIFY(w->Konzola.grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/console.png")));
        QTest::keyClick(w->Konzola.ulaz, Qt::Key_Return);
        QTRY_COMPARE(w->Konzola.stanje->text(), QStringLiteral("Program je zavrsen (izlazni kod 0)."));
        // The line "3 4" is the console's echo of the input; the program itself writes only the
        // other two lines.
        QCOMPARE(w->Konzola.izlaz->toPlainText(), QStringLiteral("Unesi dva broja:\n3 4\nZbir je 7\n"));
        QVERIFY(!w->Konzola.ulaz->isEnabled());
        QVERIFY(!w->Konzola.Zaustavi1->isEnabled());
        QTRY_VERIFY(!QDir(folder).exists());
    }

    // Each case compiles without errors and fails while running. The explanation must appear
    // twice, in the console's state and as the last message, and the message must lead to the
    // block at fault.
    void runtimeErrorsAreExplainedOnTheirBlocks()
    {
        if (!haveFpc())
            QSKIP("Free Pascal (fpc) is not on PATH: nothing is run here");
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            QString text;
        };
        // The first block of a diagram has index 0, so the first typed block is 1. In the overflow
        // case that makes `f := f * i` block 3; 20! still fits in an int64 and 21! does not, so it
        // fails at `i` = 21.
        const struct {
            const char *what;
            std::vector<Key> keys;
            QStringList declarations;
            QString input;
            int faulty; // the block's index in the main program
            QString explained;
        } cases[] = {
            {"division by zero",
             {{Qt::Key_U, Qt::ControlModifier, "a, b"}, {Qt::Key_I, Qt::ControlModifier, "a div b"}},
             {"var a, b: integer;"}, "7 0", 2, "Deljenje nulom (greska 200)"},
            {"an index out of range, with range checks on",
             {{Qt::Key_U, Qt::ControlModifier, "i"}, {Qt::Key_P, Qt::ControlModifier, "a[i] := 1"}},
             {"{$R+}", "var a: array[1..5] of integer; i: integer;"}, "6", 2,
             "Vrednost je van opsega (indeks niza ili vrednost van granica svog tipa) (greska 201)"},
            {"text where a number is read",
             {{Qt::Key_U, Qt::ControlModifier, "n"}, {Qt::Key_I, Qt::ControlModifier, "n * 2"}},
             {"var n: integer;"}, "abc", 1, "Na ulazu je tekst koji nije broj, a ocekuje se broj (greska 106)"},
            {"an overflow, with overflow checks on",
             {{Qt::Key_P, Qt::ControlModifier, "f := 1"}, {Qt::Key_F, Qt::ControlModifier, "i := 1 to 25"},
              {Qt::Key_P, Qt::ControlModifier, "f := f * i"}, {Qt::Key_F, Qt::ShiftModifier, {}},
              {Qt::Key_I, Qt::ControlModifier, "f"}},
             {"{$Q+}", "var f: int64; i: integer;"}, "", 3,
             "Prekoracenje: rezultat racuna je prevelik za svoj tip (greska 215)"},
        };
        for (const auto &c : cases) {
            // The old editor is destroyed before the new one is made; a plain assignment would
            // build the new one first and have both alive at once.
            w.reset();
            w = guitest::startEditor();
            QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
            for (const Key &k : c.keys)
                blockKey(*w, k.key, k.mods, k.text.isEmpty() ? QStringList() : QStringList{k.text});
            blockKey(*w, Qt::Key_K, Qt::ControlModifier);
            // A reference into the document, used until the end of the round. It holds because no
            // block is added or removed after this point.
            const TBlok &faulty = *w->editor.diagram(0).at(static_cast<std::size_t>(c.faulty));
            translate(*w);
            for (qsizetype i = 0; i < c.declarations.size(); ++i)
                typeLineAfter(*w, static_cast<int>(i), c.declarations[i]);
            pressF9(*w);
            QTRY_VERIFY_WITH_TIMEOUT(w->Konzola.isVisible(), runTimeoutMs);
            // The overflow case reads nothing, and its program may already have ended by now.
            if (!c.input.isEmpty()) {
                QTest::keyClicks(w->Konzola.ulaz, c.input);
                QTest::keyClick(w->Konzola.ulaz, Qt::Key_Return);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!w->Konzola.programRunning(), runTimeoutMs);
            QCOMPARE(w->Konzola.stanje->text(), c.explained + QStringLiteral(" u bloku \"")
                                                    + QString::fromStdString(faulty.lines[0]) + QStringLiteral("\"."));
            // The program's own report, with its addresses, is no part of the output.
            QVERIFY2(!w->Konzola.izlaz->toPlainText().contains(QLatin1Char('$')), c.what);
            const QStringList texts = messageTexts(w->Form4);
            int line = 0;
            while (line < static_cast<int>(w->Form4.codeLines().size()) && w->Form4.blockOfLine(line) != faulty.serial)
                ++line;
            ++line; // counted from 1
            QCOMPARE(texts.last(), QStringLiteral("red %1, ").arg(line)
                                       + QString::fromStdString(blockLabel(w->editor, faulty.serial))
                                       + QStringLiteral(": ") + c.explained);
            clickMessage(w->Form4, static_cast<int>(texts.size()) - 1);
            QVERIFY2(faulty.selektovan, c.what);
            // `c` is a reference into the table, so comparing addresses picks out the first case;
            // one picture is enough.
            if (&c == &cases[0]) {
                w->Form4.resize(w->Form4.width(), 470);
                QTest::qWait(50);
                QVERIFY(sideBySide(w->Form4, w->Konzola).save(QStringLiteral(TOKOVNIK_BUILD_DIR "/runtime-error.png")));
            }
        }
    }

    // Ends the same endless program twice, first with the button, then by closing the window. The
    // second round also shows that F9 works again after a stopped run.
    void zaustaviAndClosingTheConsoleEndAnEndlessLoop()
    {
        if (!haveFpc())
            QSKIP("Free Pascal (fpc) is not on PATH: nothing is run here");
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("x := 0")});
        blockKey(*w, Qt::Key_W, Qt::ControlModifier, {QStringLiteral("true")});
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("x := x + 1")});
        blockKey(*w, Qt::Key_W, Qt::ShiftModifier);
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        translate(*w);
        typeLineAfter(*w, 0, QStringLiteral("var x: longint;"));

        for (const bool byClosing : {false, true}) {
            pressF9(*w);
            const QString folder = w->runControl.session().folder();
            QTRY_VERIFY_WITH_TIMEOUT(w->runControl.session().program().running(), runTimeoutMs);
            QVERIFY(w->Konzola.isVisible());
            // Taken while the program runs, since the process is looked for by this number after
            // the session has ended.
            const qint64 pid = w->runControl.session().program().processId();
            // A program that ended by itself would be gone after this pause, and the checks below
            // would then prove nothing about stopping it.
            QTest::qWait(100);
            QVERIFY(!processGone(pid));
            if (byClosing)
                w->Konzola.close();
            else
                QTest::mouseClick(w->Konzola.Zaustavi1, Qt::LeftButton);
            QTRY_VERIFY(!w->runControl.session().active());
            QCOMPARE(w->Konzola.stanje->text(), QStringLiteral("Program je zaustavljen."));
            QTRY_VERIFY(processGone(pid));
            QVERIFY(!QDir(folder).exists());
            // The button leaves the console open with its last state; closing hides it, yet the
            // process and the folder must be gone in both rounds.
            QCOMPARE(w->Konzola.isVisible(), !byClosing);
        }
    }

    // Runs with or without a compiler installed, since it hides one by pointing PATH at an empty
    // folder.
    void withoutFpcAnInformationBoxAndNothingElse()
    {
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("x := 1")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        translate(*w);
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toLocal8Bit());
        QString seen;
        // Set up before F9, because the box is modal and has to be answered while it is open.
        guitest::answerNextMessage(QMessageBox::Ok, &seen);
        pressF9(*w);
        QTRY_COMPARE(seen, QString::fromUtf8(fpcMissingMessage));
        // The environment belongs to the whole process, so the tests after this one would
        // otherwise look for the compiler in the empty folder.
        qputenv("PATH", path);
        QVERIFY(!w->runControl.session().active());
        QVERIFY(w->runControl.session().folder().isEmpty());
        QVERIFY(!w->Konzola.isVisible());
    }

    // Compares only text and compiles nothing, so it needs no compiler.
    void typedLinesSurviveTheNextTranslation()
    {
        blockKey(*w, Qt::Key_U, Qt::ControlModifier, {QStringLiteral("n")});
        blockKey(*w, Qt::Key_I, Qt::ControlModifier, {QStringLiteral("n * n")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        translate(*w);
        typeLineAfter(*w, 0, QStringLiteral("var n: integer;"));
        const int out = lineStartingWith(w->Form4, "  writeln(n * n);");
        typeLineAbove(*w, out, QStringLiteral("  { kvadrat }"));
        const std::vector<std::string> typed = w->Form4.memoLines();

        // The same document again: the same text.
        translate(*w);
        QCOMPARE(w->Form4.memoLines(), typed);

        // A block more: each typed line stays after the generated line it
        // followed, the rest is the translation.
        QVERIFY(w->Form1.run(command::Select{w->editor.diagram(0).at(1)->serial}).done());
        // Goes in after the selected input block, between the very lines that the typed comment
        // stands between. That forces a choice: stay below the input or stay above the output.
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("n := n + 1")});
        translate(*w);
        // The bare translation, without typed lines; the two are inserted by hand below. The first
        // pushes `n := n + 1` from 3 to 4, so the second, put at 4, lands between the input on 3
        // and the assignment, now on 5. The order of the two inserts therefore matters.
        std::vector<std::string> expected = translateToPascal(w->editor);
        QCOMPARE(expected.at(3), std::string("  n := n + 1;"));
        expected.insert(expected.begin() + 1, "var n: integer;");
        expected.insert(expected.begin() + 4, "  { kvadrat }"); // after readln(n)
        QCOMPARE(w->Form4.memoLines(), expected);
    }
};

// Supplies main() with the QApplication that the windows need, and runs the slots in the order
// they are declared.
QTEST_MAIN(RunTest)
#include "run_test.moc"
