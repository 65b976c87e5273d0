#pragma once
// Shared by the tests of "Pokreni", "Korak" and "Nastavi": building with the
// block menu's keys, translating, typing into the code window as a person
// does, and looking at what the windows show.
#include "gui/guihelpers.h"

#include "run/debugsession.h"
#include "run/pascalbuild.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <csignal>

namespace runtest {

using namespace tok;

inline constexpr int runTimeoutMs = 60000;

// A block command from its key on the canvas, its text typed into the dialog.
inline void blockKey(EditorWindows &w, Qt::Key key, Qt::KeyboardModifiers mods, const QStringList &text = {})
{
    QTest::keyClick(w.Form1.canvas(), key, mods);
    if (text.isEmpty())
        return;
    QTRY_VERIFY(w.Form3.isVisible());
    guitest::typeAndConfirm(w, text);
    QTRY_VERIFY(!w.Form3.isVisible());
}

inline void translate(EditorWindows &w)
{
    w.Form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.Form1));
    QTest::keyClick(&w.Form1, Qt::Key_A, Qt::ControlModifier);
    QTRY_VERIFY(w.Form4.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&w.Form4));
}

// Moves the code window's cursor to the start of line `line` (0-based) with keys.
inline void cursorToLine(EditorWindows &w, int line)
{
    QPlainTextEdit *kod = w.Form4.kod;
    kod->setFocus();
    QTest::keyClick(kod, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < line; ++i)
        QTest::keyClick(kod, Qt::Key_Down);
    QTest::keyClick(kod, Qt::Key_Home);
}

// Types a new line after line `line`, as a person does: End, Enter, the text.
inline void typeLineAfter(EditorWindows &w, int line, const QString &text)
{
    cursorToLine(w, line);
    QTest::keyClick(w.Form4.kod, Qt::Key_End);
    QTest::keyClick(w.Form4.kod, Qt::Key_Return);
    QTest::keyClicks(w.Form4.kod, text);
}

// And above it: Enter at the start of the line, Up, the text.
inline void typeLineAbove(EditorWindows &w, int line, const QString &text)
{
    cursorToLine(w, line);
    QTest::keyClick(w.Form4.kod, Qt::Key_Return);
    QTest::keyClick(w.Form4.kod, Qt::Key_Up);
    QTest::keyClicks(w.Form4.kod, text);
}

inline int lineStartingWith(const TForm4 &f, const std::string &start)
{
    const std::vector<std::string> lines = f.memoLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(start, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

inline void pressF9(EditorWindows &w)
{
    w.Form4.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.Form4));
    QTest::keyClick(&w.Form4, Qt::Key_F9);
}

inline QStringList messageTexts(const TForm4 &f)
{
    QStringList texts;
    for (int i = 0; i < f.poruke->count(); ++i)
        texts << f.poruke->item(i)->text();
    return texts;
}

inline void clickMessage(TForm4 &f, int row)
{
    QListWidgetItem *item = f.poruke->item(row);
    QVERIFY(item);
    QTest::mouseClick(f.poruke->viewport(), Qt::LeftButton, {}, f.poruke->visualItemRect(item).center());
}

// The block lies wholly in the main window's visible area.
inline bool inView(EditorWindows &w, const TBlok &b)
{
    QAbstractScrollArea *a = w.Form1.scrollArea();
    const QRect visible(a->horizontalScrollBar()->value(), a->verticalScrollBar()->value(),
                        a->viewport()->width(), a->viewport()->height());
    return visible.contains(QRect(toInt(b.Left), toInt(b.Top), toInt(b.Width), toInt(b.Height)));
}

inline bool processGone(qint64 pid) { return pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0; }

// Two windows side by side in one picture, on white.
inline QImage sideBySide(QWidget &left, QWidget &right)
{
    const QImage a = left.grab().toImage(), b = right.grab().toImage();
    QImage out(a.width() + b.width() + 10, std::max(a.height(), b.height()), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, a);
    p.drawImage(a.width() + 10, 0, b);
    return out;
}

} // namespace runtest
