#pragma once
// Shared by the GUI tests: the real windows on the offscreen platform, and
// ways to answer the menus and message boxes they open.
#include "document/recovery.h"
#include "gui/canvaswidget.h"
#include "gui/editorwindows.h"
#include "gui/privatesettings.h"
#include "render/scenepainter.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace guitest {

// The user data folder of this test process, where the editor keeps its
// recovery copy: never the real user's, and removed at the end.
inline std::string &dataFolder()
{
    static std::string folder;
    return folder;
}

// Runs before QTEST_MAIN's QApplication.
inline const bool environmentSet = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    std::string t = "/tmp/tokovnik-gui-data-XXXXXX";
    if (::mkdtemp(t.data())) {
        dataFolder() = t;
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(t));
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dataFolder(), ec);
        });
    }
    return true;
}();

// Removes the recovery copies in the test's data folder that no live window
// of this process holds: an earlier test's edits.
inline void removeWaitingCopies()
{
    std::error_code ec;
    for (const auto &entry : std::filesystem::directory_iterator(tok::RecoveryTimer::defaultFolder(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(tok::recoveryStem, 0) == 0 && entry.path().extension() == ".tkv")
            std::filesystem::remove_all(entry.path(), ec);
    }
}

// The editor as the program starts it, with `file` named on its command
// line, and with no recovery copy of an earlier test's edits to offer.
inline std::unique_ptr<tok::EditorWindows> startEditor(const QString &file = {})
{
    QApplication::setApplicationName(QStringLiteral("Tokovnik"));
    removeWaitingCopies();
    auto w = std::make_unique<tok::EditorWindows>();
    w->start(file);
    return w;
}

// An entry's caption as it reads: the text before the shortcut, without the
// mark of its mnemonic ("&Novi" reads "Novi", "&&" reads "&").
inline QString captionOf(const QAction *a)
{
    const QString text = a->text().section(QLatin1Char('\t'), 0, 0);
    QString read;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        read += text[i];
    }
    return read;
}

// The action of `menu` whose caption is `caption`.
inline QAction *actionByCaption(QMenu *menu, const QString &caption)
{
    if (!menu)
        return nullptr;
    for (QAction *a : menu->actions())
        if (captionOf(a) == caption)
            return a;
    return nullptr;
}

// Clicks an entry of the open popup with the mouse; returns false when no
// popup is open or the entry is not on it.
inline bool clickPopupEntry(const QString &caption)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QAction *a = actionByCaption(menu, caption);
    if (!a)
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    return true;
}

// Opens a submenu of the open popup by hovering its entry, then clicks `entry` in it.
inline bool clickSubmenuEntry(const QString &submenu, const QString &entry)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QAction *a = actionByCaption(menu, submenu);
    if (!a || !a->menu())
        return false;
    // Keyboard navigation opens the submenu at once, without hover delays.
    menu->setActiveAction(a);
    QTest::keyClick(menu, Qt::Key_Right);
    QMenu *sub = a->menu();
    if (!sub->isVisible())
        return false;
    QAction *s = actionByCaption(sub, entry);
    if (!s)
        return false;
    QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(s).center());
    return true;
}

inline void pollForMessage(QMessageBox::StandardButton button, QString *seen,
                           std::shared_ptr<bool> waiting, int triesLeft)
{
    if (!*waiting)
        return;
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) {
        if (triesLeft > 0)
            QTimer::singleShot(10, [=] { pollForMessage(button, seen, waiting, triesLeft - 1); });
        return;
    }
    *waiting = false;
    if (seen)
        *seen = box->text();
    QTest::mouseClick(box->button(button), Qt::LeftButton);
}

// Answers the next message box with `button` as soon as it is open; the text it
// showed lands in `*seen`. Setting the returned flag to false stops waiting.
inline std::shared_ptr<bool> answerNextMessage(QMessageBox::StandardButton button, QString *seen)
{
    auto waiting = std::make_shared<bool>(true);
    QTimer::singleShot(0, [=] { pollForMessage(button, seen, waiting, 200); });
    return waiting;
}

inline QPoint centreOf(const tok::TBlok &b)
{
    return QPoint(tok::toInt(b.Left + b.Width / 2), tok::toInt(b.Top + b.Height / 2));
}

