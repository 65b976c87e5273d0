/*
 * Finds, names and replaces control characters in UTF-8 text. The three public functions walk the
 * string byte by byte and share controlAt, which alone decides what counts and how many bytes it
 * takes. Ordinary multi-byte characters pass through unchanged.
 */
#include "model/controlcharacters.h"

#include <algorithm>
#include <cstdio>

namespace tok {
namespace {

// The length of the control character at `at`, or 0: one byte for C0 and
// DEL, two for C1, which UTF-8 writes as C2 80..C2 9F.
std::size_t controlAt(std::string_view s, std::size_t at)
{
    // Unsigned, because where char is signed a byte from 0x80 up would be negative and pass the
    // test below 0x20.
    const auto c = static_cast<unsigned char>(s[at]);
    if (c < 0x20 || c == 0x7F)
        return 1;
    if (c == 0xC2 && at + 1 < s.size()) {
        const auto d = static_cast<unsigned char>(s[at + 1]);
        if (d >= 0x80 && d <= 0x9F)
            return 2;
    }
    return 0;
}

std::string nameOf(std::string_view c)
{
    if (c == "\t")
        return "tab";
    if (c == "\n")
        return "kraj reda (LF)";
    if (c == "\r")
        return "kraj reda (CR)";
    // After the lead byte C2 the second byte equals the code point, so C2 85 is named U+0085.
    const unsigned code = c.size() == 1 ? static_cast<unsigned char>(c[0]) : static_cast<unsigned char>(c[1]);
    char name[8];
    std::snprintf(name, sizeof name, "U+%04X", code);
    return name;
}

} // namespace

std::vector<std::string> controlCharacters(std::string_view utf8)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::size_t n = controlAt(utf8, i);
        if (n == 0)
            continue;
        std::string name = nameOf(utf8.substr(i, n));
        if (std::find(found.begin(), found.end(), name) == found.end())
            found.push_back(std::move(name));
        // Skips the rest of a two-byte character; the loop's own step covers the last byte.
        i += n - 1;
    }
    return found;
}

std::size_t firstControlCharacter(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (controlAt(utf8, i))
            return i;
    return std::string_view::npos;
}

std::size_t replaceControlCharacters(std::string &utf8)
{
    // Text with nothing to replace is left untouched, without building a copy.
    if (firstControlCharacter(utf8) == std::string_view::npos)
        return 0;
    std::size_t replaced = 0;
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::size_t n = controlAt(utf8, i);
        if (n == 0) {
            out += utf8[i];
            continue;
        }
        out += ' ';
        ++replaced;
        i += n - 1;
    }
    utf8 = std::move(out);
    return replaced;
}

} // namespace tok
