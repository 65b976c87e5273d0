#include "oblici.h"

namespace tok {

const char *kindName(oblici k)
{
    static const char *const names[kindCount] = {
        "prav", "ulaz", "izlaz", "uslov", "krajif", "krug", "wpetlja",
        "krajw", "cuslov", "krajc", "ctelo", "rpetlja", "krajr", "fpetlja",
        "krajf", "dauslov", "krajda", "krajp", "func", "popr", "pofu",
    };
    const auto i = static_cast<int>(k);
    return i < kindCount ? names[i] : "?";
}

} // namespace tok
