/*
 * Turns the tokens of Pascal expressions and simple statements into trees by recursive descent.
 * Precedence lies in the call chain: expression() handles relations, simple() adding operators,
 * term() multiplying ones and factor() single operands, each calling the next tighter level.
 * Statements, loop heads and case labels are built on top of that chain. The methods share one
 * token position and take what they recognise; errors are reported, an invalid node fills the gap,
 * and the entry points skip or check whatever is left.
 */
#include "pascal/expressionparser.h"

#include <array>
#include <cctype>
#include <charconv>
#include <set>
#include <utility>

namespace tok {
namespace {

using EK = ExpressionKind;

// Statements a block's text may hold that the reader does not take apart.
const std::set<std::string, std::less<>> statementWords = {
    "if", "while", "for", "repeat", "case", "begin", "with", "goto", "try", "raise", "asm", "inherited"};

// The procedures whose arguments may carry a width and decimals.
bool takesFormats(std::string_view callee) { return callee == "write" || callee == "writeln" || callee == "str"; }

// The characters of a string token: quotes undone, #nn codes as bytes.
std::optional<std::string> stringValue(std::string_view text)
{
    // Quoted parts and codes may follow each other without a space: 'it''s'#33 gives it's! as one
    // value. An unclosed quote or any other character between the parts gives no value.
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\'') {
            ++i;
            for (;;) {
                if (i >= text.size())
                    return std::nullopt;
                if (text[i] == '\'') {
                    // Two quotes in a row stand for one and keep the string open; a single quote
                    // closes it.
                    if (i + 1 < text.size() && text[i + 1] == '\'') {
                        out += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += text[i++];
            }
        } else if (text[i] == '#') {
            ++i;
            const bool hex = i < text.size() && text[i] == '$';
            if (hex)
                ++i;
            const std::size_t from = i;
            while (i < text.size() && (hex ? std::isxdigit(static_cast<unsigned char>(text[i])) != 0
                                           : text[i] >= '0' && text[i] <= '9'))
                ++i;
            unsigned code = 0;
            const auto [end, ec] = std::from_chars(text.data() + from, text.data() + i, code, hex ? 16 : 10);
            // The ec test also catches a "#" without digits and a number too large for unsigned.
            // The limit keeps the code within one byte: #65 and #$41 both give A, #256 gives no
            // value.
            if (ec != std::errc() || end != text.data() + i || code > 255)
                return std::nullopt;
            out += static_cast<char>(code);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

Expression ExpressionParser::expression()
{
    Expression left = simple();
    Chain chain(*this);
    // Relations group from the left: "a = b = c" becomes (a = b) = c. The operator is taken inside
    // the body, so when chain.longer() ends the loop it is still there for the caller to see.
    for (Operator op = relation(); op != Operator::none && chain.longer(); op = relation()) {
        const std::size_t from = i_++;
        Expression right = simple();
        left = binary(op, std::move(left), std::move(right), from);
    }
    return left;
}

// A value or a range of values: a set's element, a case label.
Expression ExpressionParser::element()
{
    // The range's span has to start at its lower bound, so the position is kept before anything is
    // read.
    const std::size_t from = i_;
    Expression low = expression();
    if (!isSymbol(".."))
        return low;
    ++i_;
    Expression high = expression();
    Expression e;
    e.kind = EK::range;
    e.operands.push_back(std::move(low));
    e.operands.push_back(std::move(high));
    e.span = spanFrom(from);
    return e;
}

Expression ExpressionParser::wholeExpression()
{
    startPiece();
    Expression e = expression();
    finish();
    return e;
}

// One typed line of a statement or call block: statements divided by ";".
void ExpressionParser::statements(std::vector<Statement> &out)
{
    // The loop runs at least once, so an empty line gives one empty statement. After ";" the
    // continue goes to the test at the bottom: "a := 1;" gives one statement, while "a := 1;; b :=
    // 2" gives three, the middle one empty.
    do {
        startPiece();
        out.push_back(statement());
        if (isSymbol(";")) {
            ++i_;
            continue;
        }
        // The statement ended before its text did, so the leftover is reported once and dropped
        // rather than read as a new statement.
        if (!atEnd()) {
            expected(";");
            skipToEnd();
        }
    } while (!atEnd());
}

// The arguments of readln or writeln, as an input or output block holds them.
Statement ExpressionParser::argumentsOf(std::string_view callee)
{
    startPiece();
    Statement s;
    s.kind = Statement::Kind::call;
    // The callee is not among the tokens. Its name must be set before arguments() runs, since that
    // decides by it whether widths are allowed.
    s.callee.name = s.callee.text = std::string(callee);
    s.span = spanFrom(0);
    if (!atEnd())
        arguments(s, std::nullopt);
    if (!atEnd()) {
        expected(",");
        skipToEnd();
    }
    return s;
}

ForHead ExpressionParser::forHead()
{
    startPiece();
    ForHead h;
    h.variable = designator();
    // An invalid variable has already been reported by designator(), so only a valid one of the
    // wrong shape, such as a[1], gets this message.
    if (!h.variable.is(EK::name) && !h.variable.is(EK::invalid))
        fail(h.variable.span, "brojac petlje treba da bude ime promenljive");
    // Tested before ":=" is demanded, so this form gets its own message instead of one about a
    // missing ":=".
    if (is("in")) {
        fail(here(), "\"for ... in\" ne moze da se procita; napisite \"for i := od to do\"");
        skipToEnd();
        return h;
    }
    expectSymbol(":=");
    h.from = expression();
    if (is("to") || is("downto")) {
        h.downto = is("downto");
        ++i_;
    } else {
        expected("to");
    }
    // Read even when "to" is missing, so an error in the limit shows up in the same pass.
    h.limit = expression();
    finish();
    return h;
}

std::vector<Expression> ExpressionParser::caseLabels()
{
    startPiece();
    std::vector<Expression> labels;
    do {
        // From the second round on this takes the comma the loop test saw. "1, 3..5" gives two
        // labels, the second a range.
        if (!labels.empty())
            ++i_;
        labels.push_back(element());
    } while (isSymbol(","));
    finish();
    return labels;
}

// [+|-] term {adding term}: a sign takes the whole first term, as in
// Pascal (-a*b is -(a*b)).
Expression ExpressionParser::simple()
{
    Expression left;
    const std::size_t from = i_;
    if (isSymbol("+") || isSymbol("-")) {
        const Operator sign = isSymbol("-") ? Operator::negate : Operator::identity;
        ++i_;
        // term() runs before unary() is entered, so the span built there already takes in the
        // operand. For "-a*b+c" the sign covers a*b and c is added afterwards: (-(a*b))+c.
        left = unary(sign, term(), from);
        left.span = spanFrom(from);
    } else {
        left = term();
    }
    Chain chain(*this);
    // Left grouping matters here: "a - b - c" must become (a - b) - c.
    for (Operator op = adding(); op != Operator::none && chain.longer(); op = adding()) {
        const std::size_t at = i_++;
        Expression right = term();
        left = binary(op, std::move(left), std::move(right), at);
    }
    return left;
}

// A name, a call with its arguments, then indexes, fields and ^.
Expression ExpressionParser::designator()
{
    const std::size_t from = i_;
    const Token *t = peek();
    if (!t || t->kind != TokenKind::word || isReservedWord(t->lower())) {
        // The wrong token is taken, unlike in identifier() of the declaration parser, so reading
        // moves on past it.
        if (t)
            ++i_;
        fail(t ? spanOf(*t) : here(), t ? "ocekuje se ime umesto " + quoted(t->text) : "nedostaje ime");
        return invalidAt(t ? spanOf(*t) : here());
    }
    ++i_;
    Expression e;
    e.kind = EK::name;
    e.text = t->text;
    e.name = loweredName(*t);
    e.span = spanOf(*t);
    if (isSymbol("(")) {
        ++i_;
        // The parentheses alone make it a call: "f()" is a call without operands, while "f" stays
        // a name.
        e.kind = EK::call;
        if (!isSymbol(")")) {
            for (;;) {
                e.operands.push_back(expression());
                if (!isSymbol(","))
                    break;
                ++i_;
            }
        }
        expectSymbol(")");
        e.span = spanFrom(from);
    }
    return postfix(std::move(e), from);
}

Expression ExpressionParser::unary(Operator op, Expression operand, std::size_t from) const
{
    Expression e;
    e.kind = EK::unary;
    e.op = op;
    // The span runs from the given token to where reading now stands, so the operand has to be
    // read before this is called.
    e.span = spanFrom(from);
    e.operands.push_back(std::move(operand));
    return e;
}

Expression ExpressionParser::binary(Operator op, Expression left, Expression right, std::size_t opToken) const
{
    Expression e;
    e.kind = EK::binary;
    e.op = op;
    e.span = left.span;
    // The operator's own end counts as well, so that "a +" with its right side missing still
    // covers the "+". The index check guards the look into the tokens.
    e.span.end = std::max(right.span.end, opToken < t_.size() ? t_[opToken].end : e.span.end);
    e.operands.push_back(std::move(left));
    e.operands.push_back(std::move(right));
    return e;
}

Operator ExpressionParser::relation() const
{
    const Token *t = peek();
    if (!t)
        return Operator::none;
    static constexpr std::array<std::pair<std::string_view, Operator>, 6> symbols = {
        {{"=", Operator::equal}, {"<>", Operator::notEqual}, {"<", Operator::less},
         {"<=", Operator::lessEqual}, {">", Operator::greater}, {">=", Operator::greaterEqual}}};
    for (const auto &[s, op] : symbols)
        if (t->isSymbol(s))
            return op;
    // "in" ranks with the comparisons, so "x + 1 in s" tests the sum.
    return t->is("in") ? Operator::in : Operator::none;
}

Operator ExpressionParser::adding() const
{
    const Token *t = peek();
    if (!t)
        return Operator::none;
    if (t->isSymbol("+"))
        return Operator::plus;
    if (t->isSymbol("-"))
        return Operator::minus;
    // "or" and "xor" rank with "+", tighter than a comparison: "a = b or c" is read as a = (b or
    // c), which is why Pascal conditions need parentheses.
    if (t->is("or"))
        return Operator::orOp;
    if (t->is("xor"))
        return Operator::xorOp;
    return Operator::none;
}

Operator ExpressionParser::multiplying() const
{
    const Token *t = peek();
    if (!t)
        return Operator::none;
    if (t->isSymbol("*"))
        return Operator::times;
    if (t->isSymbol("/"))
        return Operator::slash;
    if (t->is("div"))
        return Operator::div;
    if (t->is("mod"))
        return Operator::mod;
    // "and" ranks with "*", so "a or b and c" becomes a or (b and c).
    if (t->is("and"))
        return Operator::andOp;
    if (t->is("shl") || t->isSymbol("<<"))
        return Operator::shl;
    if (t->is("shr") || t->isSymbol(">>"))
        return Operator::shr;
    return Operator::none;
}

Expression ExpressionParser::term()
{
    Expression left = factor();
    Chain chain(*this);
    for (Operator op = multiplying(); op != Operator::none && chain.longer(); op = multiplying()) {
        const std::size_t at = i_++;
        Expression right = factor();
        // Each result becomes the left operand of the next: "8 div 4 div 2" is (8 div 4) div 2,
        // which is 1 and not 4.
        left = binary(op, std::move(left), std::move(right), at);
    }
    return left;
}

Expression ExpressionParser::factor()
{
    // Parentheses, signs, "not", "@", indexes and arguments all nest by coming back through
    // factor(), so the depth check stands at this one point.
    Deeper deeper(*this);
    if (!deepEnough())
        return invalidAt(here());
    // The token is left in place: a ")" or "," here belongs to the caller, who still has to find
    // it.
    if (endsExpression()) {
        if (atEnd())
            fail(here(), "nedostaje izraz");
        else
            fail(here(), "ocekuje se izraz umesto " + quoted(peek()->text));
        return invalidAt(here());
    }
    const Token &t = t_[i_];
    const std::size_t from = i_;
    switch (t.kind) {
    case TokenKind::number:
        ++i_;
        return number(t);
    case TokenKind::string: {
        ++i_;
        Expression e;
        e.span = spanOf(t);
        e.text = t.text;
        // Without a value the node keeps its default kind, but it still has its text and span.
        if (std::optional<std::string> v = stringValue(t.text)) {
            e.kind = EK::string;
            e.value = std::move(*v);
        } else {
            fail(e.span, "znak " + quoted(t.text) + " ne postoji");
        }
        return postfix(std::move(e), from);
    }
    case TokenKind::directive:
        ++i_;
        // A directive inside an expression is passed over and the operand behind it read in its
        // place.
        return factor();
    case TokenKind::word:
        break;
    case TokenKind::symbol:
        if (t.isSymbol("(")) {
            ++i_;
            Expression inner = expression();
            if (isSymbol(")"))
                ++i_;
            else
                expected(")");
            // No node of its own, but its place takes the parentheses in.
            inner.span = spanFrom(from);
            // A parenthesised value can be indexed or dereferenced like any other, as in (p)^.x.
            return postfix(std::move(inner), from);
        }
        if (t.isSymbol("[") || t.isSymbol("(.")) {
            ++i_;
            return postfix(setConstructor(from), from);
        }
        if (t.isSymbol("-") || t.isSymbol("+")) {
            ++i_;
            const Operator op = t.isSymbol("-") ? Operator::negate : Operator::identity;
            // Inside a term the sign takes just one factor: "a * -b * c" is (a * (-b)) * c. A sign
            // at the start of an expression is met earlier, in simple().
            Expression operand = factor();
            return unary(op, std::move(operand), from);
        }
        if (t.isSymbol("@")) {
            ++i_;
            Expression operand = factor();
            // unary() serves to build the node and its span; the kind is then changed, so no
            // operator is set for an address.
            Expression e = unary(Operator::none, std::move(operand), from);
            e.kind = EK::address;
            return e;
        }
        // Taking the unexpected symbol makes sure that reading moves on after the message.
        ++i_;
        fail(spanOf(t), "ocekuje se izraz umesto " + quoted(t.text));
        return invalidAt(spanOf(t));
    }
    if (t.is("not")) {
        ++i_;
        // "not" takes one factor and so binds tighter than "and": "not a and b" is (not a) and b.
        Expression operand = factor();
        return unary(Operator::notOp, std::move(operand), from);
    }
    // Tested before designator(), so these two words become constants and never names.
    if (t.is("true") || t.is("false")) {
        ++i_;
        Expression e;
        e.kind = EK::boolean;
        e.truth = t.is("true");
        e.text = t.text;
        e.span = spanOf(t);
        return e;
    }
    if (isReservedWord(t.lower())) {
        ++i_;
        fail(spanOf(t), "ocekuje se izraz umesto " + quoted(t.text));
        return invalidAt(spanOf(t));
    }
    return designator();
}

Expression ExpressionParser::number(const Token &t)
{
    Expression e;
    e.span = spanOf(t);
    e.text = t.text;
    std::string_view s = t.text;
    int base = 10;
    if (s.front() == '$' || s.front() == '%' || s.front() == '&') {
        // "$" means base 16, "%" base 2 and "&" base 8: $1F is 31, %101 is 5, &17 is 15.
        base = s.front() == '$' ? 16 : s.front() == '%' ? 2 : 8;
        s.remove_prefix(1);
    }
    // Only a decimal number can be real. Without the base test the hexadecimal $1E would look like
    // one with an exponent instead of the integer 30.
    const bool real = base == 10 && s.find_first_of(".eE") != std::string_view::npos;
    if (real) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), e.real);
        if (ec == std::errc() && end == s.data() + s.size())
            e.kind = EK::real;
    } else {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), e.integer, base);
        // A value out of range or a character left over keeps the kind invalid, which is what the
        // check below reports.
        if (ec == std::errc() && end == s.data() + s.size())
            e.kind = EK::integer;
    }
    if (e.kind == EK::invalid)
        fail(e.span, "broj " + quoted(t.text) + " je prevelik");
    return e;
}

