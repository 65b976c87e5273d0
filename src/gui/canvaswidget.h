#pragma once
// The main window's client area: paints the scene from the model and works
// out what a mouse press hit. It never edits the model itself: each gesture
// becomes a command for the core, or a request to the main window.
//
// The canvas is a view: it fills the scroll area's viewport and shows the
// part of the scene the scroll bars point at, so the scene may be larger
// than any widget can be. Canvas coordinates are the scene's (the
// document's); the scroll bars count zoomed pixels, so a point on the
// widget is the canvas point times the zoom, minus origin().
#include "editing/apply.h"
#include "model/commandresult.h"
#include "model/editor.h"
#include "render/sceneindex.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QAbstractScrollArea;

namespace tok {

struct RunMarks;
struct DifferenceMarks;

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    // Made inside `scrollArea`'s viewport, which it fills.
    CanvasWidget(Editor &editor, QAbstractScrollArea &scrollArea);

    // A point of the document, anywhere an int64 reaches.
    struct DocPoint {
        std::int64_t x = 0, y = 0;
        bool operator==(const DocPoint &) const = default;
    };

    // What lies under a point in canvas coordinates.
    struct Hit {
        const TBlok *block = nullptr;
        bool segment = false;
        bool background() const { return !block && !segment; }
    };
    Hit hitTest(QPoint canvasPos) const;

    // Sets the scroll range to cover every block and segment plus the
    // margins, and never less than the visible area.
    void updateExtent();
    // That extent: what the scroll bars move the viewport over.
    QSize extent() const { return extent_; }

    // Where the scroll bars stand, in zoomed pixels: the widget's top left.
    QPoint origin() const;
    // The document pixel under a widget point, and the widget pixel where a
    // document pixel begins, at the current zoom and scroll.
    DocPoint toDocument(QPointF widgetPos) const;
    QPoint toCanvas(QPoint widgetPos) const;
    QPoint toWidget(QPoint canvasPos) const;
    // Scrolls as little as shows the canvas point with the margins (in
    // document pixels) around it.
    void ensureVisible(QPoint canvasPos, int xMargin, int yMargin);

    // The view in document pixels: the point at the top-left corner and
    // how much of the document it shows; the core scrolls by these.
    DocPoint documentScroll() const;
    std::int64_t visibleWidth() const;
    std::int64_t visibleHeight() const;
    // Scrolls so that the document point is at the top-left corner, as far
    // as the scroll range goes.
    void scrollToDocument(DocPoint point);

    // Screen pixels per document pixel, 0.25 to 4.
    double zoom() const { return zoom_; }
    // Changes the zoom keeping the document point under `anchor` (a widget
    // point) where it is on screen.
    void setZoom(double zoom, QPoint anchor);
    // Changes the zoom around the selected block when it is in view, else
    // around the middle of the view.
    void setZoom(double zoom);
    // The largest zoom, up to 100%, that shows every block and segment.
    void fitDocument();

    // A command changed the model: the scene's index and extent follow the
    // blocks and segments, then what changed is repainted.
    void sceneChanged(const Changes &changes);

    // Where every block and segment lies, as the last change left them.
    const SceneIndex &scene() const { return scene_; }

    // The first block being dragged, or nullptr.
    const TBlok *draggedBlock() const { return dragged_ ? editor_.block(dragged_) : nullptr; }
    static constexpr int scrollMargin = 50;

    // What a running program adds to the picture; nullptr for nothing.
    void setRunMarks(const RunMarks *marks) { runMarks_ = marks; }
    // What a comparison with a model solution adds; nullptr for nothing.
    // The caller repaints (update()) when the marks change.
    void setDifferenceMarks(const DifferenceMarks *marks) { differenceMarks_ = marks; }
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
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void startDrag(const TBlok &block);
    void finishDrag(QPoint canvasPos, bool drop);
    bool acceptsDropAt(const TBlok *source, QPoint canvasPos) const;

    // The scroll bars moved: the picture moves with them.
    void scrolled();

    Editor &editor_;
    QAbstractScrollArea &scrollArea_;
    SceneIndex scene_;
    QSize extent_;
    // Where the picture on the widget was painted from.
    QPoint shownOrigin_;
    double zoom_ = 1.0;
    const RunMarks *runMarks_ = nullptr;
    const DifferenceMarks *differenceMarks_ = nullptr;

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
