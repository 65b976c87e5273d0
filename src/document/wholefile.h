#pragma once
// A whole file read or written at once: the texts the program takes in (a
// Pascal program to import, typed declarations, a program's input), and the
// files of a private folder of its own, which nothing else sees while they
// are made (the user's files go through atomicfile.h).
#include <optional>
#include <string>
#include <string_view>

namespace tok {

// The bytes of `path`; without them, `*error` says why in the program's
// words (systemErrorText).
std::optional<std::string> readWholeFile(const std::string &path, std::string *error);

// Creates or empties `path` and writes `bytes`; false with `*error` saying why.
bool writeWholeFile(const std::string &path, std::string_view bytes, std::string *error);

} // namespace tok
