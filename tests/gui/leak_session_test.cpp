// A whole session on the real windows, meant to run under valgrind's leak
// check: build a program with the block menu and the keys, edit a text, make
// a procedure, translate, save, "Novi", open the saved file, "Izlaz".
#include "gui/guihelpers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace tok;

namespace {

// Answers the modal windows in order as they open: a message box with its
// button, a file dialog with a typed name.
class Modals {
public:
    struct Reply {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QString name;
    };

    explicit Modals(QList<Reply> replies) : replies_(std::move(replies))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
    }
    bool allUsed() const { return next_ == replies_.size(); }
    QStringList seen;

private:
    void tick()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (busy_ || !w || !w->isVisible())
            return;
        if (QApplication::activeWindow() != w && ++waited_ < 100) {
            w->activateWindow();
            return;
        }
        waited_ = 0;
        busy_ = true;
        auto *box = qobject_cast<QMessageBox *>(w);
        auto *dialog = qobject_cast<QFileDialog *>(w);
        seen << (box ? box->text() : dialog ? dialog->windowTitle() : QStringLiteral("?"));
        if (next_ >= replies_.size()) {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
        } else if (box) {
            if (QAbstractButton *b = box->button(replies_[next_++].button))
                QTest::mouseClick(b, Qt::LeftButton);
            else
                box->reject();
        } else if (dialog) {
            guitest::enterFileName(dialog, replies_[next_++].name);
        }
        busy_ = false;
    }

    QList<Reply> replies_;
    qsizetype next_ = 0;
    int waited_ = 0;
    bool busy_ = false;
    QTimer timer_;
};

QAction *fileEntry(EditorWindows &w, const QString &caption)
{
    for (QAction *a : w.Form1.menuBar()->actions())
        if (guitest::captionOf(a) == QStringLiteral("Datoteke"))
            return guitest::actionByCaption(a->menu(), caption);
    return nullptr;
}

// The selected block takes a Ctrl shortcut, and the dialog the lines.
void keyCommand(EditorWindows &w, Qt::Key key, const QStringList &lines)
{
    QTest::keyClick(w.Form1.canvas(), key, Qt::ControlModifier);
    if (!lines.isEmpty()) {
        QVERIFY(w.Form3.isVisible());
        guitest::typeAndConfirm(w, lines);
    }
}

} // namespace

class LeakSessionTest : public QObject {
    Q_OBJECT
private slots:
    void wholeSession()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString saved = tmp.filePath(QStringLiteral("sesija.tkv"));
        auto w = guitest::startEditor();
        Editor &e = w->editor;
        w->Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->Form1));

        // The block menu with the mouse: a statement after START.
        guitest::rightClickBlock(*w, *e.diagram(0)[0]);
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Prav")));
        QVERIFY(w->Form3.isVisible());
        guitest::typeAndConfirm(*w, {QStringLiteral("n := 10")});
        // The keys: a while loop with a body, an if-then-else, the END.
        keyCommand(*w, Qt::Key_W, {QStringLiteral("n > 0")});
        keyCommand(*w, Qt::Key_P, {QStringLiteral("n := n - 1"), QStringLiteral("s := s + n")});
        QTest::keyClick(w->Form1.canvas(), Qt::Key_W, Qt::ShiftModifier);
        keyCommand(*w, Qt::Key_E, {QStringLiteral("s > 20")});
        keyCommand(*w, Qt::Key_I, {QStringLiteral("'veliko'")});
        // "Ne" is chosen on the condition, whose insertions then go there.
        QTest::keyClick(w->Form1.canvas(), Qt::Key_Up);
        QTest::keyClick(w->Form1.canvas(), Qt::Key_N, Qt::ShiftModifier);
        keyCommand(*w, Qt::Key_I, {QStringLiteral("'malo'")});
        QTest::keyClick(w->Form1.canvas(), Qt::Key_E, Qt::ShiftModifier);
        keyCommand(*w, Qt::Key_K, {});
        QString kinds;
        for (const auto &b : e.diagram(0))
            kinds += QString::fromLatin1(kindName(b->oblik)) + ' ';
        QCOMPARE(kinds, QStringLiteral("krug prav wpetlja prav krajw uslov izlaz izlaz krajif krajp "));

        // Space edits the selected block's text in the dialog.
        QTest::keyClick(w->Form1.canvas(), Qt::Key_Up);
        QTest::keyClick(w->Form1.canvas(), Qt::Key_Space);
        QVERIFY(w->Form3.isVisible());
        guitest::typeAndConfirm(*w, {QStringLiteral("'nije veliko'")});
        QVERIFY(!w->Form3.isVisible());

        // A procedure from the background's popup.
        QTest::mouseClick(w->Form1.canvas(), Qt::RightButton, {}, QPoint(600, 60));
        QVERIFY(guitest::clickPopupEntry(QStringLiteral("Procedura")));
        guitest::typeAndConfirm(*w, {QStringLiteral("Ispis(x: integer)")});
        QCOMPARE(e.diagrams.size(), std::size_t(2));
        keyCommand(*w, Qt::Key_I, {QStringLiteral("x")});

        w->Form1.Sredi1->trigger();
        {
            // The procedure has no END: the translation says so first.
            Modals m({Modals::Reply{QMessageBox::Ok, {}}});
            w->Form1.algpas1->trigger();
            QVERIFY(m.allUsed());
            QVERIFY(m.seen.constFirst().contains(QStringLiteral("nema END")));
        }
        QTRY_VERIFY(w->Form4.isVisible());
        QVERIFY(w->Form4.kod->toPlainText().contains(QStringLiteral("while n > 0 do")));
        w->Form4.close();

        {
            Modals m({Modals::Reply{QMessageBox::NoButton, saved}});
            fileEntry(*w, QStringLiteral("Snimi kao..."))->trigger();
            QVERIFY(m.allUsed());
        }
        QVERIFY(QFileInfo(saved).size() > 0);

        // A change after the save, so that "Novi" asks; the answer drops it.
        w->Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->Form1));
        keyCommand(*w, Qt::Key_P, {QStringLiteral("y := x")});
        {
            Modals m({Modals::Reply{QMessageBox::No, QString()}});
            fileEntry(*w, QStringLiteral("Novi"))->trigger();
            QVERIFY(m.allUsed());
        }
        QCOMPARE(e.diagrams.size(), std::size_t(1));
        QCOMPARE(e.diagram(0).size(), std::size_t(1));
        {
            Modals m({Modals::Reply{QMessageBox::NoButton, saved}});
            fileEntry(*w, QStringLiteral("Otvori"))->trigger();
            QVERIFY(m.allUsed());
        }
        QCOMPARE(e.diagrams.size(), std::size_t(2));
        QCOMPARE(e.diagram(0).size(), std::size_t(10));

        fileEntry(*w, QStringLiteral("Izlaz"))->trigger();
    }
};

QTEST_MAIN(LeakSessionTest)
#include "leak_session_test.moc"
