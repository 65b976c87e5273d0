// The "Datoteke" commands through the real menu bar, its shortcut keys, the
// real file dialogs and the real message boxes.
#include "gui/guihelpers.h"
#include "odddocument.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>

using namespace tok;

namespace {

// What the user does with the next modal window.
struct Reply {
    // Chooses which other field counts: true means a file dialog and `typed`, false a message box
    // and `button`.
    bool fileDialog = false;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QString typed; // into the dialog's name field; empty cancels the dialog
};
Reply press(QMessageBox::StandardButton b) { return {false, b, {}}; }
Reply typeName(const QString &name) { return {true, QMessageBox::NoButton, name}; }
// The same as typeName with an empty name; Modals answers it with Escape.
Reply cancelDialog() { return {true, QMessageBox::NoButton, {}}; }

// The expected texts have the exact form that describe() builds: icon, buttons in brackets, then
// the text. Comparing one string thus checks all three.
const QString changePrompt = QStringLiteral("Question [Yes No Cancel] Snimi promene u algoritmu");
const QString closePrompt = QStringLiteral("Question [Yes No] Snimi promene u algoritmu");
const QString openDialog = QStringLiteral("dialog Otvori [Tokovnik (*.tkv)] .tkv");
// A save dialog that asks before overwriting gets extra words from describe(), so equality with
// this text also proves that it does not ask.
const QString saveDialog = QStringLiteral("dialog Snimi algoritam [Tokovnik (*.tkv)] .tkv");

// Buttons are listed in the order of the table below, not as laid out on the screen, so the result
// does not depend on the platform's button order.
QString describe(QMessageBox *box)
{
    QStringList buttons;
    const std::pair<QMessageBox::StandardButton, const char *> names[] = {
        {QMessageBox::Ok, "Ok"}, {QMessageBox::Yes, "Yes"}, {QMessageBox::No, "No"},
        {QMessageBox::Cancel, "Cancel"}};
    for (const auto &[b, name] : names)
        if (box->standardButtons() & b)
            buttons << QString::fromLatin1(name);
    // A button outside the table shows up as "other", so an extra one cannot go unnoticed.
    if (box->standardButtons() & ~(QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel))
        buttons << QStringLiteral("other");
    const QString icon = box->icon() == QMessageBox::Question      ? QStringLiteral("Question")
                         : box->icon() == QMessageBox::Information ? QStringLiteral("Information")
                         : box->icon() == QMessageBox::Warning     ? QStringLiteral("Warning")
                         : box->icon() == QMessageBox::Critical    ? QStringLiteral("Critical")
                                                                   : QStringLiteral("icon?");
    QString line = icon + " [" + buttons.join(' ') + "] " + box->text();
    // The usual title is left out to keep the expected texts short; a different one is added and
    // breaks the comparison.
    if (box->windowTitle() != QStringLiteral("Tokovnik"))
        line += " (title " + box->windowTitle() + ")";
    return line;
}

QString describe(QFileDialog *dialog)
{
    // The default suffix follows a dot of its own, so a dialog without one ends in "] .", as the
    // export dialog does.
    QString line = "dialog " + dialog->windowTitle() + " [" + dialog->nameFilters().join(';') + "] ."
                   + dialog->defaultSuffix();
    if (dialog->acceptMode() == QFileDialog::AcceptSave && !dialog->testOption(QFileDialog::DontConfirmOverwrite))
        line += " asks before overwriting";
    return line;
}

// Answers the modal windows as they open, in order, and writes down each one
// it saw. A window nobody expected is written down and dismissed, so that a
// wrong road fails the test instead of hanging it.
class Modals {
public:
    // Has to exist before the command is given: a modal window runs its own event loop inside that
    // call, and the timer is what gets in there to answer it.
    explicit Modals(QList<Reply> replies) : replies_(std::move(replies))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
    }

