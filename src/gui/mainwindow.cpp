#include "gui/mainwindow.h"

#include "document/newdocument.h"
#include "editing/clipboard.h"
#include "editing/history.h"
#include "editing/paste.h"
#include "gui/canvaswidget.h"
#include "gui/imageexport.h"
#include "gui/qtcanvas.h"
#include "gui/qtui.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>

namespace tok {
namespace {

// The command each entry of `me` runs; separators and submenus run none.
constexpr int noCommand = -1;
constexpr std::array<int, blockMenuItemCount> entryCommand = {
    int(MenuCommand::prvi), int(MenuCommand::unos), int(MenuCommand::iznos), noCommand,
    int(MenuCommand::elseuslov), int(MenuCommand::kraj_elseuslova), int(MenuCommand::da),
    int(MenuCommand::ne), int(MenuCommand::Pomeri), noCommand,
    int(MenuCommand::uslov), int(MenuCommand::kraj_uslova), noCommand,
    int(MenuCommand::cc), int(MenuCommand::nbl), int(MenuCommand::kc), noCommand,
    noCommand, noCommand, noCommand, noCommand,
    int(MenuCommand::pf), noCommand, int(MenuCommand::brisi), noCommand, int(MenuCommand::kp),
};
constexpr std::array<MenuCommand, subEntryCount> subCommand = {
    MenuCommand::wpo, MenuCommand::wkr, MenuCommand::fpo,
    MenuCommand::fkr, MenuCommand::rpo, MenuCommand::rkr,
};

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

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("scrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setPalette(pal);
    scrollArea_->viewport()->setPalette(pal);
    canvas_ = new CanvasWidget(editor_, *scrollArea_);
    scrollArea_->setWidget(canvas_);
    // The scroll area's own arrow-key scrolling would take the selection keys.
    scrollArea_->setFocusProxy(canvas_);
    setCentralWidget(scrollArea_);
    canvas_->onKey = [this](QKeyEvent *e) { FormKeyDown(e); };
    connect(canvas_, &CanvasWidget::blockMenuRequested, this, &TForm1::openBlockMenu);
    connect(canvas_, &CanvasWidget::backgroundMenuRequested, this,
            [this](QPoint global) { PopupMenu1->popup(global); });

    buildMainMenu();
    buildBlockMenu();
    // Where the menus' status tips show ("Ponisti: Brisi blok").
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    setWindowTitle(QString::fromStdString(editor_.caption));
}

void TForm1::buildMainMenu()
{
    QMenuBar *MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto add = [this](QMenu *menu, const char *name, const char *caption, QKeySequence key,
                      void (TForm1::*slot)()) {
        QAction *a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    Datoteke1 = MainMenu1->addMenu(QStringLiteral("Datoteke"));
    Datoteke1->setObjectName(QStringLiteral("Datoteke1"));
    Novi1 = add(Datoteke1, "Novi1", "Novi", QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::Novi1Click);
    Otvori1 = add(Datoteke1, "Otvori1", "Otvori", QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::Otvori1Click);
    Snimi1 = add(Datoteke1, "Snimi1", "Snimi", QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::Snimi1Click);
    Snimikao1 = add(Datoteke1, "Snimikao1", "Snimi kao...", QKeySequence(), &TForm1::Snimikao1Click);
    Izvezi1 = add(Datoteke1, "Izvezi1", "Izvezi sliku...", QKeySequence(), &TForm1::Izvezi1Click);
    Datoteke1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Stampaj1 = add(Datoteke1, "Stampaj1", "Stampaj", QKeySequence(), &TForm1::Stampaj1Click);
    Datoteke1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Izlaz1 = add(Datoteke1, "Izlaz1", "Izlaz", QKeySequence(), &TForm1::Izlaz1Click);

    Uredi1 = MainMenu1->addMenu(QStringLiteral("Uredi"));
    Uredi1->setObjectName(QStringLiteral("Uredi1"));
    Ponisti1 = add(Uredi1, "Ponisti1", "Ponisti", QKeySequence(Qt::CTRL | Qt::Key_Z), &TForm1::Ponisti1Click);
    Ponovi1 = add(Uredi1, "Ponovi1", "Ponovi", QKeySequence(Qt::CTRL | Qt::Key_Y), &TForm1::Ponovi1Click);
    Ponovi1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Uredi1->addSeparator()->setObjectName(QStringLiteral("N4"));
    // Ctrl+C stays "Case..of" of the block menu.
    Kopiraj1 = add(Uredi1, "Kopiraj1", "Kopiraj", QKeySequence(), &TForm1::Kopiraj1Click);
    Kopiraj1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    Iseci1 = add(Uredi1, "Iseci1", "Iseci", QKeySequence(), &TForm1::Iseci1Click);
    Iseci1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    Nalepi1 = add(Uredi1, "Nalepi1", "Nalepi", QKeySequence(), &TForm1::Nalepi1Click);
    Nalepi1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TForm1::syncEditMenu);
    syncEditMenu();

    Alatke1 = MainMenu1->addMenu(QStringLiteral("Alatke"));
    Alatke1->setObjectName(QStringLiteral("Alatke1"));
    Sredi1 = add(Alatke1, "Sredi1", "Obnovi", QKeySequence(Qt::Key_F1), &TForm1::Sredi1Click);
    Alatke1->addSeparator()->setObjectName(QStringLiteral("N3"));
    algpas1 = add(Alatke1, "algpas1", "Alg >> Pas", QKeySequence(Qt::CTRL | Qt::Key_A), &TForm1::algpas1Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    P1 = add(PopupMenu1, "P1", "Procedura", QKeySequence(), &TForm1::P1Click);
    Funkcija1 = add(PopupMenu1, "Funkcija1", "Funkcija", QKeySequence(), &TForm1::Funkcija1Click);
}

void TForm1::syncEditMenu()
{
    const History *history = historyOf(editor_);
    const HistoryStep *undo = history ? history->toUndo() : nullptr;
    const HistoryStep *redo = history ? history->toRedo() : nullptr;
    Ponisti1->setEnabled(undo);
    Ponisti1->setStatusTip(undo ? QStringLiteral("Ponisti: ") + QString::fromUtf8(undo->name) : QString());
    Ponovi1->setEnabled(redo);
    Ponovi1->setStatusTip(redo ? QStringLiteral("Ponovi: ") + QString::fromUtf8(redo->name) : QString());

    Kopiraj1->setEnabled(copiedRange(editor_).has_value());
    Iseci1->setEnabled(canCut(editor_));
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    Nalepi1->setEnabled(clipboard && clipboard->hasFormat(QString::fromLatin1(blocksMimeType)));
}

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
                const MenuCommand cmd = subCommand[sub];
                connect(s, &QAction::triggered, this,
                        [this, cmd] { run(command::MenuChoice{cmd, menuBlock_}); });
                subMenuItems[sub] = s;
            }
        } else {
            a = me->addAction(entryText(info));
            const auto cmd = static_cast<MenuCommand>(entryCommand[i]);
            connect(a, &QAction::triggered, this,
                    [this, cmd] { run(command::MenuChoice{cmd, menuBlock_}); });
        }
        a->setObjectName(QString::fromUtf8(info.name));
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

void TForm1::start()
{
    // A window manager maximizes some time after the window is mapped; the
    // initial document needs the client width of the maximized window, so
    // the window takes the screen's work area before it is shown.
    if (QScreen *s = screen())
        setGeometry(s->availableGeometry());
    showMaximized();
    QCoreApplication::processEvents();
    tok::FormCreate(editor_);
    canvas_->setFocus();
}

void TForm1::refresh(const Changes &changes)
{
    canvas_->sceneChanged(changes);
    syncEditMenu();
    const QString title = QString::fromStdString(editor_.caption);
    if (windowTitle() != title)
        setWindowTitle(title);
}

CommandResult TForm1::run(const Command &command) { return apply(editor_, command); }

void TForm1::quitWithoutPrompt()
{
    quitting_ = true;
    QApplication::exit(0);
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

void TForm1::Izvezi1Click()
{
    // The picture stacks its blocks as the screen does.
    exportImageDialog(editor_, this, &canvas_->stacking());
}

void TForm1::Stampaj1Click()
{
    if (onPrint)
        onPrint();
}

void TForm1::algpas1Click()
{
    if (onTranslate)
        onTranslate();
}

void TForm1::P1Click() { run(command::NewHeading{oblici::popr}); }
void TForm1::Funkcija1Click() { run(command::NewHeading{oblici::pofu}); }

void TForm1::FormKeyDown(QKeyEvent *event)
{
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
        event->accept();
        QApplication::exit(0);
    } else {
        event->ignore();
    }
}

void TForm1::changeEvent(QEvent *event)
{
    // Disabling took the focus away; the keys belong to the canvas again.
    if (event->type() == QEvent::EnabledChange && isEnabled())
        canvas_->setFocus();
    QMainWindow::changeEvent(event);
}

} // namespace tok
