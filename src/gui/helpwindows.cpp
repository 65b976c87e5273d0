/*
 * Builds the windows and the box that explain the editor to its user. The shapes dialog makes a
 * sample block of each kind, paints it into an image and sets that beside the kind's title and the
 * Pascal that blockPascal gives for the same block. The keys dialog fills a tree with bold
 * sections, whose rows come from the block menu's tables, the movement key list, a walk through
 * the live main menu and a few rows written out here. The helpers before blockPicture serve these
 * two dialogs alone.
 */
#include "gui/helpwindows.h"

#include "editing/keyboard.h"
#include "editing/refusaltext.h"
#include "model/blockmenu.h"
#include "model/oblici.h"
#include "model/tblok.h"
#include "pascal/translator.h"
#include "render/qtcanvas.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tok {
namespace {

// A text each kind might carry, as a user would type it.
const char *sampleText(oblici k)
{
    switch (k) {
    case oblici::prav: return "x := x + 1";
    case oblici::ulaz: return "x";
    case oblici::izlaz: return "'x = ', x";
    case oblici::uslov: return "x > 0";
    case oblici::krug: return "START";
    case oblici::wpetlja: return "i < n";
    case oblici::cuslov: return "k";
    case oblici::ctelo: return "1";
    case oblici::krajr: return "i > n";
    case oblici::fpetlja: return "i := 1 to n";
    case oblici::dauslov: return "x < 0";
    case oblici::func: return "crtaj(x)";
    case oblici::popr: return "crtaj(x: integer)";
    case oblici::pofu: return "kvadrat(x: integer): integer";
    // Kinds without a text of their own; sampleBlock takes the null as a block with no line.
    default: return nullptr;
    }
}

// The block belongs to no document: it gets just what drawing, measuring and translating it need.
// The font and the text are set before the size, which is worked out from them.
TBlok sampleBlock(oblici k)
{
    TBlok b;
    b.oblik = k;
    b.font = BlockFont::arial;
    b.chy = 1;
    if (const char *text = sampleText(k)) {
        b.brred = 1;
        b.lines[0] = text;
    }
    const QFontMetrics fm(blockQFont(b.font));
    // This relies on a new TBlok having brred 0: the text is then measured only when sampleText
    // gave one, and a kind without text gets the width for a text 0 pixels long.
    b.Width = blockWidthFor(b.brred ? fm.horizontalAdvance(QString::fromUtf8(sampleText(k))) : 0);
    updateBlockHeight(b);
    return b;
}

QFont fixedFont()
{
    QFont f(QStringLiteral("Liberation Mono"));
    // Where the named font is not installed, the hint makes Qt look for another one of fixed
    // width, so the indentation of the Pascal lines still shows.
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(12);
    return f;
}

QTreeWidgetItem *section(QTreeWidget *list, const QString &title)
{
    auto *item = new QTreeWidgetItem(list, {title});
    // Spanning works only for an item already in a tree, so the item is made with `list` as its
    // parent first. Without it a long title would be cut at the width of the key column.
    item->setFirstColumnSpanned(true);
    QFont f = item->font(0);
    f.setBold(true);
    item->setFont(0, f);
    return item;
}

void row(QTreeWidgetItem *under, const QString &keys, const QString &what)
{
    // The parent item owns the new one, so no pointer is kept; clearing the list deletes it.
    new QTreeWidgetItem(under, {keys, what});
}

QString menuKey(MenuCommand c)
{
    const QString shown = QString::fromUtf8(itemOf(c).shortcut);
    // "Proc"'s key is only shown beside the entry; the editor does not take it.
    return commandKey(c) ? shown : shown + QStringLiteral(" (samo u meniju)");
}

void blockMenuKeys(QTreeWidgetItem *under)
{
    // Three cases: an entry with a caption and a key but no command is listed from the table's own
    // texts, an entry with a command through its MenuCommand, and the rest get no row.
    for (int i = 0; i < blockMenuItemCount; ++i) {
        const auto e = static_cast<MenuEntry>(i);
        std::optional<MenuCommand> c = commandOf(e);
        const MenuItemInfo &info = blockMenuItem(e);
        // An entry of the windows' own ("Tacka prekida") has its key but no command.
        if (info.caption && !c && *info.shortcut)
            row(under, QString::fromUtf8(info.shortcut),
                QString::fromUtf8(info.caption) + QStringLiteral(": ") + QString::fromUtf8(info.tip));
        // The entries listed just above come here too. They have no command, so they must leave
        // before `*c` is read.
        if (!info.caption || !c)
            continue;
        row(under, menuKey(*c), QString::fromStdString(entryTitle(*c)) + QStringLiteral(": ")
                                    + QString::fromUtf8(itemOf(*c).tip));
    }
    // The entries of the submenus are a separate enumeration, and each has a command, so nothing
    // needs testing here.
    for (int i = 0; i < subEntryCount; ++i) {
        const MenuCommand c = commandOf(static_cast<SubEntry>(i));
        row(under, menuKey(c), QString::fromStdString(entryTitle(c)) + QStringLiteral(": ")
                                   + QString::fromUtf8(itemOf(c).tip));
    }
}

// Calls itself for each submenu, with `path` grown by that menu's caption. "&Novi" with Ctrl+N,
// met under the path "Datoteke > ", becomes the row "Ctrl+N", "Datoteke > Novi". Separators and
// entries without a shortcut add nothing.
void menuShortcuts(QTreeWidgetItem *under, const QMenu &menu, const QString &path)
{
    for (QAction *a : menu.actions()) {
        // An action's text may carry a shortcut text after a tab and a mnemonic's ampersand;
        // neither belongs in the caption shown.
        const QString caption = a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        if (a->menu())
            menuShortcuts(under, *a->menu(), path + caption + QStringLiteral(" > "));
        else if (!a->shortcuts().isEmpty()) {
            // An action may have several shortcuts, as "Ponovi" has; they share one row, separated
            // by commas.
            QStringList keys;
            for (const QKeySequence &k : a->shortcuts())
                keys << k.toString(QKeySequence::NativeText);
            row(under, keys.join(QStringLiteral(", ")), path + caption);
        }
    }
}

} // namespace

