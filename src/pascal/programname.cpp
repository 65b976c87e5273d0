/*
 * Makes a document name into a Pascal identifier in one pass over its UTF-8 bytes. Each decoded
 * character is kept, looked up in the table of plain letters or replaced by "_". Only the finished
 * ASCII result is tested for being empty, for a leading digit and for a reserved word, since the
 * replacements can create such a case.
 */
#include "pascal/programname.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace tok {
namespace {

// Free Pascal refuses these as a program name in any of its modes.
constexpr std::string_view reservedWords[] = {
    "and", "array", "as", "asm", "begin", "bitpacked", "case", "class", "const",
    "constructor", "destructor", "dispinterface", "div", "do", "downto", "else", "end",
    "except", "exports", "file", "finalization", "finally", "for", "function", "goto", "if",
    "implementation", "in", "inherited", "initialization", "interface", "is", "label",
    "library", "mod", "nil", "not", "object", "of", "on", "operator", "or", "otherwise",
    "out", "packed", "procedure", "program", "property", "raise", "record", "repeat",
    "resourcestring", "set", "shl", "shr", "string", "then", "threadvar", "to", "try",
    "type", "unit", "until", "uses", "var", "while", "with", "xor"};

// The Latin letters with diacritics of the Central European code pages, as
// the letters they are written with in ASCII.
constexpr std::pair<char32_t, std::string_view> plainLetters[] = {
    {U'č', "c"}, {U'Č', "C"}, {U'ć', "c"}, {U'Ć', "C"}, {U'š', "s"}, {U'Š', "S"},
    {U'ž', "z"}, {U'Ž', "Z"}, {U'đ', "dj"}, {U'Đ', "Dj"},
    {U'á', "a"}, {U'Á', "A"}, {U'â', "a"}, {U'Â', "A"}, {U'ä', "a"}, {U'Ä', "A"},
    {U'ă', "a"}, {U'Ă', "A"}, {U'ą', "a"}, {U'Ą', "A"}, {U'à', "a"}, {U'À', "A"},
    {U'ç', "c"}, {U'Ç', "C"}, {U'ď', "d"}, {U'Ď', "D"},
    {U'é', "e"}, {U'É', "E"}, {U'ë', "e"}, {U'Ë', "E"}, {U'ě', "e"}, {U'Ě', "E"},
    {U'ę', "e"}, {U'Ę', "E"}, {U'è', "e"}, {U'È', "E"},
    {U'í', "i"}, {U'Í', "I"}, {U'î', "i"}, {U'Î', "I"},
    {U'ĺ', "l"}, {U'Ĺ', "L"}, {U'ľ', "l"}, {U'Ľ', "L"}, {U'ł', "l"}, {U'Ł', "L"},
    {U'ń', "n"}, {U'Ń', "N"}, {U'ň', "n"}, {U'Ň', "N"}, {U'ñ', "n"}, {U'Ñ', "N"},
    {U'ó', "o"}, {U'Ó', "O"}, {U'ô', "o"}, {U'Ô', "O"}, {U'ö', "o"}, {U'Ö', "O"},
    {U'ő', "o"}, {U'Ő', "O"},
    {U'ŕ', "r"}, {U'Ŕ', "R"}, {U'ř', "r"}, {U'Ř', "R"},
    {U'ś', "s"}, {U'Ś', "S"}, {U'ş', "s"}, {U'Ş', "S"}, {U'ß', "ss"},
    {U'ť', "t"}, {U'Ť', "T"}, {U'ţ', "t"}, {U'Ţ', "T"},
    {U'ú', "u"}, {U'Ú', "U"}, {U'ů', "u"}, {U'Ů', "U"}, {U'ü', "u"}, {U'Ü', "U"},
    {U'ű', "u"}, {U'Ű', "U"},
    {U'ý', "y"}, {U'Ý', "Y"}, {U'ź', "z"}, {U'Ź', "Z"}, {U'ż', "z"}, {U'Ż', "Z"},
};

constexpr std::size_t longestIdentifier = 255;

// The next character of `s` from `at`, which moves past it; a byte that
// starts no valid sequence is a character of its own.
char32_t nextCharacter(std::string_view s, std::size_t &at)
{
    const auto lead = static_cast<unsigned char>(s[at++]);
    // The number of continuation bytes the lead asks for. Stray continuation bytes, C0, C1 and F8
    // upwards get 0 and come out as U+FFFD.
    const int more = lead >= 0xF0 && lead <= 0xF7 ? 3 : lead >= 0xE0 && lead <= 0xEF ? 2
        : lead >= 0xC2 && lead <= 0xDF ? 1 : 0;
    if (more == 0)
        return lead < 0x80 ? lead : 0xFFFD;
    // The mask keeps the lead's payload bits. For "č", C4 8D, it is 0x1F: 4, then 4 * 64 + 13 =
    // 0x10D.
    char32_t c = lead & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        // The byte that breaks a sequence is not consumed, so it is read next as its own
        // character: C4 followed by "a" ends as "_a".
        if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[at++]) & 0x3F);
    }
    return c;
}

bool isReserved(const std::string &name)
{
    // Pascal ignores case, so "Begin" must match too; the table's entries have to stay lower case.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return std::find(std::begin(reservedWords), std::end(reservedWords), lower)
        != std::end(reservedWords);
}

} // namespace

std::string programNameOf(std::string_view documentName)
{
    std::string name;
    for (std::size_t at = 0; at < documentName.size();) {
        const char32_t c = nextCharacter(documentName, at);
        // The range test comes first because isalnum is undefined for values beyond unsigned char.
        if (c < 0x80 && (std::isalnum(static_cast<int>(c)) || c == U'_')) {
            name += static_cast<char>(c);
            continue;
        }
        const auto plain = std::find_if(std::begin(plainLetters), std::end(plainLetters),
                                        [c](const auto &p) { return p.first == c; });
        // U+FFFD is not in the table, so undecodable bytes become "_" as well.
        name += plain != std::end(plainLetters) ? plain->second : std::string_view("_");
    }
    // Every character adds at least one letter, so only an empty document name gets here.
    if (name.empty())
        return "Primer";
    // Tested after the replacements: "ünit" has become "unit" and gives "_unit".
    if (std::isdigit(static_cast<unsigned char>(name[0])) || isReserved(name))
        name = "_" + name;
    // Cut last, so that the added "_" counts towards the limit; the name is ASCII by now, and no
    // character is split.
    name.resize(std::min(name.size(), longestIdentifier));
    return name;
}

} // namespace tok
