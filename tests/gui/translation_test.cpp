// Qt's own texts in the program's Serbian: the buttons of its message boxes
// and the keys that answer them, the file dialogs, and every text Qt asks for
// in the windows, dialogs and context menus the program opens.
#include "gui/guihelpers.h"

#include "gui/codewindow.h"
#include "gui/translation.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

using namespace tok;

namespace {

// The path still holds the "/../.." steps, which the tests remove with QDir::cleanPath before they
// copy an example out of it.
const QString docsDir = QStringLiteral(TOKOVNIK_TEST_DATA "/../../docs");

// Polls from the event loop: each call either finds an open menu, or sets a timer for one more
// call, or gives up when triesLeft reaches 0. Both ends set *closed, so the wait in popupEntries()
// stops in either case. The shared pointers travel by value in each timer's lambda, so the list
// and the flag live as long as a call is still pending.
void closePopup(const std::shared_ptr<QStringList> &entries, const std::shared_ptr<bool> &closed, int triesLeft)
{
    // A popup that is not a QMenu fails the cast and counts as "not open yet", which leads to
    // another try.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        // Qt may put the shortcut after a tab in the entry's text, so "&Kopiraj\tCtrl+C" becomes
        // "&Kopiraj". The ampersand of the access key stays, and the expected texts are written
        // with it.
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                *entries << a->text().section(QLatin1Char('\t'), 0, 0);
        // The entries are read before this, as the menu may be gone once it is closed. For a menu
        // run with exec(), closing it also lets the blocked caller go on.
        menu->close();
        *closed = true;
    } else if (triesLeft > 0) {
        // 200 tries at 10 ms each give a menu about two seconds to appear.
        QTimer::singleShot(10, [=] { closePopup(entries, closed, triesLeft - 1); });
    } else {
        *closed = true;
    }
}

// Closes the popup menu that `open` opens, once it is open; returns its entries.
QStringList popupEntries(const std::function<void()> &open)
{
    auto entries = std::make_shared<QStringList>();
    auto closed = std::make_shared<bool>(false);
    // The timer has to be set before open() is called. A menu run with exec() keeps open() from
    // returning, and only a timer that is already waiting can reach it from the menu's own event
    // loop.
    QTimer::singleShot(0, [=] { closePopup(entries, closed, 200); });
    // The loop after this call waits up to 300 times 10 ms, which is longer than the two seconds
    // of tries in closePopup(), so a late menu is still read and closed before the list is
    // returned.
    open();
    // A menu shown with popup() rather than exec() closes here.
    for (int i = 0; i < 300 && !*closed; ++i)
        QTest::qWait(10);
    // The list is empty if no menu appeared in time; the caller gets no other sign of that.
    return *entries;
}

// A right click through the window system, which turns it into the context
// menu event a user's click gives.
void rightClick(QWidget *widget, QPoint at)
{
    // The click goes to the top-level window's QWindow, so the point must be mapped from the
    // widget's coordinates to the window's. windowHandle() is null until the window has been
    // created natively, so the widget must be in a window that was already shown.
    QWindow *window = widget->window()->windowHandle();
    QTest::mouseClick(window, Qt::RightButton, {}, widget->mapTo(widget->window(), at));
}

// Joins the buttons' texts into one string for comparison, such as "&Da|&Ne|Otkazi".
QString buttonTexts(QMessageBox *box)
{
    QStringList texts;
    for (QAbstractButton *b : box->findChild<QDialogButtonBox *>()->buttons())
        texts << b->text();
    // The order of buttons in a message box depends on the platform's style; sorting makes the
    // result the same everywhere. "&" sorts before letters, so texts with an access key come
    // first.
    texts.sort();
    return texts.join(QLatin1Char('|'));
}

