/*
 * Takes the text of a block from the user and hands it to the editor as a command. showText opens
 * the window over a disabled main window, after the editor's pending text has been set, since the
 * hint is read from it. Keys in the memo pass through eventFilter, which notes Enter and Escape
 * when pressed and answers when they are released. All ways out end in confirm or cancel, which
 * send their command through run and then give the main window back. After confirm,
 * editor_.pending decides whether the dialog may close.
 */
#include "gui/textdialog.h"

#include "editing/apply.h"
#include "editing/texthandover.h"
#include "pascal/translator.h"
#include "render/qtcanvas.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace tok {
namespace {

// "for ... do", "readln( ... )", "until ...": the translator's own text
// around the typed lines, without the ";" that ends a statement.
QString pascalHint(oblici kind)
{
    // No affixes means that this kind's text is left out of the Pascal, which differs from affixes
    // that are both empty, where the text stands alone.
    const std::optional<Affixes> a = affixesOf(kind);
    if (!a)
        return QStringLiteral("(ovaj tekst ne ide u Pascal)");
    QString prefix = QString::fromUtf8(a->prefix.data(), qsizetype(a->prefix.size()));
    QString suffix = QString::fromUtf8(a->suffix.data(), qsizetype(a->suffix.size()));
    if (suffix.endsWith(QLatin1Char(';')))
        suffix.chop(1);
    if (prefix.isEmpty() && suffix.isEmpty())
        return QStringLiteral("... (kako je otkucano)");
    // Spaces go only beside an affix that exists. A prefix "readln(" with a suffix ");" loses the
    // semicolon and becomes "readln( ... )".
    if (!prefix.isEmpty() && !prefix.endsWith(QLatin1Char(' ')))
        prefix += QLatin1Char(' ');
    if (!suffix.isEmpty() && !suffix.startsWith(QLatin1Char(' ')))
        suffix.prepend(QLatin1Char(' '));
    return prefix + QStringLiteral("...") + suffix;
}

} // namespace

// The dialog has no parent, so Qt will not delete it along with another widget; whoever creates it
// must.
TForm3::TForm3(Editor &editor, QWidget *mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      editor_(editor), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Tekst"));
    setModal(false);
    setFont(blockQFont(BlockFont::interfaceFont));
    // One hint line taller than the memo and its buttons need.
    setFixedSize(215, 159);
    move(291, 200);

    Podatak = new QTextEdit(this);
    Podatak->setObjectName(QStringLiteral("Podatak"));
    // The memo's width, font and wrap mode decide where lines break, and memoText returns those
    // broken lines, so changing any of them changes the texts that blocks receive.
    Podatak->setGeometry(8, 8, 201, 89);
    Podatak->setFont(blockQFont(BlockFont::arial));
    Podatak->setAcceptRichText(false);
    Podatak->setLineWrapMode(QTextEdit::WidgetWidth);
    Podatak->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Podatak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Podatak->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Podatak->setTabChangesFocus(true);
    Podatak->installEventFilter(this);
    connect(Podatak, &QTextEdit::textChanged, this, &TForm3::limitLength);

    hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setGeometry(8, 100, 201, 16);
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QPalette hintPalette = hint->palette();
    hintPalette.setColor(QPalette::WindowText, Qt::darkGray);
    hint->setPalette(hintPalette);

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(104, 122, 49, 25);
    // Buttons in a QDialog are auto-default unless told otherwise, which would let Enter click one
    // of them; here Enter in the memo is left to eventFilter.
    OK->setAutoDefault(false);
    connect(OK, &QPushButton::clicked, this, &TForm3::confirm);

    Otkazi = new QPushButton(QStringLiteral("Otkazi"), this);
    Otkazi->setObjectName(QStringLiteral("Otkazi"));
    Otkazi->setGeometry(160, 122, 49, 25);
    Otkazi->setAutoDefault(false);
    connect(Otkazi, &QPushButton::clicked, this, &TForm3::cancel);

    setTabOrder(Podatak, OK);
    setTabOrder(OK, Otkazi);
}

void TForm3::showText(const std::vector<std::string> &lines)
{
    if (mainWindow_)
        mainWindow_->setEnabled(false);
    show();
    raise();
    activateWindow();
    // Empties the memo, so it has to come before the new text is set; when there are no lines, the
    // memo simply stays empty.
    FormActivate();
    showHint();
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            text += QLatin1Char('\n');
        text += QString::fromStdString(lines[i]);
    }
    if (!text.isEmpty()) {
        Podatak->setPlainText(text);
        centreLines();
        Podatak->moveCursor(QTextCursor::End);
    }
}

// For an existing block the kind comes from the block itself, and from the pending command when
// the block is new or not found. With nothing pending the hint is blank.
void TForm3::showHint()
{
    QString text;
    if (const std::optional<PendingText> &p = editor_.pending) {
        const TBlok *edited = p->editingExisting ? editor_.block(p->target) : nullptr;
        text = pascalHint(edited ? edited->oblik : p->pendingKind);
    }
    hint->setText(text);
}

