#include "gui/mainwindow.h"

#include "document/newdocument.h"
#include "editing/clipboard.h"
#include "editing/history.h"
#include "editing/paste.h"
#include "editing/refusaltext.h"
#include "gui/canvaswidget.h"
#include "gui/helpwindows.h"
#include "gui/imageexport.h"
#include "gui/qtcanvas.h"
#include "gui/scenepainter.h"
#include "gui/settings.h"
#include "gui/statusline.h"
#include "gui/systemclipboard.h"
#include "gui/zoom.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QAbstractScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <cmath>

namespace tok {
namespace {

QString entryText(const MenuItemInfo &info)
{
    QString text = QString::fromUtf8(info.caption);
    // Shown beside the entry only: the keys themselves go to FormKeyDown.
    if (*info.shortcut)
        text += QLatin1Char('\t') + QString::fromUtf8(info.shortcut);
    return text;
}

Key coreKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Delete: return Key::Delete;
    default: break;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return letterKey(static_cast<char>('A' + (qtKey - Qt::Key_A)));
    return Key::Other;
}

} // namespace

TForm1::TForm1(Editor &editor, QWidget *parent) : QMainWindow(parent), editor_(editor)
{
    setObjectName(QStringLiteral("Form1"));
    setFont(blockQFont(BlockFont::interfaceFont));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    scrollArea_ = new QAbstractScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("scrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setPalette(pal);
    scrollArea_->viewport()->setPalette(pal);
    canvas_ = new CanvasWidget(editor_, *scrollArea_);
    canvas_->run = [this](const Command &c) { return run(c); };
    // The scroll area's own arrow-key scrolling would take the selection keys.
    scrollArea_->setFocusProxy(canvas_);
    setCentralWidget(scrollArea_);
    canvas_->onKey = [this](QKeyEvent *e) { FormKeyDown(e); };
    connect(canvas_, &CanvasWidget::blockMenuRequested, this, &TForm1::openBlockMenu);
    connect(canvas_, &CanvasWidget::backgroundMenuRequested, this,
            [this](QPoint global) { PopupMenu1->popup(global); });

    buildMainMenu();
    buildBlockMenu();
    buildStatusBar();
    setWindowTitle(QString::fromStdString(editor_.caption));
    // The zoom the last run ended with.
    canvas_->setZoom(settings::zoom(), QPoint(0, 0));
    showZoom(canvas_->zoom());
    connect(canvas_, &CanvasWidget::zoomChanged, this, [this](double zoom) {
        showZoom(zoom);
        settings::setZoom(zoom);
    });
}

void TForm1::buildMainMenu()
{
    QMenuBar *MainMenu1 = menuBar();
    // Every menu and entry has its Alt mnemonic, no two alike in one menu,
    // the menus' own distinct too: Datoteke D, Uredi U, Pogled P, Alatke A,
    // Pomoc O. An Alt+letter is the menu bar's; only Ctrl and Shift letters are the
    // block menu's keys, and they reach the core through the canvas.
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto add = [this](QMenu *menu, const char *name, const char *caption, QKeySequence key,
                      void (TForm1::*slot)(), const char *tip = "") {
        QAction *a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        a->setStatusTip(QString::fromUtf8(tip));
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    Datoteke1 = MainMenu1->addMenu(QStringLiteral("&Datoteke"));
    Datoteke1->setObjectName(QStringLiteral("Datoteke1"));
    Novi1 = add(Datoteke1, "Novi1", "&Novi", QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::Novi1Click,
                "Novi dokument: glavni program sa blokom START");
    Otvori1 = add(Datoteke1, "Otvori1", "&Otvori", QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::Otvori1Click,
                  "Otvara dijagrame iz datoteke .tkv");
    Snimi1 = add(Datoteke1, "Snimi1", "&Snimi", QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::Snimi1Click,
                 "Snima dokument pod njegovim imenom");
    Snimikao1 = add(Datoteke1, "Snimikao1", "Snimi &kao...", QKeySequence(), &TForm1::Snimikao1Click,
                    "Snima dokument pod novim imenom");
    Izvezi1 = add(Datoteke1, "Izvezi1", "&Izvezi sliku...", QKeySequence(), &TForm1::Izvezi1Click,
                  "Snima sliku dijagrama (PNG, SVG ili PDF)");
    Skorasnje1 = Datoteke1->addMenu(QStringLiteral("Sko&rasnje datoteke"));
    Skorasnje1->setObjectName(QStringLiteral("Skorasnje1"));
    Skorasnje1->menuAction()->setStatusTip(QStringLiteral("Ponovo otvara jedan od poslednjih dokumenata"));
    // Built as "Datoteke" opens, never while one of its entries runs: the
    // list changes with what the entry opens, and another editor running
    // beside this one may have added to it.
    rebuildRecentMenu();
    connect(Datoteke1, &QMenu::aboutToShow, this, &TForm1::rebuildRecentMenu);
    UveziPascal1 = add(Datoteke1, "UveziPascal1", "&Uvezi Pascal...", QKeySequence(), &TForm1::UveziPascal1Click,
                       "Pravi dijagrame od Pascal programa, kao novi dokument");
    PregledStampe1 = add(Datoteke1, "PregledStampe1", "&Pregled stampe", QKeySequence(), &TForm1::PregledStampe1Click,
                         "Prikazuje strane kako ce biti odstampane");
    Datoteke1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Stampaj1 = add(Datoteke1, "Stampaj1", "S&tampaj", QKeySequence(), &TForm1::Stampaj1Click,
                   "Stampa sve dijagrame");
    Datoteke1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Izlaz1 = add(Datoteke1, "Izlaz1", "I&zlaz", QKeySequence(), &TForm1::Izlaz1Click,
                 "Zatvara program bez pitanja");

    Uredi1 = MainMenu1->addMenu(QStringLiteral("&Uredi"));
    Uredi1->setObjectName(QStringLiteral("Uredi1"));
    // The tips of these two name the step they take (syncEditMenu).
    Ponisti1 = add(Uredi1, "Ponisti1", "&Ponisti", QKeySequence(Qt::CTRL | Qt::Key_Z), &TForm1::Ponisti1Click);
    Ponovi1 = add(Uredi1, "Ponovi1", "Pono&vi", QKeySequence(), &TForm1::Ponovi1Click);
    Ponovi1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Uredi1->addSeparator()->setObjectName(QStringLiteral("N4"));
    // Ctrl+C stays the block menu's "Case..of".
    Kopiraj1 = add(Uredi1, "Kopiraj1", "&Kopiraj", QKeySequence(), &TForm1::Kopiraj1Click,
                   "Kopira izabrani blok, a uz glavu strukture celu strukturu");
    Kopiraj1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    Iseci1 = add(Uredi1, "Iseci1", "&Iseci", QKeySequence(), &TForm1::Iseci1Click,
                 "Kopira izabrani blok i brise ga kao Brisi blok");
    Iseci1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    Nalepi1 = add(Uredi1, "Nalepi1", "&Nalepi", QKeySequence(), &TForm1::Nalepi1Click,
                  "Ubacuje kopirane blokove iza izabranog bloka");
    Nalepi1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TForm1::readClipboard);
    readClipboard();

    buildViewMenu();

    Alatke1 = MainMenu1->addMenu(QStringLiteral("&Alatke"));
    Alatke1->setObjectName(QStringLiteral("Alatke1"));
    Sredi1 = add(Alatke1, "Sredi1", "&Obnovi", QKeySequence(Qt::Key_F1), &TForm1::Sredi1Click,
                 "Ponovo rasporedjuje sve dijagrame");
    Alatke1->addSeparator()->setObjectName(QStringLiteral("N3"));
    algpas1 = add(Alatke1, "algpas1", "Alg >> &Pas", QKeySequence(Qt::CTRL | Qt::Key_A), &TForm1::algpas1Click,
                  "Prevodi sve dijagrame u program na Pascal-u");
    Proveri1 = add(Alatke1, "Proveri1", "Pro&veri algoritam", QKeySequence(Qt::CTRL | Qt::Key_F9),
                   &TForm1::Proveri1Click,
                   "Trazi greske koje se prevode: promenljivu bez vrednosti, petlju bez kraja, funkciju bez rezultata...");

    Pomoc1 = MainMenu1->addMenu(QStringLiteral("P&omoc"));
    Pomoc1->setObjectName(QStringLiteral("Pomoc1"));
    Oblici1 = add(Pomoc1, "Oblici1", "&Oblici blokova", QKeySequence(), &TForm1::Oblici1Click,
                  "Svaki oblik bloka, njegov naziv i sta postaje u Pascal-u");
    Tasteri1 = add(Pomoc1, "Tasteri1", "&Tasteri", QKeySequence(), &TForm1::Tasteri1Click,
                   "Svi tasteri programa");
    Oprogramu1 = add(Pomoc1, "Oprogramu1", "O &programu", QKeySequence(), &TForm1::Oprogramu1Click,
                     "Sta je Tokovnik");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    P1 = add(PopupMenu1, "P1", "&Procedura", QKeySequence(), &TForm1::P1Click,
             "Novi dijagram procedure, ovde");
    Funkcija1 = add(PopupMenu1, "Funkcija1", "&Funkcija", QKeySequence(), &TForm1::Funkcija1Click,
                    "Novi dijagram funkcije, ovde");
}

void TForm1::buildViewMenu()
{
    auto add = [this](const char *name, const char *caption, QList<QKeySequence> keys, void (TForm1::*slot)(),
                      const char *tip) {
        QAction *a = Pogled1->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        a->setStatusTip(QString::fromUtf8(tip));
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    Pogled1 = menuBar()->addMenu(QStringLiteral("&Pogled"));
    Pogled1->setObjectName(QStringLiteral("Pogled1"));
    // Ctrl and = is where + lies on most keyboards, under Shift.
    Uvecaj1 = add("Uvecaj1", "&Uvecaj", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                  &TForm1::Uvecaj1Click, "Uvecava prikaz dijagrama");
    Umanji1 = add("Umanji1", "U&manji", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TForm1::Umanji1Click,
                  "Umanjuje prikaz dijagrama");
    Stvarna1 = add("Stvarna1", "&Stvarna velicina", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &TForm1::Stvarna1Click,
                   "Prikazuje dijagrame u stvarnoj velicini (100%)");
    Ceo1 = add("Ceo1", "&Ceo dokument", {}, &TForm1::Ceo1Click, "Umanjuje prikaz tako da se vidi ceo dokument");
    Pogled1->addSeparator()->setObjectName(QStringLiteral("N4"));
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
}

void TForm1::showZoom(double zoom)
{
    const int percent = static_cast<int>(std::lround(zoom * 100));
    zoomLabel->setText(QStringLiteral("%1%").arg(percent));
    for (std::size_t i = 0; i < zoomItems.size(); ++i)
        zoomItems[i]->setChecked(zoomPercents[i] == percent);
    Uvecaj1->setEnabled(zoom < largestZoom);
    Umanji1->setEnabled(zoom > smallestZoom);
}

void TForm1::syncEditMenu()
{
    const History *history = historyOf(editor_);
    const HistoryStep *undo = history ? history->toUndo() : nullptr;
    const HistoryStep *redo = history ? history->toRedo() : nullptr;
    Ponisti1->setEnabled(undo);
    Ponisti1->setStatusTip(undo ? QStringLiteral("Ponisti: ") + QString::fromStdString(undo->name)
                                : QStringLiteral("Nema izmene za ponistavanje"));
    Ponovi1->setEnabled(redo);
    Ponovi1->setStatusTip(redo ? QStringLiteral("Ponovi: ") + QString::fromStdString(redo->name)
                               : QStringLiteral("Nema izmene za ponavljanje"));

    Kopiraj1->setEnabled(copiedRange(editor_).has_value());
    Iseci1->setEnabled(cutRefusal(editor_) == Refusal::none);
    Nalepi1->setEnabled(pasteStart_ && pasteRefusal(editor_, *pasteStart_) == Refusal::none);
}

void TForm1::readClipboard()
{
    pasteStart_.reset();
    if (const std::optional<std::vector<std::uint8_t>> bytes = systemClipboardBlocks())
        pasteStart_ = pasteStart(*bytes);
    syncEditMenu();
}

void TForm1::buildStatusBar()
{
    refusalLabel = new QLabel(this);
    refusalLabel->setObjectName(QStringLiteral("refusalLabel"));
    // A long reason takes what room there is, never the selection's.
    refusalLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    selectionLabel = new QLabel(this);
    selectionLabel->setObjectName(QStringLiteral("selectionLabel"));
    zoomLabel = new QLabel(this);
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    // Set apart from the white drawing area by the ordinary window colour.
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    bar->setPalette(pal);
    bar->setAutoFillBackground(true);
    bar->addWidget(refusalLabel, 1);
    bar->addPermanentWidget(selectionLabel);
    bar->addPermanentWidget(zoomLabel);
    // Menus opened at a point, not from the menu bar, send their entries'
    // tips to themselves; the tips belong on this window's status bar.
    QList<QMenu *> menus = me->findChildren<QMenu *>();
    menus << me << PopupMenu1;
    for (QMenu *m : menus)
        m->installEventFilter(this);
}

void TForm1::rebuildRecentMenu()
{
    Skorasnje1->clear();
    const QStringList files = settings::recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        // The number is the entry's key; an ampersand in a name is no key.
        QString name = files[i];
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *a = Skorasnje1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        a->setStatusTip(QStringLiteral("Otvara ") + files[i]);
        const QString file = files[i];
        connect(a, &QAction::triggered, this, [this, file] { openRecent(file); });
    }
    Skorasnje1->setEnabled(!files.isEmpty());
}

void TForm1::openRecent(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        settings::removeRecentFile(path);
        editor_.ui.message(QStringLiteral("Datoteka \"%1\" vise ne postoji; uklonjena je iz spiska skorasnjih datoteka.")
                               .arg(path)
                               .toStdString(),
                           MessageKind::information, Buttons::ok);
        return;
    }
    openFile(path);
}