// Asks Qt's texts of the program's translation, and writes down every one
// it does not have.
class RecordingTranslator : public QTranslator {
public:
    // A constructor cannot fail a test, so the outcome of the load is kept in `loaded` for the
    // test to verify before it relies on the recording.
    RecordingTranslator() { loaded = real_.load(QString::fromLatin1(qtTranslationFile)); }

    // Qt calls this for each text it looks up while the object is installed. The lookup is passed
    // on to real_, and its result is returned unchanged, so a null answer still lets Qt try
    // another translator or fall back to the source text.
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        const QString found = real_.translate(context, source, disambiguation, n);
        // The test later filters on the start of this key, so the separator " | " must stay the
        // same in both places.
        const QString key = QString::fromUtf8(context) + QStringLiteral(" | ") + QString::fromUtf8(source);
        asked.insert(QString::fromUtf8(context));
        // A null string means that there is no translation. An empty but non-null one would count
        // as found.
        if (found.isNull())
            missing.insert(key);
        return found;
    }
    // The texts are in real_, and the base class itself has loaded nothing, so its own answer
    // would be that it is empty. Qt does not announce a language change for an empty translator
    // when it is installed.
    bool isEmpty() const override { return false; }

    bool loaded = false;
    // Both sets are mutable because translate() is const in QTranslator, yet has to record. As
    // sets they keep a text once, however often Qt asks for it.
    mutable QSet<QString> asked;   // contexts
    mutable QSet<QString> missing; // "context | source"

private:
    QTranslator real_;
};

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so every row
// starts in an empty temporary folder of its own.
class TranslationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    QString startDir_;

