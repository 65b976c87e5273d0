#pragma once
// Why a call of the system failed, in the program's words: every message that
// names a file and the system's reason ("... ne moze da se otvori: nema takve
// datoteke ili foldera") takes the reason from here.
#include <string>

namespace tok {

// The reason for `errorNumber` (an errno) in Serbian for the usual causes,
// the system's own text for the rest.
std::string systemErrorText(int errorNumber);

} // namespace tok
