/*
 * Builds the main window's menus, canvas and status bar around an Editor and turns clicks, keys
 * and closing into commands for it. Commands made here go through run(), which applies them to the
 * editor, shows the result to the recent-file list and the onDocumentCommand hook, and then writes
 * the refusal text and the selection into the status bar. The constructor sets up the widgets, and
 * start() shows the window before the initial document is built. refresh() brings the canvas, the
 * edit menu and the title up to date with the model. The block menu acts on menuBlock_, which
 * openBlockMenu() sets before popping it up.
 */
#include "gui/mainwindow.h"

#include "document/newdocument.h"
#include "editing/clipboard.h"
#include "editing/history.h"
#include "editing/paste.h"
#include "editing/refusaltext.h"
#include "gui/canvaswidget.h"
#include "gui/settings.h"
#include "gui/statusline.h"
#include "gui/systemclipboard.h"
#include "render/qtcanvas.h"
#include "render/scenepainter.h"
#include "render/zoom.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QAbstractScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <cmath>

namespace tok {
namespace {

// Qt draws what follows the tab in the menu's shortcut column without registering a key for it.
// The shortcut is dereferenced untested, so an entry without one needs an empty string, not null.
QString entryText(const MenuItemInfo &info)
{
    QString text = QString::fromUtf8(info.caption);
    // Shown beside the entry only: the keys themselves go to FormKeyDown.
    if (*info.shortcut)
        text += QLatin1Char('\t') + QString::fromUtf8(info.shortcut);
    return text;
}

// Qt's codes for A to Z are consecutive, so Key_C gives 'A' + 2 = 'C'. What has no match becomes
// Key::Other, which keyDown() drops.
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

// The order of the build calls matters: buildStatusBar() puts event filters on `me` and
// PopupMenu1, and showZoom() writes to the zoom label and menu entries, so all of these must exist
// first.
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
    canvas_->onKey = [this](QKeyEvent *e) { keyDown(e); };
    connect(canvas_, &CanvasWidget::blockMenuRequested, this, &TForm1::openBlockMenu);
    // PopupMenu1 is read when the signal arrives, so the connection can be made before the menu is
    // built.
    connect(canvas_, &CanvasWidget::backgroundMenuRequested, this,
            [this](QPoint global) { PopupMenu1->popup(global); });

    buildMainMenu();
    buildBlockMenu();
    buildStatusBar();
    setWindowTitle(QString::fromStdString(editor_.caption));
    // The zoom the last run ended with.
    canvas_->setZoom(settings::zoom(), QPoint(0, 0));
    showZoom(canvas_->zoom());
    // Connected only after the stored zoom is set, so that restoring it is not written straight
    // back to the settings; that is why showZoom() is called by hand above.
    connect(canvas_, &CanvasWidget::zoomChanged, this, [this](double zoom) {
        showZoom(zoom);
        settings::setZoom(zoom);
    });
}

void TForm1::showZoom(double zoom)
{
    // Rounded, not cut off: 0.29 * 100 comes out just under 29 in floating point and would show as
    // 28. A zoom that matches no step leaves every zoom entry unchecked.
    const int percent = static_cast<int>(std::lround(zoom * 100));
    zoomLabel->setText(QStringLiteral("%1%").arg(percent));
    for (std::size_t i = 0; i < zoomItems.size(); ++i)
        zoomItems[i]->setChecked(zoomPercents[i] == percent);
    Uvecaj1->setEnabled(zoom < largestZoom);
    Umanji1->setEnabled(zoom > smallestZoom);
}

void TForm1::syncEditMenu()
{
    // Null at either level, no history or no step in it, disables the entry and gives it the tip
    // that there is nothing to take.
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
    // pasteStart_ is tested before it is dereferenced. The kept start is checked against the
    // editor as it stands now, so a changed selection needs no new reading of the clipboard.
    Nalepi1->setEnabled(pasteStart_ && pasteRefusal(editor_, *pasteStart_) == Refusal::none);
}

void TForm1::readClipboard()
{
    // Cleared first, so that a clipboard without blocks does not leave the previous start behind.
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
    // The bar would otherwise inherit the white the constructor gave this window; the
    // application's palette still has the ordinary colour.
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    bar->setPalette(pal);
    bar->setAutoFillBackground(true);
    // Stretch 1 gives the refusal the room the others leave. As a normal widget it is hidden while
    // a status tip shows; the permanent ones stay visible.
    bar->addWidget(refusalLabel, 1);
    bar->addPermanentWidget(selectionLabel);
    bar->addPermanentWidget(zoomLabel);
    // Menus opened at a point, not from the menu bar, send their entries'
    // tips to themselves; the tips belong on this window's status bar.
    QList<QMenu *> menus = me->findChildren<QMenu *>();
    // findChildren() finds the submenus below `me` but not `me` itself.
    menus << me << PopupMenu1;
    for (QMenu *m : menus)
        m->installEventFilter(this);
}

void TForm1::rebuildRecentMenu()
{
    // Clearing also deletes the old entries with their connections, so the list can be rebuilt any
    // number of times.
    Skorasnje1->clear();
    const QStringList files = settings::recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        // The number is the entry's key; an ampersand in a name is no key.
        QString name = files[i];
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The second file, "C&D.txt", becomes "&2 C&&D.txt" and shows as "2 C&D.txt". The name is
        // filled in last, so a "%1" inside it is not taken for a placeholder.
        QAction *a = Skorasnje1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        a->setStatusTip(QStringLiteral("Otvara ") + files[i]);
        // The handler keeps its own copy, since `files` is gone by the time the entry is clicked.
        const QString file = files[i];
        connect(a, &QAction::triggered, this, [this, file] { openRecent(file); });
    }
    Skorasnje1->setEnabled(!files.isEmpty());
}

