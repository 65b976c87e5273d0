/*
 * Picks the phrase with a single switch on the number it is given and never reads errno itself, so
 * the caller has to pass errno on before another call can overwrite it.
 */
#include "document/systemerror.h"

#include <cerrno>
#include <cstring>

namespace tok {

std::string systemErrorText(int errorNumber)
{
    // Two labels with equal values do not compile, so a new case needs an errno value that none of
    // the others has.
    switch (errorNumber) {
    case ENOENT: return "nema takve datoteke ili foldera";
    case EACCES: return "pristup nije dozvoljen";
    case EPERM: return "operacija nije dozvoljena";
    case EROFS: return "sistem datoteka je samo za citanje";
    case ENOSPC: return "na disku nema mesta";
    case EDQUOT: return "kvota diska je potrosena";
    case EISDIR: return "to je folder";
    case ENOTDIR: return "deo putanje nije folder";
    case EFBIG: return "datoteka je prevelika";
    case ENAMETOOLONG: return "ime je predugacko";
    case EEXIST: return "datoteka vec postoji";
    case ENOTEMPTY: return "folder nije prazan";
    case EMFILE: return "program je otvorio previse datoteka";
    case ENFILE: return "u sistemu je otvoreno previse datoteka";
    case EIO: return "greska pri citanju ili pisanju na disk";
    case ETXTBSY: return "datoteka je u upotrebi";
    case EBUSY: return "uredjaj ili datoteka je zauzeta";
    case ELOOP: return "previse simbolickih veza u putanji";
    case ENOMEM: return "nema dovoljno memorije";
    case EXDEV: return "ne moze se preci na drugi sistem datoteka";
    case ENXIO: case ENODEV: return "nema takvog uredjaja";
    case EILSEQ: return "tekst nije ispravno zapisan";
    case EINVAL: return "neispravan argument";
    case ESTALE: return "mrezna datoteka vise nije dostupna";
    // The returned std::string copies strerror's text, so a later strerror call cannot change what
    // the caller holds.
    default: return std::strerror(errorNumber);
    }
}

} // namespace tok
