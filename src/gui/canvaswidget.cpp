#include "gui/canvaswidget.h"

#include "editing/apply.h"
#include "layout/moving.h"
#include "render/scenepainter.h"
#include "render/zoom.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tok {

CanvasWidget::CanvasWidget(Editor &editor, QAbstractScrollArea &scrollArea)
    : QWidget(scrollArea.viewport()), editor_(editor), scrollArea_(scrollArea)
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
    for (QScrollBar *bar : {scrollArea_.horizontalScrollBar(), scrollArea_.verticalScrollBar()}) {
        // The step of a scroll area's arrows and wheel.
        bar->setSingleStep(20);
        connect(bar, &QScrollBar::valueChanged, this, &CanvasWidget::scrolled);
    }
}

QPoint CanvasWidget::origin() const
{
    return QPoint(scrollArea_.horizontalScrollBar()->value(), scrollArea_.verticalScrollBar()->value());
}

CanvasWidget::DocPoint CanvasWidget::toDocument(QPointF w) const
{
    const QPoint at = origin();
    return {static_cast<std::int64_t>(std::floor((w.x() + at.x()) / zoom_)),
            static_cast<std::int64_t>(std::floor((w.y() + at.y()) / zoom_))};
}

QPoint CanvasWidget::toCanvas(QPoint widgetPos) const
{
    const DocPoint d = toDocument(widgetPos);
    return QPoint(toInt(d.x), toInt(d.y));
}

QPoint CanvasWidget::toWidget(QPoint p) const
{
    return QPoint(static_cast<int>(std::floor(p.x() * zoom_)), static_cast<int>(std::floor(p.y() * zoom_))) - origin();
}

CanvasWidget::DocPoint CanvasWidget::documentScroll() const { return toDocument(QPointF(0, 0)); }

std::int64_t CanvasWidget::visibleWidth() const
{
    return static_cast<std::int64_t>(std::floor(scrollArea_.viewport()->width() / zoom_));
}

std::int64_t CanvasWidget::visibleHeight() const
{
    return static_cast<std::int64_t>(std::floor(scrollArea_.viewport()->height() / zoom_));
}

// A zoomed length as a scroll bar takes it.
static int zoomed(double v)
{
    return static_cast<int>(std::clamp<double>(std::floor(v), 0, std::numeric_limits<int>::max()));
}

void CanvasWidget::scrollToDocument(DocPoint p)
{
    // The range must already cover the blocks scrolled to.
    updateExtent();
    scrollArea_.horizontalScrollBar()->setValue(zoomed(static_cast<double>(p.x) * zoom_));
    scrollArea_.verticalScrollBar()->setValue(zoomed(static_cast<double>(p.y) * zoom_));
}

void CanvasWidget::setZoom(double zoom, QPoint anchor)
{
    zoom = clampZoom(zoom);
    if (zoom == zoom_)
        return;
    // The document point under the anchor, in fractions of a pixel.
    const QPoint at = origin();
    const double docX = (at.x() + anchor.x()) / zoom_, docY = (at.y() + anchor.y()) / zoom_;
    zoom_ = zoom;
    updateExtent();
    scrollArea_.horizontalScrollBar()->setValue(zoomed(docX * zoom_ - anchor.x() + 0.5));
    scrollArea_.verticalScrollBar()->setValue(zoomed(docY * zoom_ - anchor.y() + 0.5));
    update();
    emit zoomChanged(zoom_);
}

