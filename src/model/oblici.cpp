/*
 * Turns a block kind into its code name or its title by using the kind's stored number as an
 * index, so both tables must list their strings in the order of the enum: wpetlja is 6 and finds
 * the seventh entry.
 */
#include "oblici.h"

namespace tok {

const char *kindName(oblici k)
{
    static const char *const names[kindCount] = {
        "prav", "ulaz", "izlaz", "uslov", "krajif", "krug", "wpetlja",
        "krajw", "cuslov", "krajc", "ctelo", "rpetlja", "krajr", "fpetlja",
        "krajf", "dauslov", "krajda", "krajp", "func", "popr", "pofu",
    };
    // The underlying type is unsigned, so only the upper bound needs a test.
    const auto i = static_cast<int>(k);
    return i < kindCount ? names[i] : "?";
}

const char *kindTitle(oblici k)
{
    static const char *const titles[kindCount] = {
        "Naredba", "Unos", "Iznos", "Uslov If..then..else", "Kraj uslova If..then..else",
        "START", "While petlja", "Kraj while petlje", "Case..of", "Kraj case",
        "Grana case", "Repeat petlja", "Until (kraj repeat petlje)", "For petlja",
        "Kraj for petlje", "Uslov If..then", "Kraj uslova If..then", "END", "Poziv (Proc)",
        "Procedura", "Funkcija",
    };
    const auto i = static_cast<int>(k);
    return i < kindCount ? titles[i] : "?";
}

} // namespace tok
