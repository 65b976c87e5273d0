#include "gui/codewindow.h"

#include "pascal/pascalfile.h"
#include "pascal/translator.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>

namespace tok {

TForm4::TForm4(Editor &editor, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                              | Qt::WindowCloseButtonHint),
      editor_(editor)
{
    setObjectName("Form4");
    setWindowTitle(QStringLiteral(" Kod u Pascal-u"));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    setFont(f);

    SnimiPAS1 = menuBar()->addAction(QStringLiteral("&Snimi PAS"));
    SnimiPAS1->setObjectName("SnimiPAS1");
    menuBar()->setObjectName("MainMenu1");
    connect(SnimiPAS1, &QAction::triggered, this, &TForm4::SnimiPAS1Click);
    SnimiPASkao1 = menuBar()->addAction(QStringLiteral("Snimi PAS &kao..."));
    SnimiPASkao1->setObjectName("SnimiPASkao1");
    connect(SnimiPASkao1, &QAction::triggered, this, &TForm4::SnimiPASkao1Click);

    kod = new QPlainTextEdit(this);
    kod->setObjectName("kod");
    // The translator lays its text out line by line; wrapping would break that.
    kod->setLineWrapMode(QPlainTextEdit::NoWrap);
    kod->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    kod->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Code is read in columns.
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(12);
    kod->setFont(mono);
    setCentralWidget(kod);

    move(256, 86);
    // Wide enough for lines of 80 columns beside the vertical scroll bar.
    const int columns = QFontMetrics(mono).horizontalAdvance(QString(80, QLatin1Char('m')));
    const int chrome = 2 * kod->frameWidth() + 2 * int(kod->document()->documentMargin())
        + kod->verticalScrollBar()->sizeHint().width() + 4;
    resize(columns + chrome, 401);
}

void TForm4::showTranslation() { showLines(translateToPascal(editor_)); }

void TForm4::showLines(const std::vector<std::string> &lines)
{
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string &l : lines)
        text << QString::fromStdString(l);
    kod->setPlainText(text.join(QChar('\n')));
    show();
    raise();
    activateWindow();
    setEnabled(true);
}

std::vector<std::string> TForm4::memoLines() const
{
    std::vector<std::string> lines;
    const QTextDocument *doc = kod->document();
    // An empty memo has no lines at all, not one empty line.
    if (doc->isEmpty())
        return lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        lines.push_back(b.text().toStdString());
    return lines;
}

bool TForm4::writeMemo(const std::string &path, std::string *error) const
{
    const PascalFileResult result = writePascalFile(path, memoLines());
    if (!result.saved && error)
        *error = result.error;
    return result.saved;
}

void TForm4::SnimiPAS1Click()
{
    // The file goes into the current directory, which the file dialogs leave
    // at the folder of the last chosen file; its messages name the folder.
    saveTo(QDir::current().filePath(QString::fromStdString(pascalFileName(editor_))));
}

void TForm4::SnimiPASkao1Click()
{
    QFileDialog dialog(this, QStringLiteral("Snimi PAS kao"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Pascal (*.pas)"));
    dialog.setDefaultSuffix(QStringLiteral("pas"));
    dialog.selectFile(QString::fromStdString(pascalFileName(editor_)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveTo(dialog.selectedFiles().constFirst());
}

void TForm4::saveTo(const QString &path)
{
    std::string error;
    if (!writeMemo(QFile::encodeName(path).toStdString(), &error)) {
        QMessageBox::critical(this, QStringLiteral("Tokovnik"), QString::fromStdString(error));
        return;
    }
    const QString written = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    QMessageBox::information(this, QStringLiteral("Tokovnik"),
                             QString::fromUtf8(pascalSavedMessage) + QLatin1Char('\n') + written);
}

void TForm4::showEvent(QShowEvent *event)
{
    // Above the main window, as its dialogs are, without taking its
    // enabling: the main window is disabled while "Tekst" is open.
    if (owner_ && owner_->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(owner_->windowHandle());
    QMainWindow::showEvent(event);
}

void TForm4::closeEvent(QCloseEvent *event)
{
    // The window lives as long as the program; closing it only hides it.
    event->ignore();
    hide();
}

} // namespace tok
