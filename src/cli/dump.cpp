#include "cli/dump.h"

#include <cstdio>
#include <unordered_map>

namespace tok::cli {
namespace {

void appendInt(std::string &out, std::int64_t v) { out += std::to_string(v); }

} // namespace

std::string dumpJson(const Editor &editor)
{
    std::string out = "{\"caption\": " + jsonString(editor.caption);
    out += ", \"lastDiagramIndex\": ";
    appendInt(out, editor.lastDiagramIndex);
    out += ", \"koja_lista\": ";
    appendInt(out, editor.koja_lista);
    out += ", \"koje_mesto\": ";
    appendInt(out, editor.koje_mesto);
    out += ", \"diagrams\": [";
    for (std::size_t d = 0; d < editor.diagrams.size(); ++d) {
        const BlockList &list = *editor.diagrams[d];
        if (d > 0)
            out += ", ";
        out += '[';
        // The first block of the list holding each node: a parent's index.
        std::unordered_map<const NestNode *, std::int64_t> owner;
        for (std::size_t k = 0; k < list.size(); ++k)
            owner.emplace(list[k]->nest, static_cast<std::int64_t>(k));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const TBlok &b = *list[i];
            if (i > 0)
                out += ", ";
            out += "{\"index\": ";
            appendInt(out, static_cast<std::int64_t>(i));
            const auto field = [&](const char *name, std::int64_t v) {
                out += ", \"";
                out += name;
                out += "\": ";
                appendInt(out, v);
            };
            field("oblik", static_cast<int>(b.oblik));
            field("Left", b.Left);
            field("Top", b.Top);
            field("Width", b.Width);
            field("Height", b.Height);
            field("refy", b.refy);
            field("hy", b.hy);
            field("brred", b.brred);
            out += ", \"lines\": [";
            for (int k = 0; k < b.lineCount(); ++k) {
                if (k > 0)
                    out += ", ";
                out += jsonString(b.lines[static_cast<std::size_t>(k)]);
            }
            out += "], \"wrapped\": [";
            for (int k = 0; k < b.lineCount(); ++k) {
                if (k > 0)
                    out += ", ";
                out += b.runsOn(k) ? "true" : "false";
            }
            out += ']';
            field("gde", b.gde);
            field("cgde", b.cgde);
            field("chy", b.chy);
            field("prip", b.prip);
            field("pomak", b.pomak);
            out += ", \"endp\": ";
            out += b.endp ? "true" : "false";
            out += ", \"selektovan\": ";
            out += b.selektovan ? "true" : "false";
            out += ", \"nest\": ";
            if (!b.nest) {
                out += "null";
            } else {
                out += "{\"pos\": ";
                appendInt(out, b.nest->pos);
                out += ", \"kind\": ";
                appendInt(out, static_cast<int>(b.nest->kind));
                out += ", \"yesBranch\": ";
                out += b.nest->yesBranch ? "true" : "false";
                out += ", \"parent\": ";
                const auto parent = b.nest->parent ? owner.find(b.nest->parent) : owner.end();
                if (parent == owner.end())
                    out += "null";
                else
                    appendInt(out, parent->second);
                out += '}';
            }
            out += '}';
        }
        out += ']';
    }
    out += "], \"connectors\": [";
    for (std::size_t k = 0; k < editor.connectors.size(); ++k) {
        const Segment &s = editor.connectors[k];
        if (k > 0)
            out += ", ";
        out += '[';
        appendInt(out, s.left);
        out += ", ";
        appendInt(out, s.top);
        out += ", ";
        appendInt(out, s.width);
        out += ", ";
        appendInt(out, s.height);
        out += ']';
    }
    out += "]}";
    return out;
}

} // namespace tok::cli
