/*
 * Builds the whole JSON text by appending to one string. dumpJson walks diagrams, blocks and
 * connectors in index order and writes each comma before an element, not after it, so empty lists
 * come out as []. Document text goes through jsonString, which uses utf8Length to tell whole
 * characters from broken bytes; numbers and field names are appended as they are.
 */
#include "cli/dump.h"

#include <cstdio>

namespace tok::cli {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not valid.
std::size_t utf8Length(const std::string &s, std::size_t i)
{
    // char may be signed, and then a byte such as 0xE2 would compare below 0x80 and pass as ASCII.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n;
    unsigned min;
    unsigned cp;
    if (c < 0x80)
        return 1;
    // The first byte gives the length n, its own payload bits and the smallest code point that
    // needs n bytes. E2 82 AC gives n = 3 and cp = 2, then 0x82, then 0x20AC.
    if ((c & 0xE0) == 0xC0) { n = 2; min = 0x80; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { n = 3; min = 0x800; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { n = 4; min = 0x10000; cp = c & 0x07; }
    else return 0;
    // A sequence cut off by the end of the string is refused before its missing bytes are read.
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms (C0 80 decodes to 0, below 0x80), surrogates and values past U+10FFFF can
    // have the right bit pattern and still not be valid UTF-8.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

void appendInt(std::string &out, std::int64_t v) { out += std::to_string(v); }

} // namespace

std::string jsonString(const std::string &s)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // `continue` here acts on the for loop, so an escaped character skips the rest of the
        // body; the others leave the switch by `break`.
        switch (c) {
        case '"': out += "\\\""; ++i; continue;
        case '\\': out += "\\\\"; ++i; continue;
        case '\b': out += "\\b"; ++i; continue;
        case '\f': out += "\\f"; ++i; continue;
        case '\n': out += "\\n"; ++i; continue;
        case '\r': out += "\\r"; ++i; continue;
        case '\t': out += "\\t"; ++i; continue;
        default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            ++i;
            continue;
        }
        const std::size_t n = utf8Length(s, i);
        if (n == 0) {
            // Only one byte is skipped and reading resumes at the next: E2 82 41 gives two
            // replacement characters and then A.
            out += "\\ufffd";
            ++i;
            continue;
        }
        out.append(s, i, n);
        i += n;
    }
    out += '"';
    return out;
}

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
        for (std::size_t i = 0; i < list.size(); ++i) {
            const TBlok &b = *list[i];
            if (i > 0)
                out += ", ";
            out += "{\"index\": ";
            appendInt(out, static_cast<std::int64_t>(i));
            // Puts its own comma first, so it works only after the object's first member, "index".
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
                // A pointer to the parent node means nothing outside the process, so it is
                // replaced by the index of the block in this diagram that holds the same node. -1
                // stands for no parent, or for one that no block here holds, and is written as
                // null.
                std::int64_t owner = -1;
                if (b.nest->parent)
                    for (std::size_t k = 0; k < list.size(); ++k)
                        if (list[k]->nest == b.nest->parent) {
                            owner = static_cast<std::int64_t>(k);
                            break;
                        }
                if (owner < 0)
                    out += "null";
                else
                    appendInt(out, owner);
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
