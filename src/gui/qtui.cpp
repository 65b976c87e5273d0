/*
 * Answers the core's questions through Qt: it measures text, shows message boxes and file dialogs,
 * moves blocks to and from the clipboard and passes change notices to the windows. attach()
 * supplies the two windows; until then sizes and scroll read 0 and a notice refreshes no window. A
 * notice goes through changed(), which refreshes the main window first and then calls afterChange.
 * Between holdViews() and releaseViews() that path is cut, and one notice for the whole document
 * makes up for what was missed. The file questions share chosenPath(), which returns no path when
 * the user cancels.
 */
#include "gui/qtui.h"

#include "gui/canvaswidget.h"
#include "gui/filedialog.h"
#include "gui/mainwindow.h"
#include "gui/settings.h"
#include "gui/systemclipboard.h"
#include "gui/textdialog.h"
#include "render/qtcanvas.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>

namespace tok {

namespace {

// Runs a dialog whose title and mode the caller has set, and remembers the folder of the chosen
// file. The path returned is UTF-8, as enterFolderOf() reads it back.
std::optional<std::string> chosenPath(QFileDialog &dialog, const QString &filter = QStringLiteral("Tokovnik (*.tkv)"),
                                      const QString &suffix = QStringLiteral("tkv"))
{
    dialog.setNameFilter(filter);
    // Added to a name typed without an ending: "zbir" becomes "zbir.tkv".
    dialog.setDefaultSuffix(suffix);
    // Qt does not ask about a file that exists, so the path returned may name one.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    prepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    // The next dialog starts here, whichever it is.
    settings::setLastFolder(QFileInfo(path).absolutePath());
    return path.toStdString();
}

} // namespace

// The windows are borrowed: nothing here deletes them, so they must outlive the calls that use
// them.
void QtUi::attach(TForm1 *mainWindow, TForm3 *dialog)
{
    main_ = mainWindow;
    dialog_ = dialog;
}

int QtUi::textWidth(const std::string &utf8, BlockFont font)
{
    // The advance width, so trailing spaces count too, as they would not in the bounding box of
    // the ink.
    return QFontMetrics(blockQFont(font)).horizontalAdvance(QString::fromStdString(utf8));
}

Answer QtUi::message(const std::string &text, MessageKind kind, Buttons buttons)
{
    QMessageBox::StandardButtons set = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::ok: set = QMessageBox::Ok; break;
    case Buttons::okCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::yesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Buttons::yesNo: set = QMessageBox::Yes | QMessageBox::No; break;
    }
    // The box belongs to the text dialog while that is visible, so that it opens over it;
    // otherwise to the main window, or to none before attach().
    QWidget *parent = dialog_ && dialog_->isVisible() ? static_cast<QWidget *>(dialog_) : main_;
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (kind) {
    case MessageKind::information: icon = QMessageBox::Information; break;
    case MessageKind::confirmation: icon = QMessageBox::Question; break;
    case MessageKind::warning: icon = QMessageBox::Warning; break;
    case MessageKind::critical: icon = QMessageBox::Critical; break;
    }
    QMessageBox box(icon, QStringLiteral("Tokovnik"), QString::fromStdString(text), set, parent);
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::ok;
    case QMessageBox::Yes: return Answer::yes;
    case QMessageBox::No: return Answer::no;
    // Cancel, whether pressed or reached by Escape. In a box with Ok alone Qt gives Escape to Ok,
    // and with just Yes and No it gives it to No.
    default: return Answer::cancel;
    }
}

void QtUi::showTextDialog(const std::vector<std::string> &lines)
{
    // Lines that arrive while the views are held are dropped, not kept for the release.
    if (dialog_ && !held_)
        dialog_->showText(lines);
}

void QtUi::changed(const Changes &changes)
{
    // Only the fact of a change is kept, not what changed; afterChange waits as well.
    if (held_) {
        changedWhileHeld_ = true;
        return;
    }
    if (main_)
        main_->refresh(changes);
    if (afterChange)
        afterChange(changes);
}

// The core measures and scrolls in document pixels, whatever the zoom.
std::int64_t QtUi::clientWidth() { return main_ ? main_->canvas()->visibleWidth() : 0; }
std::int64_t QtUi::clientHeight() { return main_ ? main_->canvas()->visibleHeight() : 0; }
std::int64_t QtUi::scrollX() { return main_ ? main_->canvas()->documentScroll().x : 0; }
std::int64_t QtUi::scrollY() { return main_ ? main_->canvas()->documentScroll().y : 0; }

void QtUi::setScroll(std::int64_t x, std::int64_t y)
{
    if (main_)
        main_->canvas()->scrollToDocument({x, y});
}

std::optional<std::string> QtUi::askOpenPath()
{
    QFileDialog dialog(main_, QStringLiteral("Otvori"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that is not there is the reader's to report, with the system's
    // error text, after the current directory has followed the dialog.
    dialog.setFileMode(QFileDialog::AnyFile);
    return chosenPath(dialog);
}

std::optional<std::string> QtUi::askSolutionPath()
{
    QFileDialog dialog(main_, QStringLiteral("Uporedi sa resenjem"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that exists is accepted here, while the other dialogs also take a new name.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenPath(dialog);
}

std::optional<std::string> QtUi::askSavePath()
{
    QFileDialog dialog(main_, QStringLiteral("Snimi algoritam"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return chosenPath(dialog);
}

void QtUi::setClipboardBlocks(const std::vector<std::uint8_t> &bytes) { setSystemClipboardBlocks(bytes); }

std::optional<std::vector<std::uint8_t>> QtUi::clipboardBlocks() { return systemClipboardBlocks(); }

std::optional<std::string> QtUi::askPascalPath()
{
    QFileDialog dialog(main_, QStringLiteral("Uvezi Pascal"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    return chosenPath(dialog, QStringLiteral("Pascal (*.pas *.pp)"), QStringLiteral("pas"));
}

void QtUi::holdViews() { held_ = true; }

void QtUi::releaseViews()
{
    // Cleared before the call below, or changed() would only set the flag again and nothing would
    // be drawn. The hold is a single flag, so holds do not nest: the first release ends them.
    held_ = false;
    if (!changedWhileHeld_)
        return;
    changedWhileHeld_ = false;
    changed(Changes::document());
}

void QtUi::enterFolderOf(const std::string &path)
{
    // The folder that holds the file: "/a" for "/a/b.tkv". A relative path is resolved against the
    // directory current before this call.
    QDir::setCurrent(QFileInfo(QString::fromStdString(path)).absolutePath());
}

void QtUi::note(const std::string &text)
{
    if (main_)
        main_->showNote(QString::fromStdString(text));
}

void QtUi::quit()
{
    if (main_)
        main_->quitWithoutPrompt();
    else
        QApplication::exit(0);
}

} // namespace tok
