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

// The first `most` bytes of the regular file `path`, for a text that has a
// limit (a Pascal program to import): a larger file costs no more time or
// memory than that, and a FIFO or a device is refused without waiting on it.
std::optional<std::string> readRegularFile(const std::string &path, std::size_t most, std::string *error);

// Creates or empties `path` and writes `bytes`; false with `*error` saying why.
bool writeWholeFile(const std::string &path, std::string_view bytes, std::string *error);

} // namespace tok