void TForm1::rememberDocument(const Command &command, const CommandResult &result)
{
    const bool inFile = std::holds_alternative<command::OpenDocument>(command)
        || std::holds_alternative<command::OpenFile>(command) || std::holds_alternative<command::Save>(command)
        || std::holds_alternative<command::SaveAs>(command);
    if (!inFile || !result.done() || editor_.documentPath.empty())
        return;
    const QString path = QString::fromStdString(editor_.documentPath);
    settings::addRecentFile(path);
    settings::setLastFolder(QFileInfo(path).absolutePath());
}

void TForm1::saveWindowGeometry() { settings::setMainWindowGeometry(saveGeometry()); }

void TForm1::buildBlockMenu()
{
    me = new QMenu(this);
    me->setObjectName(QStringLiteral("me"));
    int sub = 0;
    for (int i = 0; i < blockMenuItemCount; ++i) {
        const auto entry = static_cast<MenuEntry>(i);
        const MenuItemInfo &info = blockMenuItem(entry);
        QAction *a = nullptr;
        if (!info.caption) {
            a = me->addSeparator();
        } else if (entry == MenuEntry::wp || entry == MenuEntry::fp || entry == MenuEntry::rp) {
            QMenu *submenu = me->addMenu(QString::fromUtf8(info.caption));
            submenu->setObjectName(QString::fromUtf8(info.name));
            a = submenu->menuAction();
            for (int k = 0; k < 2; ++k, ++sub) {
                const MenuItemInfo &si = subMenuItem(static_cast<SubEntry>(sub));
                QAction *s = submenu->addAction(entryText(si));
                s->setObjectName(QString::fromUtf8(si.name));
                s->setStatusTip(QString::fromUtf8(si.tip));
                const MenuCommand cmd = commandOf(static_cast<SubEntry>(sub));
                connect(s, &QAction::triggered, this,
                        [this, cmd] { run(command::MenuChoice{cmd, menuBlock_}); });
                subMenuItems[sub] = s;
            }
        } else if (entry == MenuEntry::tackaPrekida) {
            a = me->addAction(entryText(info));
            connect(a, &QAction::triggered, this, [this] {
                if (onBreakpoint && editor_.block(menuBlock_))
                    onBreakpoint(menuBlock_);
            });
        } else {
            a = me->addAction(entryText(info));
            const MenuCommand cmd = *commandOf(entry);
            connect(a, &QAction::triggered, this,
                    [this, cmd] { run(command::MenuChoice{cmd, menuBlock_}); });
        }
        a->setObjectName(QString::fromUtf8(info.name));
        if (info.caption)
            a->setStatusTip(QString::fromUtf8(info.tip));
        blockMenuItems[i] = a;
    }
    blockMenuItems[int(MenuEntry::da)]->setCheckable(true);
    blockMenuItems[int(MenuEntry::ne)]->setCheckable(true);
    const BlockMenu initial;
    for (int i = 0; i < blockMenuItemCount; ++i)
        blockMenuItems[i]->setEnabled(initial.enabled[i]);
    blockMenuItems[int(MenuEntry::da)]->setChecked(true);
}

