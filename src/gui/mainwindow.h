#pragma once
// The main window: menus, the canvas in its scroll area, keys and closing.
// Every handler turns its gesture into a command for the core; the window
// only shows the model, repainting once from what each command changed.
#include "editing/apply.h"
#include "editing/paste.h"
#include "model/blockmenu.h"
#include "model/editor.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <vector>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QAbstractScrollArea;

namespace tok {

class BlockShapesWindow;
class CanvasWidget;
class KeysWindow;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Editor &editor, QWidget *parent = nullptr);

    // Shows the window maximized and builds the initial document with the
    // client width it then has.
    void start();

    // "Otvori" of a file named outside the dialog; the current directory
    // follows the file once it opened, as it follows the dialog.
    void openFile(const QString &path);

    // A command changed the model: scroll range, repaint, caption.
    void refresh(const Changes &changes);
    // Carries out a command; the core reports what changed through refresh.
    // Every window's commands come through here, so the status bar tells
    // after each why it was refused.
    CommandResult run(const Command &command);
    // "Izlaz": ends the program without the change prompt.
    void quitWithoutPrompt();
    // A remark of the core in the status bar, where a refusal shows; the
    // command it came with does not clear it, the next command does.
    void showNote(const QString &text);
    // Selects `block` through the core and scrolls it into view.
    void showBlock(BlockId block);
    // Scrolls so that `block` is in view, with a margin round it.
    void scrollToBlock(BlockId block);

    QAbstractScrollArea *scrollArea() const { return scrollArea_; }
    CanvasWidget *canvas() const { return canvas_; }

    // Filled by whoever owns the code window: "Alg >> Pas" and "Uvezi
    // Pascal..." show their program there.
    std::function<void()> onTranslate;
    std::function<void()> onImport;
    // "Uporedi sa...", for whoever keeps the comparison.
    std::function<void()> onCompare;
    // "Tacka prekida" (F2) on a block, for whoever runs the program.
    std::function<void(BlockId)> onBreakpoint;
    // "Proveri algoritam", for whoever knows the program's declarations.
    std::function<void()> onCheck;
    // "Otvori zadatak..." and "Proveri zadatak", for whoever keeps the task.
    std::function<void()> onOpenAssignment;
    std::function<void()> onCheckAssignment;
    // After each command that run() carried out, for what follows the document.
    std::function<void(const Command &, const CommandResult &)> onDocumentCommand;

    // MainMenu1, filled from its table (mainmenu.cpp).
    QMenu *Datoteke1 = nullptr;
    QAction *Novi1 = nullptr;
    QAction *Otvori1 = nullptr;
    QAction *Snimi1 = nullptr;
    QAction *Snimikao1 = nullptr;
    QAction *Izvezi1 = nullptr;
    // "Skorasnje datoteke": one entry per file of settings::recentFiles().
    QMenu *Skorasnje1 = nullptr;
    QAction *PregledStampe1 = nullptr;
    QAction *OtvoriZadatak1 = nullptr;
    QAction *UveziPascal1 = nullptr;
    QAction *Stampaj1 = nullptr;
    QAction *Izlaz1 = nullptr;
    QMenu *Uredi1 = nullptr;
    QAction *Ponisti1 = nullptr;
    QAction *Ponovi1 = nullptr;
    QAction *Kopiraj1 = nullptr;
    QAction *Iseci1 = nullptr;
    QAction *Nalepi1 = nullptr;
    QMenu *Alatke1 = nullptr;
    QAction *Sredi1 = nullptr;
    QAction *algpas1 = nullptr;
    QAction *Proveri1 = nullptr;
    QAction *Uporedi1 = nullptr;
    QAction *ProveriZadatak1 = nullptr;
    QMenu *Pomoc1 = nullptr;
    QAction *Oblici1 = nullptr;
    QAction *Tasteri1 = nullptr;
    QAction *Oprogramu1 = nullptr;
    // "Pogled": the canvas's zoom; one checkable entry per step.
    QMenu *Pogled1 = nullptr;
    QAction *Uvecaj1 = nullptr;
    QAction *Umanji1 = nullptr;
    QAction *Stvarna1 = nullptr;
    QAction *Ceo1 = nullptr;
    std::vector<QAction *> zoomItems;

    // The status bar: why the last command was refused, and the selection.
    // Status tips show over the first while a menu entry is under the mouse.
    QLabel *refusalLabel = nullptr;
    QLabel *selectionLabel = nullptr;
    QLabel *zoomLabel = nullptr;
    BlockShapesWindow *shapesWindow = nullptr;
    KeysWindow *keysWindow = nullptr;

    // The background popup.
    QMenu *PopupMenu1 = nullptr;
    QAction *P1 = nullptr;
    QAction *Funkcija1 = nullptr;

    // The block menu, index for index as the core numbers its entries.
    QMenu *me = nullptr;
    std::array<QAction *, blockMenuItemCount> blockMenuItems{};
    std::array<QAction *, subEntryCount> subMenuItems{};

    // Shows in `me` the entries enabled for `block` and the "Da"/"Ne" mark.
    void syncBlockMenu(const TBlok &block);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The main menu and the background menu, from their table (mainmenu.cpp).
    void buildMainMenu();
    void buildBlockMenu();
    void buildStatusBar();
    // The zoom changed: the status bar, the checked step, the settings.
    void showZoom(double zoom);
    // "Uredi" as the document and the clipboard stand: "Ponisti" and
    // "Ponovi" when there is a step to take, named in their status tips;
    // "Kopiraj" and "Iseci" when the selected block can go; "Nalepi" when the
    // clipboard holds blocks that can go after it (as the block menu would
    // insert the first of them), or a diagram, or blocks that do not decode
    // (which it refuses with a message).
    void syncEditMenu();
    // What the clipboard holds, read once when it changes.
    void readClipboard();
    // A key on the window or its canvas: the window's own keys, else a key
    // command for the core.
    void keyDown(QKeyEvent *event);
    void openBlockMenu(BlockId block, QPoint globalPos);
    // Shift+F10 and the Menu key: the selected block's menu, at the block.
    void openSelectedBlockMenu();
    void showSelection();
    void rebuildRecentMenu();
    void openRecent(const QString &path);
    // A document command that ended with the document in a file: the file
    // goes to the top of "Skorasnje datoteke" the next time it opens, its
    // folder is the dialogs'.
    void rememberDocument(const Command &command, const CommandResult &result);
    void saveWindowGeometry();

    Editor &editor_;
    // The block `me` was opened on: its entries act on that block only.
    BlockId menuBlock_ = 0;
    QAbstractScrollArea *scrollArea_ = nullptr;
    CanvasWidget *canvas_ = nullptr;
    bool quitting_ = false;
    // The core made a remark during the command that runs.
    bool noted_ = false;
    // How "Nalepi" would begin; none when the clipboard holds no blocks.
    std::optional<PasteStart> pasteStart_;
};

} // namespace tok
