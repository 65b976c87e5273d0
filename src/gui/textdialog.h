#pragma once
// The "Tekst" dialog: the memo Podatak through which every block text passes.
// Modeless; the main window is disabled while it is shown.
#include "editing/apply.h"
#include "model/blocktext.h"
#include "model/editor.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;

namespace tok {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    // `mainWindow` is disabled while the dialog is open and enabled again when
    // it closes. The dialog is a window of its own, not a child of it.
    TForm3(Editor &editor, QWidget *mainWindow);

    // Shows the dialog holding `lines`, with the main window disabled.
    void showText(const std::vector<std::string> &lines);

    // The memo's displayed lines: a line the memo wraps counts as several; an
    // empty last line does not count. memoText also says which of them the
    // memo wrapped onto the next.
    std::vector<std::string> memoLines() const { return memoText().lines; }
    BlockText memoText() const;

    QTextEdit *Podatak = nullptr;
    // Under the memo: what the block becomes in Pascal around the typed text.
    QLabel *hint = nullptr;
    QPushButton *OK = nullptr;
    QPushButton *Otkazi = nullptr;

    // Where OK and Otkazi go: the main window's run, which tells the user
    // what came of them.
    std::function<CommandResult(const Command &)> run = [this](const Command &c) {
        return apply(editor_, c);
    };

    // OK and Otkazi, by the buttons, Enter and Escape released in the memo,
    // or the window closed: the core's OKClick and OtkaziClick, through `run`.
    void confirm();
    void cancel();
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormActivate();
    void centreLines();
    void limitLength();
    void backToMainWindow();
    void showHint();

    Editor &editor_;
    QWidget *mainWindow_;
    int pressedHere_ = 0; // Enter or Escape pressed in the memo, awaiting release
};

} // namespace tok
