#pragma once
// The name on the "program" line: the document's name as a Pascal identifier.
#include <string>
#include <string_view>

namespace tok {

// `documentName` made an identifier the compiler takes: letters lose their
// diacritics ("č" -> "c", "đ" -> "dj"), every other character that is not a
// letter, digit or "_" becomes "_", and a name that would still start with a
// digit or be a reserved word gets a leading "_". At most 255 characters; an
// empty name gives "Primer", the name of a new document.
std::string programNameOf(std::string_view documentName);

} // namespace tok