    // One entry for each window handled, with a note added when it was unexpected or lacked the
    // wanted button.
    QStringList seen;
    // Tells a window that never came, which `seen` shows just by being shorter.
    bool allUsed() const { return next_ == replies_.size(); }

private:
    void tick()
    {
        QWidget *w = QApplication::activeModalWidget();
        // While an answer is pending the same window is still open; without this test the next
        // tick would record it again and use up a second reply.
        if (pending_ || !w || !w->isVisible())
            return;
        // Keys go where a user's would only once the window system has
        // activated the new window and given it the focus.
        if (QApplication::activeWindow() != w && ++waited_ < 100) {
            // Tried again on each tick, up to 99 times, about a second at 10 ms. After that the
            // window is answered even if it did not become active.
            w->activateWindow();
            return;
        }
        waited_ = 0;
        auto *box = qobject_cast<QMessageBox *>(w);
        auto *dialog = qobject_cast<QFileDialog *>(w);
        // A window of neither kind is recorded by its class name; it also counts as unexpected
        // below.
        seen << (box ? describe(box) : dialog ? describe(dialog) : "modal " + QString::fromLatin1(w->metaObject()->className()));
        // Just the kind of window is matched here. Its texts and buttons are for the test to
        // compare through `seen`.
        const bool expected = next_ < replies_.size() && (replies_[next_].fileDialog ? dialog != nullptr : box != nullptr);
        // An unexpected window uses up no reply: next_ stays where it is, and the reply still
        // waits for its own window.
        const Reply reply = expected ? replies_[next_++] : Reply{};
        if (!expected)
            seen.last() += QStringLiteral(" (unexpected)");
        else if (box && !box->button(reply.button))
            seen.last() += QStringLiteral(" (no such button)");
        // Answered from a timer of its own: an answer may open the next
        // window and run its loop, and Qt does not fire this tick's timer
        // again inside its own handler.
        pending_ = true;
        // With timer_ as context the call is dropped if this object goes first. The QPointer turns
        // null if the window goes first; box and dialog are plain pointers to that same window, so
        // they may be used only after the check of w.
        QTimer::singleShot(0, &timer_, [this, w = QPointer<QWidget>(w), box, dialog, reply, expected] {
            // Cleared before answering, not after: the click may open the next window and not
            // return until that one is closed, and ticks must be able to handle it meanwhile.
            pending_ = false;
            if (!w)
                return;
            // Also taken when the wanted button is missing, since there is nothing to click and
            // the window would stay open.
            if (!expected || (box && !box->button(reply.button))) {
                if (auto *d = qobject_cast<QDialog *>(w.data()))
                    d->reject();
                else
                    w->close();
            } else if (box) {
                QTest::mouseClick(box->button(reply.button), Qt::LeftButton);
            } else if (!reply.typed.isEmpty()) {
                guitest::enterFileName(dialog, reply.typed);
            } else {
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
    }

    QList<Reply> replies_;
    // Index of the first reply not yet used; equal to the size of the list when all are used.
    qsizetype next_ = 0;
    // Ticks spent waiting for the present window to become active; back to 0 once it is handled.
    int waited_ = 0;
    // True from the moment a window is recorded until its answer begins.
    bool pending_ = false;
    // Last member, so the first destroyed: no tick or pending answer can run on members that are
    // already gone.
    QTimer timer_;
};

using guitest::notEnded;
using guitest::runInMainLoop;

// The commands as a user gives them: the shortcut keys where the menu has
// them, else the entry of the real menu bar; "close" is the window's own close.
void give(EditorWindows &w, const QString &command)
{
    // Goes through the window's close event and not the "Izlaz" entry, and the two ask with
    // different prompts.
    if (command == QStringLiteral("close")) {
        w.Form1.close();
        return;
    }
    const std::pair<const char *, Qt::Key> keys[] = {{"Novi", Qt::Key_N}, {"Otvori", Qt::Key_O}, {"Snimi", Qt::Key_S}};
    for (const auto &[caption, key] : keys)
        if (command == QString::fromLatin1(caption)) {
            // Shortcuts need the active window. A window manager gives the
            // activation back when a dialog closes; offscreen nobody does.
            if (!w.Form1.isActiveWindow()) {
                w.Form1.activateWindow();
                // A failed QVERIFY in this helper marks the test as failed but returns just from
                // give(); the caller goes on with its next line.
                QVERIFY(QTest::qWaitForWindowActive(&w.Form1));
            }
            QTest::keyClick(w.Form1.canvas(), key, Qt::ControlModifier);
            return;
        }
    QMenu *file = nullptr;
    for (QAction *a : w.Form1.menuBar()->actions())
        if (guitest::captionOf(a) == QStringLiteral("Datoteke"))
            file = a->menu();
    // Reached by the commands without a key in the table, such as "Izlaz" and "Snimi kao...".
    QAction *a = guitest::actionByCaption(file, command);
    QVERIFY2(a, qPrintable(command));
    // Runs the command to its end, modal windows included, so the caller can compare `seen` right
    // after give().
    a->trigger();
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty. Where a missing file and an empty one must be
    // told apart, the tests ask QFileInfo::exists as well.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isWarningAbout(const QString &seen, const QString &path)
{
    return seen.startsWith(QStringLiteral("Warning [Ok] Datoteka \"") + path + "\"");
}

} // namespace

// Most tests follow one pattern: copy an example into the temporary folder, arm a Modals with the
// replies, give() the command, then compare the windows seen, the editor's state and the bytes on
// disk. A document takes 256 bytes for each block, so file sizes serve as block counts:
// "factorial" has 13 blocks, or 3328 bytes, and 14 after one insertion. Commands that may end the
// program run inside runInMainLoop, whose result tells whether they did.
class DocumentsTest : public QObject {
    Q_OBJECT

    QString startDir_;
    std::unique_ptr<QTemporaryDir> tmp_;

    QString tmp(const QString &name) const { return tmp_->filePath(name); }

    // A copy of an example document at `name` under the temporary folder.
    QString copyExample(const QString &example, const QString &name) const
    {
        const QString to = tmp(name);
        // For names with folders in them, such as "sub/malo.tkv": QFile::copy does not create
        // directories.
        QDir().mkpath(QFileInfo(to).absolutePath());
        // QFile::copy refuses to overwrite, so an earlier copy has to go first.
        QFile::remove(to);
        const QString from =
            QDir::cleanPath(QStringLiteral(TOKOVNIK_TEST_DATA "/../../docs/examples/") + example + ".tkv");
        // An empty result means that the copy failed.
        return QFile::copy(from, to) ? to : QString();
    }

    // "Otvori" of `path` on an unchanged document: the dialog and nothing else.
    static bool openThroughMenu(EditorWindows &w, const QString &path)
    {
        Modals m({typeName(path)});
        give(w, QStringLiteral("Otvori"));
        // Equality with the one dialog also rules out a change prompt before it and an error box
        // after it.
        return m.seen == QStringList{openDialog} && w.editor.documentPath == path.toStdString();
    }

    // Ctrl+P on the selected block and a line in the Tekst dialog.
    static bool insertStatement(EditorWindows &w, const QString &text)
    {
        // Counts the first diagram, so it suits tests whose selected block is there.
        const std::size_t before = w.editor.diagram(0).size();
        QTest::keyClick(w.Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
        // Without the dialog the text would be typed at a window that is not open; false lets the
        // caller's QVERIFY report it.
        if (!w.Form3.isVisible())
            return false;
        guitest::typeAndConfirm(w, {text});
        return w.editor.diagram(0).size() == before + 1 && w.editor.modified;
    }

private slots:
    void init()
    {
        // The tests and the file dialogs both move the current directory, so it is noted here and
        // put back in cleanup().
        startDir_ = QDir::currentPath();
        tmp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp_->isValid());
    }

    void cleanup()
    {
        QDir::setCurrent(startDir_);
        tmp_.reset();
    }

    void changePromptAnswers_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("goesOn");
        const std::pair<const char *, QMessageBox::StandardButton> answers[] = {
            {"Yes", QMessageBox::Yes}, {"No", QMessageBox::No}, {"Cancel", QMessageBox::Cancel}};
        // Three commands by three answers give nine rows. Yes alone saves, and Cancel alone stops
        // the command.
        for (const char *command : {"Novi", "Otvori", "Izlaz"})
            for (const auto &[name, button] : answers)
                QTest::addRow("%s, %s", command, name)
                    << QString::fromLatin1(command) << int(button) << (button == QMessageBox::Yes)
                    << (button != QMessageBox::Cancel);
    }

    void changePromptAnswers()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, goesOn);
        const QString work = copyExample(QStringLiteral("factorial"), QStringLiteral("work.tkv"));
        const QString other = copyExample(QStringLiteral("nested"), QStringLiteral("other.tkv"));
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        QVERIFY(openThroughMenu(*w, work));
        const QByteArray before = bytesOf(work);
        QVERIFY(insertStatement(*w, QStringLiteral("x := 1")));

        // "Otvori" reaches its file dialog after Yes or No. After Cancel no dialog may come, so no
        // reply is queued for one and it would be recorded as unexpected.
        QList<Reply> replies{press(QMessageBox::StandardButton(answer))};
        if (command == QStringLiteral("Otvori") && goesOn)
            replies << typeName(other);
        Modals m(replies);
        // Run in the main loop because "Izlaz" ends it. The result is 0 if the loop ended, and
        // otherwise it is notEnded.
        const int rc = runInMainLoop([&] { give(*w, command); });
        // value(0) gives an empty text when no window came, so the comparison fails instead of
        // indexing past the end.
        QCOMPARE(m.seen.value(0), changePrompt);
        QCOMPARE(m.seen.size(), replies.size());
        QVERIFY(m.allUsed());

        const QByteArray after = bytesOf(work);
        // Yes writes the inserted block into work.tkv, one record more: 3328 + 256 = 3584 bytes.
        // No name is asked for, because the document already has one.
        if (saved)
            QCOMPARE(after.size(), before.size() + 256);
        else
            QCOMPARE(after, before);
        QCOMPARE(rc == 0, goesOn && command == QStringLiteral("Izlaz"));
        // After Cancel everything is as before the command: 13 blocks of the example and the
        // inserted one, still marked as changed.
        if (!goesOn) {
            QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Work"));
            QCOMPARE(e.diagram(0).size(), std::size_t(14));
            QVERIFY(e.modified);
        } else if (command == QStringLiteral("Novi")) {
            QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Primer"));
            QCOMPARE(e.diagram(0).size(), std::size_t(1));
            QVERIFY(!e.modified);
        } else if (command == QStringLiteral("Otvori")) {
            QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Other"));
            QCOMPARE(e.diagram(0).size(), std::size_t(22));
            QVERIFY(!e.modified);
        }
    }

