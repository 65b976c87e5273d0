#include "support/session.h"

#include "editing/commands.h"
#include "editing/completion.h"
#include "editing/startup.h"
#include "editing/subdiagram.h"
#include "model/diagramstore.h"
#include "editing/texthandover.h"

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
    adjustBlockMenu(editor, *sel);
    if (!editor.menu.isEnabled(c))
        return false;
    const int shows = ui.dialogShows;
    runMenuCommand(editor, c);
    if (ui.dialogShows > shows) {
        if (!OKClick(editor, std::move(lines)))
            return true;
        FormActivate(editor);
    }
    return true;
}

void Session::select(std::int64_t index, std::int64_t diagram)
{
    selectBlock(editor, &at(index, diagram));
}

void Session::newSubDiagram(bool function, std::int64_t x, std::int64_t y,
                            std::vector<std::string> lines)
{
    FormMouseDown(editor, x, y);
    if (function)
        Funkcija1Click(editor);
    else
        P1Click(editor);
    if (OKClick(editor, std::move(lines)))
        FormActivate(editor);
}

std::vector<oblici> Session::kinds(std::int64_t diagram)
{
    std::vector<oblici> k;
    for (auto &b : list(diagram))
        k.push_back(b->oblik);
    return k;
}

} // namespace tok::test
