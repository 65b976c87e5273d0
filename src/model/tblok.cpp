#include "tblok.h"

namespace tok {

std::int64_t blockWidthFor(std::int64_t widest)
{
    const std::int64_t w = widest * 5 / 3;
    if (w <= 98) return 100;
    if (w <= 178) return 180;
    if (w <= 258) return 260;
    if (w <= 338) return 340;
    if (w <= 418) return 420;
    return w;
}

void updateBlockHeight(TBlok &b)
{
    switch (b.oblik) {
    case oblici::rpetlja: case oblici::krajda: case oblici::krajif: case oblici::krajc:
        b.Height = 15;
        break;
    case oblici::krajf: b.Height = 20; break;
    case oblici::krug: case oblici::krajp: b.Height = 41; break;
    case oblici::krajw: b.Height = 30; break;
    default: b.Height = b.brred <= 1 ? 41 : b.brred * 15 + 16; break;
    }
    // END shows its fixed text, whatever a file said, so it measures the same
    // on every reading.
    if (b.oblik == oblici::krajp) {
        b.brred = 1;
        b.lines[0] = "END";
    }
    b.refy = b.Top + b.Height;
}

} // namespace tok
