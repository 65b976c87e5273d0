#include "gui/canvaswidget.h"

#include "layout/moving.h"
#include "gui/scenepainter.h"
#include "editing/startup.h"
#include "model/diagramstore.h"
#include "editing/texthandover.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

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

const std::vector<TBlok *> &CanvasWidget::stacking() const
{
    // Blocks first seen together (start-up, a file read) were made in list order.
    std::unordered_map<const TBlok *, Made> now;
    std::vector<std::pair<std::uint64_t, TBlok *>> order;
    for (auto &list : editor_.diagrams)
        for (auto &bp : *list) {
            TBlok *b = bp.get();
            if (!b)
                continue;
            const auto it = made_.find(b);
            const std::uint64_t serial =
                it != made_.end() && it->second.nest == b->nest ? it->second.serial : nextSerial_++;
            now.emplace(b, Made{b->nest, serial});
            order.emplace_back(serial, b);
        }
    std::sort(order.begin(), order.end());
    made_.swap(now);
    stacking_.clear();
    stacking_.reserve(order.size());
    for (const auto &entry : order)
        stacking_.push_back(entry.second);
    return stacking_;
}

CanvasWidget::Hit CanvasWidget::hitTest(QPoint p) const
{
    Hit hit;
    // The topmost block containing the point wins.
    const std::vector<TBlok *> &blocks = stacking();
    for (auto b = blocks.rbegin(); b != blocks.rend(); ++b) {
        if (blockRect(**b).contains(p)) {
            hit.block = *b;
            return hit;
        }
    }
    for (const Segment &s : editor_.connectors) {
        if (segmentRect(s).contains(p)) {
            hit.segment = true;
            return hit;
        }
    }
    return hit;
}

void CanvasWidget::updateExtent()
{
    // Called after every command: blocks made by it are on top from now on.
    stacking();
    const QRect bounds = sceneBounds(editor_);
    int w = 0, h = 0;
    if (!bounds.isEmpty()) {
        w = std::max(0, bounds.right() + 1 + scrollMargin);
        h = std::max(0, bounds.bottom() + 1 + scrollMargin);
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
    paintScene(editor_, painter, clip, true, &stacking());
}

void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (dragged_) {
        // Another button ends the drag without a drop.
        finishDrag(p, false);
        return;
    }
    const Hit hit = hitTest(p);
    rightPressBlock_ = nullptr;
    rightPressOnBackground_ = false;
    if (hit.block) {
        TBlok &b = *hit.block;
        if (event->button() == Qt::LeftButton && b.draggable) {
            // A first block is carried at once; the press is not a click.
            startDrag(b);
            return;
        }
        if (event->button() == Qt::RightButton)
            rightPressBlock_ = &b;
        selectBlock(editor_, &b);
        update();
        return;
    }
    if (hit.segment)
        return;
    FormMouseDown(editor_, p.x(), p.y());
    rightPressOnBackground_ = event->button() == Qt::RightButton;
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (dragged_) {
        if (event->button() == Qt::LeftButton)
            finishDrag(event->position().toPoint(), true);
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    TBlok *pressed = rightPressBlock_;
    const bool onBackground = rightPressOnBackground_;
    rightPressBlock_ = nullptr;
    rightPressOnBackground_ = false;
    const QPoint global = event->globalPosition().toPoint();
    if (pressed) {
        // A command run since the press may have removed the block.
        bool alive = false;
        for (const TBlok *b : stacking())
            alive = alive || b == pressed;
        if (alive && pressed->hasMenu)
            emit blockMenuRequested(pressed, global);
    } else if (onBackground) {
        emit backgroundMenuRequested(global);
    }
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (dragged_)
        return;
    const Hit hit = hitTest(event->position().toPoint());
    if (!hit.block)
        return;
    TBlok &b = *hit.block;
    if (event->button() == Qt::LeftButton && b.draggable) {
        startDrag(b);
        return;
    }
    // The second press of a double click selects like any press.
    selectBlock(editor_, &b);
    update();
    if (event->button() == Qt::LeftButton && b.editOnDoubleClick)
        editBlockText(editor_, b);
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

void CanvasWidget::startDrag(TBlok &block)
{
    // The drag stays inside this window, as the blocks do; the press grabs
    // the mouse, so the move and release events come here wherever they are.
    dragged_ = &block;
    setCursor(Qt::ForbiddenCursor);
}

bool CanvasWidget::acceptsDropAt(const TBlok *source, QPoint p) const
{
    // Only the visible background takes a drop, not a part scrolled away
    // behind the scroll bars or the menu.
    const QWidget *viewport = scrollArea_.viewport();
    return source && FormDragOver(source) && viewport->rect().contains(mapTo(viewport, p))
        && hitTest(p).background();
}

void CanvasWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragged_)
        return;
    // The cursor tells whether a drop here would be taken.
    setCursor(acceptsDropAt(dragged_, event->position().toPoint()) ? Qt::DragMoveCursor
                                                                    : Qt::ForbiddenCursor);
}

void CanvasWidget::finishDrag(QPoint p, bool drop)
{
    TBlok *source = dragged_;
    dragged_ = nullptr;
    unsetCursor();
    // A command run while dragging may have replaced the document.
    bool alive = false;
    for (auto &list : editor_.diagrams)
        for (auto &b : *list)
            alive = alive || b.get() == source;
    if (drop && alive && acceptsDropAt(source, p)) {
        FormDragDrop(editor_, *source, p.x(), p.y());
        editor_.ui.changed();
    }
}

} // namespace tok
