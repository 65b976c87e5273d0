/*
 * Builds diagrams by writing block fields and chain nodes straight into an Editor, and turns the
 * result back into text. appendBlock derives what the shape leaves open from the list's last block
 * and from the parent, so blocks are appended from top to bottom, parents before children.
 * appendDiagram starts a list with its heading, after which appendBlock can extend it. layoutDump
 * prints parents as list indices through indexOfNode, so dumps don't depend on addresses.
 */
#include "support/fixture.h"

#include "model/diagramstore.h"

#include <sstream>

namespace tok::test {

TBlok &appendBlock(Session &s, const BlockShape &shape, std::int64_t diagram)
{
    BlockList &L = s.list(diagram);
    // Taken before the new block joins the list; afterwards back() would be the new block itself.
    TBlok *prev = L.empty() ? nullptr : L.back().get();

    std::unique_ptr<TBlok> block = s.editor.newBlock();
    TBlok &b = *block;
    b.oblik = shape.kind;
    b.hy = shape.hy;
    b.gde = shape.gde;
    b.cgde = shape.cgde;
    b.chy = shape.chy;
    b.pomak = shape.pomak;
    b.prip = diagram;
    b.endp = prev ? prev->endp : false;
    b.font = BlockFont::arial;
    b.hasMenu = shape.kind != oblici::krajp;
    b.editOnDoubleClick = carriesText(shape.kind);
    b.Width = shape.width;

    const std::int64_t lines = shape.lines >= 0 ? shape.lines : (carriesText(shape.kind) ? 1 : 0);
    b.brred = lines;
    // brred keeps the full number while at most six texts are written: lines = 8 gives brred 8 and
    // x1 to x6.
    for (std::int64_t i = 0; i < lines && i < 6; ++i)
        b.lines[static_cast<std::size_t>(i)] = "x" + std::to_string(i + 1);

    TBlok *parentBlock = blockAt(L, shape.parent);
    // After a node at pos 3 the default is 4; with no previous block, or one without a node, it is
    // 1.
    const std::int64_t pos = shape.pos != 0 ? shape.pos : (prev && prev->nest ? prev->nest->pos + 1 : 1);
    b.nest = s.editor.nodes.make(parentBlock ? parentBlock->nest : nullptr, pos, shape.kind,
                                 shape.yesBranch);

    std::int64_t centre = prev ? prev->centerX() : 0;
    if (shape.centre) {
        centre = *shape.centre;
    } else if (pos == 1 && parentBlock && shape.kind != oblici::ctelo) {
        // A parent centred at 200 puts a yes branch at 300 and a no branch at 100; with Width 100
        // that makes Left 250 or 50. The test uses the derived pos, so a default of 1 gets here
        // too.
        centre = parentBlock->centerX() + (shape.yesBranch ? 100 : -100);
    } else if (shape.kind == oblici::krajif) {
        for (std::int64_t k = count(L) - 1; k >= 0; --k) {
            const TBlok *x = blockAt(L, k);
            if (x->oblik == oblici::uslov && x->hy == shape.hy) {
                centre = x->centerX();
                break;
            }
        }
    }
    b.Left = centre - b.Width / 2;
    b.Top = shape.top ? *shape.top : (prev ? prev->bottom() : 0);
    // Must run before the next append, whose default Top is this block's bottom().
    updateBlockHeight(b);

    L.push_back(std::move(block));
    return b;
}

std::int64_t appendDiagram(Session &s, oblici heading, std::int64_t left, std::int64_t top)
{
    Editor &e = s.editor;
    e.diagrams.push_back(std::make_unique<BlockList>());
    const auto index = static_cast<std::int64_t>(e.diagrams.size()) - 1;
    std::unique_ptr<TBlok> block = e.newBlock();
    TBlok &b = *block;
    b.oblik = heading;
    b.Left = left;
    b.Top = top;
    b.Width = 100;
    b.brred = 1;
    b.lines[0] = heading == oblici::pofu ? "f" : "p";
    b.hy = 1;
    b.gde = -1;
    b.cgde = -1;
    b.chy = 0;
    b.prip = index;
    b.draggable = true;
    b.hasMenu = true;
    b.editOnDoubleClick = true;
    b.nest = e.nodes.make(nullptr, 1, heading, false);
    updateBlockHeight(b);
    e.diagrams.back()->push_back(std::move(block));
    e.lastDiagramIndex = index;
    return index;
}

// Compares node addresses and skips empty slots. A null node matches the first block that has no
// node, and gives -1 when all have one.
std::int64_t indexOfNode(const BlockList &list, const NestNode *node)
{
    for (std::int64_t i = 0; i < count(list); ++i)
        if (list[static_cast<std::size_t>(i)] && list[static_cast<std::size_t>(i)]->nest == node)
            return i;
    return -1;
}

std::string layoutDump(Editor &editor)
{
    std::ostringstream out;
    for (std::size_t d = 0; d < editor.diagrams.size(); ++d) {
        const BlockList &L = *editor.diagrams[d];
        for (std::int64_t i = 0; i < count(L); ++i) {
            const TBlok &b = *L[static_cast<std::size_t>(i)];
            out << d << ':' << i << ' ' << kindName(b.oblik) << " L" << b.Left << " T" << b.Top
                << " H" << b.Height << " W" << b.Width << " refy" << b.refy << " hy" << b.hy
                << " gde" << b.gde << " cgde" << b.cgde << " chy" << b.chy << " pomak" << b.pomak;
            if (b.nest)
                out << " pos" << b.nest->pos << " yes" << b.nest->yesBranch << " parent"
                    << indexOfNode(L, b.nest->parent);
            out << '\n';
        }
    }
    for (const Segment &s : editor.connectors)
        out << "seg " << s.left << ' ' << s.top << ' ' << s.width << ' ' << s.height << '\n';
    return out.str();
}

} // namespace tok::test
