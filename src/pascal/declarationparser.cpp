/*
 * Reads the declaring part of a Pascal routine into Heading, Declaration and TypeSpec values by
 * recursive descent. heading() takes the name, parameters and result, then hands the rest to
 * sections(), which picks a reader by keyword and collects the declarations in source order. The
 * readers share the token position inherited from the expression parser, and each leaves it after
 * what it has read. Malformed input is reported and reading goes on, so a result may hold empty
 * names or missing types.
 */
#include "pascal/declarationparser.h"

#include <algorithm>
#include <utility>

namespace tok {

// The word "procedure" or "function" is not read here: the caller says which it is, and reading
// starts at the name.
Heading DeclarationParser::heading(bool function)
{
    startPiece();
    Heading h;
    h.function = function;
    h.name = identifier("ime");
    if (isSymbol("(")) {
        ++i_;
        parameters(h);
    }
    if (isSymbol(":")) {
        // The type is still read after the message, so the ";" and the declarations behind it are
        // reached as usual.
        if (!function)
            fail(here(), "procedura ne vraca vrednost; za rezultat napravite funkciju");
        ++i_;
        h.result = type(0);
    } else if (function && !atEnd()) {
        expected(":");
    } else if (function) {
        fail(here(), "funkciji nedostaje tip rezultata (\": integer\")");
    }
    if (atEnd())
        return h;
    // Without the ";" it is unclear where declarations would start, so the rest is dropped and
    // h.declarations stays empty.
    if (!isSymbol(";")) {
        expected(";");
        skipToEnd();
        return h;
    }
    ++i_;
    h.declarations = sections();
    return h;
}

std::vector<Declaration> DeclarationParser::sections()
{
    std::vector<Declaration> out;
    while (!atEnd()) {
        startPiece();
        // A directive between sections declares nothing. startsSection() counts it as a start, so
        // the section readers hand it back to this loop.
        if (peek()->kind == TokenKind::directive) {
            ++i_;
            continue;
        }
        if (is("var") || is("threadvar"))
            variables(out);
        else if (is("const"))
            constants(out);
        else if (is("type"))
            types(out);
        else if (is("uses") || is("label"))
            nameList(out, is("uses") ? Declaration::Kind::uses : Declaration::Kind::label);
        else if (is("procedure") || is("function"))
            forwardHeading(out);
        else {
            // A "begin" also ends up here: it stops a section reader but opens no declaration.
            fail(here(), "ocekuje se \"var\", \"const\" ili \"type\" umesto " + quoted(peek()->text));
            skipPast(";");
        }
    }
    return out;
}

Identifier DeclarationParser::identifier(std::string_view what)
{
    const Token *t = peek();
    if (!t || t->kind != TokenKind::word || isReservedWord(t->lower())) {
        // The offending token is not taken, so the caller can still find the ":" or ";" it looks
        // for next. The identifier returned has an empty name.
        expected(what);
        return {{}, {}, here()};
    }
    ++i_;
    return {loweredName(*t), t->text, spanOf(*t)};
}

std::vector<Identifier> DeclarationParser::identifiers(std::string_view what)
{
    // Holds at least one entry, perhaps with an empty name. "a, b: integer" gives a and b and
    // stops at the ":".
    std::vector<Identifier> names;
    for (;;) {
        names.push_back(identifier(what));
        if (!isSymbol(","))
            return names;
        ++i_;
    }
}

bool DeclarationParser::startsSection() const
{
    // The section readers ask this after each declaration: in "var a: integer; b: char; const c =
    // 1;" the word b goes on with the variables, while "const" returns to sections().
    return is("var") || is("const") || is("type") || is("uses") || is("label") || is("procedure")
        || is("function") || is("threadvar") || is("begin") || (peek() && peek()->kind == TokenKind::directive);
}

// The ";" after a declaration; at the very end it may be missing.
void DeclarationParser::endOfDeclaration()
{
    if (isSymbol(";")) {
        ++i_;
    } else if (!atEnd()) {
        // Dropping what is left up to the ";" lets the next declaration start at its own first
        // token.
        expected(";");
        skipPast(";");
    }
}

void DeclarationParser::variables(std::vector<Declaration> &out)
{
    ++i_;
    do {
        startPiece();
        // Taken after the keyword, so the span covers one declaration and not the "var" that
        // several may share.
        const std::size_t from = i_;
        Declaration d;
        d.kind = Declaration::Kind::variable;
        d.names = identifiers("ime promenljive");
        if (isSymbol(":")) {
            ++i_;
            d.type = type(0);
        } else {
            expected(":");
        }
        if (isSymbol("=")) {
            ++i_;
            if (isSymbol("("))
                skipAggregate();
            else
                d.value = expression();
        }
        endOfDeclaration();
        d.span = spanFrom(from);
        // The test comes last, so a section keyword with nothing behind it is still read once and
        // its missing name reported.
        out.push_back(std::move(d));
    } while (!atEnd() && !startsSection());
}

void DeclarationParser::constants(std::vector<Declaration> &out)
{
    ++i_;
    do {
        startPiece();
        const std::size_t from = i_;
        Declaration d;
        d.kind = Declaration::Kind::constant;
        d.names.push_back(identifier("ime konstante"));
        // The type is optional here, unlike in variables(), whereas the "=" is required.
        if (isSymbol(":")) {
            ++i_;
            d.type = type(0);
        }
        if (isSymbol("=")) {
            ++i_;
            if (isSymbol("("))
                skipAggregate();
            else
                d.value = expression();
        } else {
            expected("=");
        }
        endOfDeclaration();
        d.span = spanFrom(from);
        out.push_back(std::move(d));
    } while (!atEnd() && !startsSection());
}

void DeclarationParser::types(std::vector<Declaration> &out)
{
    ++i_;
    do {
        startPiece();
        const std::size_t from = i_;
        Declaration d;
        d.kind = Declaration::Kind::type;
        d.names.push_back(identifier("ime tipa"));
        expectSymbol("=");
        d.type = type(0);
        endOfDeclaration();
        d.span = spanFrom(from);
        out.push_back(std::move(d));
    } while (!atEnd() && !startsSection());
}

void DeclarationParser::nameList(std::vector<Declaration> &out, Declaration::Kind kind)
{
    // The keyword belongs to the span here, since one declaration holds the whole list: "uses a,
    // b;" gives a single entry with two names.
    const std::size_t from = i_++;
    Declaration d;
    d.kind = kind;
    d.names = identifiers(kind == Declaration::Kind::uses ? "ime jedinice" : "oznaka");
    endOfDeclaration();
    d.span = spanFrom(from);
    out.push_back(std::move(d));
}

// A heading declared ahead (forward, external): its name is declared.
void DeclarationParser::forwardHeading(std::vector<Declaration> &out)
{
    const std::size_t from = i_++;
    Declaration d;
    d.kind = Declaration::Kind::routine;
    d.names.push_back(identifier("ime"));
    // Its parameters and directives, each part ended by ";", up to the next section.
    skipPast(";");
    while (!atEnd() && !startsSection())
        skipPast(";");
    d.span = spanFrom(from);
    out.push_back(std::move(d));
}

// A list in parentheses, a typed constant's value: skipped whole.
void DeclarationParser::skipAggregate()
{
    // The callers stand on the "(", so depth becomes 1 first. For "((1,2),(3,4))" it runs 1, 2, 1,
    // 2, 1, 0, and the ")" that brings 0 is taken as the last token.
    int depth = 0;
    while (!atEnd()) {
        if (isSymbol("("))
            ++depth;
        else if (isSymbol(")") && --depth == 0) {
            ++i_;
            return;
        }
        ++i_;
    }
    expected(")");
}

void DeclarationParser::parameters(Heading &h)
{
    if (isSymbol(")")) {
        ++i_;
        return;
    }
    for (;;) {
        // The mode starts afresh for each group: in "(var a, b: integer; c: char)" a and b are
        // var, c is a value parameter.
        ParameterMode mode = ParameterMode::value;
        if (is("var"))
            mode = ParameterMode::var;
        else if (is("const") || is("constref"))
            mode = ParameterMode::constant;
        else if (is("out"))
            mode = ParameterMode::out;
        if (mode != ParameterMode::value)
            ++i_;
        std::vector<Identifier> names = identifiers("ime parametra");
        // Stays empty for an untyped parameter, which is accepted with var, const, constref or out
        // but reported for a value parameter.
        std::optional<TypeSpec> t;
        if (isSymbol(":")) {
            ++i_;
            t = type(0);
        } else if (mode == ParameterMode::value) {
            expected(":");
        }
        // A default value: the parameter is the same without it.
        if (isSymbol("=")) {
            ++i_;
            expression();
        }
        // The names of a group share one type, so t is copied into each parameter while the name
        // is moved.
        for (Identifier &n : names)
            h.parameters.push_back({std::move(n), mode, t});
        if (isSymbol(";")) {
            ++i_;
            continue;
        }
        break;
    }
    if (isSymbol(")")) {
        ++i_;
    } else {
        expected(")");
        // Going past the ")" lets heading() still find the ":" and the result type.
        while (!atEnd() && !isSymbol(")"))
            ++i_;
        if (!atEnd())
            ++i_;
    }
}

TypeSpec DeclarationParser::type(int depth)
{
    const std::size_t from = i_;
    TypeSpec t = typeBody(depth);
    t.span = spanFrom(from);
    // The text is rebuilt from the tokens with one space between them, whatever the source
    // spacing: "array[1..5] of char" becomes "array [ 1 .. 5 ] of char". Nested types come through
    // here too, so each has its own text and span.
    t.text.clear();
    for (std::size_t k = from; k < i_ && k < t_.size(); ++k) {
        if (k > from)
            t.text += ' ';
        t.text += t_[k].text;
    }
    return t;
}

TypeSpec DeclarationParser::typeBody(int depth)
{
    TypeSpec t;
    // Each nested type adds one to depth, so this bounds the recursion. Skipping to the end leaves
    // the outer levels no tokens to go on with.
    if (depth > deepest) {
        fail(here(), "tip je previse slozen");
        skipToEnd();
        return t;
    }
    // Packing is not recorded in the fields, but the word stays in t.text because type() starts
    // before it.
    if (is("packed") || is("bitpacked"))
        ++i_;
    if (isSymbol("^")) {
        ++i_;
        t.kind = TypeSpec::Kind::pointer;
        t.element.push_back(type(depth + 1));
        return t;
    }
    if (is("array")) {
        ++i_;
        t.kind = TypeSpec::Kind::openArray;
        if (isOpenBracket()) {
            ++i_;
            t.kind = TypeSpec::Kind::array;
            for (;;) {
                // A range is read as a type, which covers both "1..5" and the name of an ordinal
                // type. "array[1..3, 1..4] of char" gives one array with two ranges.
                t.ranges.push_back(type(depth + 1));
                if (!isSymbol(","))
                    break;
                ++i_;
            }
            if (isCloseBracket())
                ++i_;
            else
                expected("]");
        }
        if (is("of")) {
            ++i_;
            t.element.push_back(type(depth + 1));
        } else {
            expected("of");
        }
        return t;
    }
    if (is("set")) {
        ++i_;
        t.kind = TypeSpec::Kind::set;
        if (is("of")) {
            ++i_;
            t.element.push_back(type(depth + 1));
        } else {
            expected("of");
        }
        return t;
    }
    if (is("file")) {
        ++i_;
        t.kind = TypeSpec::Kind::file;
        t.name = "file";
        // A plain "file" is complete without "of"; its element then stays empty.
        if (is("of")) {
            ++i_;
            t.element.push_back(type(depth + 1));
        }
        return t;
    }
    if (is("record")) {
        ++i_;
        t.kind = TypeSpec::Kind::record;
        while (!atEnd() && !is("end")) {
            if (is("case")) {
                fail(here(), "zapis sa varijantama (\"case\") ne moze da se procita");
                while (!atEnd() && !is("end"))
                    ++i_;
                break;
            }
            NameGroup g;
            g.names = identifiers("ime polja");
            if (isSymbol(":")) {
                ++i_;
                g.type = type(depth + 1);
            } else {
                expected(":");
                skipPast(";");
            }
            t.fields.push_back(std::move(g));
            // The last field may go without ";" before "end". Any other token leaves the loop and
            // is reported below as a missing "end".
            if (isSymbol(";"))
                ++i_;
            else if (!is("end"))
                break;
        }
        if (is("end"))
            ++i_;
        else
            expected("end");
        return t;
    }
    if (is("string")) {
        ++i_;
        t.kind = TypeSpec::Kind::named;
        t.name = "string";
        if (isOpenBracket()) {
            ++i_;
            // Only a length in brackets makes this kind; a bare "string" stays a named type.
            t.kind = TypeSpec::Kind::string;
            t.length = expression();
            if (isCloseBracket())
                ++i_;
            else
                expected("]");
        }
        return t;
    }
    if (isSymbol("(")) {
        ++i_;
        t.kind = TypeSpec::Kind::enumeration;
        t.values = identifiers("ime vrednosti");
        expectSymbol(")");
        return t;
    }
    const Token *p = peek();
    // The look ahead for ".." keeps a subrange that starts with a constant's name, such as
    // "lo..hi", from being read as the type "lo".
    if (p && p->kind == TokenKind::word && !isReservedWord(p->lower()) && !isSymbol("..", 1)) {
        ++i_;
        t.kind = TypeSpec::Kind::named;
        t.name = loweredName(*p);
        return t;
    }
    if (!p || endsExpression()) {
        expected("tip");
        return t;
    }
    // low..high
    Expression low = simple();
    if (!isSymbol("..")) {
        expected("..");
        return t;
    }
    ++i_;
    t.kind = TypeSpec::Kind::subrange;
    t.low = std::move(low);
    // simple() stops before relations, which leaves the "=" of a starting value alone:
    // expression() would read "1..5 = 3" with 5 = 3 as the upper bound.
    t.high = simple();
    return t;
}

} // namespace tok
