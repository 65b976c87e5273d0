/*
 * Turns a command into the fixed caption of its step by visiting the command variant. Menu choices
 * and key presses meet in one table of entry names, while the other named commands carry their
 * caption directly. Each result is a string literal or nullptr, so the caller has nothing to free.
 */
#include "editing/stepname.h"

namespace tok {
namespace {

constexpr const char *textEdit = "Izmena teksta";

const char *menuCommandName(MenuCommand c)
{
    switch (c) {
    case MenuCommand::prvi: return "Prav";
    case MenuCommand::unos: return "Unos";
    case MenuCommand::iznos: return "Iznos";
    case MenuCommand::elseuslov: return "If..then..else";
    case MenuCommand::kraj_elseuslova: return "Kraj uslova";
    case MenuCommand::da: return "Da";
    case MenuCommand::ne: return "Ne";
    case MenuCommand::Pomeri: return "Pomeri";
    case MenuCommand::uslov: return "If..then";
    case MenuCommand::kraj_uslova: return "Kraj uslova";
    case MenuCommand::cc: return "Case..of";
    case MenuCommand::nbl: return "Novi blok";
    case MenuCommand::kc: return "Kraj case";
    case MenuCommand::wpo: return "Pocetak while petlje";
    case MenuCommand::wkr: return "Kraj while petlje";
    case MenuCommand::fpo: return "Pocetak for petlje";
    case MenuCommand::fkr: return "Kraj for petlje";
    case MenuCommand::rpo: return "Pocetak repeat petlje";
    case MenuCommand::rkr: return "Kraj repeat petlje";
    case MenuCommand::pf: return "Proc";
    case MenuCommand::brisi: return "Brisi blok";
    case MenuCommand::kp: return "Kraj programa";
    }
    // There is no default case, so an entry not listed above ends here and counts as having no
    // name.
    return nullptr;
}

// Overload resolution prefers the exact overloads to the template at the end, so a command type
// without its own overload silently gets nullptr.
struct Namer {
    const char *operator()(const command::MenuChoice &c) const { return menuCommandName(c.entry); }
    const char *operator()(const command::KeyDown &c) const
    {
        // Tested before the key lookup, so Space reads as a text edit whatever the shift state.
        if (c.key == Key::Space)
            return textEdit;
        const std::optional<MenuCommand> m = keyCommand(c.key, c.shift);
        return m ? menuCommandName(*m) : nullptr;
    }
    const char *operator()(const command::EditText &) const { return textEdit; }
    const char *operator()(const command::NewHeading &c) const
    {
        // Every kind other than pofu is named as a procedure.
        return c.kind == oblici::pofu ? "Funkcija" : "Procedura";
    }
    const char *operator()(const command::Drop &) const { return "Premestanje dijagrama"; }
    const char *operator()(const command::Relayout &) const { return "Obnovi"; }
    const char *operator()(const command::Cut &) const { return "Iseci"; }
    const char *operator()(const command::Paste &) const { return "Nalepi"; }
    template <class Other>
    const char *operator()(const Other &) const { return nullptr; }
};

} // namespace

const char *stepName(const Command &command) { return std::visit(Namer{}, command); }

} // namespace tok