void TForm3::FormActivate()
{
    // Forgets a key pressed during an earlier showing, so that its release cannot answer this one.
    pressedHere_ = 0;
    Podatak->clear();
    centreLines();
    Podatak->setFocus();
}

void TForm3::centreLines()
{
    QTextCursor c(Podatak->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(f);
    Podatak->setAlignment(Qt::AlignHCenter);
}

// The cut is made just before the caret, where typed or pasted text has ended. With 190 characters
// and 10 pasted at position 50, the caret is at 60 and the excess is 8, so 52 to 60 go and the
// text behind the caret stays. Removing text emits textChanged again; that nested call finds 192
// characters and returns.
void TForm3::limitLength()
{
    // Whatever way text came in, the memo keeps at most its 192 characters.
    const QString text = Podatak->toPlainText();
    if (text.size() <= maxMemoCharacters)
        return;
    QTextCursor c = Podatak->textCursor();
    const int pos = c.position();
    const int excess = static_cast<int>(text.size()) - maxMemoCharacters;
    QTextCursor cut(Podatak->document());
    // With fewer characters before the caret than the excess, the cut starts at 0 and runs on past
    // the caret.
    const int from = std::max(0, pos - excess);
    cut.setPosition(from);
    cut.setPosition(from + excess, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

// The two vectors stay equally long, one flag for each line. A paragraph shown on two lines
// followed by one shown on a single line gives three lines with the flags true, false, false.
BlockText TForm3::memoText() const
{
    QTextDocument *doc = Podatak->document();
    doc->documentLayout()->documentSize(); // completes the layout
    BlockText text;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QString typed = b.text();
        QTextLayout *layout = b.layout();
        if (!layout || layout->lineCount() == 0) {
            text.lines.push_back(typed.toStdString());
            text.wrapped.push_back(false);
            continue;
        }
        // Every line of a text block but its last was made by wrapping; the
        // block itself ends where Ctrl+Enter was pressed.
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            text.lines.push_back(typed.mid(line.textStart(), line.textLength()).toStdString());
            text.wrapped.push_back(i + 1 < layout->lineCount());
        }
    }
    // Only one empty last line is dropped: "a" followed by two line breaks gives "a" and one empty
    // line, and an empty memo gives no lines at all.
    if (!text.lines.empty() && text.lines.back().empty()) {
        text.lines.pop_back();
        text.wrapped.pop_back();
    }
    return text;
}

// Returning true keeps a key from the memo and the dialog: otherwise QTextEdit would break the
// line on a plain Enter, and QDialog would act on Escape already at the press.
bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Podatak)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            pressedHere_ = k->key();
            // Only Ctrl+Enter makes a new line; a plain Enter waits for its release.
            if (k->modifiers() & Qt::ControlModifier) {
                // A line break counts as one character towards the limit. The new paragraph takes
                // over the format of the current one, so it is centred too.
                if (Podatak->toPlainText().size() < maxMemoCharacters)
                    Podatak->textCursor().insertBlock();
            }
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            pressedHere_ = k->key();
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        auto *k = static_cast<QKeyEvent *>(event);
        // A held key can send repeated releases; only the real one counts.
        if (k->isAutoRepeat() || !isVisible())
            return false;
        // The release of a key pressed elsewhere (Enter on a menu entry that
        // opened this dialog) is no answer.
        if (k->key() != pressedHere_)
            return false;
        // Cleared before acting, so one press gives at most one answer.
        pressedHere_ = 0;
        // PodatakKeyUp
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Other modifiers are masked out because Enter on the keypad carries one of its own,
            // and Ctrl with that key would then not compare equal to Ctrl alone.
            const Qt::KeyboardModifiers mods =
                k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
            if (mods != Qt::ControlModifier)
                confirm();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm3::backToMainWindow()
{
    hide();
    if (mainWindow_) {
        mainWindow_->setEnabled(true);
        mainWindow_->activateWindow();
    }
}

// A call that comes when the dialog is already hidden does nothing, so no second command is sent.
// The command's result is not looked at: run must act on the same editor as editor_, whose pending
// text shows whether the command was accepted.
void TForm3::confirm()
{
    if (!isVisible())
        return;
    BlockText text = memoText();
    run(command::ConfirmText{std::move(text.lines), std::move(text.wrapped)});
    // Refused (too many lines): the command still waits for its text here.
    if (editor_.pending)
        return;
    // Reached only after acceptance; a refused text stays in the memo to be corrected.
    Podatak->clear();
    backToMainWindow();
}

// Unlike confirm, this closes the dialog whatever the command brought about.
void TForm3::cancel()
{
    if (!isVisible())
        return;
    run(command::CancelText{});
    Podatak->clear();
    backToMainWindow();
}

// QDialog calls this for Escape when a button has the focus. Its own version would hide the dialog
// and leave the main window disabled.
void TForm3::reject()
{
    cancel();
}

void TForm3::closeEvent(QCloseEvent *event)
{
    // Closed by the window system: the same as Otkazi.
    event->ignore();
    // The event is ignored because cancel hides the window itself, after the editor has been told.
    cancel();
}

} // namespace tok
