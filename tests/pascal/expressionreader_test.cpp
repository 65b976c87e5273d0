// Block texts read as trees: Pascal's precedence, literals, statements,
// heads, headings and declarations, the places of their parts, the names a
// block reads and writes, and texts that are no Pascal at all.
#include "pascal/expressionreader.h"
#include "pascal/nameuses.h"
#include "pascal/pascalimport.h"

#include "support/programs.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tok {
namespace {

using EK = ExpressionKind;

// A tree as a compact prefix form: "(+ a (* b 2))".
std::string form(const Expression &e)
{
    // Puts each operand after a space and adds the closing bracket, so the caller passes only the
    // opening bracket and the head. A call without arguments turns "(call f" into "(call f)".
    auto all = [&](std::string s) {
        for (const Expression &o : e.operands)
            s += " " + form(o);
        return s + ")";
    };
    switch (e.kind) {
    case EK::invalid: return "?";
    case EK::integer: return std::to_string(e.integer);
    // Prints the literal as it was typed, not its numeric value, so the expected texts do not
    // depend on how a double is formatted. The "r" keeps a real apart from an integer with the
    // same digits.
    case EK::real: return "r" + e.text;
    case EK::string: return "'" + e.value + "'";
    case EK::boolean: return e.truth ? "true" : "false";
    case EK::name: return e.name;
    case EK::call: return all("(call " + e.name);
    // The first operand is the thing indexed and the rest are its indexes, so a[i, j] is one node
    // with three operands while a[i][j] is one index node inside another.
    case EK::index: return all("([");
    case EK::field: return "(. " + form(e.operands.at(0)) + " " + e.name + ")";
    case EK::deref: return all("(^");
    case EK::address: return all("(@");
    // Unary and binary operators share one form and differ only in the number of operands: "(- x)"
    // is a sign, "(- a b)" a subtraction.
    case EK::unary: case EK::binary: return all("(" + std::string(operatorText(e.op)));
    case EK::set: {
        std::string s = "[";
        // The size is above 1 as soon as anything follows the opening "[", which puts a space
        // between members but none before the first.
        for (const Expression &o : e.operands)
            s += (s.size() > 1 ? " " : "") + form(o);
        return s + "]";
    }
    case EK::range: return all("(..");
    }
    return "";
}

// The statement form builds on the expression form above. An assignment shows both sides as trees;
// a call shows its name and then its arguments in order.
std::string form(const Statement &s)
{
    switch (s.kind) {
    case Statement::Kind::empty: return "empty";
    case Statement::Kind::assignment: return form(s.target) + " := " + form(s.value);
    case Statement::Kind::call: {
        std::string out = "call " + s.callee.name;
        for (const Argument &a : s.arguments) {
            out += " " + form(a.value);
            // Width and decimals are optional and are dereferenced only when present, so x:8:2
            // prints both, y:3 only the width, and a plain argument neither.
            if (a.width)
                out += ":" + form(*a.width);
            if (a.decimals)
                out += ":" + form(*a.decimals);
        }
        return out;
    }
    case Statement::Kind::unsupported: return "unsupported";
    case Statement::Kind::invalid: return "invalid";
    }
    return "";
}

std::string statements(const BlockSyntax &b)
{
    std::string out;
    for (const Statement &s : b.statements)
        out += (out.empty() ? "" : " ; ") + form(s);
    return out;
}

// Gives an empty string for a block without errors, so it can be compared or streamed into a
// message without first checking that there is an error to take.
std::string firstError(const BlockSyntax &b) { return b.errors.empty() ? "" : b.errors.front().reason; }

Expression expression(const std::string &text)
{
    std::vector<SyntaxError> errors;
    Expression e = readExpression(text, errors);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list. The check has to be an EXPECT, because the fatal ASSERT form returns without a
    // value and does not compile in a function that returns an Expression.
    EXPECT_TRUE(errors.empty()) << text << ": " << errors.front().reason;
    return e;
}

TEST(ExpressionReader, OperatorsBindAsInPascal)
{
    // Each pair is a text and the tree it must give. Grouping changes results: with 10, 4 and 3
    // for a, b and c, (- (- a b) c) is 3, while grouping from the right would give 9. Names come
    // out in lower case, whatever the typed spelling.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a + b * c", "(+ a (* b c))"},
        {"a - b - c", "(- (- a b) c)"},
        {"a div b mod c", "(mod (div a b) c)"},
        {"(a + b) * c", "(* (+ a b) c)"},
        // A sign takes the whole first term; after an operator it takes a factor.
        {"-a * b", "(- (* a b))"},
        {"a * -b", "(* a (- b))"},
        {"+x", "(+ x)"},
        // not binds tighter than any other operator, so this compares (not a) with b.
        {"not a = b", "(= (not a) b)"},
        {"not (a = b)", "(not (= a b))"},
        {"a or b and c", "(or a (and b c))"},
        {"x xor y shl 2", "(xor x (shl y 2))"},
        {"(a > 0) and (b <= 1)", "(and (> a 0) (<= b 1))"},
        {"a < b + 1", "(< a (+ b 1))"},
        {"a <> b", "(<> a b)"},
        {"a >= b", "(>= a b)"},
        // Free Pascal reads a chain of relations left to right, then checks types.
        {"a = b = c", "(= (= a b) c)"},
        {"x / y / 2", "(/ (/ x y) 2)"},
        {"c in ['a'..'z', '_']", "(in c [(.. 'a' 'z') '_'])"},
        {"[]", "[]"},
        {"f(x, y + 1)", "(call f x (+ y 1))"},
        {"f()", "(call f)"},
        {"a[i, j + 1]", "([ a i (+ j 1))"},
        {"a[i][j]", "([ ([ a i) j)"},
        {"a(.1.)", "([ a 1)"},
        {"r.x.y", "(. (. r x) y)"},
        {"p^.next^", "(^ (. (^ p) next))"},
        {"copy(s, 1, 2)[1]", "([ (call copy s 1 2) 1)"},
        {"@x", "(@ x)"},
        {"Sqrt(X) * Pi", "(* (call sqrt x) pi)"},
        {"&begin + 1", "(+ begin 1)"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(form(expression(text)), expected) << text;
}

TEST(ExpressionReader, LiteralsCarryTheirValues)
{
    // The prefix sets the base: $FF is 15 * 16 + 15 = 255, %101 is 4 + 1 = 5, and &17 is octal, 8
    // + 7 = 15. The same "&" before a letter instead makes a reserved word an ordinary name, as
    // &begin does in the test above. 9223372036854775807 is the largest signed 64-bit value.
    // Adjacent quoted and # parts join into one string.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"42", "42"},
        {"$FF", "255"},
        {"%101", "5"},
        {"&17", "15"},
        {"9223372036854775807", "9223372036854775807"},
        {"1.5", "r1.5"},
        {"2e3", "r2e3"},
        {"1.5E-2", "r1.5E-2"},
        {"'it''s'", "'it's'"},
        {"''", "''"},
        {"#65#66", "'AB'"},
        {"'a'#9'b'", "'a\tb'"},
        {"#$41", "'A'"},
        {"'čaša'", "'čaša'"},
        {"True", "true"},
        {"false", "false"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(form(expression(text)), expected) << text;

    // The table compares reals only by their typed text, so the parsed number needs a check of its
    // own.
    EXPECT_DOUBLE_EQ(expression("1.5E-2").real, 0.015);
    // Only a string of exactly one character counts, whether it is quoted or given by its code.
    // The empty string, two characters and a name do not.
    EXPECT_TRUE(expression("'x'").isCharLiteral());
    EXPECT_TRUE(expression("#13").isCharLiteral());
    EXPECT_FALSE(expression("'xy'").isCharLiteral());
    EXPECT_FALSE(expression("''").isCharLiteral());
    EXPECT_FALSE(expression("x").isCharLiteral());
}

TEST(ExpressionReader, StatementBlocksReadEachTypedLine)
{
    struct Case {
        oblici kind;
        std::vector<std::string> lines;
        std::string expected;
    };
    // The kind decides what a line means. The same list of variables or values becomes a readln
    // under ulaz and a writeln under izlaz, one call for each typed line. An empty line is an
    // empty statement under prav but a bare writeln under izlaz. A trailing ";" adds no further
    // statement, while one in the middle splits the line in two.
    const std::vector<Case> cases = {
        {oblici::prav, {"x := 1"}, "x := 1"},
        {oblici::prav, {"a[i] := a[i - 1] + 1"}, "([ a i) := (+ ([ a (- i 1)) 1)"},
        {oblici::prav, {"r.x := 0", "f := f * i"}, "(. r x) := 0 ; f := (* f i)"},
        {oblici::prav, {"inc(i); j := 2"}, "call inc i ; j := 2"},
        {oblici::prav, {"writeln('x = ', x:8:2, y:3)"}, "call writeln 'x = ' x:8:2 y:3"},
        {oblici::prav, {"writeln"}, "call writeln"},
        {oblici::prav, {"write('*')"}, "call write '*'"},
        {oblici::prav, {"readln(a, b)"}, "call readln a b"},
        {oblici::prav, {""}, "empty"},
        {oblici::prav, {"x := 1;"}, "x := 1"},
        {oblici::func, {"zameni(a, b)"}, "call zameni a b"},
        {oblici::func, {"zvezde"}, "call zvezde"},
        {oblici::ulaz, {"a, b[i]"}, "call readln a ([ b i)"},
        {oblici::ulaz, {"n", "m"}, "call readln n ; call readln m"},
        {oblici::izlaz, {"'s = ', s:0:2"}, "call writeln 's = ' s:0:2"},
        {oblici::izlaz, {"kvadrat(7)"}, "call writeln (call kvadrat 7)"},
        {oblici::izlaz, {""}, "call writeln"},
    };
    for (const Case &c : cases) {
        const BlockSyntax b = readBlockText(c.kind, c.lines);
        EXPECT_EQ(statements(b), c.expected) << c.lines.front();
        EXPECT_TRUE(b.ok()) << c.lines.front() << ": " << firstError(b);
    }
}

TEST(ExpressionReader, HeadsReadByTheirKind)
{
    BlockSyntax b = readBlockText(oblici::uslov, {"(a > 0) and", "(b > 0)"});
    // Fatal on purpose: the lines below dereference the condition, which is only there if the text
    // was read as one.
    ASSERT_TRUE(b.condition);
    EXPECT_EQ(form(*b.condition), "(and (> a 0) (> b 0))");
    // The second typed line is line 2 of the block's text.
    EXPECT_EQ(b.condition->operands[1].span.at.line, 2);
    EXPECT_EQ(b.condition->operands[1].span.at.column, 1);

    b = readBlockText(oblici::krajr, {"(i >= n) or gotovo"});
    ASSERT_TRUE(b.condition);
    EXPECT_EQ(form(*b.condition), "(or (>= i n) gotovo)");

    b = readBlockText(oblici::fpetlja, {"i := 1 to n - 1"});
    ASSERT_TRUE(b.forHead);
    // Joins the three parts of the head into one text, so a single comparison covers the variable,
    // the starting value and the limit.
    EXPECT_EQ(form(b.forHead->variable) + " " + form(b.forHead->from) + " " + form(b.forHead->limit), "i 1 (- n 1)");
    EXPECT_FALSE(b.forHead->downto);
    // The upper-case DOWNTO also checks that keywords are recognised in any letter case.
    b = readBlockText(oblici::fpetlja, {"j := n DOWNTO 1"});
    ASSERT_TRUE(b.forHead);
    EXPECT_TRUE(b.forHead->downto);

    b = readBlockText(oblici::cuslov, {"k mod 3"});
    ASSERT_TRUE(b.selector);
    EXPECT_EQ(form(*b.selector), "(mod k 3)");

    b = readBlockText(oblici::ctelo, {"1, 3..5, 'a', maks"});
    // A range is one label, so 3..5 counts once and the four items give four labels. The size
    // check is fatal because the lines below index into the list.
    ASSERT_EQ(b.labels.size(), 4u);
    EXPECT_EQ(form(b.labels[1]), "(.. 3 5)");
    EXPECT_EQ(form(b.labels[3]), "maks");
    EXPECT_TRUE(b.ok());

    // Kinds whose text is no Pascal are read as nothing.
    b = readBlockText(oblici::krug, {"START"});
    EXPECT_TRUE(b.ok());
    // One check for three absences: it fails if the block gained a condition, a heading or any
    // statement.
    EXPECT_FALSE(b.condition || b.heading || !b.statements.empty());
}

TEST(ExpressionReader, HeadingsWithParametersResultAndTheirOwnDeclarations)
{
    BlockSyntax b = readBlockText(oblici::popr, {"zbir(a, b: integer; var s: longint; const t: string)"});
    ASSERT_TRUE(b.heading);
    ASSERT_TRUE(b.ok()) << firstError(b);
    // This reference points into b, which is assigned again for the next heading. All checks
    // through h must therefore stand before that assignment.
    const Heading &h = *b.heading;
    EXPECT_FALSE(h.function);
    EXPECT_EQ(h.name.name, "zbir");
    // Names that share a type become separate parameters: a and b, then s and t, make four. Each
    // carries the type itself, which is why b at index 1 still has integer.
    ASSERT_EQ(h.parameters.size(), 4u);
    EXPECT_EQ(h.parameters[1].name.name, "b");
    EXPECT_EQ(h.parameters[1].type->name, "integer");
    EXPECT_EQ(h.parameters[2].mode, ParameterMode::var);
    EXPECT_EQ(h.parameters[2].type->name, "longint");
    EXPECT_EQ(h.parameters[3].mode, ParameterMode::constant);
    EXPECT_FALSE(h.result);

    b = readBlockText(oblici::pofu, {"Prosek(var x: niz; n: integer): real; var i: integer; s: real; const k = 2"});
    ASSERT_TRUE(b.ok()) << firstError(b);
    const Heading &f = *b.heading;
    EXPECT_TRUE(f.function);
    EXPECT_EQ(f.name.name, "prosek");
    // An identifier keeps two spellings: name is in lower case for comparing, text is as typed.
    EXPECT_EQ(f.name.text, "Prosek");
    ASSERT_TRUE(f.result);
    EXPECT_EQ(f.result->name, "real");
    // The local declarations follow the heading in the same text. Those of i, s and k make three,
    // in the order typed; the parameters x and n are not among them.
    ASSERT_EQ(f.declarations.size(), 3u);
    EXPECT_EQ(f.declarations[0].names[0].name, "i");
    EXPECT_EQ(f.declarations[1].type->name, "real");
    EXPECT_EQ(f.declarations[2].kind, Declaration::Kind::constant);
    EXPECT_EQ(form(*f.declarations[2].value), "2");

    // A heading with nothing but its name, and one whose untyped var
    // parameter has no type.
    b = readBlockText(oblici::popr, {"zvezde"});
    EXPECT_TRUE(b.ok());
    EXPECT_EQ(b.heading->name.name, "zvezde");
    b = readBlockText(oblici::popr, {"nuliraj(var x)"});
    EXPECT_TRUE(b.ok()) << firstError(b);
    EXPECT_FALSE(b.heading->parameters.at(0).type);

    // What a heading cannot have.
    EXPECT_EQ(firstError(readBlockText(oblici::pofu, {"f(x: integer)"})),
              "funkciji nedostaje tip rezultata (\": integer\")");
    // The block kind, not the text, decides between function and procedure. A result type is
    // demanded under pofu and refused under popr.
    EXPECT_EQ(firstError(readBlockText(oblici::popr, {"p: integer"})),
              "procedura ne vraca vrednost; za rezultat napravite funkciju");
}

TEST(ExpressionReader, DeclarationsOfTheMainProgram)
{
    // A section keyword stays in force over the following lines, so ime is still a constant and s
    // still a variable. Both comment styles are skipped, but the lines they stand on are still
    // counted.
    const DeclarationsSyntax d = readDeclarations({
        "uses crt;",
        "{ podaci }",
        "const n = 10; eps = 1e-6;",
        "      ime = 'Ana';",
        "type niz = array[1..n] of integer;",
        "     tacka = record x, y: real end;",
        "     boja = (crvena, plava);",
        "var a, b: integer; // brojaci",
        "    s: string[20];",
        "    m: array[1..3, 'a'..'c'] of real;",
        "    t: tacka; ok: boolean = true;",
        "    skup: set of char; f: text; p: ^integer;",
        "function g(x: integer): integer; forward;",
    });
    ASSERT_TRUE(d.errors.empty()) << d.errors.front().reason;
    std::vector<std::string> names;
    for (const Declaration &x : d.declarations)
        for (const Identifier &n : x.names)
            names.push_back(n.name);
    // The names come in source order. The record fields x and y, the values crvena and plava, and
    // the parameter of g are absent because they belong to their type or routine, not to the list
    // of declarations.
    EXPECT_EQ(names, (std::vector<std::string>{"crt", "n", "eps", "ime", "niz", "tacka", "boja", "a", "b", "s", "m",
                                                "t", "ok", "skup", "f", "p", "g"}));
    // The explicit return type matters: without it the lambda would return a copy of the
    // declaration, and references such as niz below could point into a temporary that is already
    // gone. The static object gives a missing name something to refer to that outlives the call.
    auto find = [&](const std::string &name) -> const Declaration & {
        static const Declaration none;
        for (const Declaration &x : d.declarations)
            for (const Identifier &n : x.names)
                if (n.name == name)
                    return x;
        return none;
    };
    EXPECT_EQ(find("crt").kind, Declaration::Kind::uses);
    EXPECT_EQ(form(*find("ime").value), "'Ana'");
    const TypeSpec &niz = *find("niz").type;
    EXPECT_EQ(niz.kind, TypeSpec::Kind::array);
    // A bound is kept as an expression and not evaluated, so the upper end of niz is the name n
    // and not 10.
    EXPECT_EQ(form(*niz.ranges.at(0).high), "n");
    EXPECT_EQ(niz.elementType()->name, "integer");
    // Unlike parameters, fields that share a type stay together: "x, y: real" is one entry with
    // two names.
    EXPECT_EQ(find("tacka").type->fields.at(0).names.size(), 2u);
    EXPECT_EQ(find("boja").type->values.at(1).name, "plava");
    EXPECT_EQ(find("s").type->kind, TypeSpec::Kind::string);
    EXPECT_EQ(form(*find("s").type->length), "20");
    EXPECT_EQ(find("m").type->ranges.size(), 2u);
    EXPECT_EQ(find("t").type->name, "tacka");
    EXPECT_EQ(form(*find("ok").value), "true");
    EXPECT_EQ(find("skup").type->kind, TypeSpec::Kind::set);
    EXPECT_EQ(find("p").type->kind, TypeSpec::Kind::pointer);
    EXPECT_EQ(find("g").kind, Declaration::Kind::routine);
    EXPECT_EQ(find("a").span.at.line, 8);

    // A fault is told where it stands, and the declarations after it are read.
    const DeclarationsSyntax bad = readDeclarations({"var a: integer", "    b: ; c: real;"});
    ASSERT_FALSE(bad.errors.empty());
    EXPECT_EQ(bad.errors.front().span.at.line, 2);
    EXPECT_EQ(bad.errors.front().span.at.column, 5);
}

TEST(ExpressionReader, FaultsAreToldWhereTheyStand)
{
    struct Case {
        oblici kind;
        std::vector<std::string> lines;
        std::string reason;
        int line, column;
    };
    // Lines and columns count from 1. A fault at the end of a text stands one past its last
    // character: "y := (2" has seven characters, so the missing ")" is at column 8. An unclosed
    // string is reported at its opening quote, column 6 in "x := 'abc". Reasons are compared in
    // full, so rewording a message means changing it here too.
    const std::vector<Case> cases = {
        {oblici::prav, {"x = 1"}, "ocekuje se \":=\" umesto \"=\"", 1, 3},
        {oblici::prav, {"x := 1", "y := (2"}, "ocekuje se \")\", a tekst se ovde zavrsava", 2, 8},
        {oblici::prav, {"x := 1 y := 2"}, "ocekuje se \";\" umesto \"y\"", 1, 8},
        {oblici::prav, {"if x > 0 then y := 1"},
         "\"if\" ne moze da se procita u bloku naredbe; nacrtajte ga blokovima", 1, 1},
        {oblici::prav, {"x := 'abc"}, "niska nije zatvorena u svom redu", 1, 6},
        {oblici::prav, {"x := y ? 1"}, "znak \"?\" ne moze da stoji ovde u Pascal programu", 1, 8},
        {oblici::prav, {"p(x:3)"}, "sirina \":\" stoji samo uz write, writeln i str", 1, 4},
        {oblici::uslov, {"a >"}, "nedostaje izraz", 1, 4},
        {oblici::uslov, {"a > 0 then"}, "ovde ne moze da stoji \"then\"", 1, 7},
        {oblici::wpetlja, {"x := 1"}, "ovde ne moze da stoji \":=\"", 1, 3},
        {oblici::fpetlja, {"i = 1 to n"}, "ocekuje se \":=\" umesto \"=\"", 1, 3},
        {oblici::fpetlja, {"i := 1 do n"}, "ocekuje se \"to\" umesto \"do\"", 1, 8},
        {oblici::fpetlja, {"c in s"}, "\"for ... in\" ne moze da se procita; napisite \"for i := od to do\"", 1, 3},
        {oblici::ctelo, {"1,"}, "nedostaje izraz", 1, 3},
        {oblici::uslov, {"x > 99999999999999999999"}, "broj \"99999999999999999999\" je prevelik", 1, 5},
    };
    for (const Case &c : cases) {
        const BlockSyntax b = readBlockText(c.kind, c.lines);
        ASSERT_FALSE(b.errors.empty()) << c.lines.back();
        // Only the first error is compared, which leaves the reader free to report further ones
        // after it.
        EXPECT_EQ(b.errors.front().reason, c.reason) << c.lines.back();
        EXPECT_EQ(b.errors.front().span.at.line, c.line) << c.lines.back();
        EXPECT_EQ(b.errors.front().span.at.column, c.column) << c.lines.back();
    }
    // Each typed line is read alone: a fault in one leaves the others whole.
    const BlockSyntax b = readBlockText(oblici::prav, {"x := (", "y := 2"});
    EXPECT_EQ(b.errors.size(), 1u);
    // Taking the last statement avoids fixing what the faulty first line leaves in the list.
    EXPECT_EQ(form(b.statements.back()), "y := 2");
}

TEST(ExpressionReader, SpansCoverTheirTextInTheJoinedLines)
{
    const std::vector<std::string> lines = {"s := s +", "  a[i] * 2"};
    const std::string joined = lines[0] + "\n" + lines[1];
    const BlockSyntax b = readBlockText(oblici::uslov, {"s >", "  a[i] * 2"});
    ASSERT_TRUE(b.condition);
    const Expression &product = b.condition->operands[1];
    // Offsets count from 0 over the lines joined by "\n", and end is one past the last character.
    // Here "s >" and its line break take 4 places and the indent 2, so the product runs from 6 to
    // 14.
    EXPECT_EQ(std::string("s >\n  a[i] * 2").substr(product.span.begin, product.span.end - product.span.begin),
              "a[i] * 2");
    // A statement block's second line starts after the first and its "\n".
    const BlockSyntax p = readBlockText(oblici::prav, lines);
    const Expression &value = p.statements.at(0).value;
    // The right operand is missing, yet the expression still covers what was typed, offsets 5 to
    // 8. It does not run on into the second line, because lines of a statement block are read
    // separately.
    EXPECT_EQ(joined.substr(value.span.begin, value.span.end - value.span.begin), "s +");
    // Index 0 is the write of x, so index 1 is the read of a. Its offset is 6 for "x := 1", 1 for
    // the line break and 5 for "y := ", which makes 12.
    const NameUse a = nameUses(readBlockText(oblici::prav, {"x := 1", "y := a[i]"}), {}).at(1);
    EXPECT_EQ(a.name, "a");
    EXPECT_EQ(a.span.begin, 12u);
    EXPECT_EQ(a.span.at.line, 2);
    EXPECT_EQ(a.span.at.column, 6);
}

std::string uses(oblici kind, const std::vector<std::string> &lines, const Signatures &routines = {})
{
    std::string out;
    for (const NameUse &u : nameUses(readBlockText(kind, lines), routines)) {
        // Indexed by the numeric value of the access, so these strings must keep the order of its
        // enumerators, and a new enumerator needs an entry here.
        static const char *const access[] = {"r", "w", "rw", "ref"};
        out += (out.empty() ? "" : " ") + u.name + ":" + access[static_cast<int>(u.access)];
        if (u.call)
            out += "()";
        if (u.element)
            out += "[]";
    }
    return out;
}

TEST(NameUses, WhatABlockReadsAndWritesInTheOrderItRuns)
{
    // A signature lists the mode of each parameter in order, under the routine's lower-case name.
    // The mode decides how an argument counts: a variable passed as var is "ref", as out "w", and
    // by value "r".
    const Signatures routines = {{"zameni", {ParameterMode::var, ParameterMode::var}},
                                 {"pisi", {ParameterMode::value, ParameterMode::out}},
                                 // The program's own inc hides the standard one.
                                 {"inc", {ParameterMode::value}}};
    struct Case {
        oblici kind;
        std::vector<std::string> lines;
        std::string expected;
    };
    // Order is part of each expectation. In a[i + 1] := x the value x is read first, then the
    // index i, and a is written last. A for head likewise reads both bounds before it writes its
    // variable. In a heading, parameters that bring a value in count as written, and so does a
    // local with an initial value; the out parameter c and the plain local u do not.
    const std::vector<Case> cases = {
        {oblici::prav, {"s := s + a[i]"}, "s:r a:r[] i:r s:w"},
        {oblici::prav, {"a[i + 1] := x"}, "x:r i:r a:w[]"},
        {oblici::prav, {"r.x := p^.y"}, "p:r[] r:w[]"},
        {oblici::ulaz, {"n, a[k]"}, "readln:r() n:w k:r a:w[]"},
        {oblici::izlaz, {"'zbir = ', s:w:2"}, "writeln:r() s:r w:r"},
        {oblici::prav, {"dec(n, k)"}, "dec:r() n:rw k:r"},
        {oblici::prav, {"val(t, x, kod)"}, "val:r() t:r x:w kod:w"},
        {oblici::func, {"zameni(a, b[j])"}, "zameni:r() a:ref j:r b:ref[]"},
        {oblici::func, {"pisi(x + 1, y)"}, "pisi:r() x:r y:w"},
        {oblici::prav, {"inc(i)"}, "inc:r() i:r"},
        // A var parameter given a value that is no variable is only read.
        {oblici::func, {"zameni(1, x + y)"}, "zameni:r() x:r y:r"},
        {oblici::prav, {"x := kvadrat(y) + length(s)"}, "kvadrat:r() y:r length:r() s:r x:w"},
        {oblici::uslov, {"(x > 0) and not gotovo"}, "x:r gotovo:r"},
        {oblici::krajr, {"i >= n"}, "i:r n:r"},
        {oblici::fpetlja, {"i := p to n - 1"}, "p:r n:r i:w"},
        {oblici::cuslov, {"k"}, "k:r"},
        {oblici::ctelo, {"1, maks"}, "maks:r"},
        {oblici::pofu, {"f(a: integer; var b: real; out c: real): real; var t: integer = 3; u: real"},
         "a:w b:w t:w"},
        {oblici::prav, {"if x then y := 1"}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(uses(c.kind, c.lines, routines), c.expected) << c.lines.front();
}

TEST(NameUses, DistinctNamesReadAndWritten)
{
    const BlockSyntax b = readBlockText(oblici::prav, {"s := s + x", "inc(i); x := i", "zameni(s, t)"});
    const Signatures routines = {{"zameni", {ParameterMode::var, ParameterMode::var}}};
    // Each name appears once, at its first use. The var arguments s and t and the argument of the
    // standard inc count as both read and written, so they are in both lists. The called names inc
    // and zameni are left out, although nameUses does report them.
    EXPECT_EQ(namesRead(b, routines), (std::vector<std::string>{"s", "x", "i", "t"}));
    EXPECT_EQ(namesWritten(b, routines), (std::vector<std::string>{"s", "i", "x", "t"}));
}

// Uses only non-fatal checks, so one bad block does not hide the others. The message names the
// kind and first line of the block, and the caller adds the program through its trace.
void expectEveryBlockReads(Editor &editor)
{
    for (const auto &list : editor.diagrams)
        for (const auto &b : *list) {
            const BlockSyntax syntax = readBlock(*b);
            EXPECT_TRUE(syntax.ok()) << kindName(b->oblik) << " " << b->lines[0] << ": "
                                     << syntax.errors.front().reason;
        }
}

// Every program the project has, built through the block menu or imported
// from a file, reads without a fault, and so do its declarations.
TEST(ExpressionReader, ReadsEveryProgramOfTheProject)
{
    for (const test::SampleProgram &p : test::samplePrograms()) {
        SCOPED_TRACE(p.name);
        // A new session for each program, so that no blocks of the previous one are left in the
        // editor.
        test::Session s;
        p.build(s);
        expectEveryBlockReads(s.editor);
        const DeclarationsSyntax d = readDeclarations(p.declarations);
        EXPECT_TRUE(d.errors.empty()) << d.errors.front().reason;
    }
    const std::filesystem::path programs = std::filesystem::path(TOKOVNIK_TEST_DATA) / "../run/programs";
    int seen = 0;
    for (const auto &entry : std::filesystem::directory_iterator(programs)) {
        if (entry.path().extension() != ".pas")
            continue;
        SCOPED_TRACE(entry.path().string());
        // Binary mode hands the importer the bytes of the file as they are, without line ends
        // being translated on the way.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra brackets around the first iterator are needed: without them the line would
        // declare a function instead of a string.
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        test::Session s;
        const PascalImport imported = importPascal(s.editor, source, "Primer");
        ASSERT_TRUE(imported.done());
        expectEveryBlockReads(s.editor);
        const DeclarationsSyntax d = readDeclarations(imported.declarations);
        EXPECT_TRUE(d.errors.empty()) << d.errors.front().reason;
        ++seen;
    }
    // Without this the test would pass even if the folder held no .pas file and nothing had been
    // read.
    EXPECT_GT(seen, 0);
}

// Texts no person means as Pascal, and texts made of Pascal's pieces in any
// order: every kind reads them to the end without failing, and a text that
// is refused says where.
TEST(ExpressionReader, NeverFailsOnAnyText)
{
    // Some of these texts are valid for one kind or another, so no error is demanded of them. The
    // list also holds bytes that are not valid UTF-8, such as "\xff\xfe" and the lone lead byte
    // "\xc3".
    const std::vector<std::string> malformed = {
        "", " ", ";", ";;;", ":=", "x :=", ":= 1", "(", ")", "((", "))", "[", "]", "[1..", "..", "a..b..c",
        "a[", "a[]", "a[1,]", "f(", "f(,)", "f(1,", "f)(", "x^^^", "^", "@", "@@x", "not", "not not", "- -",
        "+-+-1", "1 2 3", "'", "'''", "#", "#300", "#$", "$", "%2", "&", "&9", "1e", "1.", ".5", "1..2",
        "{", "(*", "}", "*)", "// x", "{$R+} x := 1", "x := {c} 1", "begin end", "end", "then", "do", "of",
        "to 5", "i := 1 to", "i := to 5", "i 1 to 5", ":= 1 to 5", "x: integer", "x:3:4:5", "writeln(x:)",
        "writeln(:3)", "var", "var x", "var x:", "var x: array[", "var x: array[1..] of", "const", "const x",
        "const x =", "type t = record", "type t = record x: integer", "type = ;", "uses", "uses ,",
        "procedure", "function f(", "f(var", "f(var x", "f(x: integer; ; y)", "f(x: )", "f: ", "f():",
        "case x of", "a.b.", "a.(b)", "a.1", "x := y.", "čšž", "\xff\xfe", "\xc3", "x\0y", "a:=b:=c",
        "inherited x", "goto 10", "10: x := 1", "x += 1", "x := y = ", "in", "[..]", "[a..]", "(1, 2)",
        "record", "array of", "set of", "file of", "^^", "string[", "string[]", "packed", "a, b, c",
        ", ,", "x := (a + b", "x := a + b)", "(.", ".)", "(.1", "x := [1, 2", "f(x)(y)", "f(x) := 1"};
    const std::vector<oblici> kinds = {oblici::prav, oblici::ulaz, oblici::izlaz, oblici::func, oblici::uslov,
                                       oblici::dauslov, oblici::wpetlja, oblici::krajr, oblici::fpetlja,
                                       oblici::cuslov, oblici::ctelo, oblici::popr, oblici::pofu};
    // Sends the same lines through each listed kind and through the declaration reader, since a
    // text that one refuses at its first token may lead another deep into its rules. What it
    // requires is that every call returns and every error has a reason and a line.
    auto survives = [&](const std::vector<std::string> &lines) {
        for (oblici k : kinds) {
            const BlockSyntax b = readBlockText(k, lines);
            for (const SyntaxError &e : b.errors) {
                EXPECT_FALSE(e.reason.empty());
                EXPECT_GE(e.span.at.line, 1);
            }
            // The result is dropped on purpose: the call is there to walk the incomplete trees
            // that faulty texts leave behind.
            nameUses(b, {});
        }
        readDeclarations(lines);
    };
    for (const std::string &text : malformed)
        survives({text});
    // Puts a good line after each bad one, so that an unclosed comment, bracket or record meets
    // more text instead of the end.
    for (const std::string &text : malformed)
        for (const std::string &other : {std::string("x := 1"), std::string("var a: integer;")})
            survives({text, other});

    // Texts strung together from tokens at random, the same ones every run.
    const std::vector<std::string> pieces = {
        "x", "a", "f", "(", ")", "[", "]", ",", ";", ":", ":=", "..", ".", "^", "@", "+", "-", "*", "/",
        "div", "mod", "and", "or", "not", "=", "<>", "<", ">=", "in", "1", "2.5", "'s'", "#65", "to",
        "downto", "var", "const", "type", "array", "of", "record", "end", "string", "integer", "begin", "if",
        "then", "readln", "writeln", "true", "{", "}", "'"};
    // The fixed seed lets a text that fails come back on the next run.
    std::mt19937 random(30);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // From 0 to 13 pieces, so the empty text is among them.
        const int length = static_cast<int>(random() % 14);
        // About one piece in three gets no space after it, so neighbours can fuse into other
        // tokens, as "x" and "1" into x1 or "." and "." into a range.
        for (int k = 0; k < length; ++k)
            text += pieces[random() % pieces.size()] + (random() % 3 == 0 ? "" : " ");
        survives({text});
    }
}

TEST(ExpressionReader, DepthIsBoundedWhateverTheText)
{
    // Nesting and chains deeper than any person types are refused, not
    // followed down until the stack runs out.
    const std::vector<std::string> deep = {
        std::string(100000, '('), std::string(50000, '-') + "x", "x := " + std::string(40000, '[') + "1",
        [] {
            // This chain has no brackets, but its operators group to the left, so 30000 additions
            // make a tree just as deep. A recursive walk over it would go down as far as one over
            // nested brackets.
            std::string s = "x";
            for (int i = 0; i < 30000; ++i)
                s += " + x";
            return s;
        }(),
        [] {
            std::string s;
            for (int i = 0; i < 20000; ++i)
                s += "not (x + ";
            return s;
        }(),
        [] {
            std::string s = "var t: ";
            for (int i = 0; i < 40000; ++i)
                s += "array of ";
            return s + "integer;";
        }()};
    // Each text needs the reader that gets to its nesting. A condition stops at ":=" or at "var",
    // so "x := [[[" is followed down only by the statement reader and "array of array of" only by
    // the declaration reader.
    for (const std::string &text : deep) {
        const BlockSyntax b = readBlockText(oblici::uslov, {text});
        EXPECT_FALSE(b.ok());
        nameUses(b, {});
        readBlockText(oblici::prav, {text});
        const DeclarationsSyntax d = readDeclarations({text});
        EXPECT_FALSE(d.errors.empty());
    }
    // A chain a person does write is read.
    std::string sum = "x";
    // One hundred additions nest one hundred deep, with the comparison on top. The depth limit has
    // to stay above that.
    for (int i = 0; i < 100; ++i)
        sum += " + x";
    EXPECT_TRUE(readBlockText(oblici::uslov, {sum + " > 0"}).ok());
}

} // namespace
} // namespace tok