QImage blockPicture(const TBlok &block)
{
    // One pixel more each way, so that a line drawn at x = Width or y = Height still falls inside:
    // a block 100 wide needs columns 0 to 100.
    QImage img(int(block.Width) + 1, int(block.Height) + 1, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the white has to be laid before anything is drawn.
    img.fill(Qt::white);
    QPainter p(&img);
    QtCanvas canvas(p);
    drawBlock(block, canvas, true);
    return img;
}

BlockShapesWindow::BlockShapesWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OblicBlokova"));
    setWindowTitle(QStringLiteral("Oblici blokova"));
    // Made without a parent, since setWidget below hands it to the scroll area, which then owns
    // it. The labels become its children through the grid.
    auto *content = new QWidget;
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    // The same white as blockPicture's ground, so the pictures show no edge against the window.
    pal.setColor(QPalette::Window, Qt::white);
    content->setPalette(pal);
    auto *grid = new QGridLayout(content);
    grid->setHorizontalSpacing(16);
    const QString heads[] = {QStringLiteral("Blok"), QStringLiteral("Naziv"), QStringLiteral("U Pascal-u")};
    for (int c = 0; c < 3; ++c) {
        auto *h = new QLabel(QStringLiteral("<b>%1</b>").arg(heads[c]));
        grid->addWidget(h, 0, c);
    }
    for (int k = 0; k < kindCount; ++k) {
        const auto kind = static_cast<oblici>(k);
        const TBlok b = sampleBlock(kind);
        auto *picture = new QLabel;
        picture->setPixmap(QPixmap::fromImage(blockPicture(b)));
        picture->setObjectName(QStringLiteral("slika_") + QString::fromUtf8(kindName(kind)));
        auto *name = new QLabel(QString::fromUtf8(kindTitle(kind)));
        name->setObjectName(QStringLiteral("naziv_") + QString::fromUtf8(kindName(kind)));
        QStringList lines;
        for (const std::string &l : blockPascal(b))
            lines << QString::fromStdString(l);
        auto *pascal = new QLabel(lines.join(QLatin1Char('\n')));
        pascal->setObjectName(QStringLiteral("pascal_") + QString::fromUtf8(kindName(kind)));
        pascal->setFont(fixedFont());
        pascal->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Row 0 holds the headings, so kind k stands in row k + 1.
        grid->addWidget(picture, k + 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(name, k + 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(pascal, k + 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    }
    grid->setColumnStretch(2, 1);
    auto *scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    // Asked once all rows are in, the size hint covers the widest of them; the 40 pixels leave
    // room for the frame and the vertical scroll bar. The height is fixed, and the rest is reached
    // by scrolling.
    resize(content->sizeHint().width() + 40, 640);
}

// Only a reference to the menu bar is kept, so the bar must live as long as this window does. The
// main window passes its own bar and itself as the parent.
KeysWindow::KeysWindow(const QMenuBar &mainMenu, QWidget *parent)
    : QDialog(parent), mainMenu_(mainMenu)
{
    setObjectName(QStringLiteral("Tasteri"));
    setWindowTitle(QStringLiteral("Tasteri"));
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("tasteri"));
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("Taster"), QStringLiteral("Komanda")});
    // Without arrows the user is not invited to fold a section, so fill() has to open them all
    // itself.
    list->setRootIsDecorated(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list);
    fill();
    resize(720, 640);
}

