#include "pascal/importparser.h"

#include "model/controlcharacters.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <iterator>
#include <set>
#include <utility>

namespace tok {
namespace {

using Kind = PascalStatement::Kind;

// Words that begin, end or divide statements and declarations: none of them
// can stand inside a statement's or a head's text.
const std::set<std::string, std::less<>> structureWords = {
    "begin", "end",  "if",    "then",  "else",  "case",    "of",        "while",   "do",
    "for",   "to",   "downto", "repeat", "until", "with",    "goto",      "procedure", "function",
    "var",   "const", "type",  "label", "program", "uses",  "try",       "except",  "finally",
    "raise", "asm",  "unit",  "library", "constructor", "destructor", "operator", "otherwise",
    "threadvar", "resourcestring", "initialization", "finalization", "interface", "implementation"};

// Words that join two operands; any other word is one.
const std::set<std::string, std::less<>> operatorWords = {"and", "or",  "not", "xor", "div", "mod", "shl",
                                                          "shr", "in",  "is",  "as",  "inherited"};

// Words that open a section. They also close the one before: in "const n = 5; var x: integer;" the
// "var" ends the constants and begins a section of its own.
const std::set<std::string, std::less<>> sectionWords = {"uses", "const", "type", "var", "threadvar",
                                                         "resourcestring"};

// Thrown from any depth of the descent and caught in run(), so the rules between need no error
// returns.
struct Refused {
    ImportRefusal refusal;
};

std::string quoted(const std::string &s) { return "\"" + s + "\""; }

std::string nestingReason(const char *what)
{
    return std::string(what) + " su ugnezdene dublje od " + std::to_string(maxPascalNesting) + " nivoa";
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text), lexer_(text) {}

    ParsedPascal run()
    {
        ParsedPascal out;
        try {
            program(out);
            // What follows "end." is never read, but the file is larger than
            // the import takes all the same.
            if (text_.size() > maxPascalBytes)
                refuse(placeOf(maxPascalBytes), tooLargeProgramReason());
            std::set<std::string> names;
            for (const PascalRoutine &r : out.routines)
                names.insert(nameOf(r.heading));
            markCalls(out.main, names);
            for (PascalRoutine &r : out.routines)
                markCalls(r.body, names);
        } catch (const Refused &r) {
            out = ParsedPascal{};
            out.refusal = r.refusal;
        }
        return out;
    }

private:
    std::string_view text_;
    // The tokens are read as the parser comes to them, so that a program
    // refused early is never read on; a deque keeps the references to those
    // read before.
    mutable PascalLexer lexer_;
    mutable std::deque<Token> t_;
    mutable bool lexed_ = false;
    mutable SourcePlace end_;
    std::size_t i_ = 0;
    // Statements inside statements, at the one being read.
    int depth_ = 0;

    // ---- tokens

    // The place of the byte at `offset` of the text.
    SourcePlace placeOf(std::size_t offset) const
    {
        SourcePlace at;
        for (std::size_t i = 0; i < offset; ++i) {
            if (text_[i] == '\n') {
                ++at.line;
                at.column = 1;
            } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
                ++at.column;
            }
        }
        return at;
    }

    // Token k, read when it was not yet; false past the last one.
    bool has(std::size_t k) const
    {
        while (k >= t_.size() && !lexed_) {
            if (std::optional<Token> t = lexer_.next()) {
                t_.push_back(*t);
                continue;
            }
            lexed_ = true;
            end_ = lexer_.end();
            if (lexer_.refusal())
                throw Refused{*lexer_.refusal()};
        }
        return k < t_.size();
    }
    bool atEnd() const { return !has(i_); }
    const Token *peek(std::size_t ahead = 0) const { return has(i_ + ahead) ? &t_[i_ + ahead] : nullptr; }
    bool is(std::string_view word) const { return peek() && peek()->is(word); }
    bool isSymbol(std::string_view symbol) const { return peek() && peek()->isSymbol(symbol); }
    SourcePlace here() const { return atEnd() ? end_ : t_[i_].at; }