void TForm1::syncBlockMenu(const TBlok &block)
{
    const BlockMenu m = adjustBlockMenu(block);
    for (int i = 0; i < blockMenuItemCount; ++i)
        if (blockMenuItem(static_cast<MenuEntry>(i)).caption)
            blockMenuItems[i]->setEnabled(m.enabled[i]);
    for (int i = 0; i < subEntryCount; ++i)
        subMenuItems[i]->setEnabled(m.subEnabled[i]);
    blockMenuItems[int(MenuEntry::da)]->setChecked(editor_.daChecked);
    blockMenuItems[int(MenuEntry::ne)]->setChecked(!editor_.daChecked);
}

void TForm1::openBlockMenu(BlockId id, QPoint globalPos)
{
    const TBlok *block = editor_.block(id);
    if (!block || !block->hasMenu)
        return;
    syncBlockMenu(*block);
    menuBlock_ = id;
    me->popup(globalPos);
}

void TForm1::openSelectedBlockMenu()
{
    const TBlok *block = editor_.selectedBlock();
    const Refusal why = !block ? Refusal::noSelection : !block->hasMenu ? Refusal::endBlock : Refusal::none;
    if (why != Refusal::none) {
        refusalLabel->setText(QString::fromStdString(refusalText({"Meni bloka", std::nullopt}, why)));
        return;
    }
    // The menu opens at the block's centre, on screen as it is scrolled.
    const QPoint centre(toInt(block->Left + block->Width / 2), toInt(block->Top + block->Height / 2));
    openBlockMenu(block->serial, canvas_->mapToGlobal(canvas_->toWidget(centre)));
}

