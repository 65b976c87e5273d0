#include "fuzz/editinground.h"

#include "editing/clipboard.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace tok::fuzz {
namespace {

void roundOnSelected(Driver &d)
{
    using C = MenuCommand;
    // Openers are followed by something to put in them and by their closer,
    // so that each closing finds its structure at least some of the time.
    for (C c : {C::prvi, C::unos, C::iznos, C::pf,
                C::uslov, C::prvi, C::kraj_uslova,
                C::elseuslov, C::da, C::prvi, C::ne, C::iznos, C::kraj_elseuslova,
                C::wpo, C::prvi, C::wkr, C::fpo, C::unos, C::fkr, C::rpo, C::prvi, C::rkr,
                C::cc, C::nbl, C::prvi, C::nbl, C::kc,
                C::da, C::Pomeri, C::ne, C::Pomeri})
        d.command(c, {"a := 1", "b"});
    for (Key k : {Key::Up, Key::Up, Key::Left, Key::Down, Key::Right})
        d.key(k);
    d.key(Key::Space, {}, {"y", "zz;"});
    d.command(C::brisi);
    d.key(letterKey('B'), Modifiers{.ctrl = true});
    d.command(C::kp);

    // Every entry of the block menu, with a text the memo wrapped, and a
    // dialog answered with Otkazi.
    for (int c = 0; c < menuCommandCount; ++c)
        d.command(static_cast<C>(c), {"p := q + ", "r;", "s"}, {true, false});
    if (d.command(C::prvi))
        d.answer({});
    if (TBlok *sel = d.editor.selectedBlock()) {
        apply(d.editor, command::MenuChoice{C::unos, sel->serial});
        apply(d.editor, command::CancelText{});
    }
    d.editText({"a ", "b", "c;;"}, {true, true});
    // Every command key, with Ctrl and with Shift.
    for (char letter : std::string_view("BCDEFIKNPRTUW")) {
        d.key(letterKey(letter), Modifiers{.ctrl = true}, {"k"});
        d.key(letterKey(letter), Modifiers{.shift = true}, {"k"});
    }
    // What is selected now, copied and pasted after itself.
    copySelected(d.editor);
    apply(d.editor, command::Paste{});
}

// What is done to whole diagrams: a new procedure and function, and each
// diagram's first block dragged somewhere else.
void roundOnDiagrams(Driver &d)
{
    using C = MenuCommand;
    d.subDiagram(false, 900, 40, {"p(a: ", "integer)"}, {true}); // one typed line
    d.command(C::prvi, {"a := 1"});
    d.subDiagram(true, 1200, 40, {"f: integer"});
    for (std::size_t di = 0; di < d.editor.diagrams.size(); ++di) {
        const TBlok *first = blockAt(*d.editor.diagrams[di], 0);
        if (first)
            apply(d.editor, command::Drop{first->serial, first->Left + 40, first->Top + 20});
    }
}

} // namespace

std::string editingRound(Driver &d, const std::function<std::string()> &check)
{
    roundOnDiagrams(d);
    if (check) {
        std::string why = check();
        if (!why.empty())
            return why;
    }
    for (std::size_t di = 0; di < std::min<std::size_t>(d.editor.diagrams.size(), 3); ++di) {
        for (int pick = 0; pick < 4; ++pick) {
            if (di >= d.editor.diagrams.size())
                return "";
            const std::size_t n = d.editor.diagrams[di]->size();
            const std::size_t at[] = {0, 1, n / 2, n - 1};
            if (!d.select(di, at[pick]))
                continue;
            roundOnSelected(d);
            if (check) {
                std::string why = check();
                if (!why.empty())
                    return why;
            }
        }
    }
    return "";
}

} // namespace tok::fuzz
