#pragma once
// The "Pomoc" menu's windows: the block kinds as the editor draws them with
// what each becomes in Pascal, and every key of the editor, read from the
// tables the menus are built from.
#include <QDialog>
#include <QImage>

class QMenuBar;
class QTreeWidget;

namespace tok {

struct TBlok;

// One block drawn by the editor's own paint code, on white.
QImage blockPicture(const TBlok &block);

// "Oblici blokova": each of the 21 kinds, its name and its Pascal.
class BlockShapesWindow : public QDialog {
    Q_OBJECT
public:
    explicit BlockShapesWindow(QWidget *parent = nullptr);
};

// "Tasteri": the block menu's keys, the movement keys, the main menu's
// shortcuts and the "Tekst" dialog's keys.
class KeysWindow : public QDialog {
    Q_OBJECT
public:
    KeysWindow(const QMenuBar &mainMenu, QWidget *parent = nullptr);

    QTreeWidget *list = nullptr;

    // Lists the keys again; the main menu is read as it stands now.
    void fill();

private:
    const QMenuBar &mainMenu_;
};

// "O programu".
void showAbout(QWidget *parent);

} // namespace tok
