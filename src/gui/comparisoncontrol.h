#pragma once
// "Alatke" > "Uporedi sa...": the open document against a model solution
// read from a file (compare/comparison.h). The blocks that differ are marked
// on the canvas and the differences listed in "Razlike"; choosing one selects
// its block. The marks, the list and the solution are the windows' state:
// the document is never touched. When the document changes, the comparison
// runs again a moment after the last change, so editing stays instant, and
// only while it costs a fraction of a second (`liveComparison`): past that
// the list says to choose "Uporedi sa..." again. Closing "Razlike" ends it.
#include "compare/comparison.h"
#include "model/editor.h"
#include "render/scenepainter.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

namespace tok {

class DifferencesPanel;
class QtUi;
class TForm1;

// The largest comparison the window runs when asked, and again after an
// edit, in table cells (compare/diagrammatch.h): a second or two with the
// busy cursor, and about a tenth of a second at the most.
inline constexpr std::uint64_t askedComparison = 200'000'000;
inline constexpr std::uint64_t liveComparison = 5'000'000;

class ComparisonControl : public QObject {
    Q_OBJECT
public:
    ComparisonControl(Editor &editor, QtUi &ui, TForm1 &main);
    ~ComparisonControl() override;

    // The menu entry: the file dialog, the solution read, the comparison shown.
    void Uporedi1Click();
    // Compares the open document with the solution in `path`; false, with a
    // box saying why, when the file does not read.
    bool compareWith(const QString &path);
    // The open document changed: compare again soon, while a solution is open.
    void documentChanged(const Changes &changes);

    bool active() const { return solution_ != nullptr; }
    const compare::Comparison &comparison() const { return comparison_; }
    const DifferenceMarks &marks() const { return marks_; }
    // "Razlike", made the first time a comparison is shown; null before.
    DifferencesPanel *panel() const { return panel_; }

private:
    // `largest`: the most the comparison may cost (compare/diagrammatch.h).
    void compareNow(std::uint64_t largest);
    void choose(int difference);
    void end();

    class SolutionUi;
    Editor &editor_;
    QtUi &ui_;
    TForm1 &main_;
    std::unique_ptr<SolutionUi> solutionUi_;
    std::unique_ptr<Editor> solution_;
    QString solutionName_;
    compare::Comparison comparison_;
    // The open document's block of each difference, 0 where it names none.
    std::vector<BlockId> blocks_;
    DifferenceMarks marks_;
    DifferencesPanel *panel_ = nullptr; // a dock of the main window, which owns it
    QTimer again_;
};

} // namespace tok
