// "Korak", "Nastavi" and "Tacka prekida" on the real windows: the program
// built with the block menu's keys runs under gdb, each stop lights its block
// in the main window, marks its line in the code window and fills
// "Promenljive"; breakpoints are set from the block menu and F2.
#include "runhelpers.h"

#include "document/diagramfile.h"
#include "gui/variablespanel.h"
#include "model/blockname.h"

#include <QAbstractButton>
#include <QFile>
#include <QProcess>
#include <QTreeWidget>

#include <map>

using namespace tok;
using namespace runtest;

namespace {

// The command line program whose "trace" output the factorial test compares with the stops of the
// debugger. It is started from the build directory, so it has to be built before this test runs.
const QString cli = QStringLiteral(TOKOVNIK_BUILD_DIR "/src/cli/tokovnik-cli");

// Both tools are needed to step: Free Pascal makes the program and gdb runs it. A test that steps
// skips itself when either path is empty.
bool haveTools() { return !freePascalPath().isEmpty() && !gdbPath().isEmpty(); }

// The value "Promenljive" shows for `name`, under `scope` ("glavni program" or a procedure's name).
QString shownValue(EditorWindows &w, const QString &scope, const QString &name)
{
    QTreeWidget *list = w.runControl.variables().lista;
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = list->topLevelItem(g);
        if (group->text(0) != scope)
            continue;
        for (int i = 0; i < group->childCount(); ++i)
            if (group->child(i)->text(0) == name)
                return group->child(i)->text(1);
    }
    // No such scope or no such name under it. The marker differs from an empty value, so a missing
    // row shows up as itself in a failed comparison.
    return QStringLiteral("<none>");
}

// A changed value is recognised by the bold font of its column 1. The groups are searched without
// regard to scope and the first row of that name decides, so ask for names that occur in one
// scope. A name that is not listed counts as unchanged.
bool shownChanged(EditorWindows &w, const QString &name)
{
    QTreeWidget *list = w.runControl.variables().lista;
    for (int g = 0; g < list->topLevelItemCount(); ++g)
        for (int i = 0; i < list->topLevelItem(g)->childCount(); ++i)
            if (QTreeWidgetItem *item = list->topLevelItem(g)->child(i); item->text(0) == name)
                return item->font(1).bold();
    return false;
}

// The colour at `offset` from the block's top left corner, in a fresh picture of the canvas. Block
// coordinates serve directly as pixel coordinates, which needs a canvas drawn at scale one.
QColor pixelOf(EditorWindows &w, const TBlok &b, QPoint offset)
{
    const QImage shot = w.Form1.canvas()->grab().toImage();
    return shot.pixelColor(toInt(b.Left) + offset.x(), toInt(b.Top) + offset.y());
}

// Whether the block shows the colour of the current block anywhere.
bool showsLit(EditorWindows &w, const TBlok &b)
{
    // The picture is cut to the block's own rectangle, so a lit neighbour outside it does not
    // count. One pixel of exactly this green is enough; a shade blended at an edge is not.
    const QImage shot = w.Form1.canvas()->grab().toImage().copy(blockRect(b));
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == QColor(190, 240, 190))
                return true;
    return false;
}

// Sends the key to a window that is really active. A failed check leaves this helper and not the
// calling test, so the key is not sent and the caller goes on to its own next check.
void pressKey(QWidget &window, Qt::Key key)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, key);
}

// Waits for the next stop after `stops` stops, or the end; returns whether it stopped.
bool nextStop(EditorWindows &w, int &stops, std::vector<BlockId> *blocks = nullptr)
{
    // Relies on the "stops" property that countStops keeps on the session. `stops` is the number
    // of stops the caller has already seen: with 0 the wait ends once the property reaches 1.
    DebugSession &d = w.runControl.debugSession();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < runTimeoutMs) {
        // Being paused is not enough: just after a key press the session may still be in the
        // previous pause. The count must have grown and the current block must be marked, so that
        // callers can read the block at once.
        if (d.isPaused() && w.runControl.marks().current && d.property("stops").toInt() > stops)
            break;
        if (!d.active())
            return false;
        // Waiting this way keeps the event loop running, without which the session's signals and
        // the windows' updates would not be handled.
        QTest::qWait(10);
    }
    // The caller's count moves on with each stop, so the next call waits for a later one. When the
    // program has ended, the return above leaves it as it was.
    ++stops;
    if (blocks)
        blocks->push_back(w.runControl.marks().current);
    return d.isPaused();
}

} // namespace

