// What the editor keeps between runs: "Skorasnje datoteke", the folder the
// file dialogs start in and the main window's geometry. A restart is a new
// set of windows in this process; the settings file is checked on disk.
#include "gui/guihelpers.h"

#include "gui/settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>

using namespace tok;

namespace {

QString example(const char *name)
{
    return QDir::cleanPath(QStringLiteral(TOKOVNIK_TEST_DATA "/../../docs/examples/") + QLatin1String(name)
                           + QStringLiteral(".tkv"));
}

QString settingsFileText()
{
    QFile f(guitest::settingsFolder().filePath(QStringLiteral("Tokovnik/tokovnik.conf")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The next file dialog: writes down the folder it starts in and answers it
// with `typed` in its name field, or cancels it when that is empty.
std::shared_ptr<QString> answerFileDialog(const QString &typed)
{
    auto startFolder = std::make_shared<QString>();
    guitest::answerNextFileDialog(typed.isEmpty() ? std::nullopt : std::optional(typed),
                                  [startFolder](QFileDialog *dialog) { *startFolder = dialog->directory().absolutePath(); });
    return startFolder;
}

QMenu *fileMenu(EditorWindows &w) { return w.Form1.Datoteke1; }

// The entries of "Skorasnje datoteke" as the open "Datoteke" menu shows them.
QStringList recentEntries(EditorWindows &w)
{
    QMenuBar *bar = w.Form1.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fileMenu(w)->menuAction()).center());
    QStringList entries;
    if (QApplication::activePopupWidget() != fileMenu(w))
        return {QStringLiteral("(Datoteke does not open)")};
    if (!w.Form1.Skorasnje1->isEnabled())
        entries << QStringLiteral("(disabled)");
    for (QAction *a : w.Form1.Skorasnje1->actions())
        entries << a->text();
    fileMenu(w)->close();
    return entries;
}

// Chooses entry `text` of "Skorasnje datoteke" through the menus, with the mouse.
bool chooseRecent(EditorWindows &w, const QString &text)
{
    QMenuBar *bar = w.Form1.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fileMenu(w)->menuAction()).center());
    QAction *entry = nullptr;
    for (QAction *a : w.Form1.Skorasnje1->actions())
        if (a->text() == text)
            entry = a;
    return entry && guitest::clickSubmenuEntry(QStringLiteral("Skorasnje datoteke"), guitest::captionOf(entry));
}

