/*
 * Compares a program's output with the expected one in one of three ways and reports where they
 * first part. compareOutput() picks the way: byte for byte, line by line without trailing blanks,
 * or word by word with a tolerance for numbers. Each way finds a byte offset in both texts, and
 * placeOf() turns it into a line and column of the original text, so a place stays valid for
 * display after trimming or splitting. An OutputMatch left at its defaults is the answer for equal
 * texts.
 */
#include "grading/outputcompare.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace tok {
namespace {

// In UTF-8 each byte after the first of a character has the form 10xxxxxx, which the mask picks
// out.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The place of byte `at` of `text`.
TextPlace placeOf(std::string_view text, std::size_t at)
{
    TextPlace p{1, 1};
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else if (!continuation(text[i])) {
            ++p.column;
        }
    }
    return p;
}

// The text is a view into the whole output, which must outlive it.
struct Line {
    std::string_view text;
    std::size_t start; // its first byte in the whole text
};

// The lines without what trim ignores: spaces, tabs and carriage returns at
// their ends, and the empty lines at the end.
std::vector<Line> trimmedLines(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    // The "<=" lets a text that ends in a line break give one last empty line, and an empty text a
    // single one. start then goes past the size, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only the end of a line is cut, so an offset in the trimmed line added to its start is
        // still an offset in the whole text.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        lines.push_back({line, start});
        start = end + 1;
    }
    // Empty lines in the middle stay and count as a difference.
    while (!lines.empty() && lines.back().text.empty())
        lines.pop_back();
    return lines;
}

std::size_t firstMismatch(std::string_view a, std::string_view b)
{
    // When one text begins with the whole of the other, the result is the length of the shorter
    // one.
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    // A character differs as a whole, not from its second byte.
    while (i > 0 && i < a.size() && continuation(a[i]))
        --i;
    return i;
}

OutputMatch exactly(std::string_view e, std::string_view a)
{
    if (e == a)
        return {};
    const std::size_t at = firstMismatch(e, a);
    return {false, placeOf(e, at), placeOf(a, at)};
}

// Past the end of a text's kept lines: the line after the last.
TextPlace pastEnd(const std::vector<Line> &lines) { return {static_cast<int>(lines.size()) + 1, 1}; }

OutputMatch trimmed(std::string_view e, std::string_view a)
{
    const std::vector<Line> el = trimmedLines(e), al = trimmedLines(a);
    // Runs to the longer of the two lists, so that a missing or an extra line is a difference too.
    for (std::size_t i = 0; i < el.size() || i < al.size(); ++i) {
        if (i < el.size() && i < al.size() && el[i].text == al[i].text)
            continue;
        const std::size_t at = i < el.size() && i < al.size() ? firstMismatch(el[i].text, al[i].text) : 0;
        return {false, i < el.size() ? placeOf(e, el[i].start + at) : pastEnd(el),
                i < al.size() ? placeOf(a, al[i].start + at) : pastEnd(al)};
    }
    return {};
}

struct Word {
    std::string_view text;
    std::size_t start;
};

// Splits at runs of white space, line breaks included, and keeps where each word starts; a text of
// white space alone gives no words.
std::vector<Word> words(std::string_view text)
{
    std::vector<Word> out;
    std::size_t i = 0;
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (i < text.size()) {
        while (i < text.size() && space(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !space(text[i]))
            ++i;
        if (i > start)
            out.push_back({text.substr(start, i - start), start});
    }
    return out;
}

// A number as Pascal writes one: a sign, digits, a fraction, an exponent
// ("-12", "3.50", " 3.1415926535897931E+000").
bool numberOf(std::string_view w, double *value)
{
    std::size_t i = 0;
    // Moves i past a run of digits and says whether there was at least one.
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < w.size() && w[i] >= '0' && w[i] <= '9')
            ++i;
        return i > from;
    };
    if (i < w.size() && (w[i] == '+' || w[i] == '-'))
        ++i;
    if (!digits())
        return false;
    // A point needs digits on both sides, so "5." and ".5" are compared as plain text.
    if (i < w.size() && w[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
        ++i;
        if (i < w.size() && (w[i] == '+' || w[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    // Something left over, as in "12abc", means the word is no number.
    if (i != w.size())
        return false;
    *value = std::strtod(std::string(w).c_str(), nullptr);
    // A value too large for a double, such as "1e999", becomes infinite and is refused. Two
    // infinities would give a difference that is not a number.
    return std::isfinite(*value);
}

bool sameWord(std::string_view e, std::string_view a, double tolerance)
{
    // Equal text matches at once, which is also how words that are not numbers can match.
    if (e == a)
        return true;
    double x = 0, y = 0;
    // With a tolerance of 0.5, "2" and "2.25" match; with 0, "3.50" and "3.5" still do, because
    // the values are compared.
    return numberOf(e, &x) && numberOf(a, &y) && std::fabs(x - y) <= tolerance;
}

OutputMatch byNumbers(std::string_view e, std::string_view a, double tolerance)
{
    const std::vector<Word> ew = words(e), aw = words(a);
    // Words are paired by position, so the layout of lines and spaces does not count but a missing
    // or extra word does.
    for (std::size_t i = 0; i < ew.size() || i < aw.size(); ++i) {
        if (i < ew.size() && i < aw.size() && sameWord(ew[i].text, aw[i].text, tolerance))
            continue;
        // A text that has run out of words is marked at its very end.
        const auto at = [](std::string_view text, const std::vector<Word> &w, std::size_t k) {
            return placeOf(text, k < w.size() ? w[k].start : text.size());
        };
        return {false, at(e, ew, i), at(a, aw, i)};
    }
    return {};
}

} // namespace

OutputMatch compareOutput(const std::string &expected, const std::string &actual, OutputComparison how,
                          double tolerance)
{
    switch (how) {
    case OutputComparison::exact: return exactly(expected, actual);
    case OutputComparison::trim: return trimmed(expected, actual);
    case OutputComparison::numbers: return byNumbers(expected, actual, tolerance);
    }
    // A value outside the enumeration falls back to the strictest comparison.
    return exactly(expected, actual);
}

} // namespace tok
