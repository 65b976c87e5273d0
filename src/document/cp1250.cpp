/*
 * Converts text between UTF-8 and Windows-1250 and counts or cuts UTF-8 by characters. Both
 * directions run through convert, which lets iconv go as far as it can, puts "?" for what it
 * refuses and goes on behind it. The character functions and the skipping in encode share one rule
 * for where a character ends, so broken input is divided alike in both. The iconv handles keep
 * state between calls, so convert resets them before use.
 */
#include "cp1250.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace tok {

namespace {

const iconv_t noConversion = reinterpret_cast<iconv_t>(-1);

iconv_t handle(void *p) { return static_cast<iconv_t>(p); }

// Length of the UTF-8 sequence that starts with `lead`; 1 for a stray byte,
// so that skipping over bad input always advances.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    // Bytes 0xF8 and above start no sequence and count as 1, like the stray continuation bytes
    // 0x80..0xBF further down.
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Runs `cd` over `in`; each input unit it refuses becomes one "?" and is
// skipped by `skip(remaining input)` bytes.
template <typename Skip>
std::string convert(iconv_t cd, std::string_view in, std::size_t perByte, Skip skip)
{
    // A first guess at the size; the extra 4 keeps it above zero, so doubling it in `grow` always
    // gains room.
    std::string out(in.size() * perByte + 4, '\0');
    char *ip = const_cast<char *>(in.data());
    std::size_t ileft = in.size();
    char *op = out.data();
    std::size_t oleft = out.size();
    const auto grow = [&] {
        // Resizing may move the buffer, so the write position is kept as an offset and rebuilt.
        const std::size_t used = static_cast<std::size_t>(op - out.data());
        out.resize(out.size() * 2);
        op = out.data() + used;
        oleft = out.size() - used;
    };
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    while (ileft > 0) {
        // iconv moves the pointers past what it converted, so after an error `ip` stands at the
        // refused input and the output so far is kept.
        if (iconv(cd, &ip, &ileft, &op, &oleft) != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG) {
            grow();
            continue;
        }
        if (oleft == 0)
            grow();
        *op++ = '?';
        --oleft;
        // The skip is at least 1, so the loop ends, and at most `ileft`, so the count cannot wrap
        // below zero.
        const std::size_t n = std::min(ileft, skip(std::string_view(ip, ileft)));
        ip += n;
        ileft -= n;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(static_cast<std::size_t>(op - out.data()));
    return out;
}

} // namespace

Cp1250::Cp1250()
{
    iconv_t to = iconv_open("WINDOWS-1250", "UTF-8");
    iconv_t from = iconv_open("UTF-8", "WINDOWS-1250");
    toCp_ = to;
    fromCp_ = from;
    ok_ = to != noConversion && from != noConversion;
}

Cp1250::~Cp1250()
{
    // Each handle is tested by itself, as one may have opened when the other did not.
    if (handle(toCp_) != noConversion)
        iconv_close(handle(toCp_));
    if (handle(fromCp_) != noConversion)
        iconv_close(handle(fromCp_));
}

std::string Cp1250::encode(std::string_view utf8)
{
    if (!ok_)
        return std::string(utf8.size(), '?');
    // A refused character is skipped whole, so that it becomes one "?".
    return convert(handle(toCp_), utf8, 1, [](std::string_view rest) {
        std::size_t n = sequenceLength(static_cast<unsigned char>(rest[0]));
        std::size_t k = 1;
        // Stops at the first byte that is no continuation: E2 88 80 is skipped whole, but of E2 41
        // just E2 goes and the "A" is kept.
        while (k < n && k < rest.size() && isContinuation(static_cast<unsigned char>(rest[k])))
            ++k;
        return k;
    });
}

std::string Cp1250::decode(std::string_view bytes)
{
    if (!ok_)
        return std::string(bytes.size(), '?');
    // One byte can need three in UTF-8, as the euro sign does: 80 becomes E2 82 AC.
    return convert(handle(fromCp_), bytes, 3, [](std::string_view) { return std::size_t{1}; });
}

std::vector<std::string> Cp1250::unstorable(std::string_view utf8)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < utf8.size();) {
        // Holds at least one byte while input remains, so c[0] exists and `i` advances.
        const std::string_view c = firstCharacters(utf8.substr(i), 1);
        i += c.size();
        // The code page holds ASCII as it stands, "?" included.
        if (static_cast<unsigned char>(c[0]) < 0x80 || encode(c) != "?")
            continue;
        if (std::find(found.begin(), found.end(), c) == found.end())
            found.emplace_back(c);
    }
    return found;
}

std::size_t characterCount(std::string_view utf8)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size(); i += firstCharacters(utf8.substr(i), 1).size())
        ++n;
    return n;
}

// The result is a view into `utf8`, valid as long as that text is. A sequence cut short counts as
// one character, and an `n` beyond the end gives the whole text.
std::string_view firstCharacters(std::string_view utf8, std::size_t n)
{
    std::size_t i = 0;
    for (; n > 0 && i < utf8.size(); --n) {
        const std::size_t len = sequenceLength(static_cast<unsigned char>(utf8[i]));
        std::size_t k = 1;
        while (k < len && i + k < utf8.size()
               && isContinuation(static_cast<unsigned char>(utf8[i + k])))
            ++k;
        i += k;
    }
    return utf8.substr(0, i);
}

std::string_view withoutLastCharacters(std::string_view utf8, std::size_t n)
{
    // For "čaj", 4 bytes but 3 characters, n = 1 keeps the first 2 characters, "ča", which are 3
    // bytes.
    const std::size_t total = characterCount(utf8);
    return total <= n ? std::string_view() : firstCharacters(utf8, total - n);
}

} // namespace tok