Expression ExpressionParser::setConstructor(std::size_t from)
{
    Expression e;
    e.kind = EK::set;
    // The opening bracket is already taken. "[]" gives a set without operands, "[1, 3..5]" one
    // with two, the second a range.
    if (!isCloseBracket()) {
        for (;;) {
            e.operands.push_back(element());
            if (!isSymbol(","))
                break;
            ++i_;
        }
    }
    if (isCloseBracket())
        ++i_;
    else
        expected("]");
    e.span = spanFrom(from);
    return e;
}

Expression ExpressionParser::postfix(Expression e, std::size_t from)
{
    // Each round wraps the node built so far as the first operand of a new one: "a[i].x^" becomes
    // an index, inside a field, inside a dereference. The spans all start at the same first token.
    for (;;) {
        if (isOpenBracket()) {
            ++i_;
            Expression indexed;
            indexed.kind = EK::index;
            indexed.operands.push_back(std::move(e));
            for (;;) {
                // Indexes in one pair of brackets share a node: "a[i, j]" has three operands, a, i
                // and j, whereas "a[i][j]" nests two index nodes.
                indexed.operands.push_back(expression());
                if (!isSymbol(","))
                    break;
                ++i_;
            }
            if (isCloseBracket())
                ++i_;
            else
                expected("]");
            indexed.span = spanFrom(from);
            e = std::move(indexed);
        } else if (isSymbol(".") && peek(1) && peek(1)->kind == TokenKind::word) {
            // Takes the "." and the name together. A "." without a word behind it is not a field
            // and is left for the caller.
            i_ += 2;
            Expression f;
            f.kind = EK::field;
            f.text = t_[i_ - 1].text;
            f.name = loweredName(t_[i_ - 1]);
            f.operands.push_back(std::move(e));
            f.span = spanFrom(from);
            e = std::move(f);
        } else if (isSymbol("^")) {
            ++i_;
            Expression d;
            d.kind = EK::deref;
            d.operands.push_back(std::move(e));
            d.span = spanFrom(from);
            e = std::move(d);
        } else if (isSymbol("(")) {
            // designator() has already taken the parentheses right after a name, so one met here
            // follows something else, as in "f(1)(2)" or "a[1](2)".
            fail(here(), "ovde ne moze da se pozove; poziva se samo ime procedure ili funkcije");
            ++i_;
            return invalidAt(spanFrom(from));
        } else {
            return e;
        }
    }
}

