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

} // namespace tok