private slots:
    void init()
    {
        startDir_ = QDir::currentPath();
        tmp_ = std::make_unique<QTemporaryDir>();
        // The tests use relative names such as "zadatak.tkv", which thus land in the temporary
        // folder, and the file dialogs can be pointed at it through QDir::current().
        QDir::setCurrent(tmp_->path());
    }

    void cleanup()
    {
        // The folder is left before it is removed: some systems refuse to delete a process's
        // current directory, and the next test needs a valid one to start from.
        QDir::setCurrent(startDir_);
        tmp_.reset();
    }

    void messageBoxesSpeakSerbianAndAnswerToTheirKeys_data()
    {
        // Enums and keys travel as int and are cast back in the test. `texts` must be in the
        // sorted order that buttonTexts() gives.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("texts");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("answer");
        const int yesNoCancel = int(Buttons::yesNoCancel), yesNo = int(Buttons::yesNo);
        const int ok = int(Buttons::ok), okCancel = int(Buttons::okCancel);
        const QString ync = QStringLiteral("&Da|&Ne|Otkazi");
        QTest::newRow("Da Ne Otkazi, Enter") << yesNoCancel << ync << int(Qt::Key_Return) << 0 << int(Answer::yes);
        QTest::newRow("Da Ne Otkazi, Escape") << yesNoCancel << ync << int(Qt::Key_Escape) << 0 << int(Answer::cancel);
        QTest::newRow("Da Ne Otkazi, Alt+D") << yesNoCancel << ync << int(Qt::Key_D) << int(Qt::AltModifier) << int(Answer::yes);
        QTest::newRow("Da Ne Otkazi, Alt+N") << yesNoCancel << ync << int(Qt::Key_N) << int(Qt::AltModifier) << int(Answer::no);
        // The letter alone answers as well, without Alt.
        QTest::newRow("Da Ne Otkazi, N") << yesNoCancel << ync << int(Qt::Key_N) << 0 << int(Answer::no);
        QTest::newRow("Da Ne, Enter") << yesNo << QStringLiteral("&Da|&Ne") << int(Qt::Key_Return) << 0 << int(Answer::yes);
        // With no cancel button in the box, Escape means "no" here, whereas it means "cancel" in
        // the rows with three buttons.
        QTest::newRow("Da Ne, Escape") << yesNo << QStringLiteral("&Da|&Ne") << int(Qt::Key_Escape) << 0 << int(Answer::no);
        QTest::newRow("Da Ne, Alt+N") << yesNo << QStringLiteral("&Da|&Ne") << int(Qt::Key_N) << int(Qt::AltModifier) << int(Answer::no);
        QTest::newRow("U redu, Enter") << ok << QStringLiteral("U redu") << int(Qt::Key_Return) << 0 << int(Answer::ok);
        // The only button also answers Escape, so the result is ok and not cancel.
        QTest::newRow("U redu, Escape") << ok << QStringLiteral("U redu") << int(Qt::Key_Escape) << 0 << int(Answer::ok);
        QTest::newRow("U redu Otkazi, Enter") << okCancel << QStringLiteral("Otkazi|U redu") << int(Qt::Key_Return) << 0
                                              << int(Answer::ok);
        QTest::newRow("U redu Otkazi, Escape") << okCancel << QStringLiteral("Otkazi|U redu") << int(Qt::Key_Escape) << 0
                                               << int(Answer::cancel);
    }

    void messageBoxesSpeakSerbianAndAnswerToTheirKeys()
    {
        QFETCH(int, buttons);
        QFETCH(QString, texts);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, answer);
        auto w = guitest::startEditor();
        QString shown;
        // The handler must be registered before message() is called, since message() returns only
        // after the box has been answered. It fills `shown` by reference in the meantime.
        guitest::onNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // Another kind of dialog is closed so that the test does not hang; `shown` then stays
            // empty and the comparison below fails.
            if (!box) {
                modal->close();
                return;
            }
            shown = buttonTexts(box);
            // The box is also the context object of the timer set next, so if the key closes and
            // destroys the box within 500 ms, the timer goes with it and never touches a deleted
            // object.
            QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // A key that answers nothing leaves the box open: close it, and fail below.
            QTimer::singleShot(500, box, [box] { box->done(-1); });
        });
        const Answer got = w->editor.ui.message("Snimi promene u algoritmu", MessageKind::confirmation, Buttons(buttons));
        QCOMPARE(shown, texts);
        QCOMPARE(int(got), answer);
    }

    // The change prompt of "Novi", as Ctrl+N on a changed document shows it.
    void theChangePromptAsAPicture()
    {
        auto w = guitest::startEditor();
        QTest::keyClick(w->Form1.canvas(), Qt::Key_P, Qt::ControlModifier);
        guitest::typeAndConfirm(*w, {QStringLiteral("x := 1")});
        // The prompt depends on this: the document has to count as changed before Ctrl+N.
        QVERIFY(w->editor.modified);
        QString shown;
        guitest::onNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (box) {
                shown = buttonTexts(box);
                // The picture goes to the build folder because cleanup() deletes the current one.
                QVERIFY(box->grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/question-box.png")));
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::keyClick(w->Form1.canvas(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(shown, QStringLiteral("&Da|&Ne|Otkazi"));
        QVERIFY(w->editor.modified); // Escape cancelled "Novi"
        // START and the new "x := 1" block are both still there, so the document was not replaced.
        QCOMPARE(w->editor.blockCount(), std::int64_t(2));
    }

    // `entry` is the caption in the menu and `title` that of the dialog. They can differ: "Snimi
    // kao..." opens "Snimi algoritam".
    void theFileDialogsSpeakSerbian_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("accept");
        QTest::newRow("Otvori") << QStringLiteral("Otvori") << QStringLiteral("Otvori") << QStringLiteral("&Otvori");
        QTest::newRow("Snimi kao...") << QStringLiteral("Snimi kao...") << QStringLiteral("Snimi algoritam")
                                      << QStringLiteral("&Snimi");
        QTest::newRow("Izvezi sliku...") << QStringLiteral("Izvezi sliku...") << QStringLiteral("Izvezi sliku")
                                         << QStringLiteral("&Snimi");
        QTest::newRow("Uvezi Pascal...") << QStringLiteral("Uvezi Pascal...") << QStringLiteral("Uvezi Pascal")
                                         << QStringLiteral("&Otvori");
    }

    void theFileDialogsSpeakSerbian()
    {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QFETCH(QString, accept);
        // This folder and the three files copied below make the four entries that the wait for the
        // listing counts.
        QVERIFY(QDir().mkpath(QStringLiteral("zadaci")));
        for (const auto &[example, name] : {std::pair{"factorial", "faktorijel.tkv"}, std::pair{"nested", "ugnezdeno.tkv"},
                                            std::pair{"showcase", "primer.tkv"}})
            QFile::copy(QDir::cleanPath(docsDir + QStringLiteral("/examples/") + QLatin1String(example) + QStringLiteral(".tkv")),
                        QLatin1String(name));
        auto w = guitest::startEditor();
        // Filled in a fixed order that must match `expected`: kind of dialog, title, five labels,
        // six tool tips and four column headers, 17 texts in all.
        QStringList seen;
        QString kind;
        guitest::onNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            // Qt's own dialog, whatever the desktop: a native one would speak its language.
            seen << (dialog->testOption(QFileDialog::DontUseNativeDialog) ? "Qt's dialog" : "native dialog");
            seen << dialog->windowTitle() << dialog->labelText(QFileDialog::LookIn)
                 << dialog->labelText(QFileDialog::FileName) << dialog->labelText(QFileDialog::FileType)
                 << dialog->labelText(QFileDialog::Accept) << dialog->labelText(QFileDialog::Reject);
            // These are the object names of the buttons inside Qt's dialog. One that is not found
            // adds nothing, which makes `seen` shorter than `expected` and fails the comparison.
            for (const char *name : {"backButton", "forwardButton", "toParentButton", "newFolderButton",
                                     "listModeButton", "detailModeButton"})
                if (auto *b = dialog->findChild<QToolButton *>(QLatin1String(name)))
                    seen << b->toolTip();
            if (auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView")))
                for (int c = 0; c < tree->model()->columnCount(); ++c)
                    seen << tree->model()->headerData(c, Qt::Horizontal).toString();
            if (entry == QStringLiteral("Otvori")) {
                dialog->setDirectory(QDir::current());
                dialog->resize(760, 420);
                auto *model = dialog->findChild<QFileSystemModel *>();
                const QString file = QDir::current().absoluteFilePath(QStringLiteral("faktorijel.tkv"));
                // The folder's listing comes from a thread.
                for (int i = 0; i < 200 && model->rowCount(model->index(QDir::currentPath())) < 4; ++i)
                    QTest::qWait(10);
                // Column 2 is the file's kind, after name (0) and size (1), in the order of the
                // headers checked below.
                kind = model->index(file).siblingAtColumn(2).data().toString();
                if (auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView")))
                    tree->header()->resizeSections(QHeaderView::ResizeToContents);
                QVERIFY(dialog->grab().save(QStringLiteral(TOKOVNIK_BUILD_DIR "/open-dialog.png")));
            }
            dialog->reject();
        });
        // The handler rejects the dialog while trigger() is still running, so `seen` and `kind`
        // are complete when it returns.
        guitest::actionByCaption(w->Form1.Datoteke1, entry)->trigger();
        const QStringList expected = {
            QStringLiteral("Qt's dialog"), title, QStringLiteral("Trazi u:"), QStringLiteral("&Ime datoteke:"),
            QStringLiteral("Vrsta datoteka:"), accept, QStringLiteral("Otkazi"), QStringLiteral("Nazad"),
            QStringLiteral("Napred"), QStringLiteral("Folder iznad"), QStringLiteral("Napravi novi folder"),
            QStringLiteral("Lista"), QStringLiteral("Detalji"), QStringLiteral("Ime"),
            QStringLiteral("Velicina"), QStringLiteral("Vrsta"), QStringLiteral("Izmenjeno")};
        QCOMPARE(seen, expected);
        // A file's kind comes from the program, not from the desktop's MIME database.
        if (entry == QStringLiteral("Otvori"))
            QCOMPARE(kind, QStringLiteral("Algoritam Tokovnika"));
    }

    // Every text Qt asks for, in every window, dialog and context menu the
    // program opens, is in the translation; only the names of keys stay as
    // they are printed on the keys.
    void everyTextQtShowsIsTranslated()
    {
        // Declared before the editor, so it is destroyed after the editor's windows.
        RecordingTranslator recorder;
        QVERIFY(recorder.loaded);
        QVERIFY(QFile::copy(QDir::cleanPath(docsDir + QStringLiteral("/examples/factorial.tkv")),
                            QStringLiteral("zadatak.tkv")));
        // Installed before the editor starts, so that the texts Qt asks for while the windows are
        // being built are recorded too.
        QCoreApplication::installTranslator(&recorder);
        auto w = guitest::startEditor();
        TForm1 &f = w->Form1;
        QStringList menus;

        for (Buttons b : {Buttons::ok, Buttons::okCancel, Buttons::yesNoCancel, Buttons::yesNo}) {
            // A handler serves one modal window, so it is registered anew for each box.
            guitest::onNextModal([](QWidget *m) { QTest::keyClick(m, Qt::Key_Escape); });
            w->editor.ui.message("x", MessageKind::information, b);
        }

        // The file dialogs, with the context menus of their list and name field.
        for (const QString &entry : {QStringLiteral("Otvori"), QStringLiteral("Snimi kao..."), QStringLiteral("Izvezi sliku..."),
                                     QStringLiteral("Uvezi Pascal...")}) {
            guitest::onNextModal([&](QWidget *m) {
                auto *dialog = qobject_cast<QFileDialog *>(m);
                if (dialog) {
                    dialog->setDirectory(QDir::current());
                    // The dialog has both a list and a tree view but shows one at a time, and only
                    // a visible one can be clicked.
                    for (auto *view : dialog->findChildren<QAbstractItemView *>())
                        if (view->isVisible() && (view->objectName() == QStringLiteral("listView")
                                                  || view->objectName() == QStringLiteral("treeView")))
                        {
                            // On a file, for the menu with "Preimenuj" and "Obrisi"; the
                            // listing comes from a thread.
                            for (int i = 0; i < 200 && view->model()->rowCount(view->rootIndex()) == 0; ++i)
                                QTest::qWait(10);
                            const QRect first = view->visualRect(view->model()->index(0, 0, view->rootIndex()));
                            // visualRect() gives viewport coordinates, so the click has to be
                            // aimed at the viewport and not at the view.
                            menus << popupEntries([&] { rightClick(view->viewport(), first.center()); });
                        }
                    if (QLineEdit *name = guitest::fileNameField(dialog))
                        menus << popupEntries([&] { rightClick(name, QPoint(5, 5)); });
                }
                QTest::keyClick(m, Qt::Key_Escape);
            });
            guitest::actionByCaption(f.Datoteke1, entry)->trigger();
        }

        // "Stampaj": its options shown, and the properties of the PDF printer.
        guitest::onNextModal([&](QWidget *m) {
            if (auto *options = m->findChild<QPushButton *>(QStringLiteral("options")))
                QTest::mouseClick(options, Qt::LeftButton);
            // The button can be absent or disabled, depending on the printers of the system; the
            // properties are then passed over.
            if (auto *properties = m->findChild<QPushButton *>(QStringLiteral("properties"));
                properties && properties->isEnabled()) {
                // Registered inside the outer handler and before the click, because the click does
                // not return until the inner dialog is closed. The Escape after it is for the
                // print dialog itself.
                guitest::onNextModal([](QWidget *p) { QTest::keyClick(p, Qt::Key_Escape); });
                QTest::mouseClick(properties, Qt::LeftButton);
            }
            QTest::keyClick(m, Qt::Key_Escape);
        });
        f.Stampaj1->trigger();

        // "Pregled stampe": its tool bar, and its page setup.
        guitest::onNextModal([&](QWidget *m) {
            // The button is recognised by its action's object name, which no translation changes.
            for (auto *button : m->findChildren<QToolButton *>())
                if (button->defaultAction() && button->defaultAction()->objectName() == QStringLiteral("pageSetupAction")) {
                    guitest::onNextModal([](QWidget *p) { QTest::keyClick(p, Qt::Key_Escape); });
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            QTest::keyClick(m, Qt::Key_Escape);
        });
        f.PregledStampe1->trigger();

        // The context menus of the text fields and of the canvas's scroll bar.
        QTest::keyClick(f.canvas(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(w->Form3.isVisible());
        menus << popupEntries([&] { rightClick(w->Form3.Podatak->viewport(), QPoint(5, 5)); });
        QTest::keyClick(w->Form3.Podatak, Qt::Key_Escape);
        // The main menu's shortcut needs the main window active again.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // START alone: the translation says first that END is missing.
        guitest::onNextModal([](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
        QTest::keyClick(f.canvas(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(w->Form4.isVisible());
        menus << popupEntries([&] { rightClick(w->Form4.kod->viewport(), QPoint(5, 5)); });
        TBlok &start = *w->editor.diagram(0)[0];
        // Moves the first block far below the visible part of the canvas, so that the vertical
        // scroll bar is needed.
        start.Top = 3000;
        w->editor.ui.changed(Changes::document());
        // Lets the pending layout and paint events run before the scroll bar's visibility is
        // checked.
        QApplication::processEvents();
        QScrollBar *bar = f.scrollArea()->verticalScrollBar();
        QVERIFY(bar->isVisible());
        menus << popupEntries([&] { rightClick(bar, QPoint(bar->width() / 2, bar->height() / 2)); });

        // The main menus, with their entries' keys beside them ("Uredi": Ctrl+Ins, Shift+Del).
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QMenuBar *menuBar = f.menuBar();
        for (QAction *top : menuBar->actions())
            menus << popupEntries([&] { QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(top).center()); });

        // Recording ends before the results are read.
        QCoreApplication::removeTranslator(&recorder);
        // Guards against a hollow pass: a dialog or menu that never opened would ask for nothing
        // and so leave nothing missing. QVERIFY2 names the context that was not asked for.
        for (const char *context : {"QPlatformTheme", "QFileDialog", "QFileSystemModel", "QLineEdit", "QWidgetTextControl",
                                    "QScrollBar", "QPrintDialog", "QPrintWidget", "QPrintSettingsOutput", "QPageSetupWidget",
                                    "QPrintPreviewDialog"})
            QVERIFY2(recorder.asked.contains(QLatin1String(context)), context);
        QStringList missing;
        for (const QString &m : recorder.missing)
            if (!m.startsWith(QStringLiteral("QShortcut | ")))
                missing << m;
        // A QSet has no fixed order; sorting keeps the failure message the same from run to run.
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        // And what the menus show is the translation's spelling.
        for (const QString &entry : menus)
            for (QChar c : entry)
                QVERIFY2(c.unicode() < 128, qPrintable(entry));
        // The ASCII check above would also pass on an empty list, so a few entries are required by
        // name: "Pomeri ovde" belongs to the scroll bar, for instance, and "&Preimenuj" to the
        // file list.
        QVERIFY2(menus.contains(QStringLiteral("&Kopiraj")) && menus.contains(QStringLiteral("Pomeri ovde"))
                     && menus.contains(QStringLiteral("Pono&vi")) && menus.contains(QStringLiteral("&Nalepi"))
                     && menus.contains(QStringLiteral("&Preimenuj")),
                 qPrintable(menus.join(QLatin1Char(','))));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
