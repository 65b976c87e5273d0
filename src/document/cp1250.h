#pragma once
// Text bytes of a diagram file are Windows-1250, the 8-bit code page of
// Serbian Latin; the model keeps UTF-8. Conversion goes through iconv.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

// One pair of iconv conversions, opened once and reused for a whole file.
// Neither direction ever fails once the converter is open: whatever cannot be
// converted becomes "?", one per character (or per undecodable byte).
class Cp1250 {
public:
    Cp1250();
    ~Cp1250();
    Cp1250(const Cp1250 &) = delete;
    Cp1250 &operator=(const Cp1250 &) = delete;

    // False when the system has no such conversion; errno tells why.
    bool ok() const { return ok_; }

    std::string encode(std::string_view utf8);
    std::string decode(std::string_view bytes);

    // The characters of `utf8` that the code page has no byte for, each once,
    // in the order they first appear: what a file would keep only as "?".
    std::vector<std::string> unstorable(std::string_view utf8);

private:
    void *toCp_;
    void *fromCp_;
    bool ok_ = false;
};

// Number of UTF-8 characters in `utf8` (a stray byte counts as one).
std::size_t characterCount(std::string_view utf8);

// The first `n` characters of `utf8`.
std::string_view firstCharacters(std::string_view utf8, std::size_t n);

// `utf8` without its last `n` characters (empty when it has no more).
std::string_view withoutLastCharacters(std::string_view utf8, std::size_t n);

} // namespace tok
