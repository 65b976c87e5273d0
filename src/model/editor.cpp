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

TBlok *Editor::selectedBlock()
{
    if (koja_lista < 0 || koja_lista >= static_cast<std::int64_t>(diagrams.size()))
        return nullptr;
    return blockAt(diagram(koja_lista), koje_mesto);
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
