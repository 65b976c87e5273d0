/*
 * Cuts the Pascal text of a block into tokens that no longer depend on spacing, comments or letter
 * case, and works out from them which names a statement reads and writes. tokensOf makes the
 * tokens; joinTokens turns them into one text to compare, while effectsOf sorts their names by the
 * kind of statement. dependent then takes two such results and tells whether the statements must
 * keep their order. A call, or an assignment block with a part that is no assignment, is opaque
 * and depends on everything.
 */
#include "compare/blocktokens.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>

namespace tok::compare {

namespace {

// Reserved words, and the names the language gives that no student renames:
// two solutions that both call sqrt or declare integer agree on them.
constexpr std::string_view languageWords[] = {
    "and", "array", "begin", "case", "const", "div", "do", "downto", "else", "end", "file",
    "for", "function", "goto", "if", "in", "label", "mod", "nil", "not", "of", "or",
    "packed", "procedure", "program", "record", "repeat", "set", "then", "to", "type",
    "until", "var", "while", "with", "xor", "shl", "shr",
    "integer", "longint", "int64", "byte", "word", "shortint", "smallint", "cardinal",
    "real", "double", "extended", "single", "boolean", "char", "string", "text",
    "true", "false", "maxint", "pi",
    "abs", "sqr", "sqrt", "round", "trunc", "frac", "int", "ord", "chr", "odd", "succ",
    "pred", "length", "copy", "pos", "concat", "upcase", "exp", "ln", "sin", "cos",
    "arctan", "random",
};
// Statements by the language's routines, read as calls.
constexpr std::string_view languageRoutines[] = {
    "read", "readln", "write", "writeln", "inc", "dec", "halt", "exit", "break",
    "continue", "randomize", "val", "str", "eof",
};

// Expects lower case, as the tables are; tokensOf lowers a word before asking. The answer matters
// to effectsOf, which counts names and passes over language words: in "sqrt(n)" only n is a name.
bool isLanguageWord(const std::string &w)
{
    return std::find(std::begin(languageWords), std::end(languageWords), w) != std::end(languageWords)
        || std::find(std::begin(languageRoutines), std::end(languageRoutines), w) != std::end(languageRoutines);
}

// The cast is needed in all these helpers: where char is signed, bytes outside ASCII are negative,
// and isalpha and its kin are undefined for such values.
bool nameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool nameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

// One pass from left to right; each branch moves i forward, so the loop ends for any text. The
// comment branches must come before the symbol branch, or "(*" would be read as a bracket and a
// star.
std::vector<TextToken> tokensOf(std::string_view t)
{
    std::vector<TextToken> out;
    std::size_t i = 0;
    const std::size_t n = t.size();
    auto push = [&](TextToken::Kind k, std::string text) { out.push_back({k, std::move(text)}); };
    while (i < n) {
        const char c = t[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '{') {
            const std::size_t e = t.find('}', i + 1);
            i = e == std::string_view::npos ? n : e + 1;
        } else if (c == '(' && i + 1 < n && t[i + 1] == '*') {
            const std::size_t e = t.find("*)", i + 2);
            i = e == std::string_view::npos ? n : e + 2;
        } else if (c == '/' && i + 1 < n && t[i + 1] == '/') {
            i = n;
        } else if (nameStart(c)) {
            std::size_t e = i;
            while (e < n && nameChar(t[e]))
                ++e;
            std::string w = lower(t.substr(i, e - i));
            const TextToken::Kind kind = isLanguageWord(w) ? TextToken::Kind::word : TextToken::Kind::name;
            push(kind, std::move(w));
            i = e;
        } else if (digit(c) || (c == '$' && i + 1 < n && std::isxdigit(static_cast<unsigned char>(t[i + 1])))) {
            const bool hex = c == '$';
            std::size_t e = i + 1;
            // A point belongs to the number only when a digit follows it: "2.5" is one number,
            // while "1..5" gives 1, ".." and 5.
            while (e < n && (hex ? std::isxdigit(static_cast<unsigned char>(t[e])) != 0
                                 : digit(t[e]) || (t[e] == '.' && e + 1 < n && digit(t[e + 1]))))
                ++e;
            // An exponent: 1e5, 2.5E-3.
            if (!hex && e < n && (t[e] == 'e' || t[e] == 'E')) {
                std::size_t x = e + 1;
                if (x < n && (t[x] == '+' || t[x] == '-'))
                    ++x;
                // The exponent is taken only when a digit follows the e and its sign. In "2else"
                // the number stays 2 and else is read as the next word.
                if (x < n && digit(t[x])) {
                    e = x;
                    while (e < n && digit(t[e]))
                        ++e;
                }
            }
            push(TextToken::Kind::number, lower(t.substr(i, e - i)));
            i = e;
        } else if (c == '\'' || c == '#') {
            // A run of quoted parts and character codes is one string: 'a'#13'b'.
            std::string s;
            // A # without a digit after it ends the run; when it comes first, s stays empty and
            // the # becomes a symbol below.
            while (i < n && (t[i] == '\'' || (t[i] == '#' && i + 1 < n && digit(t[i + 1])))) {
                if (t[i] == '#') {
                    std::size_t e = i + 1;
                    while (e < n && digit(t[e]))
                        ++e;
                    s.append(t.substr(i, e - i));
                    i = e;
                    continue;
                }
                std::size_t e = i + 1;
                for (;;) {
                    if (e >= n)
                        break;
                    if (t[e] == '\'') {
                        // Two quotes in a row stand for one inside the string, so 'it''s' is not
                        // cut in the middle.
                        if (e + 1 < n && t[e + 1] == '\'') {
                            e += 2;
                            continue;
                        }
                        ++e;
                        break;
                    }
                    ++e;
                }
                // Letters inside the quotes are lowered too, so 'Zbir' and 'zbir' give the same
                // token.
                s += lower(t.substr(i, e - i));
                i = e;
            }
            if (s.empty()) { // a lone '#'
                push(TextToken::Kind::symbol, "#");
                ++i;
            } else {
                push(TextToken::Kind::string, std::move(s));
            }
        } else {
            static constexpr std::array<std::string_view, 7> pairs = {":=", "<=", ">=", "<>", "..", "+=", "-="};
            std::string_view sym = t.substr(i, 1);
            // Each pair has two characters, so at most one fits, and none does at the last
            // character, where substr gives just one. Without the pairs ":=" would fall apart into
            // ":" and "=", and assignmentEffects would find no assignment.
            for (std::string_view p : pairs)
                if (t.substr(i, 2) == p)
                    sym = p;
            push(TextToken::Kind::symbol, std::string(sym));
            i += sym.size();
        }
    }
    return out;
}

// The space keeps neighbours apart: "S:=N+1" gives "s := n + 1", and "a b" stays different from
// "ab".
std::string joinTokens(const std::vector<TextToken> &tokens)
{
    std::string s;
    for (const TextToken &t : tokens) {
        if (!s.empty())
            s += ' ';
        s += t.text;
    }
    return s;
}

namespace {

// Keeps a name once, in the order of first meeting.
void addUnique(std::vector<std::string> &to, const std::string &name)
{
    if (std::find(to.begin(), to.end(), name) == to.end())
        to.push_back(name);
}

bool isSymbol(const TextToken &t, std::string_view s)
{
    return t.kind == TextToken::Kind::symbol && t.text == s;
}

// One statement of an assignment block: the name before ":=" is written,
// every other name read; no ":=" makes it opaque.
void assignmentEffects(const std::vector<TextToken> &ts, std::size_t from, std::size_t to, Effects &e)
{
    // The value to stands for "no := found".
    std::size_t assign = to;
    for (std::size_t k = from; k < to; ++k)
        if (isSymbol(ts[k], ":=")) {
            assign = k;
            break;
        }
    // An empty piece, as after a closing ";", does nothing and must not make the block opaque.
    if (from == to)
        return;
    if (assign == to || ts[from].kind != TextToken::Kind::name) {
        e.opaque = true;
        return;
    }
    // Only the first name is written; names in its index are read. "a[i] := b + 1" writes a and
    // reads i and b, and "s := s + n" writes s and reads both s and n.
    addUnique(e.writes, ts[from].text);
    for (std::size_t k = from + 1; k < to; ++k)
        if (ts[k].kind == TextToken::Kind::name)
            addUnique(e.reads, ts[k].text);
}

} // namespace

Effects effectsOf(StatementKind kind, const std::vector<TextToken> &ts)
{
    Effects e;
    switch (kind) {
    case StatementKind::call:
        e.opaque = true;
        break;
    case StatementKind::output:
        // No name token begins with #, so this mark cannot clash with a variable. Two outputs both
        // write it and so keep their order.
        addUnique(e.writes, "#izlaz");
        for (const TextToken &t : ts)
            if (t.kind == TextToken::Kind::name)
                addUnique(e.reads, t.text);
        break;
    case StatementKind::input: {
        addUnique(e.writes, "#ulaz");
        // The first name of each argument is read into; the rest (indexes) read.
        int depth = 0;
        // Commas count at depth 0, so the tokens are taken as the bare argument list. In "a[i, j],
        // b" the first comma is at depth 1 and starts nothing: a and b are written, i and j read.
        bool argumentStart = true;
        for (const TextToken &t : ts) {
            if (isSymbol(t, "(") || isSymbol(t, "["))
                ++depth;
            else if (isSymbol(t, ")") || isSymbol(t, "]"))
                --depth;
            else if (isSymbol(t, ",") && depth == 0)
                argumentStart = true;
            else if (isSymbol(t, ";") && depth == 0)
                argumentStart = true;
            if (t.kind != TextToken::Kind::name)
                continue;
            addUnique(argumentStart ? e.writes : e.reads, t.text);
            argumentStart = false;
        }
        break;
    }
    case StatementKind::assignment: {
        std::size_t start = 0;
        // k goes one past the last token, so the last piece is handled though no ";" follows it.
        // "a := 1; b := a" splits into tokens 0 to 2 and 4 to 6, and the block as a whole writes a
        // and b and reads a.
        for (std::size_t k = 0; k <= ts.size(); ++k)
            if (k == ts.size() || isSymbol(ts[k], ";")) {
                assignmentEffects(ts, start, k, e);
                start = k + 1;
            }
        break;
    }
    }
    return e;
}

// Reading the same name is no conflict: "s := n * 2" and "p := n + 1" may change places, but "n :=
// 3" and "s := n * 2" may not, as one writes what the other reads. Swapping a and b gives the same
// answer.
bool dependent(const Effects &a, const Effects &b)
{
    if (a.opaque || b.opaque)
        return true;
    auto meets = [](const std::vector<std::string> &x, const std::vector<std::string> &y) {
        for (const std::string &n : x)
            if (std::find(y.begin(), y.end(), n) != y.end())
                return true;
        return false;
    };
    return meets(a.writes, b.writes) || meets(a.writes, b.reads) || meets(b.writes, a.reads);
}

} // namespace tok::compare