std::unique_ptr<EditorWindows> restart(std::unique_ptr<EditorWindows> &w)
{
    w.reset();
    return guitest::startEditor();
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

    QString startDir_;
    std::unique_ptr<QTemporaryDir> tmp_;

    // A copy of example `name` at `relative` under the temporary folder.
    QString copy(const char *name, const QString &relative)
    {
        const QString to = tmp_->filePath(relative);
        QDir().mkpath(QFileInfo(to).absolutePath());
        return QFile::copy(example(name), to) ? to : QString();
    }

private slots:
    void init()
    {
        startDir_ = QDir::currentPath();
        tmp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp_->isValid());
        settings::store()->clear();
    }

    void cleanup()
    {
        QDir::setCurrent(startDir_);
        tmp_.reset();
    }

    void recentFilesAndTheDialogsFolderSurviveARestart()
    {
        const QString a = copy("factorial", QStringLiteral("prva/a.tkv"));
        const QString b = copy("nested", QStringLiteral("druga/b.tkv"));
        const QString c = tmp_->filePath(QStringLiteral("treca/c.tkv"));
        QVERIFY(!a.isEmpty() && !b.isEmpty() && QDir().mkpath(QFileInfo(c).absolutePath()));

        auto w = guitest::startEditor();
        QCOMPARE(recentEntries(*w), QStringList{QStringLiteral("(disabled)")});
        // Named on the command line, opened through "Otvori", saved through "Snimi kao...".
        w->Form1.openFile(a);
        auto openFolder = answerFileDialog(b);
        w->Form1.Otvori1->trigger();
        QCOMPARE(*openFolder, QFileInfo(a).absolutePath());
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - B"));
        auto saveFolder = answerFileDialog(c);
        w->Form1.Snimikao1->trigger();
        QCOMPARE(*saveFolder, QFileInfo(b).absolutePath());
        QVERIFY(QFileInfo(c).isFile());
        const QStringList expected = {"&1 " + c, "&2 " + b, "&3 " + a};
        QCOMPARE(recentEntries(*w), expected);

        w.reset();
        const QString onDisk = settingsFileText();
        QVERIFY2(onDisk.contains(c) && onDisk.contains(b) && onDisk.contains(a), qPrintable(onDisk));

        w = guitest::startEditor();
        QCOMPARE(recentEntries(*w), expected);
        // The dialogs start where the last document is.
        auto again = answerFileDialog(QString());
        w->Form1.Otvori1->trigger();
        QCOMPARE(*again, QFileInfo(c).absolutePath());
        // An entry opens its file as "Otvori" would, and comes first.
        QVERIFY(chooseRecent(*w, "&3 " + a));
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - A"));
        QCOMPARE(w->editor.documentPath, a.toStdString());
        QCOMPARE(QDir::currentPath(), QFileInfo(a).absolutePath());
        QCOMPARE(recentEntries(*w), QStringList({"&1 " + a, "&2 " + c, "&3 " + b}));
    }

    void theListKeepsTheLastEightOnceEach()
    {
        QStringList files;
        for (int i = 0; i < 10; ++i)
            files << copy("factorial", QStringLiteral("f%1 & co.tkv").arg(i));
        auto w = guitest::startEditor();
        for (const QString &f : files)
            w->Form1.openFile(f);
        w->Form1.openFile(files[4]); // again: it moves up, it is not added twice
        QStringList expected;
        for (int i : {4, 9, 8, 7, 6, 5, 3, 2})
            expected << QStringLiteral("&%1 %2").arg(expected.size() + 1).arg(QString(files[i]).replace("&", "&&"));
        w = restart(w);
        // An ampersand of a name is doubled: it is shown, not taken for the entry's key.
        QCOMPARE(recentEntries(*w), expected);
        // What another editor beside this one saved shows the next time the menu opens.
        settings::addRecentFile(files[0]);
        expected.prepend("&1 " + QString(files[0]).replace("&", "&&"));
        expected.removeLast();
        for (int i = 1; i < expected.size(); ++i)
            expected[i].replace(1, 1, QString::number(i + 1));
        QCOMPARE(recentEntries(*w), expected);
    }

    void aFileThatIsGoneIsRemovedWithAMessage()
    {
        const QString kept = copy("factorial", QStringLiteral("ostaje.tkv"));
        const QString gone = copy("nested", QStringLiteral("nestaje.tkv"));
        auto w = guitest::startEditor();
        w->Form1.openFile(gone);
        w->Form1.openFile(kept);
        w = restart(w);
        QVERIFY(QFile::remove(gone));
        QString seen;
        auto waiting = guitest::answerNextMessage(QMessageBox::Ok, &seen);
        QVERIFY(chooseRecent(*w, "&2 " + gone));
        *waiting = false;
        QCOMPARE(seen, QStringLiteral("Datoteka \"%1\" vise ne postoji; uklonjena je iz spiska skorasnjih datoteka.")
                           .arg(gone));
        // Nothing was opened, nothing was asked: the document is the new one.
        QCOMPARE(w->Form1.windowTitle(), QStringLiteral("Tokovnik - Primer"));
        QCOMPARE(w->editor.blockCount(), std::int64_t(1));
        QCOMPARE(recentEntries(*w), QStringList{"&1 " + kept});
        w = restart(w);
        QCOMPARE(recentEntries(*w), QStringList{"&1 " + kept});
    }

    void theWindowComesBackWhereItWas_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::newRow("Izlaz") << QStringLiteral("Izlaz");
        QTest::newRow("the window's close") << QStringLiteral("close");
    }

    void theWindowComesBackWhereItWas()
    {
        QFETCH(QString, closing);
        auto close = [&](EditorWindows &w) {
            return guitest::runInMainLoop([&] {
                if (closing == QStringLiteral("close"))
                    w.Form1.close();
                else
                    w.Form1.Izlaz1->trigger();
            });
        };
        auto w = guitest::startEditor();
        QVERIFY(w->Form1.isMaximized());
        const QRect normal(60, 70, 500, 400);
        w->Form1.showNormal();
        w->Form1.setGeometry(normal);
        QApplication::processEvents();
        QCOMPARE(w->Form1.geometry(), normal);
        QCOMPARE(close(*w), 0);

        w = restart(w);
        QVERIFY(!w->Form1.isMaximized());
        QCOMPARE(w->Form1.geometry(), normal);
        // The initial document is laid out for the window it has.
        QCOMPARE(w->editor.diagram(0)[0]->Left, w->Form1.scrollArea()->viewport()->width() / 2 - 70);

        w->Form1.showMaximized();
        QApplication::processEvents();
        QCOMPARE(close(*w), 0);
        w = restart(w);
        QVERIFY(w->Form1.isMaximized());
        QCOMPARE(w->Form1.frameGeometry(), w->Form1.screen()->availableGeometry());
        QCOMPARE(w->editor.diagram(0)[0]->Left, w->Form1.scrollArea()->viewport()->width() / 2 - 70);
        // Unmaximized, it takes the size it had before.
        w->Form1.showNormal();
        QApplication::processEvents();
        QCOMPARE(w->Form1.geometry(), normal);
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