void TForm1::start()
{
    // Where the window was when it last closed, else maximized. A window
    // manager maximizes some time after the window is mapped; the initial
    // document needs the client width of the maximized window, so the
    // window takes the screen's work area before it is shown (its normal
    // geometry stays the one restored).
    if (!restoreGeometry(settings::mainWindowGeometry()) || isMaximized()) {
        if (QScreen *s = screen())
            setGeometry(s->availableGeometry());
        showMaximized();
    } else {
        show();
    }
    QCoreApplication::processEvents();
    tok::FormCreate(editor_);
    showSelection();
    canvas_->setFocus();
}

void TForm1::refresh(const Changes &changes)
{
    canvas_->sceneChanged(changes);
    syncEditMenu();
    showSelection();
    const QString title = QString::fromStdString(editor_.caption);
    if (windowTitle() != title)
        setWindowTitle(title);
}

void TForm1::openFile(const QString &path)
{
    // Absolute, so that "Snimi" still finds it once the directory has moved.
    run(command::OpenFile{QFileInfo(path).absoluteFilePath().toStdString()});
}

CommandResult TForm1::run(const Command &command)
{
    // Named before it runs: OK is named after the command that waits for it.
    const CommandName name = commandName(editor_, command);
    const CommandResult result = apply(editor_, command);
    rememberDocument(command, result);
    refusalLabel->setText(QString::fromStdString(refusalText(name, result.refusal)));
    showSelection();
    return result;
}

