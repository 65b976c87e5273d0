/*
 * Builds the words by which messages refer to a block. kindMenuName turns a kind into its menu
 * wording, blockMention prefers the block's own first line of text and falls back on that wording,
 * and blockLabel puts both behind the diagram and block numbers. The document is only read.
 */
#include "model/blockname.h"

#include "model/blockmenu.h"

namespace tok {

std::string kindMenuName(oblici kind)
{
    switch (kind) {
    case oblici::krug: return "START";
    case oblici::popr: return "Procedura";
    case oblici::pofu: return "Funkcija";
    default: break;
    }
    const std::optional<MenuCommand> c = commandMaking(kind);
    if (!c)
        return kindName(kind);
    // The captions inside the loop submenus do not say which loop they belong to, so the submenu's
    // own caption goes in front.
    std::string name = itemOf(*c).caption;
    if (subEntryOf(*c))
        name = std::string(blockMenuItem(entryOf(*c)).caption) + " > " + name;
    return name;
}

namespace {

// START and END show their kind's own word, which their name already says.
bool hasOwnText(const TBlok &b) { return b.lineCount() > 0 && carriesText(b.oblik) && b.oblik != oblici::krug; }

} // namespace

std::string blockMention(const TBlok &block)
{
    if (!hasOwnText(block))
        return kindMenuName(block.oblik);
    std::string quoted = "\"";
    for (char c : block.lines[0]) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string blockLabel(const Editor &editor, BlockId id)
{
    const BlockPlace at = editor.find(id);
    return at.found() ? blockLabel(editor, at.diagram, at.index) : std::string();
}

std::string blockLabel(const Editor &editor, std::int64_t diagram, std::int64_t index)
{
    // Both numbers must name an existing block; the overload taking an id gets here only once find
    // has succeeded.
    const TBlok &b = *blockAt(*editor.diagrams.at(static_cast<std::size_t>(diagram)), index);
    std::string label = "dijagram " + std::to_string(diagram) + ", blok " + std::to_string(index) + " ("
        + kindMenuName(b.oblik);
    if (hasOwnText(b))
        label += ", " + blockMention(b);
    return label + ")";
}

} // namespace tok