void TForm1::openRecent(const QString &path)
{
    // isFile() is false for a folder too, so a path that now names a folder is also dropped from
    // the list.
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
    // The path is read after the command was applied, so it is the one the command ended with. A
    // refused command or a document without a file leaves the settings alone.
    if (!inFile || !result.done() || editor_.documentPath.empty())
        return;
    const QString path = QString::fromStdString(editor_.documentPath);
    settings::addRecentFile(path);
    settings::setLastFolder(QFileInfo(path).absolutePath());
}

// saveGeometry() also records whether the window was maximized, which start() relies on.
void TForm1::saveWindowGeometry() { settings::setMainWindowGeometry(saveGeometry()); }

// Each entry, separators included, takes the slot of its MenuEntry number, so blockMenuItems can
// be indexed by MenuEntry elsewhere.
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
            // The slot holds the submenu's own action, so disabling it closes off the whole
            // submenu.
            a = submenu->menuAction();
            // `sub` runs on across the submenus: the first one met takes 0 and 1, the next 2 and
            // 3, the third 4 and 5. SubEntry must therefore number them in the menu's order.
            for (int k = 0; k < 2; ++k, ++sub) {
                const MenuItemInfo &si = subMenuItem(static_cast<SubEntry>(sub));
                QAction *s = submenu->addAction(entryText(si));
                s->setObjectName(QString::fromUtf8(si.name));
                s->setStatusTip(QString::fromUtf8(si.tip));
                const MenuCommand cmd = commandOf(static_cast<SubEntry>(sub));
                // The command is fixed now, but menuBlock_ is read at the click, so one set of
                // entries serves whichever block the menu was last opened on.
                connect(s, &QAction::triggered, this,
                        [this, cmd] { run(command::MenuChoice{cmd, menuBlock_}); });
                subMenuItems[sub] = s;
            }
        } else if (entry == MenuEntry::tackaPrekida) {
            a = me->addAction(entryText(info));
            // This entry calls the hook instead of run(). The hook may be unset, and the block is
            // looked up again by its id.
            connect(a, &QAction::triggered, this, [this] {
                if (onBreakpoint && editor_.block(menuBlock_))
                    onBreakpoint(menuBlock_);
            });
        } else {
            a = me->addAction(entryText(info));
            // Dereferenced untested: an entry that has no command needs a branch of its own above.
            const MenuCommand cmd = *commandOf(entry);
            connect(a, &QAction::triggered, this,
                    [this, cmd] { run(command::MenuChoice{cmd, menuBlock_}); });
        }
        a->setObjectName(QString::fromUtf8(info.name));
        if (info.caption)
            a->setStatusTip(QString::fromUtf8(info.tip));
        blockMenuItems[i] = a;
    }
    // No exclusive group ties the two, so a click toggles only its own mark; syncBlockMenu() sets
    // both again before the menu next opens.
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
    // Separators have no caption and keep the state they were built with.
    for (int i = 0; i < blockMenuItemCount; ++i)
        if (blockMenuItem(static_cast<MenuEntry>(i)).caption)
            blockMenuItems[i]->setEnabled(m.enabled[i]);
    for (int i = 0; i < subEntryCount; ++i)
        subMenuItems[i]->setEnabled(m.subEnabled[i]);
    blockMenuItems[int(MenuEntry::da)]->setChecked(editor_.daChecked);
    blockMenuItems[int(MenuEntry::ne)]->setChecked(!editor_.daChecked);
}