    // The statements nest as deep as the program, each level a few frames
    // of these functions: what a refusal builds, and what the helpers that
    // do not recurse keep on the stack, stays out of those frames (an
    // address sanitizer's frames keep every temporary apart).
    [[noreturn]] void refuse(SourcePlace at, std::string reason) const { throw Refused{{at, std::move(reason)}}; }
    [[noreturn, gnu::noinline]] void refuse(SourcePlace at, const char *reason) const
    {
        refuse(at, std::string(reason));
    }
    [[noreturn]] void refuseHere(std::string reason) const { refuse(here(), std::move(reason)); }
    [[noreturn, gnu::noinline]] void refuseHere(const char *reason) const { refuse(here(), std::string(reason)); }

    [[noreturn, gnu::noinline]] void expected(std::string_view what) const
    {
        const std::string w(what);
        if (atEnd())
            refuseHere("ocekuje se " + quoted(w) + ", a program se ovde zavrsava");
        refuseHere("ocekuje se " + quoted(w) + " umesto " + quoted(std::string(t_[i_].text)));
    }

    [[noreturn, gnu::noinline]] void tooDeep(SourcePlace at, const char *what) const { refuse(at, nestingReason(what)); }

    void expectWord(std::string_view word)
    {
        if (!is(word))
            expected(word);
        ++i_;
    }
    void expectSymbol(std::string_view symbol)
    {
        if (!isSymbol(symbol))
            expected(symbol);
        ++i_;
    }

    // One level more of parentheses, brackets or records: past the limit,
    // refused at the token that opens it.
    void deeper(int &depth, int step, const Token &t, const char *what) const
    {
        depth += step;
        if (depth > maxPascalNesting)
            tooDeep(t.at, what);
    }

    // A statement inside another while it lives; past the limit, refused at
    // the word that opens it, before any walk over the statements goes that deep.
    class Level {
    public:
        Level(Parser &p, SourcePlace at) : p_(p)
        {
            if (p_.depth_ >= maxPascalNesting)
                p_.tooDeep(at, "naredbe");
            ++p_.depth_;
        }
        ~Level() { --p_.depth_; }
        Level(const Level &) = delete;
        Level &operator=(const Level &) = delete;

    private:
        Parser &p_;
    };

    // What the editor cannot draw, named as the user wrote it.
    void refuseUndrawable(const Token &t) const
    {
        const std::string w = t.lower();
        if (w == "goto" || w == "label")
            refuse(t.at, "skok (goto) i oznake ne mogu da se nacrtaju kao dijagram");
        if (w == "with")
            refuse(t.at, "\"with\" ne moze da se nacrta; napisite puna imena polja");
        if (w == "try" || w == "raise" || w == "except" || w == "finally")
            refuse(t.at, "izuzeci (try, raise) ne mogu da se nacrtaju");
        if (w == "asm")
            refuse(t.at, "asembler ne moze da se nacrta");
        if (w == "constructor" || w == "destructor" || w == "operator" || w == "class" || w == "generic")
            refuse(t.at, "klase, metode i operatori ne mogu da se nacrtaju");
    }

    // ---- text

    // Tokens [a, b] as one line: what stands between two tokens stays when
    // it is only spaces, else (a line end, a tab, a comment) it becomes one space.
    [[gnu::noinline]] std::string lineOf(std::size_t a, std::size_t b) const
    {
        std::string s;
        for (std::size_t k = a; k <= b; ++k) {
            refuseControlCharacter(t_[k]);
            if (k > a)
                s += t_[k].onlySpacesBefore ? std::string(text_.substr(t_[k - 1].end, t_[k].begin - t_[k - 1].end))
                                            : std::string(" ");
            s += t_[k].text;
        }
        return s;
    }

    // A block's text is one line of the drawing: a tab or another control
    // character in a string constant is refused where it stands, with the
    // way to write it that keeps the line whole.
    void refuseControlCharacter(const Token &t) const
    {
        const std::string_view text = t.text;
        const std::size_t at = firstControlCharacter(text);
        if (at == std::string_view::npos)
            return;
        const std::string_view c = text.substr(at, static_cast<unsigned char>(text[at]) < 0x80 ? 1 : 2);
        const unsigned code = c.size() == 1 ? static_cast<unsigned char>(c[0]) : static_cast<unsigned char>(c[1]);
        // Columns as the lexer counts them: a byte that goes on a character
        // takes none, whether or not what it goes on is a character.
        SourcePlace place = t.at;
        place.column += static_cast<int>(std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at),
                                                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        refuse(place, "blok ne moze da sadrzi kontrolni znak " + controlCharacters(c).front() + "; u niski ga napisite kao #"
                          + std::to_string(code));
    }

