/*
 * Builds the sentence that tells the user which command was refused and why. A command is first
 * turned into a CommandName, its title plus the block menu entry behind it if there is one; the
 * refusal is then worded, with that entry choosing between variants where one reason reads
 * differently. refusalText joins the two as "name: reason". Names of text confirmations and
 * cancellations depend on the editor's pending text at the moment of the call, so they have to be
 * taken while that text is still pending.
 */
#include "editing/refusaltext.h"

namespace tok {
namespace {

using C = MenuCommand;

// Reasons that read differently for the command refused.
const char *closingReason(C entry)
{
    // Null means that the entry has no wording of its own, and reason() then falls back to its
    // general sentence.
    switch (entry) {
    case C::kraj_elseuslova: return "u ovoj grani nema otvorenog uslova";
    case C::kraj_uslova: return "ovaj blok nije u telu otvorenog uslova If..then";
    case C::wkr: return "ovaj blok nije u telu otvorene while petlje";
    case C::fkr: return "ovaj blok nije u telu otvorene for petlje";
    case C::rkr: return "ovaj blok nije u telu otvorene repeat petlje";
    case C::kc: return "ovaj blok nije u grani otvorene Case strukture";
    default: return nullptr;
    }
}

const char *reason(std::optional<C> entry, Refusal why)
{
    // The switch has no default, which lets a compiler warn when a new Refusal gets no text here.
    // The results are string literals, so the pointers stay valid for the whole run.
    switch (why) {
    case Refusal::none: return "";
    case Refusal::textPending: return "prozor Tekst je otvoren; zavrsite ga sa OK ili Otkazi";
    case Refusal::noTextPending: return "nijedna komanda ne ceka tekst";
    case Refusal::noSelection: return "nijedan blok nije izabran";
    case Refusal::staleBlock: return "taj blok vise ne postoji";
    case Refusal::noSuchEntry: return "meni nema takvu stavku";
    case Refusal::endBlock: return "END ne prima komande; izaberite blok pre njega";
    case Refusal::noSuchKey: return "taster nije komanda (svi tasteri: Pomoc > Tasteri)";
    case Refusal::noFurtherBlock: return "u ovom dijagramu nema bloka u tom pravcu";
    case Refusal::tooManyLines: return "blok moze da sadrzi najvise 6 linija";
    case Refusal::unstorableText: return "tekst ima znakove koji ne mogu da se snime u datoteku";
    case Refusal::controlCharacters: return "tekst ima kontrolne znakove (kraj reda, tab)";
    case Refusal::caseNotLast: return "Case..of se ubacuje samo posle poslednjeg bloka dijagrama";
    case Refusal::caseStillOpen: return "u poslednjoj grani je struktura koja jos nije zatvorena";
    case Refusal::ifInEmptyBranch:
        return "If..then..else ne moze da bude prvi blok prazne grane; ubacite prvo drugi blok";
    case Refusal::nothingToClose:
        // Both tests fall through to the general sentence: a command without a menu entry, and an
        // entry that closingReason does not know.
        if (entry)
            if (const char *r = closingReason(*entry))
                return r;
        return "ovde nema otvorene strukture te vrste";
    case Refusal::alreadyClosed: return "ova struktura je vec zatvorena";
    case Refusal::innerStillOpen: return "unutrasnja struktura jos nije zatvorena; zatvorite prvo nju";
    case Refusal::notBranchEnd: return "izaberite poslednji blok grane";
    case Refusal::emptyBranch:
        // Closing an if-then-else speaks of both branches, while other commands mean the one they
        // tried to enter. Alt+Left on a condition with an empty "Da" carries no entry and so reads
        // "Alt+Levo: ta grana uslova je prazna".
        if (entry == C::kraj_elseuslova)
            return "obe grane uslova moraju da imaju bar jedan blok";
        return "ta grana uslova je prazna";
    case Refusal::notLastBranch: return "izaberite blok poslednje grane";
    case Refusal::tooFewBranches: return "Case se zatvara tek kad ima bar dve grane (Novi blok)";
    case Refusal::rightAfterOpener:
        return "odmah posle pocetka strukture, START-a i glave grane moze samo da se ubaci novi blok";
    case Refusal::notACondition: return "izaberite uslov If..then..else";
    case Refusal::notCaseSelector: return "nova grana se dodaje na bloku Case..of";
    case Refusal::caseSelectorOnly: return "na bloku Case..of mogu samo Novi blok i Brisi blok";
    case Refusal::diagramEnded: return "dijagram vec ima END";
    case Refusal::notTopLevel: return "END ide samo van svih petlji, uslova i Case struktura";
    case Refusal::cannotDelete: return "START i krajevi struktura brisu se samo sa svojom strukturom";
    case Refusal::caseNeedsTwoBranches: return "Case struktura mora da sadrzi bar dve grane";
    case Refusal::noBranchEmpty: return "grana Ne mora da sadrzi bar jedan blok";
    case Refusal::unfinishedCase: return "ova Case struktura jos nema Kraj case";
    case Refusal::cancelled: return "otkazano";
    case Refusal::notDraggable: return "dijagram se pomera samo za svoj prvi blok";
    case Refusal::fileFailed: return "datoteka nije procitana ili upisana";
    case Refusal::damaged: return "dijagram ovde nije ispravan";
    case Refusal::outOfMemory: return "nema dovoljno memorije; komanda nije izvrsena";
    case Refusal::nothingToUndo: return "nema izmene za ponistavanje";
    case Refusal::nothingToRedo: return "nema izmene za ponavljanje";
    case Refusal::nothingToCopy: return "START, END i krajevi struktura se ne kopiraju";
    case Refusal::nothingToPaste: return "na klipbordu nema blokova";
    case Refusal::damagedClipboard: return "blokovi na klipbordu su osteceni";
    case Refusal::clipboardTooDeep: return "strukture na klipbordu su ugnezdene preduboko";
    }
    // Reached only by a value that none of the cases above names.
    return "odbijeno";
}

// Without an entry the reason gets its general wording; entryName keeps the entry so that the
// closing commands can get their own.
CommandName named(const char *name) { return {name, std::nullopt}; }
CommandName entryName(C c) { return {entryTitle(c), c}; }

CommandName keyCommandName(const command::KeyDown &k)
{
    // Follows the order of meaning in FormKeyDown: a key that runs a menu entry is named by that
    // entry, so the message reads the same as for the mouse. Delete is added by hand because
    // keyCommand answers only to Ctrl or Shift with a letter.
    std::optional<C> entry = keyCommand(k.key, k.shift);
    if (k.key == Key::Delete && !k.shift.ctrl && !k.shift.shift && !k.shift.alt)
        entry = C::brisi;
    if (entry)
        return entryName(*entry);
    if (k.key == Key::Space)
        return named("Izmena teksta");
    // Arrows and keys without a command end here and are named by the key itself, for example
    // "Alt+Desno".
    return {keyName(k.key, k.shift), std::nullopt};
}

CommandName textName(const Editor &editor)
{
    // With no text pending there is no command to name, so OK or Cancel is called after the window
    // itself.
    if (!editor.pending)
        return named("Tekst");
    const PendingText &p = *editor.pending;
    // Must come before the tests of the kind: changing the text of an existing block would
    // otherwise be named after the entry that inserts such a block.
    if (p.editingExisting)
        return named("Izmena teksta");
    // The two headings are not made from the block menu; askingCommand has no entry for them, and
    // without these tests they would end as "Tekst".
    if (p.pendingKind == oblici::popr)
        return named("Procedura");
    if (p.pendingKind == oblici::pofu)
        return named("Funkcija");
    if (const std::optional<C> c = askingCommand(p.pendingKind))
        return entryName(*c);
    return named("Tekst");
}

// Visitor for std::visit with an overload per command type, so a type added to Command without a
// name here fails to compile. The editor is needed for the two text commands; the other names
// follow from the command alone.
struct Namer {
    const Editor &editor;

