// "Pokreni" on the real windows: a program built with the block menu's keys,
// translated with Ctrl+A, completed in the code window as a person types,
// compiled with F9; the compiler's messages lead to their blocks, and the
// program runs in "Konzola".
#include "runhelpers.h"

using namespace tok;
using namespace runtest;

// Drives the editor from block keys to a running Pascal program and checks what the windows show
// at each stage. Each test starts with new windows: it builds blocks with blockKey, gets their
// Pascal text with translate, and in most cases types the missing declarations into Form4 and
// presses F9. From there the run session owns a build folder and a process, and the results come
// back as messages in Form4 and text in Konzola. The tests share one user folder, which is the
// current directory while a test runs and must be empty after each one.
class RunTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorWindows> w;
    QTemporaryDir userDir;
    QString startDir;

    bool haveFpc() const { return !freePascalPath().isEmpty(); }

private slots:
    // Taken once, before the first init() changes the current directory, so that cleanup() has a
    // place to go back to.
    void initTestCase() { startDir = QDir::currentPath(); }

    void init()
    {
        // The user's folder: nothing may land in it.
        QDir::setCurrent(userDir.path());
        w = guitest::startEditor();
        // Later steps send keys and compare scroll positions, which need a window that is really
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
    }

    void cleanup()
    {
        // The windows go first, so that anything they might write while closing is also caught by
        // the check of the folder below.
        w.reset();
        QDir::setCurrent(startDir);
        QCOMPARE(QDir(userDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    void compilerErrorsLeadToTheirBlocksAlsoBelowTypedLines()
    {
        // The skip stands in the test itself because QSKIP returns only from the function it is
        // written in. QVERIFY does the same: a check that fails inside a helper such as blockKey
        // marks the test as failed, but the test goes on.
        if (!haveFpc())
            QSKIP("Free Pascal (fpc) is not on PATH: nothing is compiled here");
        // A procedure far down and to the right, so that its block must be scrolled to.
        QVERIFY(apply(w->editor, command::BackgroundPress{2400, 1600}).done());
        QVERIFY(w->Form1.P1);
        w->Form1.P1->trigger();
        QTRY_VERIFY(w->Form3.isVisible());
        guitest::typeAndConfirm(*w, {QStringLiteral("Pomocna")});
        QTRY_VERIFY(!w->Form3.isVisible());
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("y := 1")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        // The serial is kept rather than the position or a pointer, and the block is looked up
        // again by it after the run.
        const BlockId far = w->editor.diagram(1).at(1)->serial;

        // New blocks go after the selected one. Without this step the main program's blocks would
        // follow the procedure's.
        QVERIFY(w->Form1.run(command::Select{w->editor.diagram(0).at(0)->serial}).done());
        blockKey(*w, Qt::Key_U, Qt::ControlModifier, {QStringLiteral("n")});
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("s := n * 2")});
        blockKey(*w, Qt::Key_I, Qt::ControlModifier, {QStringLiteral("s")});
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("Pomocna")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        const BlockId statement = w->editor.diagram(0).at(2)->serial;
        const bool modified = w->editor.modified;

        translate(*w);
        // This declares n but leaves s and y undeclared, so the compiler has one error to report
        // in the main program's statement and one in the procedure.
        typeLineAfter(*w, 0, QStringLiteral("var n: integer;"));
        const int sLine = lineStartingWith(w->Form4, "  s := n * 2;");
        QVERIFY(sLine > 0);
        typeLineAbove(*w, sLine, QStringLiteral("  { dvostruko }"));
        QCOMPARE(w->Form4.memoLines().at(sLine), std::string("  { dvostruko }"));
        QCOMPARE(w->Form4.blockOfLine(sLine + 1), statement);

        pressF9(*w);
        const QString folder = w->runControl.session().folder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(!folder.startsWith(userDir.path()));
        // The compiler runs in its own process, so its messages are waited for with the long
        // timeout, and the folder's removal is waited for separately.
        QTRY_VERIFY_WITH_TIMEOUT(messageTexts(w->Form4).size() > 2, runTimeoutMs);
        QTRY_VERIFY(!QDir(folder).exists());
        const QStringList texts = messageTexts(w->Form4);
        QVERIFY(w->Form4.poruke->isVisible());
        QVERIFY2(texts[0].contains(QStringLiteral("dijagram 1, blok 1 (prav \"y := 1\"): Error: Identifier not found \"y\"")),
                 qPrintable(texts.join('\n')));
        // Messages count lines from 1 and sLine counts from 0. With sLine 5 the statement is now
        // at index 6, which the message calls "red 7", hence the 2.
        QCOMPARE(texts[1], QStringLiteral("red %1, blok 2 (prav \"s := n * 2\"): Error: Identifier not found \"s\"")
                               .arg(sLine + 2));
        QVERIFY(!w->Konzola.isVisible());

        // The far block: selected through the core, and scrolled into view.
        QVERIFY(!inView(*w, *w->editor.block(far)));
        clickMessage(w->Form4, 0);
        QVERIFY(w->editor.block(far)->selektovan);
        QVERIFY(inView(*w, *w->editor.block(far)));
        // The main program's: the cursor on its line, the block selected and shown.
        clickMessage(w->Form4, 1);
        QCOMPARE(w->Form4.kod->textCursor().blockNumber(), sLine + 1);
        // Column 2 is the "s" itself, just after the two spaces of indentation.
        QCOMPARE(w->Form4.kod->textCursor().positionInBlock(), 2);
        QVERIFY(w->editor.block(statement)->selektovan);
        QVERIFY(!w->editor.block(far)->selektovan);
        QVERIFY(inView(*w, *w->editor.block(statement)));

        // Nothing of the document changed, and no file was written.
        QCOMPARE(w->editor.modified, modified);
        // The start block and the five added by keys.
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(6));

        // The picture: the whole main program, the code window taller for its list.
        w->Form4.resize(w->Form4.width(), 470);
        w->Form1.scrollArea()->horizontalScrollBar()->setValue(0);
        w->Form1.scrollArea()->verticalScrollBar()->setValue(0);
        QTest::qWait(50);
        clickMessage(w->Form4, 1);
        QVERIFY(inView(*w, *w->editor.block(statement)));
        QVERIFY(sideBySide(w->Form1, w->Form4).save(QStringLiteral(TOKOVNIK_BUILD_DIR "/run-error.png")));
    }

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
        // The program is now waiting in readln, so the prompt has to appear before any input is
        // sent, not when the program ends.
        QTRY_COMPARE(w->Konzola.izlaz->toPlainText(), QStringLiteral("Unesi dva broja:\n"));
        QCOMPARE(messageTexts(w->Form4), QStringList{QStringLiteral("Program je preveden.")});
        QVERIFY(QTest::qWaitForWindowActive(&w->Konzola));
        QTest::keyClicks(w->Konzola.ulaz, QStringLiteral("3 4"));
        // The numbers are typed but Enter is not yet pressed, so the program must still be
        // waiting.
        QCOMPARE(w->Konzola.stanje->text(), QStringLiteral("Program radi."));
        QVERIFY(w->Konzola.grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/console.png")));
        QTest::keyClick(w->Konzola.ulaz, Qt::Key_Return);
        QTRY_COMPARE(w->Konzola.stanje->text(), QStringLiteral("Program je zavrsen (izlazni kod 0)."));
        // The console echoes the entered line between the prompt and the answer, as a terminal
        // would: 3 + 4 gives 7.
        QCOMPARE(w->Konzola.izlaz->toPlainText(), QStringLiteral("Unesi dva broja:\n3 4\nZbir je 7\n"));
        QVERIFY(!w->Konzola.ulaz->isEnabled());
        QVERIFY(!w->Konzola.Zaustavi1->isEnabled());
        QTRY_VERIFY(!QDir(folder).exists());
    }

    void runtimeErrorNamesItsBlock()
    {
        if (!haveFpc())
            QSKIP("Free Pascal (fpc) is not on PATH: nothing is run here");
        blockKey(*w, Qt::Key_U, Qt::ControlModifier, {QStringLiteral("a, b")});
        blockKey(*w, Qt::Key_I, Qt::ControlModifier, {QStringLiteral("a div b")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        // Index 2, after the start block and the input block, which is also the "blok 2" of the
        // messages below.
        const BlockId division = w->editor.diagram(0).at(2)->serial;
        translate(*w);
        typeLineAfter(*w, 0, QStringLiteral("var a, b: integer;"));
        pressF9(*w);
        QTRY_VERIFY_WITH_TIMEOUT(w->Konzola.isVisible(), runTimeoutMs);
        QTest::keyClicks(w->Konzola.ulaz, QStringLiteral("7 0"));
        QTest::keyClick(w->Konzola.ulaz, Qt::Key_Return);
        QTRY_VERIFY(!w->Konzola.programRunning());
        QCOMPARE(w->Konzola.stanje->text(),
                 QStringLiteral("Greska pri izvrsavanju 200 u redu 5, blok 2 (izlaz \"a div b\")."));
        const QStringList texts = messageTexts(w->Form4);
        QCOMPARE(texts.last(), QStringLiteral("red 5, blok 2 (izlaz \"a div b\"): Greska pri izvrsavanju 200"));
        // The runtime error is added after the messages already in the list, so its row is the
        // last one.
        clickMessage(w->Form4, static_cast<int>(texts.size()) - 1);
        QVERIFY(w->editor.block(division)->selektovan);
    }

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

        // The second pass starts the same program again in the same windows, so it also shows that
        // a stopped session can be started anew.
        for (const bool byClosing : {false, true}) {
            pressF9(*w);
            const QString folder = w->runControl.session().folder();
            QTRY_VERIFY_WITH_TIMEOUT(w->runControl.session().program().running(), runTimeoutMs);
            QVERIFY(w->Konzola.isVisible());
            // Read while the program runs, because the process is looked for by this number after
            // the session has ended.
            const qint64 pid = w->runControl.session().program().processId();
            QTest::qWait(100);
            // processGone also answers true for a pid of 0 or less, so this proves both that the
            // pid is real and that the loop is still going.
            QVERIFY(!processGone(pid));
            if (byClosing)
                w->Konzola.close();
            else
                QTest::mouseClick(w->Konzola.Zaustavi1, Qt::LeftButton);
            QTRY_VERIFY(!w->runControl.session().active());
            QCOMPARE(w->Konzola.stanje->text(), QStringLiteral("Program je zaustavljen."));
            QTRY_VERIFY(processGone(pid));
            QVERIFY(!QDir(folder).exists());
            // "Zaustavi" leaves the console open with its last state, while closing hides it.
            QCOMPARE(w->Konzola.isVisible(), !byClosing);
        }
    }

    void withoutFpcAnInformationBoxAndNothingElse()
    {
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("x := 1")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        translate(*w);
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        // A PATH with nothing but an empty folder hides any installed compiler, so this test needs
        // no skip and gives the same result with or without Free Pascal.
        qputenv("PATH", empty.path().toLocal8Bit());
        QString seen;
        // Set up before F9, so that the answer is already waiting when the box opens.
        guitest::answerNextMessage(QMessageBox::Ok, &seen);
        pressF9(*w);
        QTRY_COMPARE(seen, QString::fromUtf8(fpcMissingMessage));
        // Put back before the remaining checks, so that a failure in one of them does not hide the
        // compiler from the tests that follow.
        qputenv("PATH", path);
        QVERIFY(!w->runControl.session().active());
        QVERIFY(w->runControl.session().folder().isEmpty());
        QVERIFY(!w->Konzola.isVisible());
    }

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
        // Compared as a whole, so a typed line that was lost, doubled or moved would show.
        QCOMPARE(w->Form4.memoLines(), typed);

        // A block more: each typed line stays after the generated line it
        // followed, the rest is the translation.
        QVERIFY(w->Form1.run(command::Select{w->editor.diagram(0).at(1)->serial}).done());
        // The new statement goes between readln and writeln, exactly where the typed comment
        // stands, so the test decides which neighbour the comment keeps to.
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("n := n + 1")});
        translate(*w);
        std::vector<std::string> expected = translateToPascal(w->editor);
        QCOMPARE(expected.at(3), std::string("  n := n + 1;"));
        expected.insert(expected.begin() + 1, "var n: integer;");
        // The first insertion moved readln(n) from index 2 to 3, so index 4 is right after it and
        // before n := n + 1. The comment was typed above writeln, yet it stays with the line
        // before it.
        expected.insert(expected.begin() + 4, "  { kvadrat }"); // after readln(n)
        QCOMPARE(w->Form4.memoLines(), expected);
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc file is included after
// it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(RunTest)
#include "run_test.moc"
