#pragma once
// What the picture and file tests share: the sample document (a main program
// with a loop and an if-then-else, and a procedure beside it, built through the
// block menu with the editor's own text widths) and pixel checks.
#include "support/session.h"

#include "render/qtcanvas.h"
#include "render/scenepainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QPoint>

#include <string>
#include <vector>

namespace tok::test {

inline int qtTextWidth(const std::string &t)
{
    return QFontMetrics(blockQFont(BlockFont::arial)).horizontalAdvance(QString::fromStdString(t));
}

inline void buildSampleDocument(Session &s, std::int64_t procedureLeft,
                                std::vector<std::string> noBranchOutput = {"'malo'"})
{
    s.ui.measure = qtTextWidth;
    s.command(MenuCommand::unos, {"n"});
    s.command(MenuCommand::prvi, {"f := 1"});
    s.command(MenuCommand::wpo, {"n > 1"});
    s.command(MenuCommand::prvi, {"f := f * n", "n := n - 1"});
    s.command(MenuCommand::wkr);
    s.command(MenuCommand::elseuslov, {"f > 100"});
    const std::int64_t condition = s.editor.koje_mesto;
    s.command(MenuCommand::pf, {"Ispis(f)"});
    s.select(condition);
    s.command(MenuCommand::ne);
    s.command(MenuCommand::iznos, std::move(noBranchOutput));
    s.command(MenuCommand::kraj_elseuslova);
    s.command(MenuCommand::kp);
    s.newSubDiagram(false, procedureLeft, 20, {"Ispis(x: integer)"});
    s.command(MenuCommand::iznos, {"'f = ', x"});
    s.command(MenuCommand::kp);
}

inline bool isDark(QRgb c) { return qGray(c) < 128; }
inline bool isRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100; }

// A dark pixel within one pixel of `p`: line ends and rounding may differ by one.
inline bool darkNear(const QImage &img, QPoint p)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (img.rect().contains(q) && isDark(img.pixel(q)))
                return true;
        }
    return false;
}

// Points that the picture must draw, in canvas coordinates: the entry arrow
// of every block that has one, the ellipse of every start block, the middle
// of every visible connector segment.
inline QList<QPoint> inkPoints(Editor &e)
{
    QList<QPoint> pts;
    for (auto &list : e.diagrams)
        for (auto &b : *list) {
            switch (b->oblik) {
            case oblici::krug: pts << QPoint(toInt(b->Left + 50), toInt(b->Top + 10)); break;
            case oblici::popr: case oblici::pofu:
                pts << QPoint(toInt(b->Left + b->Width / 2), toInt(b->Top + 10));
                break;
            case oblici::krajif: case oblici::krajw: case oblici::krajc: break;
            default: pts << QPoint(toInt(b->Left + b->Width / 2), toInt(b->Top + 5)); break;
            }
        }
    for (const Segment &s : e.connectors)
        if (s.visible())
            pts << QPoint(toInt(s.left + s.width / 2), toInt(s.top + s.height / 2));
    return pts;
}

} // namespace tok::test
