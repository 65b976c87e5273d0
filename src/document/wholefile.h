#pragma once
// A whole file read at once, for the texts the program takes in (a Pascal
// program to import, typed declarations, a program's input).
#include <optional>
#include <string>

namespace tok {

// The bytes of `path`; without them, `*error` says why in the program's
// words (systemErrorText).
std::optional<std::string> readWholeFile(const std::string &path, std::string *error);

} // namespace tok