    CommandName operator()(const command::Select &) const { return named("Izbor bloka"); }
    CommandName operator()(const command::EditText &) const { return named("Izmena teksta"); }
    CommandName operator()(const command::MenuChoice &c) const { return entryName(c.entry); }
    CommandName operator()(const command::KeyDown &c) const { return keyCommandName(c); }
    // OK and Cancel share the name of the command that asked for the text, since that is what the
    // user was doing.
    CommandName operator()(const command::ConfirmText &) const { return textName(editor); }
    CommandName operator()(const command::CancelText &) const { return textName(editor); }
    CommandName operator()(const command::BackgroundPress &) const { return named("Pozadina"); }
    CommandName operator()(const command::NewHeading &c) const
    {
        // A kind that is neither heading gets the same name as a plain press on the background.
        return named(c.kind == oblici::popr ? "Procedura" : c.kind == oblici::pofu ? "Funkcija" : "Pozadina");
    }
    CommandName operator()(const command::Drop &) const { return named("Pomeranje dijagrama"); }
    CommandName operator()(const command::Relayout &) const { return named("Obnovi"); }
    CommandName operator()(const command::NewDocument &) const { return named("Novi"); }
    CommandName operator()(const command::OpenDocument &) const { return named("Otvori"); }
    CommandName operator()(const command::OpenFile &) const { return named("Otvori"); }
    CommandName operator()(const command::OpenCopy &) const { return named("Otvori zadatak"); }
    CommandName operator()(const command::Save &) const { return named("Snimi"); }
    CommandName operator()(const command::SaveAs &) const { return named("Snimi kao..."); }
    CommandName operator()(const command::Exit &) const { return named("Izlaz"); }
    CommandName operator()(const command::Close &) const { return named("Zatvaranje"); }
    CommandName operator()(const command::Recover &) const { return named("Nesacuvana verzija"); }
    CommandName operator()(const command::Undo &) const { return named("Ponisti"); }
    CommandName operator()(const command::Redo &) const { return named("Ponovi"); }
    CommandName operator()(const command::Cut &) const { return named("Iseci"); }
    CommandName operator()(const command::Paste &) const { return named("Nalepi"); }
};

} // namespace

std::string entryTitle(MenuCommand command)
{
    const MenuItemInfo &item = itemOf(command);
    // An entry of a submenu is titled with its parent's caption in front, as "parent > entry",
    // because its own caption may not tell where it is found.
    if (subEntryOf(command))
        return std::string(blockMenuItem(entryOf(command)).caption) + " > " + item.caption;
    return item.caption;
}

std::optional<MenuCommand> askingCommand(oblici kind)
{
    // Maps the kind of a block waiting for its text to the entry that asked for it. The names
    // cross over: kind uslov belongs to elseuslov, and dauslov to uslov. A repeat loop asks at its
    // end, so it is krajr that leads to rkr. Kinds not listed give nothing, and textName then says
    // "Tekst".
    switch (kind) {
    case oblici::prav: return C::prvi;
    case oblici::ulaz: return C::unos;
    case oblici::izlaz: return C::iznos;
    case oblici::uslov: return C::elseuslov;
    case oblici::dauslov: return C::uslov;
    case oblici::cuslov: return C::cc;
    case oblici::ctelo: return C::nbl;
    case oblici::wpetlja: return C::wpo;
    case oblici::fpetlja: return C::fpo;
    case oblici::krajr: return C::rkr;
    case oblici::func: return C::pf;
    default: return std::nullopt;
    }
}

CommandName commandName(const Editor &editor, const Command &command)
{
    // The temporary Namer holds a reference to the editor and lives until the visit returns; the
    // name comes back by value.
    return std::visit(Namer{editor}, command);
}

std::string refusalReason(std::optional<MenuCommand> entry, Refusal why)
{
    // The reason without a command name in front. `entry` changes the result only for
    // nothingToClose and emptyBranch; Refusal::none gives an empty string.
    return reason(entry, why);
}

std::string refusalText(const CommandName &command, Refusal why)
{
    // Returns early so that a command that was not refused does not yield a bare "name: ". An undo
    // with nothing to undo gives "Ponisti: nema izmene za ponistavanje".
    if (why == Refusal::none)
        return {};
    return command.name + ": " + reason(command.entry, why);
}

} // namespace tok
