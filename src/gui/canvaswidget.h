#pragma once
// The main window's client area: paints the scene from the model and works
// out what a mouse press hit. It never edits the model itself: each gesture
// becomes a command for the core, or a request to the main window.
#include "editing/apply.h"
#include "gui/sceneindex.h"
#include "model/commandresult.h"
#include "model/editor.h"

#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QScrollArea;

namespace tok {

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    CanvasWidget(Editor &editor, QScrollArea &scrollArea, QWidget *parent = nullptr);

    // A point of the document (its unscrolled, unzoomed coordinates).
    struct DocPoint {
        std::int64_t x = 0, y = 0;
        bool operator==(const DocPoint &) const = default;
    };

    // What lies under a point of the document.
    struct Hit {
        const TBlok *block = nullptr;
        bool segment = false;
        bool background() const { return !block && !segment; }
    };
    Hit hitTest(DocPoint point) const;

    // The document pixel under a point of this widget, and the widget pixel
    // where a document pixel begins, at the current zoom.
    DocPoint toDocument(QPointF widgetPos) const;
    QPoint toWidget(DocPoint point) const;

    // The view in document coordinates: the point at the top-left corner of
    // the visible area, and how much of the document the area shows.
    DocPoint documentScroll() const;
    std::int64_t visibleWidth() const;
    std::int64_t visibleHeight() const;
    // Scrolls so that the document point is at the top-left corner, as far
    // as the scroll range goes.
    void scrollToDocument(DocPoint point);

    // Screen pixels per document pixel, 0.25 to 4.
    double zoom() const { return zoom_; }
    // Changes the zoom keeping the document point under `anchor` (in the
    // scroll area's viewport) where it is on screen.
    void setZoom(double zoom, QPoint anchor);
    // Changes the zoom around the selected block when it is in view, else
    // around the middle of the view.
    void setZoom(double zoom);
    // The largest zoom, up to 100%, that shows every block and segment.
    void fitDocument();

    // Resizes the canvas to cover every block and segment plus the margins,
    // and never less than the visible area.
    void updateExtent();

    // A command changed the model: the scene's index and extent follow the
    // blocks and segments, then what changed is repainted.
    void sceneChanged(const Changes &changes);

    // Where every block and segment lies, as the last change left them.
    const SceneIndex &scene() const { return scene_; }

    // The first block being dragged, or nullptr.
    const TBlok *draggedBlock() const { return dragged_ ? editor_.block(dragged_) : nullptr; }
    static constexpr int scrollMargin = 50;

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
    void finishDrag(QPoint widgetPos, bool drop);
    bool acceptsDropAt(const TBlok *source, QPoint widgetPos) const;

    Editor &editor_;
    QScrollArea &scrollArea_;
    SceneIndex scene_;
    double zoom_ = 1.0;

    // Gestures outlive commands, so they hold blocks by serial: a block made
    // meanwhile may take a removed block's address.
    BlockId dragged_ = 0;
    // A first block the left button went down on: a release without moving
    // selects it, a move of the drag distance carries its diagram.
    BlockId pressedFirst_ = 0;
    QPoint pressPos_; // where it went down, in widget pixels
    // What the right button went down on: its menu opens on the release,
    // wherever that is, since the press holds the mouse.
    BlockId rightPressBlock_ = 0;
    bool rightPressOnBackground_ = false;
};

} // namespace tok