void TForm1::showSelection()
{
    const QString text = selectionStatus(editor_);
    if (selectionLabel->text() != text)
        selectionLabel->setText(text);
}

void TForm1::quitWithoutPrompt()
{
    saveWindowGeometry();
    quitting_ = true;
    QApplication::exit(0);
}

void TForm1::showBlock(BlockId block)
{
    if (run(command::Select{block}).done())
        scrollToBlock(block);
}

void TForm1::scrollToBlock(BlockId id)
{
    const TBlok *b = editor_.block(id);
    if (!b)
        return;
    canvas_->updateExtent();
    const QPoint centre(toInt(b->Left + b->Width / 2), toInt(b->Top + b->Height / 2));
    const int margin = CanvasWidget::scrollMargin;
    canvas_->ensureVisible(centre, toInt(b->Width / 2 + margin), toInt(b->Height / 2 + margin));
}

void TForm1::Novi1Click() { run(command::NewDocument{}); }
void TForm1::Otvori1Click() { run(command::OpenDocument{}); }
void TForm1::Snimi1Click() { run(command::Save{}); }
void TForm1::Snimikao1Click() { run(command::SaveAs{}); }
void TForm1::Izlaz1Click() { run(command::Exit{}); }
void TForm1::Sredi1Click() { run(command::Relayout{}); }
void TForm1::Ponisti1Click() { run(command::Undo{}); }
void TForm1::Ponovi1Click() { run(command::Redo{}); }
void TForm1::Kopiraj1Click() { copySelected(editor_); }
void TForm1::Iseci1Click() { run(command::Cut{}); }
void TForm1::Nalepi1Click() { run(command::Paste{}); }