    void yesWithCancelledSaveDialogKeepsTheWork_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("Novi") << QStringLiteral("Novi") << changePrompt;
        QTest::newRow("Otvori") << QStringLiteral("Otvori") << changePrompt;
        QTest::newRow("Izlaz") << QStringLiteral("Izlaz") << changePrompt;
        QTest::newRow("closing the window") << QStringLiteral("close") << closePrompt;
    }

    void yesWithCancelledSaveDialogKeepsTheWork()
    {
        QFETCH(QString, command);
        QFETCH(QString, prompt);
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        // A save that went ahead without a name would most likely land in the current directory,
        // so that is set to the folder whose listing is checked at the end.
        QDir::setCurrent(tmp_->path());
        QVERIFY(insertStatement(*w, QStringLiteral("x := 1")));

        // Yes leads to the save dialog because a new document has no file yet. Cancelling there
        // has to stop the whole command, or the work the user asked to keep would be lost.
        Modals m({press(QMessageBox::Yes), cancelDialog()});
        const int rc = runInMainLoop([&] { give(*w, command); });
        QCOMPARE(m.seen, QStringList({prompt, saveDialog}));
        // The program still runs, also after closing the window, although that prompt offers no
        // Cancel of its own.
        QCOMPARE(rc, notEnded);
        QVERIFY(w->Form1.isVisible());
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Primer"));
        QCOMPARE(e.diagram(0).size(), std::size_t(2));
        QVERIFY(e.modified);
        QVERIFY(QDir(tmp_->path()).entryList(QDir::Files).isEmpty());
    }

    void closePromptHasNoCancel_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Yes saves, then closes") << true << int(QMessageBox::Yes) << true;
        QTest::newRow("No closes") << true << int(QMessageBox::No) << false;
        // No reply is queued in this row, so its answer column is not used.
        QTest::newRow("no changes, no prompt") << false << int(QMessageBox::NoButton) << false;
    }

    void closePromptHasNoCancel()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        const QString work = copyExample(QStringLiteral("factorial"), QStringLiteral("work.tkv"));
        auto w = guitest::startEditor();
        QVERIFY(openThroughMenu(*w, work));
        const QByteArray before = bytesOf(work);
        if (changed)
            QVERIFY(insertStatement(*w, QStringLiteral("x := 1")));

        QList<Reply> replies;
        if (changed)
            replies << press(QMessageBox::StandardButton(answer));
        // For the unchanged document the list is empty, and a prompt would be recorded as
        // unexpected and break the comparison of `seen`.
        Modals m(replies);
        const int rc = runInMainLoop([&] { give(*w, QStringLiteral("close")); });
        QCOMPARE(m.seen, changed ? QStringList{closePrompt} : QStringList());
        QCOMPARE(rc, 0);
        QVERIFY(!w->Form1.isVisible());
        // Yes adds the one inserted record; No and the unchanged document leave the size as it
        // was.
        QCOMPARE(bytesOf(work).size(), before.size() + (saved ? 256 : 0));
    }

    void snimiAsksForANameWhileTheCaptionIsPrimer_data()
    {
        QTest::addColumn<bool>("openPrimer");
        QTest::newRow("new document") << false;
        QTest::newRow("after opening primer.tkv") << true;
    }

    void snimiAsksForANameWhileTheCaptionIsPrimer()
    {
        QFETCH(bool, openPrimer);
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        // Made in both rows but opened in one, so the check that its bytes stay the same applies
        // to both.
        const QString primer = copyExample(QStringLiteral("factorial"), QStringLiteral("primer.tkv"));
        if (openPrimer) {
            QVERIFY(openThroughMenu(*w, primer));
            // The caption comes from the file name, so primer.tkv looks just like a new document,
            // and "Snimi" asks for a name although a file is open.
            QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Primer"));
        }
        const QByteArray primerBytes = bytesOf(primer);
        QVERIFY(insertStatement(*w, QStringLiteral("x := 1")));
        const qsizetype blocks = qsizetype(e.diagram(0).size());

        {
            // The inner block ends this Modals before the next one starts. Two alive together
            // would both try to answer the same window.
            Modals m({typeName(tmp(QStringLiteral("kopija.tkv")))});
            give(*w, QStringLiteral("Snimi"));
            QCOMPARE(m.seen, QStringList{saveDialog});
        }
        // A new document has START and the inserted statement, 2 x 256 = 512 bytes; the opened
        // example has 14 blocks, 3584 bytes.
        QCOMPARE(bytesOf(tmp(QStringLiteral("kopija.tkv"))).size(), blocks * 256);
        QCOMPARE(bytesOf(primer), primerBytes);
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Kopija"));
        QVERIFY(!e.modified);

        // Named now: the next "Snimi" writes without asking.
        QVERIFY(insertStatement(*w, QStringLiteral("y := 2")));
        // With no replies a window would be dismissed and recorded, so an empty `seen` proves that
        // nothing was asked.
        Modals none({});
        give(*w, QStringLiteral("Snimi"));
        QCOMPARE(none.seen, QStringList());
        QCOMPARE(bytesOf(tmp(QStringLiteral("kopija.tkv"))).size(), (blocks + 1) * 256);
        QVERIFY(!e.modified);
    }

    void typedNameWithoutExtensionGetsTkv_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("fileBefore");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("blocksAfter"); // in the file, or in the opened document
        QTest::newRow("Snimi kao..., new file") << QStringLiteral("Snimi kao...") << false << saveDialog << 1;
        // The file there holds 13 records and must end up with one: 256 bytes, so the old contents
        // are replaced and nothing of them is left behind.
        QTest::newRow("Snimi kao... over a file, no question") << QStringLiteral("Snimi kao...") << true << saveDialog << 1;
        // The 13 blocks of "factorial", counted in the opened document and not in the file.
        QTest::newRow("Otvori") << QStringLiteral("Otvori") << true << openDialog << 13;
    }

    void typedNameWithoutExtensionGetsTkv()
    {
        QFETCH(QString, command);
        QFETCH(bool, fileBefore);
        QFETCH(QString, dialog);
        QFETCH(int, blocksAfter);
        const QString file = tmp(QStringLiteral("ime.tkv"));
        if (fileBefore)
            QVERIFY(!copyExample(QStringLiteral("factorial"), QStringLiteral("ime.tkv")).isEmpty());
        auto w = guitest::startEditor();

        Modals m({typeName(tmp(QStringLiteral("ime")))});
        give(*w, command);
        QCOMPARE(m.seen, QStringList{dialog});
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Ime"));
        QCOMPARE(w->editor.documentPath, file.toStdString());
        // The suffix is added to the one name; no second file without it may appear.
        QVERIFY(!QFileInfo::exists(tmp(QStringLiteral("ime"))));
        if (command == QStringLiteral("Otvori"))
            QCOMPARE(w->editor.diagram(0).size(), std::size_t(blocksAfter));
        else
            QCOMPARE(bytesOf(file).size(), blocksAfter * 256);
    }

    void aPictureTooLargeIsRefusedAndTheDocumentStays()
    {
        // 768 bytes: a statement 9,000,000 pixels wide, more than a PNG row takes.
        const QString file = tmp(QStringLiteral("sirok.tkv"));
        // Overwrites one number in the file at the offset of the Width field, which gives a width
        // that cannot easily be drawn by hand. The file has three records, 3 x 256 = 768 bytes.
        test::writeOddDocument(file, fieldNamed("Width").offset, 9000000);
        QCOMPARE(QFileInfo(file).size(), 768);
        auto w = guitest::startEditor(file);
        // The reader accepts the width as it is, so the refusal below comes from the export and
        // not from opening.
        QCOMPARE(w->editor.diagram(0)[1]->Width, 9000000);
        const QString png = tmp(QStringLiteral("sirok.png"));
        {
            // Two windows in order: the file dialog, then the error box, which comes after the
            // name is accepted.
            Modals m({typeName(png), press(QMessageBox::Ok)});
            give(*w, QStringLiteral("Izvezi sliku..."));
            QCOMPARE(m.seen, QStringList({QStringLiteral("dialog Izvezi sliku [PNG slika (*.png);SVG slika (*.svg);"
                                                         "PDF dokument (*.pdf)] ."),
                                          "Critical [Ok] " + png
                                              + ": slika je prevelika za PNG (9000040 x 163 piksela); SVG i PDF "
                                                "mogu da je prikazu"}));
        }
        QVERIFY(!QFileInfo::exists(png));
        // The export must not leave the double-size picture behind either.
        QVERIFY(!QFileInfo::exists(tmp(QStringLiteral("sirok@2x.png"))));
        QVERIFY(w->Form1.isVisible());
        QCOMPARE(w->editor.diagram(0).size(), std::size_t(3));
        QCOMPARE(w->editor.diagram(0)[1]->Width, 9000000);
        // What the box offers is made.
        {
            Modals m({typeName(tmp(QStringLiteral("sirok.svg")))});
            give(*w, QStringLiteral("Izvezi sliku..."));
            // One window means the dialog alone, with no error box after it.
            QCOMPARE(m.seen.size(), 1);
        }
        QVERIFY(QFileInfo(tmp(QStringLiteral("sirok.svg"))).size() > 0);
    }

    void lowerCaseFileNameIsCapitalisedOnlyInTheCaption()
    {
        const QString malo = copyExample(QStringLiteral("factorial"), QStringLiteral("sub/malo.tkv"));
        QDir::setCurrent(tmp_->path());
        auto w = guitest::startEditor();
        QVERIFY(openThroughMenu(*w, malo));
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Malo"));
        QVERIFY(insertStatement(*w, QStringLiteral("x := 1")));

        Modals none({});
        // Must write under the file's own name. Had the name been taken from the caption, the
        // listing below would show "Malo.tkv", at least where the file system tells the cases
        // apart.
        give(*w, QStringLiteral("Snimi"));
        QCOMPARE(none.seen, QStringList());
        QCOMPARE(bytesOf(malo).size(), 14 * 256);
        QCOMPARE(QDir(tmp(QStringLiteral("sub"))).entryList(QDir::Files), QStringList{"malo.tkv"});
        // Nothing may be written one level up either, in the directory the editor was started
        // from.
        QCOMPARE(QDir(tmp_->path()).entryList(QDir::Files), QStringList());
        QVERIFY(!w->editor.modified);
    }

    void currentDirectoryFollowsTheDialog_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("content"); // of the chosen file: an example's name, other bytes, or none
        QTest::addColumn<QString>("error");   // the start of the error box; empty: none
        QTest::newRow("Otvori") << QStringLiteral("Otvori") << QStringLiteral("factorial") << QString();
        // Bytes that are no document get a Warning box, while a file that is missing gets a
        // Critical one.
        QTest::newRow("Otvori of a refused file") << QStringLiteral("Otvori") << QStringLiteral("not a diagram")
                                                  << QStringLiteral("Warning [Ok] Datoteka");
        QTest::newRow("Otvori of a missing file") << QStringLiteral("Otvori") << QString()
                                                  << QStringLiteral("Critical [Ok] Datoteka");
        QTest::newRow("Snimi kao...") << QStringLiteral("Snimi kao...") << QString() << QString();
    }

    void currentDirectoryFollowsTheDialog()
    {
        QFETCH(QString, command);
        QFETCH(QString, content);
        QFETCH(QString, error);
        const QString chosen = tmp(QStringLiteral("a/b/doc.tkv"));
        // The folder has to exist even in the rows without a file, as the dialog chooses a name
        // inside it.
        QDir().mkpath(tmp(QStringLiteral("a/b")));
        if (content == QStringLiteral("factorial")) {
            QVERIFY(!copyExample(content, QStringLiteral("a/b/doc.tkv")).isEmpty());
        } else if (!content.isEmpty()) {
            QFile f(chosen);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content.toLatin1());
        }
        // Starts two levels above the chosen file, so ending in a/b can come from the dialog
        // alone.
        QDir::setCurrent(tmp_->path());
        auto w = guitest::startEditor();

        QList<Reply> replies{typeName(chosen)};
        if (!error.isEmpty())
            replies << press(QMessageBox::Ok);
        Modals m(replies);
        give(*w, command);
        // Joins the windows seen into the failure message, so that a wrong sequence can be read
        // from the test's output.
        QVERIFY2(m.seen.size() == replies.size() && m.allUsed(), qPrintable(m.seen.join(QStringLiteral(" | "))));
        if (!error.isEmpty())
            QVERIFY2(m.seen[1].startsWith(error), qPrintable(m.seen[1]));
        // Compared in canonical form, because the temporary folder may be reached through a
        // symbolic link and the system then reports another spelling of the same directory.
        QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(),
                 QFileInfo(tmp(QStringLiteral("a/b"))).canonicalFilePath());
    }

    void noviAfterProceduresLeavesOnlyStartInItsPlace()
    {
        const QString showcase = copyExample(QStringLiteral("showcase"), QStringLiteral("showcase.tkv"));
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        QVERIFY(openThroughMenu(*w, showcase));
        QCOMPARE(e.diagrams.size(), std::size_t(2));
        // One more procedure from the background popup, with a block in it.
        QTest::mouseClick(w->Form1.canvas(), Qt::RightButton, {}, QPoint(20, 400));
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Procedura")));
        guitest::typeAndConfirm(*w, {QStringLiteral("Druga")});
        QCOMPARE(e.diagrams.size(), std::size_t(3));
        // The new procedure is now the current diagram, index 2 of three. "Novi" has to reset this
        // index, or it would point past the one diagram that remains.
        QCOMPARE(e.koja_lista, 2);
        QTest::keyClick(w->Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("x := 1")});
        // The procedure's own first block and the inserted statement.
        QCOMPARE(e.diagram(2).size(), std::size_t(2));
        // Depends on the width of the window: with a viewport 800 wide START is placed at 400 - 70
        // = 330.
        const int startPlace = w->Form1.scrollArea()->viewport()->width() / 2 - 70;
        QVERIFY(e.diagram(0)[0]->Left != startPlace); // the file's place differs from start-up's

        Modals m({press(QMessageBox::No)});
        give(*w, QStringLiteral("Novi"));
        QCOMPARE(m.seen, QStringList{changePrompt});
        QCOMPARE(e.diagrams.size(), std::size_t(1));
        QCOMPARE(e.diagram(0).size(), std::size_t(1));
        // A reference into the document, good until the next command that replaces or removes
        // blocks.
        const TBlok &start = *e.diagram(0)[0];
        QCOMPARE(start.oblik, oblici::krug);
        QCOMPARE(QString::fromStdString(start.lines[0]), QStringLiteral("START"));
        QCOMPARE(start.Left, startPlace);
        QCOMPARE(start.Top, 0);
        QVERIFY(start.selektovan);
        QVERIFY(!start.endp);
        QVERIFY(start.nest && start.nest->pos == 1 && start.nest->kind == oblici::krug && !start.nest->parent);
        // All three positions return to 0, since the old ones belonged to diagrams that no longer
        // exist.
        QCOMPARE(e.koja_lista, 0);
        QCOMPARE(e.koje_mesto, 0);
        QCOMPARE(e.lastDiagramIndex, 0);
        QVERIFY(e.connectors.empty());
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Primer"));
        QVERIFY(!e.modified);
        // Painted red at its new place; nothing left where the procedure was.
        const QImage screen = w->Form1.canvas()->grab().toImage();
        // The selected START is red, sampled 50 pixels from its left edge and 10 from its top.
        QCOMPARE(screen.pixelColor(startPlace + 50, 10), QColor(Qt::red));
        // The popup was opened at (20, 400), where the procedure was put. A point a little inside
        // it must be white again, so the canvas was really repainted.
        QCOMPARE(screen.pixelColor(20 + 10, 400 + 20), QColor(Qt::white));
    }

    void refusedOpenLeavesTheDocument_data()
    {
        QTest::addColumn<int>("kindByte"); // -1: an empty file, -2: no file
        QTest::newRow("missing file") << -2;
        QTest::newRow("empty file") << -1;
        QTest::newRow("kind byte 21 in the second record") << 21;
    }

    void refusedOpenLeavesTheDocument()
    {
        QFETCH(int, kindByte);
        const QString work = copyExample(QStringLiteral("factorial"), QStringLiteral("work.tkv"));
        const QString bad = tmp(QStringLiteral("bad.tkv"));
        QByteArray badBytes;
        if (kindByte >= 0) {
            badBytes = bytesOf(copyExample(QStringLiteral("nested"), QStringLiteral("bad.tkv")));
            // Records are 256 bytes, so the first takes bytes 0 to 255 and byte 256 is the first
            // of the second record. The first record stays good, and the reader must still refuse
            // the whole file.
            badBytes[256] = char(kindByte);
        }
        // -1 still creates the file, with nothing in it; -2 leaves it out.
        if (kindByte != -2) {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(badBytes);
        }
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        QVERIFY(openThroughMenu(*w, work));
        QVERIFY(insertStatement(*w, QStringLiteral("x := 1")));

        // No gives up the changes before the file is chosen, yet the refusal must leave the
        // document, inserted block and all, as it was.
        Modals m({press(QMessageBox::No), typeName(bad), press(QMessageBox::Ok)});
        give(*w, QStringLiteral("Otvori"));
        QVERIFY2(m.seen.size() == 3, qPrintable(m.seen.join(QStringLiteral(" | "))));
        QCOMPARE(m.seen.mid(0, 2), QStringList({changePrompt, openDialog}));
        // Here the whole text is known and compared. The empty and the damaged file are checked
        // for a Warning box that names the file.
        if (kindByte == -2)
            QCOMPARE(m.seen[2], "Critical [Ok] Datoteka \"" + bad + "\" ne moze da se otvori: nema takve datoteke ili foldera");
        else
            QVERIFY2(isWarningAbout(m.seen[2], bad), qPrintable(m.seen[2]));
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Work"));
        QCOMPARE(e.diagrams.size(), std::size_t(1));
        QCOMPARE(e.diagram(0).size(), std::size_t(14));
        // Still marked as changed, so the inserted block can be saved below.
        QVERIFY(e.modified);

        // "Snimi" still writes the document's own file, not the refused one.
        Modals none({});
        give(*w, QStringLiteral("Snimi"));
        QCOMPARE(none.seen, QStringList());
        QCOMPARE(bytesOf(work).size(), 14 * 256);
        // The refused file was not written to. A missing file and an empty one both read as no
        // bytes, so the next check tells them apart.
        QCOMPARE(bytesOf(bad), badBytes);
        QCOMPARE(QFileInfo::exists(bad), kindByte != -2);
    }

    void otvoriCancelledAfterNoKeepsTheDiagramsUnmodified()
    {
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        QVERIFY(insertStatement(*w, QStringLiteral("x := 1")));
        {
            // Cancelled in the file dialog, after the prompt has already been answered with No.
            Modals m({press(QMessageBox::No), cancelDialog()});
            give(*w, QStringLiteral("Otvori"));
            QCOMPARE(m.seen, QStringList({changePrompt, openDialog}));
        }
        QCOMPARE(e.diagram(0).size(), std::size_t(2));
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Primer"));
        // The block is still there, but the No counts as given: the document no longer passes for
        // changed. After a refused file, by contrast, it does.
        QVERIFY(!e.modified);

        Modals none({});
        // "Izlaz" therefore ends the program without asking again, although the inserted block was
        // not written to any file.
        const int rc = runInMainLoop([&] { give(*w, QStringLiteral("Izlaz")); });
        QCOMPARE(none.seen, QStringList());
        QCOMPARE(rc, 0);
    }
};

QTEST_MAIN(DocumentsTest)
#include "documents_test.moc"