Statement ExpressionParser::statement()
{
    Statement s;
    const std::size_t from = i_;
    if (atEnd() || isSymbol(";")) {
        s.span = here();
        // An empty statement gets a span of no width at the place where it would stand.
        s.span.end = s.span.begin;
        return s;
    }
    const Token &first = t_[i_];
    // Tested before the general check for reserved words, so these get a message of their own. The
    // rest of the text is dropped, not just the part up to ";", since such a statement may contain
    // semicolons itself.
    if (first.kind == TokenKind::word && statementWords.count(first.lower())) {
        s.kind = Statement::Kind::unsupported;
        fail(spanOf(first), quoted(first.text) + " ne moze da se procita u bloku naredbe; nacrtajte ga blokovima");
        skipToEnd();
        s.span = spanFrom(from);
        return s;
    }
    if (first.kind != TokenKind::word || isReservedWord(first.lower())) {
        s.kind = Statement::Kind::invalid;
        fail(spanOf(first), "naredba ne moze da pocne sa " + quoted(first.text));
        skipStatement();
        s.span = spanFrom(from);
        return s;
    }
    // A call whose arguments may carry formats: callee(arguments).
    if (!isSymbol(":=", 1) && !isSymbol("[", 1) && !isSymbol("(.", 1) && !isSymbol(".", 1) && !isSymbol("^", 1)) {
        // The next token shows that this is no assignment to a variable or its part. Calls are
        // read here and not by designator(), because only arguments() understands a width, as in
        // writeln(x:8:2).
        ++i_;
        s.kind = Statement::Kind::call;
        s.callee = {loweredName(first), first.text, spanOf(first)};
        if (isSymbol("(")) {
            ++i_;
            if (!isSymbol(")"))
                arguments(s, ")");
            expectSymbol(")");
        }
        s.span = spanFrom(from);
        // "x = 5" comes here as a call of x followed by "=", and gets the hint about ":="; "f(x)
        // := 1" gets the other message.
        if (isSymbol(":=") || isSymbol("=")) {
            s.kind = Statement::Kind::invalid;
            fail(here(), isSymbol("=") ? "ocekuje se \":=\" umesto \"=\"" : "ovde ne moze da se dodeljuje");
            skipStatement();
        }
        return s;
    }
    Expression target = designator();
    if (isSymbol(":=")) {
        ++i_;
        s.kind = Statement::Kind::assignment;
        s.target = std::move(target);
        s.value = expression();
    } else if (target.is(EK::call) || target.is(EK::name)) {
        s.kind = Statement::Kind::call;
        s.callee = {target.name, target.text, target.span};
        for (Expression &a : target.operands)
            s.arguments.push_back({std::move(a), std::nullopt, std::nullopt});
    } else {
        // Something like "a[1]" on its own does nothing, so the missing ":=" is reported.
        s.kind = Statement::Kind::invalid;
        expected(":=");
        skipStatement();
    }
    s.span = spanFrom(from);
    return s;
}

