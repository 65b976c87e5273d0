/*
 * Compares the open document with a solution file and keeps the canvas marks and the differences
 * panel in step with the result. compareWith reads the solution into a second editor and runs
 * compareNow at the larger limit; documentChanged runs it again through a timer at the smaller
 * one. compareNow fills blocks_, by which choose turns a row into a block, and marks_, which the
 * canvas reads through a pointer. Closing the panel leads to end, which drops the solution and all
 * results.
 */
#include "gui/comparisoncontrol.h"

#include "document/diagramfile.h"
#include "gui/canvaswidget.h"
#include "gui/differencespanel.h"
#include "gui/mainwindow.h"
#include "gui/qtui.h"

#include <QApplication>
#include <QFileInfo>

namespace tok {

// The solution's editor reaches no window: it is read, never shown or edited.
class ComparisonControl::SolutionUi : public UserInterface {
public:
    explicit SolutionUi(UserInterface &real) : real_(real) {}
    int textWidth(const std::string &utf8, BlockFont font) override { return real_.textWidth(utf8, font); }
    // A question raised while the solution is read is answered with cancel and shows no box.
    Answer message(const std::string &, MessageKind, Buttons) override { return Answer::cancel; }
    void showTextDialog(const std::vector<std::string> &) override {}
    void changed(const Changes &) override {}
    std::int64_t clientWidth() override { return real_.clientWidth(); }
    std::int64_t clientHeight() override { return real_.clientHeight(); }
    std::int64_t scrollX() override { return 0; }
    std::int64_t scrollY() override { return 0; }
    void setScroll(std::int64_t, std::int64_t) override {}

private:
    UserInterface &real_;
};

ComparisonControl::ComparisonControl(Editor &editor, QtUi &ui, TForm1 &main)
    : editor_(editor), ui_(ui), main_(main), solutionUi_(std::make_unique<SolutionUi>(ui))
{
    // Long enough for a run of keys to pass, short enough to follow the user.
    again_.setSingleShot(true);
    again_.setInterval(250);
    connect(&again_, &QTimer::timeout, this, [this] { compareNow(liveComparison); });
    // The canvas gets the address of marks_, so a later change to the marks needs only an update()
    // of the canvas. The destructor takes the pointer back, since marks_ dies with this object.
    main_.canvas()->setDifferenceMarks(&marks_);
}

ComparisonControl::~ComparisonControl() { main_.canvas()->setDifferenceMarks(nullptr); }

void ComparisonControl::Uporedi1Click()
{
    if (const std::optional<std::string> path = ui_.askSolutionPath())
        compareWith(QString::fromStdString(*path));
}

bool ComparisonControl::compareWith(const QString &path)
{
    // Read into a local editor first: a failed read returns with the earlier solution and its
    // comparison intact. solutionUi_ is declared before solution_, so it is destroyed after the
    // editor built on it.
    auto solution = std::make_unique<Editor>(*solutionUi_);
    const std::string file = path.toStdString();
    const FileResult read = readDiagramFile(*solution, file);
    if (!read.ok() || solution->diagrams.empty()) {
        ui_.message(read.ok() ? "Datoteka \"" + file + "\" nema nijedan dijagram." : fileErrorText(read, file),
                    MessageKind::information, Buttons::ok);
        return false;
    }
    solution_ = std::move(solution);
    solutionName_ = QFileInfo(path).fileName();
    // Made and connected once; later comparisons reuse the same panel, so a choice is not
    // delivered twice. It must exist before compareNow, which uses panel_ unchecked.
    if (!panel_) {
        panel_ = new DifferencesPanel(&main_);
        main_.addDockWidget(Qt::RightDockWidgetArea, panel_);
        connect(panel_, &DifferencesPanel::chosen, this, &ComparisonControl::choose);
        connect(panel_, &DifferencesPanel::closed, this, &ComparisonControl::end);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    compareNow(askedComparison);
    QApplication::restoreOverrideCursor();
    panel_->show();
    panel_->raise();
    return true;
}

void ComparisonControl::documentChanged(const Changes &changes)
{
    if (solution_ && changes.blocks())
        again_.start();
}

void ComparisonControl::compareNow(std::uint64_t largest)
{
    again_.stop();
    if (!solution_)
        return;
    comparison_ = compare::compareDocuments(*solution_, editor_, largest);
    blocks_.clear();
    marks_.blocks.clear();
    // Only a rerun below the asked limit ends here, with marks and blocks_ already emptied. At the
    // asked limit an oversized comparison goes on to showComparison, which reports it.
    if (comparison_.tooLarge && largest < askedComparison) {
        panel_->showOutdated(solutionName_);
        main_.canvas()->update();
        return;
    }
    for (const compare::Difference &d : comparison_.differences) {
        const compare::BlockRef &r = d.student;
        const TBlok *b = r.exists() && r.diagram < static_cast<std::int64_t>(editor_.diagrams.size())
                           ? blockAt(*editor_.diagrams[static_cast<std::size_t>(r.diagram)], r.block)
                           : nullptr;
        // One entry for each difference, 0 included, keeps blocks_ index for index with the
        // panel's rows.
        blocks_.push_back(b ? b->serial : 0);
        if (b)
            marks_.blocks.insert(b->serial);
    }
    panel_->showComparison(comparison_, solutionName_);
    main_.canvas()->update();
}

void ComparisonControl::choose(int difference)
{
    if (difference < 0 || difference >= static_cast<int>(blocks_.size()))
        return;
    if (const BlockId b = blocks_[static_cast<std::size_t>(difference)])
        main_.showBlock(b);
}

void ComparisonControl::end()
{
    again_.stop();
    solution_.reset();
    comparison_ = {};
    blocks_.clear();
    marks_.blocks.clear();
    main_.canvas()->update();
}

} // namespace tok
