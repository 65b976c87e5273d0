/*
 * Turns the compiler's raw output into a list of messages and words each one for display.
 * compilerMessages() walks the output line by line and parses from the front of a shrinking view,
 * so each helper takes off what it recognised. Lines that name a place in the source and lines
 * that name none are gathered apart and joined only at the end.
 */
#include "run/compilermessages.h"

#include <charconv>

namespace tok {
namespace {

// The views point into `text`, which must outlive them. "a\r\nb\n" gives "a" and "b": a final
// newline adds no empty line.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Reads a decimal number at the front of `s`, removing it.
std::optional<int> number(std::string_view &s)
{
    int value = 0;
    // "4,3) Error" gives 4 and leaves ",3) Error"; a number too large for an int counts as none
    // and leaves `s` alone.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end == s.data())
        return std::nullopt;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return value;
}

bool eat(std::string_view &s, std::string_view prefix)
{
    if (s.substr(0, prefix.size()) != prefix)
        return false;
    s.remove_prefix(prefix.size());
    return true;
}

// "Kind: text" with a kind of one word.
std::optional<CompilerMessage> kindAndText(std::string_view s)
{
    const std::size_t colon = s.find(": ");
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    const std::string_view kind = s.substr(0, colon);
    // Letters only, so a line such as "Target OS: Linux" is no message.
    for (char c : kind)
        if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z'))
            return std::nullopt;
    CompilerMessage m;
    m.kind = std::string(kind);
    m.text = std::string(s.substr(colon + 2));
    return m;
}

} // namespace

std::vector<CompilerMessage> compilerMessages(std::string_view output, std::string_view sourceName)
{
    std::vector<CompilerMessage> placed, unplaced;
    for (std::string_view line : linesOf(output)) {
        std::string_view s = line;
        if (eat(s, sourceName) && eat(s, "(")) {
            const std::optional<int> row = number(s);
            std::optional<int> column;
            if (row && eat(s, ","))
                column = number(s);
            if (row && eat(s, ") "))
                if (std::optional<CompilerMessage> m = kindAndText(s)) {
                    m->line = *row;
                    m->column = column.value_or(0);
                    placed.push_back(std::move(*m));
                    continue;
                }
        }
        // Without a place only errors and warnings count; other kinds are dropped here.
        if (std::optional<CompilerMessage> m = kindAndText(line))
            if (m->isError() || m->kind == "Warning")
                unplaced.push_back(std::move(*m));
    }
    bool anyPlacedError = false;
    for (const CompilerMessage &m : placed)
        anyPlacedError = anyPlacedError || m.isError();
    // Placed warnings alone do not hold the others back: one of them and a bare "Fatal: ..." give
    // both.
    if (!anyPlacedError)
        placed.insert(placed.end(), unplaced.begin(), unplaced.end());
    return placed;
}

std::string shownText(const CompilerMessage &message)
{
    const std::string kind = message.isError() ? "Greska" : message.kind == "Warning" ? "Upozorenje" : message.kind;
    return kind + ": " + message.text;
}

} // namespace tok
