#include "gui/canvaswidget.h"

#include "editing/apply.h"
#include "gui/scenepainter.h"
#include "gui/zoom.h"
#include "layout/moving.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tok {

CanvasWidget::CanvasWidget(Editor &editor, QScrollArea &scrollArea, QWidget *parent)
    : QWidget(parent), editor_(editor), scrollArea_(scrollArea)
{
    setObjectName(QStringLiteral("canvas"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    // Opaque painting: the paint routine fills what it is asked to repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    scrollArea_.viewport()->installEventFilter(this);
}

void CanvasWidget::sceneChanged(const Changes &changes)
{
    if (changes.blocks() || changes.connectors) {
        scene_.rebuild(editor_, changes.scope == Changes::Scope::diagram ? changes.diagram : -1);
        updateExtent();
    }
    if (changes.scope != Changes::Scope::none || changes.connectors)
        update();
}

CanvasWidget::Hit CanvasWidget::hitTest(DocPoint p) const
{
    Hit hit;
    // The topmost block containing the point wins.
    hit.block = scene_.blockAt(p.x, p.y);
    hit.segment = !hit.block && scene_.segmentAt(p.x, p.y);
    return hit;
}

CanvasWidget::DocPoint CanvasWidget::toDocument(QPointF w) const
{
    return {static_cast<std::int64_t>(std::floor(w.x() / zoom_)), static_cast<std::int64_t>(std::floor(w.y() / zoom_))};
}

QPoint CanvasWidget::toWidget(DocPoint p) const
{
    return QPoint(toInt(static_cast<std::int64_t>(std::floor(static_cast<double>(p.x) * zoom_))),
                  toInt(static_cast<std::int64_t>(std::floor(static_cast<double>(p.y) * zoom_))));
}

CanvasWidget::DocPoint CanvasWidget::documentScroll() const
{
    return toDocument(QPointF(scrollArea_.horizontalScrollBar()->value(), scrollArea_.verticalScrollBar()->value()));
}

std::int64_t CanvasWidget::visibleWidth() const
{
    return static_cast<std::int64_t>(std::floor(scrollArea_.viewport()->width() / zoom_));
}

std::int64_t CanvasWidget::visibleHeight() const
{
    return static_cast<std::int64_t>(std::floor(scrollArea_.viewport()->height() / zoom_));
}

void CanvasWidget::scrollToDocument(DocPoint p)
{
    // The range must already cover the blocks scrolled to.
    updateExtent();
    const QPoint w = toWidget({std::max<std::int64_t>(p.x, 0), std::max<std::int64_t>(p.y, 0)});
    scrollArea_.horizontalScrollBar()->setValue(w.x());
    scrollArea_.verticalScrollBar()->setValue(w.y());
}

void CanvasWidget::setZoom(double zoom, QPoint anchor)
{
    zoom = clampZoom(zoom);
    if (zoom == zoom_)
        return;
    // The document point under the anchor, in fractions of a pixel.
    QScrollBar *h = scrollArea_.horizontalScrollBar();
    QScrollBar *v = scrollArea_.verticalScrollBar();
    const double docX = (h->value() + anchor.x()) / zoom_, docY = (v->value() + anchor.y()) / zoom_;
    zoom_ = zoom;
    updateExtent();
    h->setValue(static_cast<int>(std::lround(docX * zoom_ - anchor.x())));
    v->setValue(static_cast<int>(std::lround(docY * zoom_ - anchor.y())));
    update();
    emit zoomChanged(zoom_);
}

void CanvasWidget::setZoom(double zoom)
{
    const QWidget *viewport = scrollArea_.viewport();
    QPoint anchor = viewport->rect().center();
    if (const TBlok *b = editor_.selectedBlock()) {
        const QPoint centre = mapTo(viewport, toWidget({b->Left + b->Width / 2, b->Top + b->Height / 2}));
        if (viewport->rect().contains(centre))
            anchor = centre;
    }
    setZoom(zoom, anchor);
}

void CanvasWidget::fitDocument()
{
    const DocRect bounds = scene_.bounds();
    if (bounds.isEmpty()) {
        setZoom(1.0);
        return;
    }
    // The canvas runs from the document's origin to the scroll margin past
    // its last block; all of that in the view.
    const QSize view = scrollArea_.viewport()->size();
    const double w = static_cast<double>(std::max<std::int64_t>(bounds.right + 1 + scrollMargin, 1));
    const double h = static_cast<double>(std::max<std::int64_t>(bounds.bottom + 1 + scrollMargin, 1));
    setZoom(std::min({1.0, view.width() / w, view.height() / h}), QPoint(0, 0));
    // Below the smallest zoom, the view starts at the first block.
    scrollToDocument({bounds.left - scrollMargin, bounds.top - scrollMargin});
}

void CanvasWidget::updateExtent()
{
    const DocRect bounds = scene_.bounds();
    int w = 0, h = 0;
    if (!bounds.isEmpty()) {
        const QPoint end = toWidget({bounds.right + 1 + scrollMargin, bounds.bottom + 1 + scrollMargin});
        w = std::max(0, end.x());
        h = std::max(0, end.y());
    }
    const QSize viewport = scrollArea_.viewport()->size();
    const QSize size(std::max(w, viewport.width()), std::max(h, viewport.height()));
    if (size != this->size())
        resize(size);
}

bool CanvasWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scrollArea_.viewport() && event->type() == QEvent::Resize)
        updateExtent();
    return QWidget::eventFilter(watched, event);
}

void CanvasWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect clip = event->rect();
    painter.fillRect(clip, Qt::white);
    // The document pixels that meet the clip, the last one partly.
    const DocPoint from = toDocument(clip.topLeft());
    const DocPoint to = toDocument(QPointF(clip.right() + 1, clip.bottom() + 1));
    painter.scale(zoom_, zoom_);
    paintScene(scene_, painter, DocRect{from.x, from.y, to.x, to.y}, 0, 0, PaintOptions{true});
}

void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint w = event->position().toPoint();
    if (dragged_) {
        // Another button ends the drag without a drop.
        finishDrag(w, false);
        return;
    }
    const DocPoint p = toDocument(event->position());
    const Hit hit = hitTest(p);
    rightPressBlock_ = 0;
    rightPressOnBackground_ = false;
    pressedFirst_ = 0;
    if (hit.block) {
        const TBlok &b = *hit.block;
        if (event->button() == Qt::LeftButton && b.draggable) {
            // A click or the start of a drag: the release or the move decides.
            pressedFirst_ = b.serial;
            pressPos_ = w;
            return;
        }
        if (event->button() == Qt::RightButton)
            rightPressBlock_ = b.serial;
        run(command::Select{b.serial});
        return;
    }
    if (hit.segment)
        return;
    run(command::BackgroundPress{p.x, p.y});
    rightPressOnBackground_ = event->button() == Qt::RightButton;
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (dragged_) {
        if (event->button() == Qt::LeftButton)
            finishDrag(event->position().toPoint(), true);
        return;
    }
    if (event->button() == Qt::LeftButton && pressedFirst_) {
        const BlockId clicked = pressedFirst_;
        pressedFirst_ = 0;
        run(command::Select{clicked});
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    const BlockId pressed = rightPressBlock_;
    const bool onBackground = rightPressOnBackground_;
    rightPressBlock_ = 0;
    rightPressOnBackground_ = false;
    const QPoint global = event->globalPosition().toPoint();
    // The main window opens the menu only if the block is still there.
    if (pressed)
        emit blockMenuRequested(pressed, global);
    else if (onBackground)
        emit backgroundMenuRequested(global);
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (dragged_)
        return;
    const Hit hit = hitTest(toDocument(event->position()));
    if (!hit.block)
        return;
    const TBlok &b = *hit.block;
    // A first block has no double click: its second press is a press again.
    if (event->button() == Qt::LeftButton && b.draggable) {
        pressedFirst_ = b.serial;
        pressPos_ = event->position().toPoint();
        return;
    }
    // The second press of a double click selects like any press.
    if (event->button() == Qt::LeftButton)
        run(command::EditText{b.serial});
    else
        run(command::Select{b.serial});
}

void CanvasWidget::keyPressEvent(QKeyEvent *event)
{
    if (dragged_) {
        finishDrag(QPoint(), false);
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
    }
    // The keys are the main window's, never the scroll area's.
    if (onKey)
        onKey(event);
    event->accept();
}

void CanvasWidget::startDrag(const TBlok &block)
{
    // The drag stays inside this window, as the blocks do; the press grabs
    // the mouse, so the move and release events come here wherever they are.
    dragged_ = block.serial;
    setCursor(Qt::ForbiddenCursor);
}

bool CanvasWidget::acceptsDropAt(const TBlok *source, QPoint w) const
{
    // Only the visible background takes a drop, not a part scrolled away
    // behind the scroll bars or the menu.
    const QWidget *viewport = scrollArea_.viewport();
    return source && FormDragOver(source) && viewport->rect().contains(mapTo(viewport, w))
        && hitTest(toDocument(w)).background();
}

void CanvasWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (pressedFirst_ && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        // A command run meanwhile may have removed the block.
        if (const TBlok *b = editor_.block(pressedFirst_))
            startDrag(*b);
        pressedFirst_ = 0;
    }
    if (!dragged_)
        return;
    // The cursor tells whether a drop here would be taken.
    setCursor(acceptsDropAt(draggedBlock(), event->position().toPoint()) ? Qt::DragMoveCursor
                                                                          : Qt::ForbiddenCursor);
}

void CanvasWidget::wheelEvent(QWheelEvent *event)
{
    // Ctrl and the wheel zoom around the pointer; the wheel alone is the
    // scroll area's.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    const QPoint anchor = mapTo(scrollArea_.viewport(), event->position().toPoint());
    setZoom(event->angleDelta().y() > 0 ? zoomIn(zoom_) : zoomOut(zoom_), anchor);
    event->accept();
}

void CanvasWidget::finishDrag(QPoint w, bool drop)
{
    // A command run while dragging may have removed the block.
    const TBlok *source = draggedBlock();
    const BlockId id = dragged_;
    dragged_ = 0;
    unsetCursor();
    if (drop && acceptsDropAt(source, w)) {
        const DocPoint p = toDocument(w);
        run(command::Drop{id, p.x, p.y});
    }
}

} // namespace tok