    // The same, a new line wherever the program goes on in its next line.
    [[gnu::noinline]] std::vector<std::string> linesOf(std::size_t a, std::size_t b) const
    {
        std::vector<std::string> lines;
        std::size_t from = a;
        for (std::size_t k = a + 1; k <= b; ++k)
            if (t_[k].newlineBefore) {
                lines.push_back(lineOf(from, k - 1));
                from = k;
            }
        lines.push_back(lineOf(from, b));
        return lines;
    }

    // The program's text from token a to token b as it stands, line by line:
    // a declaration the way it was written.
    std::vector<std::string> sourceLines(std::size_t a, std::size_t b) const
    {
        // Unlike lineOf(), this copies the raw text, so comments and the indentation of the second
        // and later lines stay. Trailing blanks and the "\r" of Windows line ends are cut, and
        // lines left empty are dropped.
        std::vector<std::string> lines;
        std::string_view rest = text_.substr(t_[a].begin, t_[b].end - t_[a].begin);
        while (true) {
            const std::size_t nl = rest.find('\n');
            std::string line(rest.substr(0, nl));
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
                line.pop_back();
            if (!line.empty())
                lines.push_back(std::move(line));
            if (nl == std::string_view::npos)
                break;
            // Steps over the "\n" as well, or the next search would find the same one again.
            rest.remove_prefix(nl + 1);
        }
        return lines;
    }

    // ---- program

    void program(ParsedPascal &out)
    {
        directives(out);
        if (is("unit") || is("library"))
            refuseHere("ovo nije program nego " + t_[i_].lower() + "; uvozi se samo program");
        if (is("program")) {
            ++i_;
            if (!peek() || peek()->kind != TokenKind::word || structureWords.count(peek()->lower()))
                expected("ime programa");
            ++i_;
            if (isSymbol("(")) {
                while (!atEnd() && !isSymbol(")"))
                    ++i_;
                expectSymbol(")");
            }
            expectSymbol(";");
        }
        for (;;) {
            directives(out);
            if (atEnd())
                expected("begin");
            const Token &t = t_[i_];
            if (t.is("begin"))
                break;
            if (t.kind == TokenKind::word && sectionWords.count(t.lower())) {
                const std::size_t from = i_;
                section();
                for (std::string &line : sourceLines(from, i_ - 1))
                    out.declarations.push_back(std::move(line));
            } else if (t.is("procedure") || t.is("function")) {
                routine(out);
            } else {
                refuseUndrawable(t);
                expected("begin");
            }
        }
        out.main = block();
        expectSymbol(".");
    }

    // Directives among the declarations are typed with them.
    void directives(ParsedPascal &out)
    {
        while (peek() && peek()->kind == TokenKind::directive)
            out.declarations.emplace_back(t_[i_++].text);
    }

    // A "var", "const", "type" or "uses" section from its word to its last
    // ";". It ends where a declaration would begin with a word that starts
    // something else; records, objects and parentheses nest.
    void section()
    {
        ++i_;
        int depth = 0;
        bool declarationStart = true;
        while (!atEnd()) {
            const Token &t = t_[i_];
            if (depth == 0 && declarationStart
                && (t.is("begin") || t.is("procedure") || t.is("function") || t.kind == TokenKind::directive
                    || (t.kind == TokenKind::word
                        && (sectionWords.count(t.lower()) || t.is("label") || t.is("constructor")
                            || t.is("destructor") || t.is("operator") || t.is("generic")))))
                return;
            if (t.kind == TokenKind::directive)
                refuse(t.at, "direktiva prevodiocu usred deklaracije ne moze da se uveze");
            declarationStart = false;
            if (t.isSymbol("(") || t.isSymbol("[") || t.is("record") || t.is("object")
                || ((t.is("class") || t.is("interface")) && i_ > 0 && t_[i_ - 1].isSymbol("=") && peek(1)
                    && !peek(1)->is("of") && !peek(1)->isSymbol(";")))
                deeper(depth, 1, t, "deklaracije");
            else if (t.isSymbol(")") || t.isSymbol("]") || t.is("end"))
                depth = std::max(depth - 1, 0);
            else if (t.isSymbol(";") && depth == 0)
                declarationStart = true;
            ++i_;
        }
    }

