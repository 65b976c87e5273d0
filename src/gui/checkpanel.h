#pragma once
// "Provera algoritma": what "Proveri algoritam" found, listed as the code
// window lists compiler messages; choosing one selects its block.
#include "gui/codewindow.h"

#include <QDockWidget>

#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace tok {

// The findings as list entries, "dijagram 0, blok 2 (Prav, "x := 1"):
// Upozorenje: ...", each on its block; `lineOf` gives the code window's line
// of a block ("red 5, ..." before it), 0 for none.
std::vector<CodeMessage> findingMessages(const Editor &editor, const std::vector<std::string> &declarations,
                                         const std::function<int(BlockId)> &lineOf = {});

// The same, after what keeps the document from being a whole program, for
// the panel: everything "Proveri algoritam" says, or that it found nothing.
std::vector<CodeMessage> checkMessages(const Editor &editor, const std::vector<std::string> &declarations);

class CheckPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit CheckPanel(QWidget *parent = nullptr);

    void showMessages(const std::vector<CodeMessage> &messages);
    std::function<void(BlockId)> onShowBlock;

    QListWidget *nalazi = nullptr;

private:
    void chosen(QListWidgetItem *item);
};

} // namespace tok