// An unknown id or a block without a menu opens nothing and leaves menuBlock_ as it was. popup()
// does not wait for a choice, so the id has to be stored for the handlers that run later.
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
    // The null test comes first, as hasMenu can only be read from a block. Where openBlockMenu()
    // would silently do nothing, the keyboard user is told the reason.
    const Refusal why = !block ? Refusal::noSelection : !block->hasMenu ? Refusal::endBlock : Refusal::none;
    if (why != Refusal::none) {
        refusalLabel->setText(QString::fromStdString(refusalText({"Meni bloka", std::nullopt}, why)));
        return;
    }
    // The menu opens at the block's centre, on screen as it is scrolled.
    const QPoint centre(toInt(block->Left + block->Width / 2), toInt(block->Top + block->Height / 2));
    // With Left 100 and Width 60 the centre's x is 130 in the drawing; toWidget() and then
    // mapToGlobal() carry it to the screen.
    openBlockMenu(block->serial, canvas_->mapToGlobal(canvas_->toWidget(centre)));
}

// A geometry that cannot be restored and one that was saved maximized both take the first branch.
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
    // Handles the pending show and resize events, so that the window has its size before
    // FormCreate() builds the document.
    QCoreApplication::processEvents();
    tok::FormCreate(editor_);
    // FormCreate() did not go through run(), which would have shown the selection.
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

// A std::function hook and the recent list see the result whether the command was done or refused,
// so they must test it themselves.
CommandResult TForm1::run(const Command &command)
{
    // Named before it runs: OK is named after the command that waits for it.
    const CommandName name = commandName(editor_, command);
    // showNote() sets this flag while the command or the hook runs, and the refusal text then
    // leaves the note standing. The hook is called before the test so that its notes count as
    // well.
    noted_ = false;
    const CommandResult result = apply(editor_, command);
    rememberDocument(command, result);
    if (onDocumentCommand)
        onDocumentCommand(command, result);
    if (!noted_)
        refusalLabel->setText(QString::fromStdString(refusalText(name, result.refusal)));
    noted_ = false;
    showSelection();
    return result;
}

void TForm1::showNote(const QString &text)
{
    refusalLabel->setText(text);
    noted_ = true;
}

void TForm1::showSelection()
{
    const QString text = selectionStatus(editor_);
    if (selectionLabel->text() != text)
        selectionLabel->setText(text);
}

// closeEvent() skips both the Close command and the saving once quitting_ is set, so the geometry
// is saved here.
void TForm1::quitWithoutPrompt()
{
    saveWindowGeometry();
    quitting_ = true;
    QApplication::exit(0);
}

// A refused selection leaves the view where it is, with the reason in the status bar.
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
    // The scroll range must cover the block before it can be scrolled to.
    canvas_->updateExtent();
    const QPoint centre(toInt(b->Left + b->Width / 2), toInt(b->Top + b->Height / 2));
    const int margin = CanvasWidget::scrollMargin;
    // The margins are measured from the centre, so half the block's size is added: a width of 80
    // asks for 40 plus scrollMargin on either side.
    canvas_->ensureVisible(centre, toInt(b->Width / 2 + margin), toInt(b->Height / 2 + margin));
}

void TForm1::keyDown(QKeyEvent *event)
{
    // F2 is "Tacka prekida" on the selected block, which is the windows' to keep.
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        const TBlok *b = editor_.selectedBlock();
        if (b && b->hasMenu && onBreakpoint && !editor_.pending)
            onBreakpoint(b->serial);
        // F2 ends here even when no breakpoint was set, so it never becomes a command.
        return;
    }
    // The Menu key counts with any modifiers, F10 with Shift alone.
    if (event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        openSelectedBlockMenu();
        return;
    }
    const Key key = coreKey(event->key());
    // Returning before run() also keeps the last refusal text in the status bar.
    if (key == Key::Other)
        return;
    Modifiers m;
    m.ctrl = event->modifiers() & Qt::ControlModifier;
    m.shift = event->modifiers() & Qt::ShiftModifier;
    m.alt = event->modifiers() & Qt::AltModifier;
    // Any held button counts; which one is not passed on.
    m.mouseButton = QGuiApplication::mouseButtons() != Qt::NoButton;
    run(command::KeyDown{key, m});
}

// Keys that reach the window instead of the canvas take the same path. They are accepted even when
// keyDown() ignores them.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    keyDown(event);
    event->accept();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // While the Tekst dialog is open the core takes no command, and a window
    // manager's close button is one.
    if (quitting_ || run(command::Close{}).done()) {
        // quitWithoutPrompt() has already saved it.
        if (!quitting_)
            saveWindowGeometry();
        event->accept();
        // Ends the program explicitly, even if another of its windows is still open.
        QApplication::exit(0);
    } else {
        // Close was not done, so the window stays open.
        event->ignore();
    }
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        // An empty tip clears the message, and the refusal label shows again.
        statusBar()->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        // Stops the event here, so the menu does not handle the tip itself.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// EnabledChange comes for disabling too, hence the isEnabled() test. The base class gets the event
// in either case.
void TForm1::changeEvent(QEvent *event)
{
    // Disabling took the focus away; the keys belong to the canvas again.
    if (event->type() == QEvent::EnabledChange && isEnabled())
        canvas_->setFocus();
    QMainWindow::changeEvent(event);
}

} // namespace tok