// Right-clicks `block` on the canvas, which selects it and opens `me`.
inline void rightClickBlock(tok::EditorWindows &w, const tok::TBlok &block)
{
    QTest::mouseClick(w.Form1.canvas(), Qt::RightButton, {}, centreOf(block));
}

// Types `lines` into the dialog (Ctrl+Enter between them) and confirms with Enter.
inline void typeAndConfirm(tok::EditorWindows &w, const QStringList &lines)
{
    QTextEdit *memo = w.Form3.Podatak;
    for (int i = 0; i < lines.size(); ++i) {
        if (i)
            QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(memo, lines[i]);
    }
    QTest::keyClick(memo, Qt::Key_Return);
}

// A key on the canvas in the main window, made active first: a main menu's
// shortcut needs the active window, which offscreen nobody gives back when
// a dialog or a second window closes.
inline void keyInMainWindow(tok::EditorWindows &w, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!w.Form1.isActiveWindow()) {
        w.Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.Form1));
    }
    QTest::keyClick(w.Form1.canvas(), key, modifiers);
}

// A block menu key (with Ctrl) whose command asks for text, answered with `text`.
inline void keyWithText(tok::EditorWindows &w, Qt::Key key, const QString &text)
{
    keyInMainWindow(w, key, Qt::ControlModifier);
    QVERIFY(w.Form3.isVisible());
    typeAndConfirm(w, {text});
}

// Runs `act` inside the application's own loop, which is the only place
// where "the program ends" can be seen: returns 0 when the loop was ended
// (Izlaz, or the window closed), else `notEnded`. Running the application
// loop also clears Qt's quit flag afterwards, which would otherwise make
// every later dialog return at once.
constexpr int notEnded = 99;
inline int runInMainLoop(const std::function<void()> &act)
{
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(notEnded); });
    QTimer::singleShot(0, qApp, [&] {
        act();
        fallback.start(0);
    });
    const int rc = QApplication::exec();
    fallback.stop();
    return rc;
}

// Runs `act` on the next modal window once it is the active one, the way a
// user's keys and clicks reach it.
inline void onNextModal(std::function<void(QWidget *)> act, int triesLeft = 300)
{
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        QWidget *w = QApplication::activeModalWidget();
        if (w && QApplication::activeWindow() != w && triesLeft > 100)
            w->activateWindow();
        if (!w || (QApplication::activeWindow() != w && triesLeft > 100)) {
            if (triesLeft > 0)
                onNextModal(std::move(act), triesLeft - 1);
            return;
        }
        act(w);
    });
}

// The name field of Qt's file dialog.
inline QLineEdit *fileNameField(QFileDialog *dialog)
{
    return dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
}

// Types `name` into the dialog's name field as a user would, after clearing
// it (an empty name keeps the one the dialog offers), and presses Enter there.
inline void enterFileName(QFileDialog *dialog, const QString &name)
{
    QLineEdit *edit = fileNameField(dialog);
    QVERIFY2(edit, "the file dialog has no name field");
    if (!name.isEmpty()) {
        edit->clear();
        QTest::keyClicks(edit, name);
    }
    QTest::keyClick(edit, Qt::Key_Return);
}

// Answers the next file dialog once it is open and the active window (a
// message box before it is left to whoever answers it): `look` sees the
// dialog first (its title, filters, folder, the name it offers; it may choose
// a filter), then `name` goes in as enterFileName puts it; no name is Escape.
// Keys reach a window only once the window system has activated it; one that
// stays inactive for 5 s is answered all the same, and a dialog that does not
// come in 10 s is given up.
inline void answerNextFileDialog(std::optional<QString> name, std::function<void(QFileDialog *)> look = {},
                                 int triesLeft = 1000)
{
    QTimer::singleShot(10, [name = std::move(name), look = std::move(look), triesLeft]() mutable {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        const bool waitForActive = dialog && QApplication::activeWindow() != dialog && triesLeft > 500;
        if (waitForActive)
            dialog->activateWindow();
        if (!dialog || !dialog->isVisible() || waitForActive) {
            if (triesLeft > 0)
                answerNextFileDialog(std::move(name), std::move(look), triesLeft - 1);
            return;
        }
        if (look)
            look(dialog);
        if (name)
            enterFileName(dialog, *name);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

} // namespace guitest
