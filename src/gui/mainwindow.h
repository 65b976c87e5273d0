#pragma once
// The main window: menus, the canvas in its scroll area, keys and closing.
// Every handler turns its gesture into a command for the core; the window
// only shows the model, repainting once from what each command changed.
#include "editing/apply.h"
#include "model/blockmenu.h"
#include "model/editor.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QScrollArea;

namespace tok {

class CanvasWidget;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Editor &editor, QWidget *parent = nullptr);

    // Shows the window maximized and builds the initial document with the
    // client width it then has.
    void start();

    // A command changed the model: scroll range, repaint, caption.
    void refresh(const Changes &changes);
    // Carries out a command; the core reports what changed through refresh.
    CommandResult run(const Command &command);
    // "Izlaz": ends the program without the change prompt.
    void quitWithoutPrompt();

    QScrollArea *scrollArea() const { return scrollArea_; }
    CanvasWidget *canvas() const { return canvas_; }

    // Filled by whoever owns the code window and the printing.
    std::function<void()> onTranslate;
    std::function<void()> onPrint;

    // MainMenu1
    QMenu *Datoteke1 = nullptr;
    QAction *Novi1 = nullptr;
    QAction *Otvori1 = nullptr;
    QAction *Snimi1 = nullptr;
    QAction *Snimikao1 = nullptr;
    QAction *Izvezi1 = nullptr;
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

public slots:
    void Novi1Click();
    void Otvori1Click();
    void Snimi1Click();
    void Snimikao1Click();
    void Izvezi1Click();
    void Stampaj1Click();
    void Izlaz1Click();
    void Ponisti1Click();
    void Ponovi1Click();
    void Kopiraj1Click();
    void Iseci1Click();
    void Nalepi1Click();
    void Sredi1Click();
    void algpas1Click();
    void P1Click();
    void Funkcija1Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildMainMenu();
    void buildBlockMenu();
    // "Uredi" as the document and the clipboard stand: "Ponisti" and
    // "Ponovi" when there is a step to take, named in their status tips;
    // "Kopiraj" and "Iseci" when the selected block can go; "Nalepi" when the
    // clipboard holds blocks.
    void syncEditMenu();
    void FormKeyDown(QKeyEvent *event);
    void openBlockMenu(BlockId block, QPoint globalPos);

    Editor &editor_;
    // The block `me` was opened on: its entries act on that block only.
    BlockId menuBlock_ = 0;
    QScrollArea *scrollArea_ = nullptr;
    CanvasWidget *canvas_ = nullptr;
    bool quitting_ = false;
};

} // namespace tok