    // Reads the name back from the front of a heading, in the same lower case as a statement's
    // callee: "Saberi(a, b: integer)" gives "saberi".
    static std::string nameOf(const std::string &heading)
    {
        std::string name;
        for (char c : heading) {
            // The cast is needed because isalnum() is undefined for a negative char, which a byte
            // of UTF-8 text can be.
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
                break;
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return name;
    }

    void routine(ParsedPascal &out)
    {
        const std::size_t keyword = i_;
        PascalRoutine r;
        r.function = t_[i_].is("function");
        r.at = t_[i_].at;
        ++i_;
        if (!peek() || peek()->kind != TokenKind::word || structureWords.count(peek()->lower()))
            expected("ime");
        const std::size_t name = i_++;
        if (isSymbol("."))
            refuseHere("klase, metode i operatori ne mogu da se nacrtaju");
        int depth = 0;
        bool declarationStart = false;
        std::size_t lastSemicolon = 0;
        for (;; ++i_) {
            if (atEnd())
                expected("begin");
            const Token &t = t_[i_];
            if (depth == 0 && t.is("begin") && !declarationStart)
                expected(";");
            if (depth == 0 && declarationStart) {
                if (t.is("begin"))
                    break;
                if (t.is("forward") || t.is("external")) {
                    // A heading with no body here is a declaration of the main program.
                    while (!atEnd() && !isSymbol(";"))
                        ++i_;
                    expectSymbol(";");
                    for (std::string &line : sourceLines(keyword, i_ - 1))
                        out.declarations.push_back(std::move(line));
                    return;
                }
                if (t.is("procedure") || t.is("function"))
                    refuse(t.at, "procedura ili funkcija unutar druge ne moze da se nacrta");
                if (t.is("label") || t.is("asm"))
                    refuseUndrawable(t);
            }
            if (t.kind == TokenKind::directive)
                refuse(t.at, "direktiva prevodiocu u proceduri ili funkciji ne moze da se uveze");
            declarationStart = false;
            if (t.isSymbol("(") || t.isSymbol("[") || t.is("record") || t.is("object"))
                deeper(depth, 1, t, "deklaracije");
            else if (t.isSymbol(")") || t.isSymbol("]") || t.is("end"))
                depth = std::max(depth - 1, 0);
            else if (t.isSymbol(";") && depth == 0) {
                declarationStart = true;
                lastSemicolon = i_;
            }
        }
        r.heading = lineOf(name, lastSemicolon - 1);
        r.body = block();
        expectSymbol(";");
        out.routines.push_back(std::move(r));
    }

    // ---- statements

    // begin ... end, its statements.
    std::vector<PascalStatement> block()
    {
        expectWord("begin");
        std::vector<PascalStatement> list = statements("end");
        expectWord("end");
        return list;
    }

    // Besides ";", a statement can end at the word that closes or continues the structure around
    // it: "x := 1 else" or "x := 1 until". That word is left for the structure to take.
    bool endsStatement() const
    {
        return atEnd() || isSymbol(";") || is("end") || is("else") || is("until");
    }

    // Statements divided by ";" up to `closer`, which stays.
    std::vector<PascalStatement> statements(std::string_view closer)
    {
        std::vector<PascalStatement> list;
        for (;;) {
            statement(list);
            if (isSymbol(";")) {
                ++i_;
                continue;
            }
            if (is(closer))
                return list;
            if (atEnd() || is("end") || is("until") || is("else"))
                expected(closer);
            expected(";");
        }
    }

    // One statement, appended to `out`: nothing for an empty one, the
    // statements of a begin ... end. The begin ... end that is a structure's
    // `body` is no level of its own.
    void statement(std::vector<PascalStatement> &out, bool body = false)
    {
        if (endsStatement())
            return;
        const Token &t = t_[i_];
        if (t.kind == TokenKind::directive)
            refuse(t.at, "direktiva prevodiocu u naredbama ne moze da se nacrta");
        const bool structured = (t.is("begin") && !body) || t.is("if") || t.is("while") || t.is("for")
            || t.is("repeat") || t.is("case");
        std::optional<Level> level;
        if (structured)
            level.emplace(*this, t.at);
        if (t.is("begin")) {
            std::vector<PascalStatement> inner = block();
            std::move(inner.begin(), inner.end(), std::back_inserter(out));
            return;
        }
        PascalStatement s;
        s.at = t.at;
        if (t.is("if"))
            ifStatement(s);
        else if (t.is("while") || t.is("for"))
            loop(s);
        else if (t.is("repeat"))
            repeatStatement(s);
        else if (t.is("case"))
            caseStatement(s);
        else
            simple(s);
        out.push_back(std::move(s));
    }

    // The statement after "then", "else", "do" or a case label.
    std::vector<PascalStatement> single()
    {
        std::vector<PascalStatement> list;
        statement(list, true);
        return list;
    }

    // The tokens of a head up to `closer` (not taken): its lines.
    [[gnu::noinline]] std::vector<std::string> head(std::string_view closer, const char *what)
    {
        const std::size_t from = i_;
        int depth = 0;
        while (!atEnd() && !(depth == 0 && (is(closer) || (closer == ":" && isSymbol(":"))))) {
            const Token &t = t_[i_];
            if (t.kind == TokenKind::directive)
                refuse(t.at, "direktiva prevodiocu u naredbama ne moze da se nacrta");
            // A for head counts "to" or "downto".
            const bool counting = closer == "do" && (t.is("to") || t.is("downto"));
            if (t.kind == TokenKind::word && structureWords.count(t.lower()) && !counting) {
                refuseUndrawable(t);
                expected(closer);
            }
            if (const int step = nesting(t))
                deeper(depth, step, t, "zagrade");
            else if (t.isSymbol(";"))
                expected(closer);
            ++i_;
        }
        if (atEnd())
            expected(closer);
        if (i_ == from)
            refuseHere(std::string("nedostaje ") + what);
        return linesOf(from, i_ - 1);
    }

    [[gnu::noinline]] void ifStatement(PascalStatement &s)
    {
        ++i_;
        s.text = head("then", "uslov");
        ++i_;
        s.body = single();
        if (is("else")) {
            ++i_;
            s.otherwise = single();
        }
        // An empty "Ne" branch says nothing: the condition is an if-then.
        s.kind = s.otherwise.empty() ? Kind::ifThen : Kind::ifThenElse;
    }

    [[gnu::noinline]] void loop(PascalStatement &s)
    {
        const bool isFor = t_[i_].is("for");
        ++i_;
        s.kind = isFor ? Kind::forDo : Kind::whileDo;
        s.text = head("do", isFor ? "brojac petlje" : "uslov");
        ++i_;
        s.body = single();
    }

    [[gnu::noinline]] void repeatStatement(PascalStatement &s)
    {
        ++i_;
        s.kind = Kind::repeatUntil;
        s.body = statements("until");
        ++i_;
        s.text = untilCondition();
    }

    // What follows "until", up to the end of the statement.
    [[gnu::noinline]] std::vector<std::string> untilCondition()
    {
        const std::size_t from = i_;
        int depth = 0;
        while (!atEnd() && !(depth == 0 && endsStatement())) {
            const Token &t = t_[i_];
            if (t.kind == TokenKind::word && structureWords.count(t.lower())) {
                refuseUndrawable(t);
                expected(";");
            }
            if (depth > 0 && t.isSymbol(";"))
                expected(")");
            deeper(depth, nesting(t), t, "zagrade");
            ++i_;
        }
        if (i_ == from)
            refuseHere("nedostaje uslov");
        return linesOf(from, i_ - 1);
    }

    [[noreturn, gnu::noinline]] void refuseCaseElse() const
    {
        refuseHere("\"case\" sa granom " + quoted(t_[i_].lower()) + " ne moze da se nacrta");
    }

    [[gnu::noinline]] void caseStatement(PascalStatement &s)
    {
        const SourcePlace at = t_[i_].at;
        ++i_;
        s.kind = Kind::caseOf;
        s.text = head("of", "izraz");
        ++i_;
        for (;;) {
            if (is("else") || is("otherwise"))
                refuseCaseElse();
            if (is("end"))
                break;
            PascalCaseBranch b;
            b.at = here();
            b.labels = head(":", "oznaka grane");
            ++i_;
            b.body = single();
            s.branches.push_back(std::move(b));
            if (isSymbol(";"))
                ++i_;
            else if (!is("end") && !is("else") && !is("otherwise"))
                expected(";");
        }
        expectWord("end");
        if (s.branches.size() < 2)
            refuse(at, "\"case\" treba bar dve grane da bi se nacrtao");
    }

    // An assignment, a call, anything else up to the end of the statement:
    // one typed line. "readln(...)" and "writeln(...)" with something to
    // read or write are input and output.
    [[gnu::noinline]] void simple(PascalStatement &s)
    {
        const std::size_t from = i_;
        int depth = 0;
        while (!atEnd() && !(depth == 0 && endsStatement())) {
            const Token &t = t_[i_];
            if (t.kind == TokenKind::directive)
                refuse(t.at, "direktiva prevodiocu u naredbama ne moze da se nacrta");
            if (t.kind == TokenKind::word && structureWords.count(t.lower())) {
                refuseUndrawable(t);
                refuse(t.at, "ovde ne moze da stoji " + quoted(std::string(t.text)));
            }
            if (i_ == from && (t.kind == TokenKind::number || t.kind == TokenKind::word) && peek(1)
                && peek(1)->isSymbol(":"))
                refuse(t.at, "skok (goto) i oznake ne mogu da se nacrtaju kao dijagram");
            // Two operands with nothing between them: a ";" is missing.
            if (i_ > from && operand(t) && (operand(t_[i_ - 1]) || t_[i_ - 1].isSymbol(")") || t_[i_ - 1].isSymbol("]")))
                expected(";");
            // No ";" stands inside parentheses: one there ends nothing.
            if (depth > 0 && t.isSymbol(";"))
                expected(")");
            deeper(depth, nesting(t), t, "zagrade");
            ++i_;
        }
        const std::size_t last = i_ - 1;
        s.kind = Kind::statement;
        s.text = {lineOf(from, last)};
        const Token &first = t_[from];
        if (first.kind != TokenKind::word)
            return;
        const bool bare = last == from;
        const bool withArguments = last > from && t_[from + 1].isSymbol("(") && t_[last].isSymbol(")")
            && closingParenthesis(from + 1) == last;
        if (!bare && !withArguments)
            return;
        if (withArguments && last > from + 2 && (first.is("readln") || first.is("writeln"))) {
            s.kind = first.is("readln") ? Kind::input : Kind::output;
            s.text = {lineOf(from + 2, last - 1)};
            return;
        }
        s.callee = first.lower();
    }

    static bool operand(const Token &t)
    {
        return t.kind == TokenKind::number || t.kind == TokenKind::string
            || (t.kind == TokenKind::word && !operatorWords.count(t.lower()));
    }

    // How a token changes the depth of parentheses and brackets.
    static int nesting(const Token &t)
    {
        if (t.isSymbol("(") || t.isSymbol("["))
            return 1;
        if (t.isSymbol(")") || t.isSymbol("]"))
            return -1;
        return 0;
    }

    std::size_t closingParenthesis(std::size_t open) const
    {
        int depth = 0;
        for (std::size_t k = open; has(k); ++k) {
            const int step = nesting(t_[k]);
            depth += step;
            if (step < 0 && depth == 0)
                return k;
        }
        return t_.size();
    }

    static void markCalls(std::vector<PascalStatement> &list, const std::set<std::string> &names)
    {
        for (PascalStatement &s : list) {
            // "inc(x)" has a callee too, but unless the program defines a routine of that name it
            // stays a plain statement. Inputs and outputs have another kind and are passed by.
            if (s.kind == Kind::statement && !s.callee.empty() && names.count(s.callee))
                s.kind = Kind::call;
            // Goes down through every place where statements nest, so a call deep inside a loop or
            // a case branch is marked too.
            markCalls(s.body, names);
            markCalls(s.otherwise, names);
            for (PascalCaseBranch &b : s.branches)
                markCalls(b.body, names);
        }
    }
};

} // namespace

ParsedPascal parsePascal(std::string_view text) { return Parser(text).run(); }

} // namespace tok
