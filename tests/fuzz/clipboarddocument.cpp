/*
 * Runs menu commands in a fixed order, each on the selection the last one left. The clipboard
 * target counts these blocks to choose its paste position, so adding or removing one can change
 * what existing seeds select.
 */
#include "fuzz/clipboarddocument.h"

namespace tok::fuzz {

void buildClipboardDocument(Driver &d)
{
    using C = MenuCommand;
    d.command(C::unos, {"n"});
    d.command(C::fpo, {"i := 1 to n"});
    d.command(C::elseuslov, {"odd(i)"});
    // Kept because the selection moves on when iznos is added; the select below returns here to
    // fill the ne branch.
    const std::int64_t condition = d.editor.koje_mesto;
    d.command(C::iznos, {"i"});
    d.select(0, static_cast<std::size_t>(condition));
    d.command(C::ne);
    d.command(C::rpo);
    d.command(C::prvi, {"i := i - 1"});
    d.command(C::rkr, {"i < 0"});
    d.command(C::kraj_elseuslova);
    d.command(C::fkr);
    d.command(C::wpo, {"n > 0"});
    d.command(C::uslov, {"n = 3"});
    d.command(C::pf, {"crtaj(n)"});
    d.command(C::kraj_uslova);
    d.command(C::prvi, {"n := n - 1"});
    d.command(C::wkr);
    d.command(C::cc, {"n"});
    d.command(C::nbl, {"1"});
    d.command(C::prvi, {"a := 1"});
    d.command(C::nbl, {"2"});
    // The last branch is left open.
    d.command(C::prvi, {"a := 2"});
    d.subDiagram(false, 800, 20, {"crtaj(k: integer)"});
    d.command(C::iznos, {"'*'"});
    d.command(C::kp);
}

} // namespace tok::fuzz
