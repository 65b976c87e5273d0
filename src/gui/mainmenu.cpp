// The main window's menus, built from one table as the block menu is: each
// entry with its component, caption, keys, status tip and what it runs.
#include "gui/mainwindow.h"

#include "editing/clipboard.h"
#include "gui/canvaswidget.h"
#include "gui/exportdialog.h"
#include "gui/helpwindows.h"
#include "gui/printing.h"
#include "render/zoom.h"

#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <variant>
#include <vector>

namespace tok {
namespace {

// What an entry does: a command for the core, which goes through
// TForm1::run like every window's, or something of the windows' own.
using WindowAction = void (*)(TForm1 &);
using EntryAction = std::variant<Command, WindowAction>;

struct MenuEntryRow {
    // The member the action is kept in; a separator has none, and a submenu
    // (`name` is its menu's) is kept in `submenu`, its entries made where
    // they change.
    QAction *TForm1::*action = nullptr;
    const char *name = nullptr;
    const char *caption = nullptr;
    QList<QKeySequence> keys = {};
    const char *tip = "";
    EntryAction does = WindowAction{};
    QMenu *TForm1::*submenu = nullptr;
};

MenuEntryRow separator(const char *name) { return {nullptr, name}; }

struct MenuRow {
    QMenu *TForm1::*menu;
    const char *name;
    // None for a menu that opens at a point, not from the menu bar.
    const char *caption;
    std::vector<MenuEntryRow> entries;
};

QKeySequence key(QKeyCombination k) { return QKeySequence(k); }

} // namespace

void TForm1::buildMainMenu()
{
    using W = TForm1;
    // Every menu and entry has its Alt mnemonic, no two alike in one menu,
    // the menus' own distinct too: Datoteke D, Uredi U, Pogled P, Alatke A,
    // Pomoc O. An Alt+letter is the menu bar's; only Ctrl and Shift letters are the
    // block menu's keys, and they reach the core through the canvas.
    const std::vector<MenuRow> menus = {
        {&W::Datoteke1, "Datoteke1", "&Datoteke", {
            {&W::Novi1, "Novi1", "&Novi", {key(Qt::CTRL | Qt::Key_N)},
             "Novi dokument: glavni program sa blokom START", command::NewDocument{}},
            {&W::Otvori1, "Otvori1", "&Otvori", {key(Qt::CTRL | Qt::Key_O)},
             "Otvara dijagrame iz datoteke .tkv", command::OpenDocument{}},
            {&W::Snimi1, "Snimi1", "&Snimi", {key(Qt::CTRL | Qt::Key_S)},
             "Snima dokument pod njegovim imenom", command::Save{}},
            {&W::Snimikao1, "Snimikao1", "Snimi &kao...", {}, "Snima dokument pod novim imenom", command::SaveAs{}},
            {&W::Izvezi1, "Izvezi1", "&Izvezi sliku...", {}, "Snima sliku dijagrama (PNG, SVG ili PDF)",
             [](W &w) { exportImageDialog(w.editor_, &w); }},
            {.name = "Skorasnje1", .caption = "Sko&rasnje datoteke", .tip = "Ponovo otvara jedan od poslednjih dokumenata",
             .submenu = &W::Skorasnje1},
            {&W::UveziPascal1, "UveziPascal1", "&Uvezi Pascal...", {},
             "Pravi dijagrame od Pascal programa, kao novi dokument", [](W &w) {
                 if (w.onImport)
                     w.onImport();
             }},
            {&W::PregledStampe1, "PregledStampe1", "&Pregled stampe", {}, "Prikazuje strane kako ce biti odstampane",
             [](W &w) { PregledStampe1Click(w.editor_, &w); }},
            {&W::OtvoriZadatak1, "OtvoriZadatak1", "Otvori za&datak...", {},
             "Otvara zadatak: njegov tekst pored dijagrama i pocetni dokument", [](W &w) {
                 if (w.onOpenAssignment)
                     w.onOpenAssignment();
             }},
            separator("N2"),
            {&W::Stampaj1, "Stampaj1", "S&tampaj", {}, "Stampa sve dijagrame",
             [](W &w) { Stampaj1Click(w.editor_, &w); }},
            separator("N1"),
            {&W::Izlaz1, "Izlaz1", "I&zlaz", {}, "Zatvara program bez pitanja", command::Exit{}},
        }},
        // The tips of "Ponisti" and "Ponovi" name the step they take
        // (syncEditMenu). Ctrl+C stays the block menu's "Case..of".
        {&W::Uredi1, "Uredi1", "&Uredi", {
            {&W::Ponisti1, "Ponisti1", "&Ponisti", {key(Qt::CTRL | Qt::Key_Z)}, "", command::Undo{}},
            {&W::Ponovi1, "Ponovi1", "Pono&vi", {key(Qt::CTRL | Qt::Key_Y), key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, "",
             command::Redo{}},
            separator("N4"),
            {&W::Kopiraj1, "Kopiraj1", "&Kopiraj", {key(Qt::CTRL | Qt::SHIFT | Qt::Key_C), key(Qt::CTRL | Qt::Key_Insert)},
             "Kopira izabrani blok, a uz glavu strukture celu strukturu", [](W &w) { copySelected(w.editor_); }},
            {&W::Iseci1, "Iseci1", "&Iseci", {key(Qt::CTRL | Qt::Key_X), key(Qt::SHIFT | Qt::Key_Delete)},
             "Kopira izabrani blok i brise ga kao Brisi blok", command::Cut{}},
            {&W::Nalepi1, "Nalepi1", "&Nalepi", {key(Qt::CTRL | Qt::Key_V), key(Qt::SHIFT | Qt::Key_Insert)},
             "Ubacuje kopirane blokove iza izabranog bloka", command::Paste{}},
        }},
        // Ctrl and = is where + lies on most keyboards, under Shift. The
        // zoom's steps follow the separator, one entry each.
        {&W::Pogled1, "Pogled1", "&Pogled", {
            {&W::Uvecaj1, "Uvecaj1", "&Uvecaj", {key(Qt::CTRL | Qt::Key_Plus), key(Qt::CTRL | Qt::Key_Equal)},
             "Uvecava prikaz dijagrama", [](W &w) { w.canvas_->setZoom(zoomIn(w.canvas_->zoom())); }},
            {&W::Umanji1, "Umanji1", "U&manji", {key(Qt::CTRL | Qt::Key_Minus)}, "Umanjuje prikaz dijagrama",
             [](W &w) { w.canvas_->setZoom(zoomOut(w.canvas_->zoom())); }},
            {&W::Stvarna1, "Stvarna1", "&Stvarna velicina", {key(Qt::CTRL | Qt::Key_0)},
             "Prikazuje dijagrame u stvarnoj velicini (100%)", [](W &w) { w.canvas_->setZoom(1.0); }},
            {&W::Ceo1, "Ceo1", "&Ceo dokument", {}, "Umanjuje prikaz tako da se vidi ceo dokument",
             [](W &w) { w.canvas_->fitDocument(); }},
            separator("N4"),
        }},
        {&W::Alatke1, "Alatke1", "&Alatke", {
            {&W::Sredi1, "Sredi1", "&Obnovi", {key(Qt::Key_F1)}, "Ponovo rasporedjuje sve dijagrame", command::Relayout{}},
            separator("N3"),
            {&W::algpas1, "algpas1", "Alg >> &Pas", {key(Qt::CTRL | Qt::Key_A)},
             "Prevodi sve dijagrame u program na Pascal-u", [](W &w) {
                 if (w.onTranslate)
                     w.onTranslate();
             }},
            {&W::Proveri1, "Proveri1", "Pro&veri algoritam", {key(Qt::CTRL | Qt::Key_F9)},
             "Trazi greske koje se prevode: promenljivu bez vrednosti, petlju bez kraja, funkciju bez rezultata...",
             [](W &w) {
                 if (w.onCheck)
                     w.onCheck();
             }},
            {&W::Uporedi1, "Uporedi1", "&Uporedi sa...", {},
             "Poredi dijagrame sa resenjem iz datoteke i oznacava blokove koji se razlikuju", [](W &w) {
                 if (w.onCompare)
                     w.onCompare();
             }},
            {&W::ProveriZadatak1, "ProveriZadatak1", "Proveri &zadatak", {key(Qt::CTRL | Qt::SHIFT | Qt::Key_F9)},
             "Pokrece testove zadatka i pokazuje sta je svaki dao", [](W &w) {
                 if (w.onCheckAssignment)
                     w.onCheckAssignment();
             }},
        }},
        {&W::Pomoc1, "Pomoc1", "P&omoc", {
            {&W::Oblici1, "Oblici1", "&Oblici blokova", {}, "Svaki oblik bloka, njegov naziv i sta postaje u Pascal-u",
             [](W &w) {
                 if (!w.shapesWindow)
                     w.shapesWindow = new BlockShapesWindow(&w);
                 w.shapesWindow->show();
                 w.shapesWindow->raise();
             }},
            {&W::Tasteri1, "Tasteri1", "&Tasteri", {}, "Svi tasteri programa", [](W &w) {
                 if (!w.keysWindow)
                     w.keysWindow = new KeysWindow(*w.menuBar(), &w);
                 w.keysWindow->fill();
                 w.keysWindow->show();
                 w.keysWindow->raise();
             }},
            {&W::Oprogramu1, "Oprogramu1", "O &programu", {}, "Sta je Tokovnik", [](W &w) { showAbout(&w); }},
        }},
        {&W::PopupMenu1, "PopupMenu1", nullptr, {
            {&W::P1, "P1", "&Procedura", {}, "Novi dijagram procedure, ovde", command::NewHeading{oblici::popr}},
            {&W::Funkcija1, "Funkcija1", "&Funkcija", {}, "Novi dijagram funkcije, ovde",
             command::NewHeading{oblici::pofu}},
        }},
    };

    QMenuBar *MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    for (const MenuRow &m : menus) {
        QMenu *menu = m.caption ? MainMenu1->addMenu(QString::fromUtf8(m.caption)) : new QMenu(this);
        menu->setObjectName(QString::fromUtf8(m.name));
        this->*m.menu = menu;
        for (const MenuEntryRow &e : m.entries) {
            if (e.submenu) {
                QMenu *sub = menu->addMenu(QString::fromUtf8(e.caption));
                sub->setObjectName(QString::fromUtf8(e.name));
                sub->menuAction()->setStatusTip(QString::fromUtf8(e.tip));
                this->*e.submenu = sub;
                continue;
            }
            if (!e.action) {
                menu->addSeparator()->setObjectName(QString::fromUtf8(e.name));
                continue;
            }
            QAction *a = menu->addAction(QString::fromUtf8(e.caption));
            a->setObjectName(QString::fromUtf8(e.name));
            a->setStatusTip(QString::fromUtf8(e.tip));
            a->setShortcuts(e.keys);
            connect(a, &QAction::triggered, this, [this, does = e.does] {
                if (const Command *c = std::get_if<Command>(&does))
                    run(*c);
                else
                    std::get<WindowAction>(does)(*this);
            });
            this->*e.action = a;
        }
    }

    auto *steps = new QActionGroup(this);
    for (std::size_t i = 0; i < zoomPercents.size(); ++i) {
        const int percent = zoomPercents[i];
        QAction *a = Pogled1->addAction(QStringLiteral("&%1  %2%").arg(i + 1).arg(percent));
        a->setObjectName(QStringLiteral("Zoom%1").arg(percent));
        a->setStatusTip(QStringLiteral("Prikaz u velicini %1%").arg(percent));
        a->setCheckable(true);
        steps->addAction(a);
        connect(a, &QAction::triggered, this, [this, percent] { canvas_->setZoom(percent / 100.0); });
        zoomItems.push_back(a);
    }

    // "Skorasnje datoteke" is built as "Datoteke" opens, never while one of
    // its entries runs: the list changes with what the entry opens, and
    // another editor running beside this one may have added to it.
    rebuildRecentMenu();
    connect(Datoteke1, &QMenu::aboutToShow, this, &TForm1::rebuildRecentMenu);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TForm1::readClipboard);
    readClipboard();
}

} // namespace tok