void ExpressionParser::skipStatement()
{
    // Stops in front of the ";", which statements() needs to see to go on with the next statement.
    while (!atEnd() && !isSymbol(";"))
        ++i_;
}

// Arguments up to `closer` (not taken) or the end.
void ExpressionParser::arguments(Statement &s, std::optional<std::string_view> closer)
{
    const bool formats = takesFormats(s.callee.name);
    for (;;) {
        Argument a;
        a.value = expression();
        if (isSymbol(":")) {
            // The width is read even where it is not allowed, so the arguments behind it are still
            // understood. In "x:8:2" the width is 8 and the decimals 2.
            if (!formats)
                fail(here(), "sirina \":\" stoji samo uz write, writeln i str");
            ++i_;
            a.width = expression();
            if (isSymbol(":")) {
                ++i_;
                a.decimals = expression();
            }
        }
        s.arguments.push_back(std::move(a));
        if (!isSymbol(","))
            break;
        ++i_;
    }
    // Skips a broken rest of the list but stops at ";" too, so one missing ")" does not swallow
    // the next statement. Without a closer the caller deals with what is left, as argumentsOf()
    // does.
    if (closer && !atEnd() && !isSymbol(*closer) && !isSymbol(";")) {
        expected(*closer);
        while (!atEnd() && !isSymbol(*closer) && !isSymbol(";"))
            ++i_;
    }
}

} // namespace tok
