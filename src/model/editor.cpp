/*
 * Keeps the selection's pointers in step with its indexes and resolves blocks from either their
 * place or their serial. Lookups scan the diagrams in order and answer with a null pointer, -1 or
 * a not-found place when nothing matches. The pointers handed out are borrowed from the block
 * lists.
 */
#include "editor.h"

#include <string_view>

namespace tok {

std::string Editor::documentName() const
{
    const std::string_view prefix = captionPrefix;
    if (caption.compare(0, prefix.size(), prefix) == 0)
        return caption.substr(prefix.size());
    return caption;
}

void Editor::setSelection(std::int64_t diagram, std::int64_t index)
{
    // The indexes are stored first because both lookups below read them; a place outside the
    // document leaves the matching pointer null.
    koja_lista = diagram;
    koje_mesto = index;
    currentDiagram = selectedDiagram();
    currentBlock = selectedBlock();
}

BlockList *Editor::selectedDiagram()
{
    if (koja_lista < 0 || koja_lista >= static_cast<std::int64_t>(diagrams.size()))
        return nullptr;
    return diagrams[static_cast<std::size_t>(koja_lista)].get();
}

TBlok *Editor::selectedBlock()
{
    BlockList *list = selectedDiagram();
    return list ? blockAt(*list, koje_mesto) : nullptr;
}

std::unique_ptr<TBlok> Editor::newBlock()
{
    auto b = std::make_unique<TBlok>();
    adopt(*b);
    return b;
}

BlockPlace Editor::find(BlockId id) const
{
    // Serials are handed out from 1, so 0 belongs to a block not yet adopted and must match
    // nothing.
    if (id == 0)
        return {};
    for (std::size_t d = 0; d < diagrams.size(); ++d) {
        const BlockList &list = *diagrams[d];
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] && list[i]->serial == id)
                return {static_cast<std::int64_t>(d), static_cast<std::int64_t>(i)};
    }
    return {};
}

TBlok *Editor::block(BlockId id)
{
    const BlockPlace at = find(id);
    return at.found() ? blockAt(diagram(at.diagram), at.index) : nullptr;
}

std::int64_t Editor::indexOfDiagram(const BlockList *list) const
{
    for (std::size_t j = 0; j < diagrams.size(); ++j)
        if (diagrams[j].get() == list)
            return static_cast<std::int64_t>(j);
    return -1;
}

std::int64_t Editor::blockCount() const
{
    std::int64_t n = 0;
    for (const auto &d : diagrams)
        n += count(*d);
    return n;
}

} // namespace tok
