/*
 * Turns block text into comparable words with the import's lexer, and gathers what a block reads
 * and writes through the shared reader. wordsOf works on text alone; effectsOf goes through the
 * block's statements and fills the lists that dependent compares for two blocks. Neither gives up
 * on text it cannot read: wordsOf keeps the rest as one word, and effectsOf marks the block
 * opaque.
 */
#include "compare/blockwords.h"

#include "pascal/expressionreader.h"
#include "pascal/importlexer.h"
#include "pascal/standardnames.h"
#include "pascal/tokencursor.h"

#include <algorithm>
#include <cctype>

namespace tok::compare {

namespace {

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

Word wordOf(const Token &t)
{
    switch (t.kind) {
    case TokenKind::word: {
        std::string name = loweredName(t);
        // "&begin" is a name that only looks like a word of the language.
        const bool escaped = !t.text.empty() && t.text.front() == '&';
        const bool language = !escaped && (isReservedWord(name) || standardName(name));
        return {language ? Word::Kind::language : Word::Kind::name, std::move(name)};
    }
    case TokenKind::number: return {Word::Kind::number, lower(t.text)};
    case TokenKind::string: return {Word::Kind::string, lower(t.text)};
    // Directives are listed to complete the switch; wordsOf drops them before calling.
    case TokenKind::symbol: case TokenKind::directive: break;
    }
    return {Word::Kind::symbol, lower(t.text)};
}

bool isInput(std::string_view callee) { return callee == "read" || callee == "readln"; }
bool isOutput(std::string_view callee) { return callee == "write" || callee == "writeln"; }

} // namespace

std::vector<Word> wordsOf(std::string_view text)
{
    const LexedProgram lexed = lexPascal(text);
    std::vector<Word> words;
    std::size_t read = 0;
    for (const Token &t : lexed.tokens) {
        if (t.kind == TokenKind::directive)
            continue;
        words.push_back(wordOf(t));
        // Where the last kept word ended, and so where the unread rest begins if the lexer refuses
        // the text.
        read = t.end;
    }
    if (lexed.refusal) {
        // If the lexer stops at the quote in "x := 'Abc ", the words are x, := and the symbol
        // 'abc, trimmed and lowered. min keeps the start within the text, since substr throws past
        // its end.
        std::string_view rest = text.substr(std::min(read, text.size()));
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())))
            rest.remove_prefix(1);
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
            rest.remove_suffix(1);
        if (!rest.empty())
            words.push_back({Word::Kind::symbol, lower(rest)});
    }
    return words;
}

Effects effectsOf(const TBlok &block, const Signatures &routines)
{
    Effects e;
    const BlockSyntax syntax = readBlock(block);
    if (!syntax.ok()) {
        e.opaque = true;
        return e;
    }
    for (const Statement &s : syntax.statements) {
        if (s.kind == Statement::Kind::unsupported || s.kind == Statement::Kind::invalid)
            e.opaque = true;
        if (s.kind != Statement::Kind::call)
            continue;
        // A routine that is not a standard one may change any variable, so it makes the block
        // opaque.
        if (!standardName(s.callee.name))
            e.opaque = true;
        else if (isInput(s.callee.name))
            e.writes.push_back("#ulaz");
        else if (isOutput(s.callee.name))
            e.writes.push_back("#izlaz");
    }
    // Names may repeat in these lists; dependent only asks whether a name is there, so repeats
    // change nothing.
    for (std::string &n : namesRead(syntax, routines))
        e.reads.push_back(std::move(n));
    for (std::string &n : namesWritten(syntax, routines))
        e.writes.push_back(std::move(n));
    return e;
}

bool dependent(const Effects &a, const Effects &b)
{
    if (a.opaque || b.opaque)
        return true;
    auto meets = [](const std::vector<std::string> &x, const std::vector<std::string> &y) {
        return std::any_of(x.begin(), x.end(),
                           [&](const std::string &n) { return std::find(y.begin(), y.end(), n) != y.end(); });
    };
    // Two blocks that only read the same names may swap; two that both print share "#izlaz" and
    // may not.
    return meets(a.writes, b.writes) || meets(a.writes, b.reads) || meets(b.writes, a.reads);
}

} // namespace tok::compare