void CanvasWidget::setZoom(double zoom)
{
    QPoint anchor = rect().center();
    if (const TBlok *b = editor_.selectedBlock()) {
        const QPoint centre = toWidget(QPoint(toInt(b->Left + b->Width / 2), toInt(b->Top + b->Height / 2)));
        if (rect().contains(centre))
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
    // The scroll range runs from the document's origin to the scroll margin
    // past its last block; all of that in the view.
    const QSize view = scrollArea_.viewport()->size();
    const double w = static_cast<double>(std::max<std::int64_t>(bounds.right + 1 + scrollMargin, 1));
    const double h = static_cast<double>(std::max<std::int64_t>(bounds.bottom + 1 + scrollMargin, 1));
    setZoom(std::min({1.0, view.width() / w, view.height() / h}), QPoint(0, 0));
    // Below the smallest zoom, the view starts at the first block.
    scrollToDocument({bounds.left - scrollMargin, bounds.top - scrollMargin});
}

void CanvasWidget::wheelEvent(QWheelEvent *event)
{
    // Ctrl and the wheel zoom around the pointer; the wheel alone is the
    // scroll area's.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    setZoom(event->angleDelta().y() > 0 ? zoomIn(zoom_) : zoomOut(zoom_), event->position().toPoint());
    event->accept();
}

void CanvasWidget::ensureVisible(QPoint canvasPos, int xMargin, int yMargin)
{
    // As a scroll area shows a point of its widget, in zoomed pixels.
    const QPoint p(zoomed(canvasPos.x() * zoom_), zoomed(canvasPos.y() * zoom_));
    xMargin = zoomed(xMargin * zoom_);
    yMargin = zoomed(yMargin * zoom_);
    const QSize view = scrollArea_.viewport()->size();
    QScrollBar *across = scrollArea_.horizontalScrollBar(), *down = scrollArea_.verticalScrollBar();
    if (p.x() - xMargin < across->value())
        across->setValue(std::max(0, p.x() - xMargin));
    else if (p.x() > across->value() + view.width() - xMargin)
        across->setValue(std::min(p.x() - view.width() + xMargin, across->maximum()));
    if (p.y() - yMargin < down->value())
        down->setValue(std::max(0, p.y() - yMargin));
    else if (p.y() > down->value() + view.height() - yMargin)
        down->setValue(std::min(p.y() - view.height() + yMargin, down->maximum()));
}

void CanvasWidget::scrolled()
{
    const QPoint now = origin();
    const QPoint by = shownOrigin_ - now;
    shownOrigin_ = now;
    // What stays in view moves; only what comes into view is painted.
    if (std::abs(by.x()) < width() && std::abs(by.y()) < height())
        scroll(by.x(), by.y());
    else
        update();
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

CanvasWidget::Hit CanvasWidget::hitTest(QPoint p) const
{
    Hit hit;
    // The topmost block containing the point wins.
    hit.block = scene_.blockAt(p.x(), p.y());
    hit.segment = !hit.block && scene_.segmentAt(p.x(), p.y());
    return hit;
}

void CanvasWidget::updateExtent()
{
    const DocRect bounds = scene_.bounds();
    std::int64_t w = 0, h = 0;
    if (!bounds.isEmpty()) {
        w = static_cast<std::int64_t>(std::ceil(static_cast<double>(bounds.right + 1 + scrollMargin) * zoom_));
        h = static_cast<std::int64_t>(std::ceil(static_cast<double>(bounds.bottom + 1 + scrollMargin) * zoom_));
    }
    // A scroll bar reaches as far as an int does.
    const auto reach = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
    };
    const QSize viewport = scrollArea_.viewport()->size();
    extent_ = QSize(std::max(reach(w), viewport.width()), std::max(reach(h), viewport.height()));
    QScrollBar *across = scrollArea_.horizontalScrollBar(), *down = scrollArea_.verticalScrollBar();
    across->setPageStep(viewport.width());
    across->setRange(0, extent_.width() - viewport.width());
    down->setPageStep(viewport.height());
    down->setRange(0, extent_.height() - viewport.height());
}

bool CanvasWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scrollArea_.viewport() && event->type() == QEvent::Resize) {
        resize(scrollArea_.viewport()->size());
        updateExtent();
    }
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
    // The painter's origin is the document's, zoomed and scrolled.
    const QPoint at = origin();
    painter.translate(-at.x(), -at.y());
    painter.scale(zoom_, zoom_);
    paintScene(scene_, painter, DocRect{from.x, from.y, to.x, to.y}, 0, 0, PaintOptions{true, runMarks_, differenceMarks_});
}

void CanvasWidget::updateBlock(BlockId id)
{
    if (const TBlok *b = editor_.block(id)) {
        const DocRect r = blockArea(*b);
        const QPoint from = toWidget(QPoint(toInt(r.left), toInt(r.top)));
        const QPoint to = toWidget(QPoint(toInt(r.right + 1), toInt(r.bottom + 1)));
        update(QRect(from, to).adjusted(-1, -1, 1, 1));
    }
}

void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = toCanvas(event->position().toPoint());
    if (dragged_) {
        // Another button ends the drag without a drop.
        finishDrag(p, false);
        return;
    }
    const Hit hit = hitTest(p);
    rightPressBlock_ = 0;
    rightPressOnBackground_ = false;
    pressedFirst_ = 0;
    if (hit.block) {
        const TBlok &b = *hit.block;
        if (event->button() == Qt::LeftButton && b.draggable) {
            // A click or the start of a drag: the release or the move decides.
            pressedFirst_ = b.serial;
            pressPos_ = event->position().toPoint();
            return;
        }
        if (event->button() == Qt::RightButton)
            rightPressBlock_ = b.serial;
        run(command::Select{b.serial});
        return;
    }
    if (hit.segment)
        return;
    run(command::BackgroundPress{p.x(), p.y()});
    rightPressOnBackground_ = event->button() == Qt::RightButton;
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (dragged_) {
        if (event->button() == Qt::LeftButton)
            finishDrag(toCanvas(event->position().toPoint()), true);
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
    const Hit hit = hitTest(toCanvas(event->position().toPoint()));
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

bool CanvasWidget::acceptsDropAt(const TBlok *source, QPoint p) const
{
    // Only the visible background takes a drop, not a part scrolled away
    // behind the scroll bars or the menu.
    const QWidget *viewport = scrollArea_.viewport();
    return source && FormDragOver(source) && viewport->rect().contains(mapTo(viewport, toWidget(p)))
        && hitTest(p).background();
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
    setCursor(acceptsDropAt(draggedBlock(), toCanvas(event->position().toPoint())) ? Qt::DragMoveCursor
                                                                                    : Qt::ForbiddenCursor);
}

void CanvasWidget::finishDrag(QPoint p, bool drop)
{
    // A command run while dragging may have removed the block.
    const TBlok *source = draggedBlock();
    const BlockId id = dragged_;
    dragged_ = 0;
    unsetCursor();
    if (drop && acceptsDropAt(source, p))
        run(command::Drop{id, p.x(), p.y()});
}

} // namespace tok
