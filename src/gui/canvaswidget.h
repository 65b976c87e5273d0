#pragma once
// The main window's client area: paints the scene from the model and works
// out what a mouse press hit. It never edits the model itself: each gesture
// becomes a command for the core, or a request to the main window.
#include "editing/apply.h"
#include "model/commandresult.h"
#include "model/editor.h"

#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QScrollArea;

namespace tok {

struct RunMarks;

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    CanvasWidget(Editor &editor, QScrollArea &scrollArea, QWidget *parent = nullptr);

    // What lies under a point in canvas coordinates.
    struct Hit {
        const TBlok *block = nullptr;
        bool segment = false;
        bool background() const { return !block && !segment; }
    };
    Hit hitTest(QPoint canvasPos) const;

    // Resizes the canvas to cover every block and segment plus the margins,
    // and never less than the visible area.
    void updateExtent();

    // A command changed the model: the stacking order and the extent follow
    // the blocks, then what changed is repainted.
    void sceneChanged(const Changes &changes);

    // Every block, bottom to top, as the last change left them.
    const std::vector<const TBlok *> &stacking() const { return stacking_; }

    // The first block being dragged, or nullptr.
    const TBlok *draggedBlock() const { return dragged_ ? editor_.block(dragged_) : nullptr; }
    static constexpr int scrollMargin = 50;

    // What a running program adds to the picture; nullptr for nothing.
    void setRunMarks(const RunMarks *marks) { runMarks_ = marks; }
    // Repaints the rectangle of one block, as its marks changed.
    void updateBlock(BlockId block);

    // Keys typed while the canvas has the focus.
    std::function<void(QKeyEvent *)> onKey;
    // Where the canvas's commands go: the main window's run, which tells
    // the user what came of them.
    std::function<CommandResult(const Command &)> run = [this](const Command &c) {
        return apply(editor_, c);
    };

signals:
    void blockMenuRequested(tok::BlockId block, QPoint globalPos);
    void backgroundMenuRequested(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void startDrag(const TBlok &block);
    void finishDrag(QPoint canvasPos, bool drop);
    bool acceptsDropAt(const TBlok *source, QPoint canvasPos) const;

    Editor &editor_;
    QScrollArea &scrollArea_;
    std::vector<const TBlok *> stacking_;
    const RunMarks *runMarks_ = nullptr;

    // Gestures outlive commands, so they hold blocks by serial: a block made
    // meanwhile may take a removed block's address.
    BlockId dragged_ = 0;
    // A first block the left button went down on: a release without moving
    // selects it, a move of the drag distance carries its diagram.
    BlockId pressedFirst_ = 0;
    QPoint pressPos_;
    // What the right button went down on: its menu opens on the release,
    // wherever that is, since the press holds the mouse.
    BlockId rightPressBlock_ = 0;
    bool rightPressOnBackground_ = false;
};

} // namespace tok
