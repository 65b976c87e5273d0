/*
 * Drives the editor through the same command values the windows send, so tests pass through
 * `apply` rather than change the model directly. Blocks are looked up by index or text, but
 * commands name them by serial.
 */
#include "support/session.h"

#include "document/newdocument.h"

#include <gtest/gtest.h>

namespace tok::test {

Session::Session() { FormCreate(editor); }

// False also means that no block was selected, which fails the test as well.
bool Session::command(MenuCommand c, std::vector<std::string> lines)
{
    TBlok *sel = editor.selectedBlock();
    if (!sel) {
        ADD_FAILURE() << "no selected block";
        return false;
    }
    if (!adjustBlockMenu(*sel).isEnabled(c))
        return false;
    apply(command::MenuChoice{c, sel->serial});
    // `lines` is ignored when the command opens no dialog.
    if (editor.pending)
        apply(command::ConfirmText{std::move(lines)});
    return true;
}

void Session::select(std::int64_t index, std::int64_t diagram)
{
    apply(command::Select{at(index, diagram).serial});
}

void Session::newSubDiagram(bool function, std::int64_t x, std::int64_t y,
                            std::vector<std::string> lines)
{
    // Only the press carries the position, so it comes before the heading.
    apply(command::BackgroundPress{x, y});
    apply(command::NewHeading{function ? oblici::pofu : oblici::popr});
    apply(command::ConfirmText{std::move(lines)});
}

std::int64_t Session::indexOfText(const std::string &text, std::int64_t diagram, std::optional<oblici> kind)
{
    const BlockList &blocks = list(diagram);
    // The comparison is exact, and blocks without text are skipped before `lines[0]` is read.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i]->lineCount() > 0 && blocks[i]->lines[0] == text && (!kind || blocks[i]->oblik == *kind))
            return static_cast<std::int64_t>(i);
    ADD_FAILURE() << "no block of diagram " << diagram << " reads \"" << text << "\"";
    return -1;
}

std::vector<oblici> Session::kinds(std::int64_t diagram)
{
    std::vector<oblici> k;
    for (auto &b : list(diagram))
        k.push_back(b->oblik);
    return k;
}

} // namespace tok::test
