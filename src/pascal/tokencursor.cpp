/*
 * Lexes a piece of a block's text into tokens placed within the whole text, and answers questions
 * about names. tokensOf shifts each token and the end by the given offset and line, so later
 * errors point into the block; when the lexer refuses the text, one error is added and no tokens
 * come back.
 */
#include "pascal/tokencursor.h"

#include <set>
#include <utility>

namespace tok {
namespace {

// Words that cannot stand where a name or a value does.
const std::set<std::string, std::less<>> reservedWords = {
    "and", "array", "as", "asm", "begin", "case", "const", "constructor", "destructor", "div",
    "do", "downto", "else", "end", "except", "exports", "file", "finalization", "finally", "for",
    "function", "goto", "if", "implementation", "in", "inherited", "initialization", "interface",
    "is", "label", "library", "mod", "not", "object", "of", "or", "otherwise", "packed", "procedure",
    "program", "raise", "record", "repeat", "set", "shl", "shr", "then", "threadvar", "to", "try",
    "type", "unit", "until", "uses", "var", "while", "with", "xor"};

} // namespace

bool isReservedWord(std::string_view lower) { return reservedWords.count(lower) > 0; }

// "&begin" comes out as "begin", so the result no longer tells an escaped name from the keyword.
std::string loweredName(const Token &t)
{
    std::string s = t.lower();
    if (!s.empty() && s.front() == '&')
        s.erase(0, 1);
    return s;
}

Tokens tokensOf(std::string_view text, std::size_t offset, int line, std::vector<SyntaxError> &errors)
{
    Tokens out;
    SourceSpan *end = &out.end;
    LexedProgram lexed = lexPascal(text);
    auto place = [&](SourcePlace p) {
        p.line += line - 1;
        return p;
    };
    for (Token &t : lexed.tokens) {
        t.begin += offset;
        t.end += offset;
        t.at = place(t.at);
    }
    *end = {place(lexed.end), offset + text.size(), offset + text.size()};
    if (lexed.refusal) {
        SourceSpan at{place(lexed.refusal->at), 0, 0};
        // The refusal names a place, not a byte: find the token after it.
        at.begin = at.end = end->begin;
        // Both places are already shifted, so they compare directly; with no later token the span
        // stays at the end.
        for (const Token &t : lexed.tokens)
            if (t.at.line > at.at.line || (t.at.line == at.at.line && t.at.column > at.at.column)) {
                at.begin = at.end = t.begin;
                break;
            }
        errors.push_back({at, lexed.refusal->reason});
        out.refused = true;
        return out;
    }
    out.tokens = std::move(lexed.tokens);
    return out;
}

} // namespace tok
