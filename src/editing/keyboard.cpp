#include "keyboard.h"

#include "editing/commands.h"
#include "model/blockmenu.h"
#include "editing/texthandover.h"

#include <algorithm>
#include <optional>

namespace tok {
namespace {

constexpr std::int64_t scrollMargin = 15;

std::optional<MenuCommand> ctrlCommand(Key key)
{
    switch (static_cast<int>(key)) {
    case 'B': return MenuCommand::brisi;
    case 'C': return MenuCommand::cc;
    case 'E': return MenuCommand::elseuslov;
    case 'F': return MenuCommand::fpo;
    case 'I': return MenuCommand::iznos;
    case 'K': return MenuCommand::kp;
    case 'P': return MenuCommand::prvi;
    case 'R': return MenuCommand::rpo;
    case 'T': return MenuCommand::uslov;
    case 'U': return MenuCommand::unos;
    case 'W': return MenuCommand::wpo;
    default: return std::nullopt;
    }
}

std::optional<MenuCommand> shiftCommand(Key key)
{
    switch (static_cast<int>(key)) {
    case 'B': return MenuCommand::nbl;
    case 'C': return MenuCommand::kc;
    case 'D': return MenuCommand::da;
    case 'E': return MenuCommand::kraj_elseuslova;
    case 'F': return MenuCommand::fkr;
    case 'N': return MenuCommand::ne;
    case 'P': return MenuCommand::Pomeri;
    case 'R': return MenuCommand::rkr;
    case 'T': return MenuCommand::kraj_uslova;
    case 'W': return MenuCommand::wkr;
    default: return std::nullopt;
    }
}

bool onlyCtrl(Modifiers m) { return m.ctrl && !m.shift && !m.alt && !m.mouseButton; }
bool onlyShift(Modifiers m) { return m.shift && !m.ctrl && !m.alt && !m.mouseButton; }

// Scrolls by the selected block's own size so that it comes into view, or back
// while the diagram's last block would still lie beyond the window.
void followSelection(Editor &editor, const TBlok &t, const TBlok &last)
{
    UserInterface &ui = editor.ui;
    std::int64_t x = ui.scrollX();
    std::int64_t y = ui.scrollY();
    const std::int64_t tBottom = t.bottom() - y;
    if (ui.clientHeight() < tBottom)
        y += t.Height + scrollMargin;
    else if (last.bottom() - y - ui.clientHeight() > tBottom)
        y -= t.Height + scrollMargin;
    const std::int64_t tRight = t.right() - x;
    if (ui.clientWidth() < tRight)
        x += t.Width + scrollMargin;
    else if (last.right() - x - ui.clientWidth() > tRight)
        x -= t.Width + scrollMargin;
    ui.setScroll(std::max<std::int64_t>(x, 0), std::max<std::int64_t>(y, 0));
}

bool moveSelection(Editor &editor, Key key)
{
    BlockList &list = *editor.currentDiagram;
    std::int64_t to = editor.koje_mesto;
    if ((key == Key::Up || key == Key::Left) && editor.koje_mesto > 0)
        to = editor.koje_mesto - 1;
    else if ((key == Key::Down || key == Key::Right) && editor.koje_mesto < count(list) - 1)
        to = editor.koje_mesto + 1;
    else
        return false;
    editor.currentBlock->selektovan = false;
    editor.koje_mesto = to;
    TBlok &t = *blockAt(list, to);
    t.selektovan = true;
    editor.currentBlock = &t;
    followSelection(editor, t, *list.back());
    return true;
}

} // namespace

std::optional<MenuCommand> keyCommand(Key key, Modifiers shift)
{
    if (onlyCtrl(shift))
        return ctrlCommand(key);
    if (onlyShift(shift))
        return shiftCommand(key);
    return std::nullopt;
}

CommandResult FormKeyDown(Editor &editor, Key key, Modifiers shift)
{
    editor.currentDiagram = editor.selectedDiagram();
    TBlok *block = editor.selectedBlock();
    if (!block)
        return CommandResult::refused(Refusal::noSelection);
    editor.currentBlock = block;

    if (moveSelection(editor, key))
        return {Changes::selection(), Refusal::none};

    if (key == Key::Space) {
        editBlockText(editor, *block);
        return {};
    }
    if (block->oblik == oblici::krajp)
        return CommandResult::refused(Refusal::endBlock);
    const std::optional<MenuCommand> command = keyCommand(key, shift);
    if (!command)
        return CommandResult::refused(Refusal::noSuchKey);
    if (!adjustBlockMenu(*block).isEnabled(*command))
        return CommandResult::refused(Refusal::entryDisabled);
    return runMenuCommand(editor, *command);
}

} // namespace tok
