#pragma once
// The code window: shows the Pascal text of "Alg >> Pas", lets the user edit
// it and saves it as "<document name>.pas" in the current directory, or
// wherever "Snimi PAS kao..." says.
#include "model/editor.h"

#include <QMainWindow>

#include <string>
#include <vector>

class QAction;
class QPlainTextEdit;

namespace tok {

class TForm4 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm4(Editor &editor, QWidget *parent = nullptr);

    // The window half of "Alg >> Pas": translates the document, fills the
    // memo, then shows, raises and enables the window.
    void showTranslation();
    // The same with lines already translated.
    void showLines(const std::vector<std::string> &lines);

    // The memo's lines as they stand, one per text block.
    std::vector<std::string> memoLines() const;

    // Writes the memo to `path` with CR LF line ends; on failure returns
    // false and sets `error` to the system's text.
    bool writeMemo(const std::string &path, std::string *error) const;

    QPlainTextEdit *kod = nullptr;
    QAction *SnimiPAS1 = nullptr;
    QAction *SnimiPASkao1 = nullptr;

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

    Editor &editor_;
    QWidget *owner_ = nullptr;
};

} // namespace tok