void TForm1::Izvezi1Click() { exportImageDialog(editor_, this); }

void TForm1::UveziPascal1Click()
{
    if (onImport)
        onImport();
}

void TForm1::Stampaj1Click()
{
    if (onPrint)
        onPrint();
}

void TForm1::PregledStampe1Click()
{
    if (onPrintPreview)
        onPrintPreview();
}

void TForm1::Uvecaj1Click() { canvas_->setZoom(zoomIn(canvas_->zoom())); }
void TForm1::Umanji1Click() { canvas_->setZoom(zoomOut(canvas_->zoom())); }
void TForm1::Stvarna1Click() { canvas_->setZoom(1.0); }
void TForm1::Ceo1Click() { canvas_->fitDocument(); }

void TForm1::algpas1Click()
{
    if (onTranslate)
        onTranslate();
}

void TForm1::Proveri1Click()
{
    if (onCheck)
        onCheck();
}

void TForm1::P1Click() { run(command::NewHeading{oblici::popr}); }
void TForm1::Funkcija1Click() { run(command::NewHeading{oblici::pofu}); }

void TForm1::Oblici1Click()
{
    if (!shapesWindow)
        shapesWindow = new BlockShapesWindow(this);
    shapesWindow->show();
    shapesWindow->raise();
}

void TForm1::Tasteri1Click()
{
    if (!keysWindow)
        keysWindow = new KeysWindow(*menuBar(), this);
    keysWindow->fill();
    keysWindow->show();
    keysWindow->raise();
}

void TForm1::Oprogramu1Click() { showAbout(this); }

void TForm1::FormKeyDown(QKeyEvent *event)
{
    // F2 is "Tacka prekida" on the selected block, which is the windows' to keep.
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        const TBlok *b = editor_.selectedBlock();
        if (b && b->hasMenu && onBreakpoint && !editor_.pending)
            onBreakpoint(b->serial);
        return;
    }
    if (event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        openSelectedBlockMenu();
        return;
    }
    const Key key = coreKey(event->key());
    if (key == Key::Other)
        return;
    Modifiers m;
    m.ctrl = event->modifiers() & Qt::ControlModifier;
    m.shift = event->modifiers() & Qt::ShiftModifier;
    m.alt = event->modifiers() & Qt::AltModifier;
    m.mouseButton = QGuiApplication::mouseButtons() != Qt::NoButton;
    run(command::KeyDown{key, m});
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    FormKeyDown(event);
    event->accept();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // While the Tekst dialog is open the core takes no command, and a window
    // manager's close button is one.
    if (quitting_ || run(command::Close{}).done()) {
        if (!quitting_)
            saveWindowGeometry();
        event->accept();
        QApplication::exit(0);
    } else {
        event->ignore();
    }
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        statusBar()->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent *event)
{
    // Disabling took the focus away; the keys belong to the canvas again.
    if (event->type() == QEvent::EnabledChange && isEnabled())
        canvas_->setFocus();
    QMainWindow::changeEvent(event);
}

} // namespace tok
