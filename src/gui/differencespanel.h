#pragma once
// "Razlike": how the open document differs from a model solution
// ("Alatke" > "Uporedi sa..."), one difference a line, in the words of
// compare/comparison.h; choosing one (a click, Enter) asks for its block.
#include "compare/comparison.h"

#include <QDockWidget>

class QLabel;
class QListWidget;

namespace tok {

class DifferencesPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit DifferencesPanel(QWidget *parent = nullptr);

    // The differences of `comparison`, against the solution in the file named `solution`.
    void showComparison(const compare::Comparison &comparison, const QString &solution);
    // The document changed, and comparing it again after each change would cost too long.
    void showOutdated(const QString &solution);

    QLabel *naslov = nullptr;
    QListWidget *lista = nullptr;

signals:
    // The index of the difference chosen, in the comparison shown.
    void chosen(int difference);
    // The user closed the dock: the comparison is over.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace tok
