#pragma once
// The code window: shows the Pascal text of "Alg >> Pas", lets the user edit
// it, saves it as "<document name>.pas" in the current directory, or
// wherever "Snimi PAS kao..." says, and lists what the compiler said about
// it. Each line keeps the block it came from while the user edits, and the
// lines the user typed survive the next "Alg >> Pas".
#include "model/editor.h"
#include "pascal/codelines.h"

#include <QMainWindow>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QSplitter;

namespace tok {

// One entry of the message list: `line` is 1-based, 0 for none.
struct CodeMessage {
    int line = 0;
    int column = 0;
    QString text;
    // The block it is about, when it is about one and not only a line.
    BlockId block = 0;
};

class TForm4 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm4(Editor &editor, QWidget *parent = nullptr);

    // The window half of "Alg >> Pas": translates the document, fills the
    // memo keeping the lines the user typed, then shows, raises and enables
    // the window.
    void showTranslation();
    // After "Uvezi Pascal...": the translation of the new document, with
    // `declarations` as lines typed after the "program" line.
    void showImport(const std::vector<std::string> &declarations);
    // The same with lines already translated (of no block).
    void showLines(const std::vector<std::string> &lines);

    // The memo's lines as they stand, one per text block.
    std::vector<std::string> memoLines() const;
    // The block memo line `index` (0-based) came from; 0 for none.
    BlockId blockOfLine(int index) const { return tok::blockOfLine(lines_, index); }
    const std::vector<CodeLine> &codeLines() const { return lines_; }

    // Writes the memo to `path` with CR LF line ends; on failure returns
    // false and sets `error` to the system's text.
    bool writeMemo(const std::string &path, std::string *error) const;

    // Fills the list under the text; an empty list hides it.
    void showMessages(const std::vector<CodeMessage> &messages);
    void addMessage(const CodeMessage &message);
    // Puts the cursor on `line` (1-based) at `column` and shows it.
    void goToLine(int line, int column = 0);
    // Marks the line a stepped program stopped on (1-based; 0 for none) and shows it.
    void markCurrentLine(int line);
    int currentLine() const { return currentLine_; }

    // A block to select and show in the main window: a chosen message's.
    std::function<void(BlockId)> onShowBlock;

    QPlainTextEdit *kod = nullptr;
    QListWidget *poruke = nullptr;
    QSplitter *podela = nullptr;
    QAction *SnimiPAS1 = nullptr;
    QAction *SnimiPASkao1 = nullptr;
    QAction *Pokreni1 = nullptr;
    QAction *Korak1 = nullptr;
    QAction *Nastavi1 = nullptr;

    // The window stays above `mainWindow` whenever it is shown.
    void stayAbove(QWidget *mainWindow) { owner_ = mainWindow; }

public slots:
    void SnimiPAS1Click();
    void SnimiPASkao1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Writes the memo to `path`; the message names the whole path.
    void saveTo(const QString &path);
    void fill();
    void followEdit(int position, int removed, int added);
    void keepInStep();
    void showMarks();
    void messageChosen(QListWidgetItem *item);

    Editor &editor_;
    QWidget *owner_ = nullptr;
    // Line for line with kod's text blocks.
    std::vector<CodeLine> lines_;
    bool translated_ = false;
    bool filling_ = false;
    // 1-based; 0 for none.
    int chosenLine_ = 0;
    int currentLine_ = 0;
};

} // namespace tok
