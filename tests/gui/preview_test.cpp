// "Pregled stampe": Qt's print preview of the pages "Stampaj" prints, opened
// from the menu with its keys.
#include "gui/guihelpers.h"

#include "gui/printing.h"
#include "render/printpages.h"

#include <QDir>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>

using namespace tok;

class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    // The preview is modal, so its checks run in a callback set up beforehand, which hands the
    // page count and title back through locals.
    void thePreviewShowsThePrintedPages()
    {
        QTemporaryDir tmp;
        const QString startDir = QDir::currentPath();
        // A print to a file named without a folder would land here, where the end of the test
        // looks for files.
        QVERIFY(QDir::setCurrent(tmp.path()));
        auto w = guitest::startEditor();
        TForm1 &f = w->Form1;
        // Taller than a page.
        for (int i = 0; i < 34; ++i) {
            QTest::keyClick(f.canvas(), Qt::Key_P, Qt::ControlModifier);
            guitest::typeAndConfirm(*w, {QStringLiteral("korak %1").arg(i + 1)});
        }
        QPrinter printer(QPrinter::ScreenResolution);
        preparePrinter(printer, w->editor);
        // The count comes from the layout itself, for a printer prepared from the same document.
        // At least two pages are asked for, so a preview of the first page alone fails.
        const auto expected = static_cast<int>(printLayout(SceneIndex(w->editor), printer.pageLayout(), printer.resolution()).pages.size());
        QVERIFY(expected >= 2);

        // Stays -1 if no dialog ever opens, which no page count can equal.
        int shown = -1;
        QString title;
        guitest::onNextModal([&](QWidget *m) {
            auto *preview = m->findChild<QPrintPreviewWidget *>();
            QVERIFY(qobject_cast<QPrintPreviewDialog *>(m) && preview);
            shown = preview->pageCount();
            title = m->windowTitle();
            // Every page side by side, by the tool bar's button.
            for (auto *button : m->findChildren<QToolButton *>())
                if (button->defaultAction() && button->defaultAction()->objectName() == QStringLiteral("overviewModeAction"))
                    QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(preview->viewMode(), QPrintPreviewWidget::AllPagesView);
            m->resize(900, 640);
            preview->fitInView();
            // Lets the new size and view take effect before the picture is grabbed.
            QApplication::processEvents();
            const QString docs = qEnvironmentVariable("TOKOVNIK_DOCS_OUT");
            if (!docs.isEmpty())
                m->grab().save(QDir(docs).filePath(QStringLiteral("print-preview.png")));
            // Closes the dialog, so that the key click that opened it can return.
            QTest::keyClick(m, Qt::Key_Escape);
        });
        // Alt+D, then the entry's letter.
        QTest::keyClick(f.canvas(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), f.Datoteke1);
        // The dialog opens and closes within this click, so both locals are set by the next line.
        QTest::keyClick(f.Datoteke1, Qt::Key_P);
        QCOMPARE(shown, expected);
        QCOMPARE(title, QStringLiteral("Pregled stampe"));
        // Looking is not printing: no file was written.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList());
        // Leaves the temporary folder before its object removes it at the end of the method.
        QDir::setCurrent(startDir);
    }
};

QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
