/*
 * Drives an Editor through command values, adding the check for enabled entries that a menu would
 * make. The constructor runs FormCreate first, and the helpers then make their changes through
 * apply.
 */
#include "support/session.h"

#include "document/newdocument.h"

#include <gtest/gtest.h>

namespace tok::test {

Session::Session() { FormCreate(editor); }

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
    // pending is set when the choice waits for text; otherwise lines are dropped unused. Returning
    // true means the entry was enabled, not that a block was added.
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
    // The press comes first because the heading command carries no position of its own.
    apply(command::BackgroundPress{x, y});
    apply(command::NewHeading{function ? oblici::pofu : oblici::popr});
    apply(command::ConfirmText{std::move(lines)});
}

std::vector<oblici> Session::kinds(std::int64_t diagram)
{
    std::vector<oblici> k;
    for (auto &b : list(diagram))
        k.push_back(b->oblik);
    return k;
}

} // namespace tok::test