// Each test gets a new set of windows from init and works in one temporary directory shared by the
// class. The helpers build programs with the same keys a user presses, and cleanup checks that
// nothing stays behind in that directory.
class StepTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorWindows> w;
    // The current directory during each test. Cleanup wants it empty, so a test that writes here
    // must remove its file itself.
    QTemporaryDir userDir;
    QString startDir;

    // Counts the stops, for nextStop.
    void countStops()
    {
        // The count lives on the session as a dynamic property, where nextStop reads it. Call this
        // once for each session: a second connection would count each stop twice.
        DebugSession *d = &w->runControl.debugSession();
        d->setProperty("stops", 0);
        connect(d, &DebugSession::stopped, d, [d] { d->setProperty("stops", d->property("stops").toInt() + 1); });
    }

    // Reads n and multiplies f by i while i <= n. The blocks of diagram 0 end up as 0 START, 1
    // input, 2 first values, 3 loop head, 4 body, 5 loop end, 6 output, 7 END; the tests pick
    // blocks by these indexes.
    void buildFactorial()
    {
        blockKey(*w, Qt::Key_U, Qt::ControlModifier, {QStringLiteral("n")});
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("f := 1"), QStringLiteral("i := 1")});
        blockKey(*w, Qt::Key_W, Qt::ControlModifier, {QStringLiteral("i <= n")});
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("f := f * i"), QStringLiteral("i := i + 1")});
        blockKey(*w, Qt::Key_W, Qt::ShiftModifier);
        blockKey(*w, Qt::Key_I, Qt::ControlModifier, {QStringLiteral("f")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        translate(*w);
        // The trace run in the stepping test gets the same declaration through a file, so both
        // runs work with the same variables. Change them together.
        typeLineAfter(*w, 0, QStringLiteral("var n, i, f: longint;"));
    }

    // "Proc" from the block menu of `block`.
    void procEntry(const TBlok &block, const QString &text)
    {
        guitest::rightClickBlock(*w, block);
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Proc")));
        QTRY_VERIFY(w->Form3.isVisible());
        guitest::typeAndConfirm(*w, {text});
        QTRY_VERIFY(!w->Form3.isVisible());
    }

    void typeIntoConsole(const QString &text)
    {
        // The console becomes ready some time after the key that starts the program, so wait for
        // its input line to be enabled. Keys sent to a disabled widget would be lost.
        QTRY_VERIFY_WITH_TIMEOUT(w->Konzola.isVisible() && w->Konzola.ulaz->isEnabled(), runTimeoutMs);
        QTest::keyClicks(w->Konzola.ulaz, text);
        QTest::keyClick(w->Konzola.ulaz, Qt::Key_Return);
    }

private slots:
    void initTestCase() { startDir = QDir::currentPath(); }

    void init()
    {
        // Set before the editor starts, so that files written relative to the current directory
        // land where cleanup looks for them.
        QDir::setCurrent(userDir.path());
        w = guitest::startEditor();
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
        // Has to follow startEditor, since the count hangs on the session of these very windows.
        countStops();
    }

    void cleanup()
    {
        // The windows go first, so that what they still hold is released before the directory is
        // listed. The old directory is restored before the comparison, because a failed comparison
        // returns at once.
        w.reset();
        QDir::setCurrent(startDir);
        QCOMPARE(QDir(userDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // With n = 5 the stops are START, input, first values, then head and body in turn, then output
    // and END, 16 in all. The loop end has no stop of its own, which is why head falls on stops 4,
    // 6, 8 and so on up to 14.
    void steppingTheFactorialLightsEachBlockAsItRuns()
    {
        if (!haveTools())
            QSKIP("Free Pascal (fpc) or gdb is not on PATH: nothing is stepped here");
        buildFactorial();
        const BlockList &main = w->editor.diagram(0);
        const BlockId head = main[3]->serial, body = main[4]->serial, end = main[7]->serial;
        // A breakpoint, which "Korak" passes like any other block (and the picture shows).
        w->runControl.toggleBreakpoint(main[6]->serial);

        pressKey(w->Form4, Qt::Key_F8);
        int stops = 0;
        std::vector<BlockId> blocks;
        QVERIFY(nextStop(*w, stops, &blocks));
        QCOMPARE(blocks[0], main[0]->serial); // START
        QVERIFY(w->runControl.variables().isVisible());
        // Its buttons speak Serbian, as the rest of what Qt shows.
        QStringList names;
        // The buttons are found by type and their texts sorted below, so the order of the child
        // widgets does not matter.
        for (QAbstractButton *b : w->runControl.variables().findChildren<QAbstractButton *>())
            names << b->accessibleName() + QStringLiteral(": ") + b->accessibleDescription();
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("Odvoji: Odvaja panel od prozora i vraca ga"),
                                     QStringLiteral("Zatvori: Zatvara panel")}));
        // Typed while the program still stands at START, before the input block runs. Without a
        // waiting line, stepping over that block would not reach another stop.
        typeIntoConsole(QStringLiteral("5"));
        // F8 in the main window steps too.
        while (blocks.back() != end) {
            // Odd counts press the key in the main window, even ones in the code window, so both
            // are used in turn. The cast gives the two branches one common type.
            pressKey(stops % 2 ? static_cast<QWidget &>(w->Form1) : w->Form4, Qt::Key_F8);
            QVERIFY2(nextStop(*w, stops, &blocks), "the program ended before END");
            const TBlok *b = w->editor.block(blocks.back());
            QVERIFY(b);
            // The main window lights it in its own colours and no other,
            // the code window marks its line.
            QVERIFY(showsLit(*w, *b));
            for (const auto &other : main)
                if (other->serial != b->serial)
                    QVERIFY2(!showsLit(*w, *other), kindName(other->oblik));
            // currentLine counts from 1 and is 0 when no line is marked, while blockOfLine counts
            // from 0.
            QCOMPARE(w->Form4.blockOfLine(w->Form4.currentLine() - 1), blocks.back());
            // Stop 8 is the third time at the head. The first pass gave f = 1 and i = 2, the
            // second f = 2 and i = 3, so both differ from the stop before, at the body.
            if (stops == 8) {
                // After the second pass of the body: f and i changed, n did not.
                QCOMPARE(blocks.back(), head);
                QCOMPARE(shownValue(*w, QStringLiteral("glavni program"), QStringLiteral("f")), QStringLiteral("2"));
                QVERIFY(shownChanged(*w, QStringLiteral("f")));
                QVERIFY(shownChanged(*w, QStringLiteral("i")));
                QVERIFY(!shownChanged(*w, QStringLiteral("n")));
                QTest::qWait(50);
                QVERIFY(sideBySide(w->Form1, w->Form4).save(QStringLiteral(TOKOVNIK_BUILD_DIR "/step.png")));
            }
        }
        // f = 120 shows before the end.
        QCOMPARE(shownValue(*w, QStringLiteral("glavni program"), QStringLiteral("f")), QStringLiteral("120"));
        std::map<BlockId, int> lit;
        for (BlockId b : blocks)
            ++lit[b];
        // The condition is tested for i = 1 to 6 and fails at 6, so the head lights once more than
        // the body.
        QCOMPARE(lit[head], 6);
        QCOMPARE(lit[body], 5);

        // END is itself a stop; one more step lets the program finish. Afterwards neither window
        // may keep a mark.
        pressKey(w->Form4, Qt::Key_F8);
        QTRY_VERIFY_WITH_TIMEOUT(!w->runControl.debugSession().active(), runTimeoutMs);
        QCOMPARE(w->Konzola.stanje->text(), QStringLiteral("Program je zavrsen (izlazni kod 0)."));
        // The console shows the typed line as well as the program's output, hence the 5 before the
        // 120.
        QCOMPARE(w->Konzola.izlaz->toPlainText(), QStringLiteral("5\n120\n"));
        QCOMPARE(w->runControl.marks().current, BlockId(0));
        QCOMPARE(w->Form4.currentLine(), 0);

        // The trace of the same run lists the same blocks in the same order.
        const QString file = QDir(userDir.path()).filePath(QStringLiteral("faktorijel.tkv"));
        QVERIFY(writeDiagramFile(w->editor, file.toStdString()).ok());
        // The two input files lie outside userDir and vanish with this object, so cleanup does not
        // find them.
        QTemporaryDir aside;
        QFile declarations(aside.filePath(QStringLiteral("d.txt"))), input(aside.filePath(QStringLiteral("u.txt")));
        QVERIFY(declarations.open(QIODevice::WriteOnly) && declarations.write("var n, i, f: longint;\n") > 0);
        QVERIFY(input.open(QIODevice::WriteOnly) && input.write("5\n") > 0);
        // Closing writes out what is still buffered; the other process must find complete files.
        declarations.close();
        input.close();
        QProcess trace;
        trace.start(cli, {QStringLiteral("trace"), file, QStringLiteral("--declarations"), declarations.fileName(),
                          QStringLiteral("--input"), input.fileName()});
        QVERIFY(trace.waitForFinished(runTimeoutMs));
        // Removed before the exit code is checked, so that a failed trace does not also make
        // cleanup complain about a leftover file.
        QFile::remove(file);
        QVERIFY2(trace.exitCode() == 0, trace.readAllStandardError().constData());
        // Each line names its block as the code window's messages do, then a colon.
        QStringList traced, stepped;
        // The output ends in a line break, which makes the last piece of the split empty.
        for (const QByteArray &line : trace.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                traced << QString::fromUtf8(line);
        // The colon is part of the comparison, so a label that is just the beginning of a longer
        // one does not match it.
        for (BlockId b : blocks)
            stepped << QString::fromStdString(blockLabel(w->editor, b)) + QLatin1Char(':');
        // Equal sizes are checked first because the loop uses one index for both lists.
        QCOMPARE(traced.size(), stepped.size());
        for (qsizetype i = 0; i < traced.size(); ++i)
            QVERIFY2(traced[i].startsWith(stepped[i]), qPrintable(traced[i] + QStringLiteral(" / ") + stepped[i]));
    }

    void breakpointInAProcedureStopsThereOnNastavi()
    {
        if (!haveTools())
            QSKIP("Free Pascal (fpc) or gdb is not on PATH: nothing is stepped here");
        // red(k: integer): for j := 1 to k do write('*'); writeln
        QVERIFY(apply(w->editor, command::BackgroundPress{620, 40}).done());
        // The new procedure's blocks are found in diagram 1 below; its heading is the text asked
        // for here.
        w->Form1.P1->trigger();
        QTRY_VERIFY(w->Form3.isVisible());
        guitest::typeAndConfirm(*w, {QStringLiteral("red(k: integer)")});
        QTRY_VERIFY(!w->Form3.isVisible());
        blockKey(*w, Qt::Key_F, Qt::ControlModifier, {QStringLiteral("j := 1 to k")});
        procEntry(*w->editor.selectedBlock(), QStringLiteral("write('*')"));
        blockKey(*w, Qt::Key_F, Qt::ShiftModifier);
        blockKey(*w, Qt::Key_P, Qt::ControlModifier, {QStringLiteral("writeln")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        // Index 0 is the procedure's heading, 1 the for head and 2 the call of write, the block
        // repeated for each star.
        const TBlok &star = *w->editor.diagram(1)[2];
        QCOMPARE(star.oblik, oblici::func);
        // Moves the selection back to START of the main program. The keys insert after the
        // selected block, so without this the next blocks would go into the procedure.
        QVERIFY(w->Form1.run(command::Select{w->editor.diagram(0)[0]->serial}).done());
        blockKey(*w, Qt::Key_U, Qt::ControlModifier, {QStringLiteral("a")});
        procEntry(*w->editor.selectedBlock(), QStringLiteral("red(a)"));
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        translate(*w);
        // j is declared in the main program although the procedure counts with it, so
        // "Promenljive" lists it under "glavni program" and k under "red".
        typeLineAfter(*w, 0, QStringLiteral("var a, j: integer;"));

        // "Tacka prekida" from the block menu, then F2 twice on the selected
        // block: set, cleared, set again, drawn as a red dot.
        guitest::rightClickBlock(*w, star);
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Tacka prekida")));
        QCOMPARE(w->runControl.marks().breakpoints, std::set<BlockId>{star.serial});
        // The right click has also selected the block, which the F2 presses below depend on.
        QVERIFY(star.selektovan);
        w->Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->Form1));
        QTest::keyClick(w->Form1.canvas(), Qt::Key_F2);
        QVERIFY(w->runControl.marks().breakpoints.empty());
        // The point 6 pixels right and down from the corner lies inside the dot: white without a
        // breakpoint, red with one.
        QCOMPARE(pixelOf(*w, star, QPoint(6, 6)), QColor(Qt::white));
        QTest::keyClick(w->Form1.canvas(), Qt::Key_F2);
        QCOMPARE(w->runControl.marks().breakpoints, std::set<BlockId>{star.serial});
        QCOMPARE(pixelOf(*w, star, QPoint(6, 6)), QColor(200, 0, 0));
        // Not the document's: nothing changed in it.
        QVERIFY(w->editor.modified); // from the building, as before

        pressKey(w->Form4, Qt::Key_F5);
        typeIntoConsole(QStringLiteral("3"));
        int stops = 0;
        // For a = 3 the breakpoint is met with j = 1, 2 and 3 while k stays 3. The F5 of the third
        // pass meets no further stop and the program ends.
        for (int pass = 1; pass <= 3; ++pass) {
            QVERIFY(nextStop(*w, stops));
            QCOMPARE(w->runControl.marks().current, star.serial);
            QCOMPARE(shownValue(*w, QStringLiteral("red"), QStringLiteral("k")), QStringLiteral("3"));
            QCOMPARE(shownValue(*w, QStringLiteral("glavni program"), QStringLiteral("j")), QString::number(pass));
            pressKey(w->Form4, Qt::Key_F5);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!w->runControl.debugSession().active(), runTimeoutMs);
        QCOMPARE(w->Konzola.izlaz->toPlainText(), QStringLiteral("3\n***\n"));
    }

    void zaustaviInTheMiddleLeavesNoProcessBehind()
    {
        if (!haveTools())
            QSKIP("Free Pascal (fpc) or gdb is not on PATH: nothing is stepped here");
        buildFactorial();
        pressKey(w->Form4, Qt::Key_F8);
        int stops = 0;
        QVERIFY(nextStop(*w, stops));
        typeIntoConsole(QStringLiteral("5"));
        // Six steps after START end at stop 7, the body in its second pass, so the program is
        // stopped in the middle of its loop.
        for (int i = 0; i < 6; ++i) {
            pressKey(w->Form4, Qt::Key_F8);
            QVERIFY(nextStop(*w, stops));
        }
        DebugSession &d = w->runControl.debugSession();
        // Read while the session is alive, as the checks below need the process numbers and the
        // folder after it has ended.
        const qint64 gdb = d.debuggerPid(), program = d.programPid();
        const QString folder = d.folder();
        QVERIFY(gdb > 0 && program > 0);
        QTest::mouseClick(w->Konzola.Zaustavi1, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!d.active(), runTimeoutMs);
        // The processes may take a moment to disappear after the session reports its end, so this
        // is tried repeatedly.
        QTRY_VERIFY(processGone(gdb) && processGone(program));
        QVERIFY(!QDir(folder).exists());
        QCOMPARE(w->Konzola.stanje->text(), QStringLiteral("Program je zaustavljen."));
        QCOMPARE(w->runControl.marks().current, BlockId(0));
        QCOMPARE(w->Form4.currentLine(), 0);
    }

    void withoutGdbAnInformationBoxAndPokreniStillWorks()
    {
        if (freePascalPath().isEmpty())
            QSKIP("Free Pascal (fpc) is not on PATH: nothing is run here");
        blockKey(*w, Qt::Key_I, Qt::ControlModifier, {QStringLiteral("'dobar dan'")});
        blockKey(*w, Qt::Key_K, Qt::ControlModifier);
        translate(*w);
        // Every program of PATH but gdb.
        QTemporaryDir noGdb;
        // A directory of links stands in for PATH, so that fpc and the tools it calls are still
        // found. Directories are taken in PATH's order and QFile::link does not replace an
        // existing name, so the first program of a name wins, as in a normal search.
        for (const QString &dir : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
            for (const QFileInfo &f : QDir(dir).entryInfoList(QDir::Files | QDir::Executable))
                if (f.fileName() != QLatin1String("gdb"))
                    QFile::link(f.absoluteFilePath(), noGdb.filePath(f.fileName()));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", noGdb.path().toLocal8Bit());
        QString seen;
        // Prepared before the key press, since the box must be answered while it is open.
        guitest::answerNextMessage(QMessageBox::Ok, &seen);
        pressKey(w->Form4, Qt::Key_F8);
        QTRY_COMPARE(seen, QString::fromUtf8(gdbMissingMessage));
        QVERIFY(!w->runControl.debugSession().active());
        // F9 runs the same program without the debugger, so the missing gdb must not stand in its
        // way.
        pressKey(w->Form4, Qt::Key_F9);
        QTRY_COMPARE_WITH_TIMEOUT(w->Konzola.stanje->text(), QStringLiteral("Program je zavrsen (izlazni kod 0)."),
                                  runTimeoutMs);
        // The environment belongs to the whole process, so it is put back for whatever runs next.
        qputenv("PATH", path);
        QCOMPARE(w->Konzola.izlaz->toPlainText(), QStringLiteral("dobar dan\n"));
    }
};

QTEST_MAIN(StepTest)
#include "step_test.moc"