// May be called any number of times, and the main window calls it before each showing. Clearing
// deletes the old items, so no item pointer may be kept from one call to the next.
void KeysWindow::fill()
{
    list->clear();
    blockMenuKeys(section(list, QStringLiteral("Meni bloka (desni klik na blok), za izabrani blok")));
    QTreeWidgetItem *moving = section(list, QStringLiteral("Kretanje i izmena"));
    for (const KeyHelp &k : movementKeys())
        row(moving, QString::fromUtf8(k.keys), QString::fromUtf8(k.what));
    row(moving, QStringLiteral("Shift+F10, Menu"), QStringLiteral("otvara meni izabranog bloka"));
    QTreeWidgetItem *main = section(list, QStringLiteral("Glavni meni"));
    // Only menus on the bar are walked; one opened at a point, such as PopupMenu1, is not among
    // these actions.
    for (QAction *a : mainMenu_.actions())
        if (a->menu())
            menuShortcuts(main, *a->menu(),
                          a->text().remove(QLatin1Char('&')) + QStringLiteral(" > "));
    QTreeWidgetItem *dialog = section(list, QStringLiteral("Prozor Tekst"));
    row(dialog, QStringLiteral("Enter"), QStringLiteral("OK"));
    row(dialog, QStringLiteral("Ctrl+Enter"), QStringLiteral("novi red"));
    row(dialog, QStringLiteral("Escape"), QStringLiteral("Otkazi"));
    // New items start folded, so this comes after the last row is added; the column is then fitted
    // to rows that are open.
    list->expandAll();
    list->resizeColumnToContents(0);
}

void showAbout(QWidget *parent)
{
    QString text = QStringLiteral(
        "<p><b>Tokovnik</b></p>"
        "<p>Uredjivac strukturnih dijagrama toka koji ih prevodi u Pascal.</p>"
        "<p>Blokovi se ubacuju, zatvaraju i brisu iz menija bloka (desni klik); "
        "\"Alatke\" &gt; \"Alg &gt;&gt; Pas\" prevodi sve dijagrame u program.</p>");
    const QString version = QCoreApplication::applicationVersion();
    // The text is HTML, so the version is escaped before it goes in. An application that sets no
    // version gets no such line.
    if (!version.isEmpty())
        text += QStringLiteral("<p>Verzija %1</p>").arg(version.toHtmlEscaped());
    QMessageBox::about(parent, QStringLiteral("O programu"), text);
}

} // namespace tok
