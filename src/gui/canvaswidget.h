#pragma once
// The main window's client area: paints the scene from the model and works
// out what a mouse press hit. It never edits the model itself; it calls the
// core's handlers or tells the main window what was asked for.
#include "model/editor.h"

#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class QScrollArea;

namespace tok {

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    CanvasWidget(Editor &editor, QScrollArea &scrollArea, QWidget *parent = nullptr);

    // What lies under a point in canvas coordinates.
    struct Hit {
        TBlok *block = nullptr;
        bool segment = false;
        bool background() const { return !block && !segment; }
    };
    Hit hitTest(QPoint canvasPos) const;

    // Resizes the canvas to cover every block and segment plus the margins,
    // and never less than the visible area.
    void updateExtent();

    // Every block, bottom to top: in the order the blocks were made, as the
    // other library stacked its block controls, whatever their lists say.
    const std::vector<TBlok *> &stacking() const;

    // The first block being dragged, or nullptr.
    TBlok *draggedBlock() const { return dragged_; }
    static constexpr int scrollMargin = 50;

    // Keys typed while the canvas has the focus.
    std::function<void(QKeyEvent *)> onKey;

signals:
    void blockMenuRequested(tok::TBlok *block, QPoint globalPos);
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
    void startDrag(TBlok &block);
    void finishDrag(QPoint canvasPos, bool drop);
    bool acceptsDropAt(const TBlok *source, QPoint canvasPos) const;

    Editor &editor_;
    QScrollArea &scrollArea_;
    // When each block was first seen, by block and chain node: a node is
    // never reused within a document, so a new block at a freed block's
    // address still counts as new.
    struct Made {
        const NestNode *nest;
        std::uint64_t serial;
    };
    mutable std::unordered_map<const TBlok *, Made> made_;
    mutable std::uint64_t nextSerial_ = 0;
    mutable std::vector<TBlok *> stacking_;

    TBlok *dragged_ = nullptr;
    // What the right button went down on: its menu opens on the release,
    // wherever that is, since the press holds the mouse.
    TBlok *rightPressBlock_ = nullptr;
    bool rightPressOnBackground_ = false;
};

} // namespace tok
