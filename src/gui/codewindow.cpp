#include "gui/codewindow.h"

#include "pascal/pascalfile.h"
#include "pascal/translator.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>

namespace tok {
namespace {

constexpr int lineRole = Qt::UserRole;
constexpr int columnRole = Qt::UserRole + 1;
constexpr int blockRole = Qt::UserRole + 2;

} // namespace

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
    // Run by whoever compiles and runs (RunControl). Their keys work in
    // every window, so that a program can be stepped from the main window.
    auto runAction = [this](const char *name, const char *caption, Qt::Key key) {
        QAction *a = menuBar()->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        a->setShortcut(QKeySequence(key));
        a->setShortcutContext(Qt::ApplicationShortcut);
        return a;
    };
    Pokreni1 = runAction("Pokreni1", "&Pokreni", Qt::Key_F9);
    Korak1 = runAction("Korak1", "K&orak", Qt::Key_F8);
    Nastavi1 = runAction("Nastavi1", "&Nastavi", Qt::Key_F5);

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

    lines_.push_back({std::string(), std::nullopt});
    connect(kod->document(), &QTextDocument::contentsChange, this, &TForm4::followEdit);

    poruke = new QListWidget(this);
    poruke->setObjectName("poruke");
    poruke->hide();
    connect(poruke, &QListWidget::itemClicked, this, &TForm4::messageChosen);
    connect(poruke, &QListWidget::itemActivated, this, &TForm4::messageChosen);

    podela = new QSplitter(Qt::Vertical, this);
    podela->setObjectName("podela");
    podela->addWidget(kod);
    podela->addWidget(poruke);
    podela->setStretchFactor(0, 3);
    podela->setStretchFactor(1, 1);
    podela->setChildrenCollapsible(false);
    setCentralWidget(podela);

    move(256, 86);
    // Wide enough for lines of 80 columns beside the vertical scroll bar.
    const int columns = QFontMetrics(mono).horizontalAdvance(QString(80, QLatin1Char('m')));
    const int chrome = 2 * kod->frameWidth() + 2 * int(kod->document()->documentMargin())
        + kod->verticalScrollBar()->sizeHint().width() + 4;
    resize(columns + chrome, 401);
}

void TForm4::showTranslation()
{
    const Translation fresh = translateWithBlocks(editor_);
    lines_ = translated_ ? withTypedLines(lines_, fresh) : generatedLines(fresh);
    translated_ = true;
    fill();
}

void TForm4::showImport(const std::vector<std::string> &declarations)
{
    lines_ = generatedLines(translateWithBlocks(editor_));
    std::vector<CodeLine> typed;
    for (const std::string &line : declarations)
        typed.push_back({line, std::nullopt});
    lines_.insert(lines_.begin() + std::min<std::ptrdiff_t>(1, std::ssize(lines_)), typed.begin(), typed.end());
    translated_ = true;
    fill();
}

void TForm4::showLines(const std::vector<std::string> &lines)
{
    lines_ = generatedLines(Translation{lines, std::vector<BlockId>(lines.size(), 0)});
    translated_ = true;
    fill();
}

void TForm4::fill()
{
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines_.size()));
    for (const CodeLine &l : lines_)
        text << QString::fromStdString(l.text);
    filling_ = true;
    kod->setPlainText(text.join(QChar('\n')));
    filling_ = false;
    keepInStep();
    show();
    raise();
    activateWindow();
    setEnabled(true);
}

void TForm4::followEdit(int position, int, int added)
{
    if (filling_)
        return;
    // The edit left the lines from the one holding `position` to the one
    // holding its end; it replaced as many old lines as that, plus the line
    // ends it took away, which the change in the number of lines tells.
    const QTextDocument *doc = kod->document();
    const QTextBlock firstBlock = doc->findBlock(position);
    QTextBlock lastBlock = doc->findBlock(position + added);
    if (!lastBlock.isValid())
        lastBlock = doc->lastBlock();
    const int first = firstBlock.isValid() ? firstBlock.blockNumber() : 0;
    const int left = lastBlock.blockNumber() - first + 1;
    const long replaced = left + static_cast<long>(lines_.size()) - doc->blockCount();
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(std::max(left, 0)));
    for (QTextBlock b = doc->findBlockByNumber(first); b.isValid() && b.blockNumber() <= lastBlock.blockNumber();
         b = b.next())
        texts.push_back(b.text().toStdString());
    replaceLines(lines_, static_cast<std::size_t>(first), static_cast<std::size_t>(std::max(replaced, 0L)), texts);
    keepInStep();
}

void TForm4::keepInStep()
{
    // Should Qt ever report an edit otherwise, the map still covers the text
    // line for line, as typed lines.
    const QTextDocument *doc = kod->document();
    if (static_cast<int>(lines_.size()) == doc->blockCount())
        return;
    lines_.clear();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        lines_.push_back({b.text().toStdString(), std::nullopt});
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

void TForm4::showMessages(const std::vector<CodeMessage> &messages)
{
    chosenLine_ = 0;
    showMarks();
    poruke->clear();
    for (const CodeMessage &m : messages)
        addMessage(m);
    poruke->setVisible(!messages.empty());
}

void TForm4::addMessage(const CodeMessage &m)
{
    auto *item = new QListWidgetItem(m.text, poruke);
    item->setData(lineRole, m.line);
    item->setData(columnRole, m.column);
    item->setData(blockRole, QVariant::fromValue<qulonglong>(m.block));
    item->setToolTip(m.text);
    poruke->show();
}

void TForm4::goToLine(int line, int column)
{
    const QTextBlock block = kod->document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    QTextCursor c(block);
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                   std::clamp(column - 1, 0, std::max(0, block.length() - 1)));
    kod->setTextCursor(c);
    kod->ensureCursorVisible();
    chosenLine_ = line;
    showMarks();
}

void TForm4::markCurrentLine(int line)
{
    currentLine_ = line;
    showMarks();
    if (const QTextBlock block = kod->document()->findBlockByNumber(line - 1); line > 0 && block.isValid()) {
        kod->setTextCursor(QTextCursor(block));
        kod->ensureCursorVisible();
    }
}

void TForm4::showMarks()
{
    // The line of the chosen message stays marked while the cursor moves on,
    // and so does the line a stepped program stopped on, in its own colour.
    QList<QTextEdit::ExtraSelection> marks;
    auto mark = [&](int line, const QColor &colour) {
        const QTextBlock block = kod->document()->findBlockByNumber(line - 1);
        if (line <= 0 || !block.isValid())
            return;
        QTextEdit::ExtraSelection m;
        m.cursor = QTextCursor(block);
        m.format.setBackground(colour);
        m.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks << m;
    };
    mark(chosenLine_, QColor(255, 236, 140));
    mark(currentLine_, QColor(190, 240, 190));
    kod->setExtraSelections(marks);
}

void TForm4::messageChosen(QListWidgetItem *item)
{
    if (!item)
        return;
    const int line = item->data(lineRole).toInt();
    if (line > 0)
        goToLine(line, item->data(columnRole).toInt());
    BlockId b = static_cast<BlockId>(item->data(blockRole).toULongLong());
    if (!b && line > 0)
        b = blockOfLine(line - 1);
    if (b && onShowBlock)
        onShowBlock(b);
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
