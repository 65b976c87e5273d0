/*
 * Gives the text of an SVG picture of the document with coloured frames over the blocks that marks
 * point at. The drawing is first collected in a string from the SVG writer, then the marks are
 * merged to one frame a block, and the frames are inserted as one piece. Their positions are
 * relative to the same area the drawing is written with, so the two line up.
 */
#include "render/markedpicture.h"

#include "render/imageexport.h"
#include "render/svgwriter.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tok {
namespace {

// Bytes below 0x20 other than tab and newline are dropped, since XML 1.0 allows hardly any of
// them. The cast keeps the UTF-8 bytes from 0x80 up, which a signed char would make negative.
std::string escaped(const std::string &text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n')
                out += c;
        }
    }
    return out;
}

} // namespace

std::string markedSvg(const Editor &editor, const std::vector<MarkedBlock> &marks)
{
    const SceneIndex scene(editor);
    const DocRect area = exportArea(editor);
    std::string svg;
    writeSvg(scene, area, editor.caption, [&](std::string_view piece) {
        svg.append(piece);
        return true;
    });

    // One frame a block, its texts together.
    std::map<std::pair<std::int64_t, std::int64_t>, MarkedBlock> framed;
    for (const MarkedBlock &m : marks) {
        // The smaller kind wins: a warning and then an error on one block give a red frame, with
        // both texts in the order the marks came.
        auto [it, fresh] = framed.try_emplace({m.diagram, m.index}, m);
        if (!fresh) {
            it->second.kind = std::min(it->second.kind, m.kind);
            it->second.text += "\n" + m.text;
        }
    }
    std::string frames;
    for (const auto &[where, m] : framed) {
        if (where.first < 0 || where.first >= static_cast<std::int64_t>(editor.diagrams.size()))
            continue;
        const TBlok *b = blockAt(*editor.diagrams[static_cast<std::size_t>(where.first)], where.second);
        if (!b)
            continue;
        const DocRect r = blockArea(*b);
        static constexpr const char *classes[] = {"greska", "upozorenje", "razlika"};
        static constexpr const char *colours[] = {"#e00000", "#f08c00", "#1f6fd0"};
        // The kind's number indexes both arrays, so they must keep the order of MarkedBlock::Kind.
        const auto k = static_cast<std::size_t>(m.kind);
        // The frame runs 3 pixels outside the block: a left edge of 100 in an area starting at 80
        // gives x 17, and the 6 added to the size covers both sides.
        frames += "<rect class=\"" + std::string(classes[k]) + "\" fill=\"none\" stroke=\"" + colours[k] + "\" stroke-width=\"3\" x=\"" + std::to_string(r.left - area.left - 3)
            + "\" y=\"" + std::to_string(r.top - area.top - 3) + "\" width=\"" + std::to_string(r.width() + 6)
            + "\" height=\"" + std::to_string(r.height() + 6) + "\"><title>" + escaped(m.text) + "</title></rect>\n";
    }
    // Over everything the writer drew, inside its group.
    const std::size_t end = svg.rfind("</g>");
    if (end != std::string::npos)
        svg.insert(end, frames);
    return svg;
}

} // namespace tok
