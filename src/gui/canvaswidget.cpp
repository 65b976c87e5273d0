#include "gui/canvaswidget.h"

#include "editing/apply.h"
#include "gui/scenepainter.h"
#include "layout/moving.h"

#include <QApplication>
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

void CanvasWidget::sceneChanged(const Changes &changes)
{
    if (changes.blocks())
        stacking_ = blockStacking(editor_);
    if (changes.blocks() || changes.connectors)
        updateExtent();
    if (changes.scope != Changes::Scope::none || changes.connectors)
        update();
}

CanvasWidget::Hit CanvasWidget::hitTest(QPoint p) const
{
    Hit hit;
    // The topmost block containing the point wins.
    for (auto b = stacking_.rbegin(); b != stacking_.rend(); ++b) {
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
    paintScene(editor_, painter, clip, true, stacking_, runMarks_);
}

void CanvasWidget::updateBlock(BlockId id)
{
    if (const TBlok *b = editor_.block(id))
        update(blockRect(*b));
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
    rightPressBlock_ = 0;
    rightPressOnBackground_ = false;
    pressedFirst_ = 0;
    if (hit.block) {
        const TBlok &b = *hit.block;
        if (event->button() == Qt::LeftButton && b.draggable) {
            // A click or the start of a drag: the release or the move decides.
            pressedFirst_ = b.serial;
            pressPos_ = p;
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
    const Hit hit = hitTest(event->position().toPoint());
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
    return source && FormDragOver(source) && viewport->rect().contains(mapTo(viewport, p))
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
    setCursor(acceptsDropAt(draggedBlock(), event->position().toPoint()) ? Qt::DragMoveCursor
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
