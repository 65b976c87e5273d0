#pragma once
// What a block's text means in Pascal, as a small tree: its statements, its
// condition, its loop head, its case labels, a routine's heading with its
// own declarations. The translator copies texts as typed; everything that
// has to understand them (declarations worked out from use, the check of an
// algorithm, other languages) reads this tree instead, made by one reader
// (expressionreader.h). Children are held by value: a tree owns all of it.
#include "model/oblici.h"
#include "pascal/importlexer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

// Where a piece of a block's text stands: the place of its first character
// (line 1 is the block's first typed line) and its bytes [begin, end) in the
// typed lines joined by "\n".
struct SourceSpan {
    SourcePlace at;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Pascal's operators. `andOp`, `orOp`, `xorOp` and `notOp` are logical on
// booleans and bitwise on integers, as the operands' types decide.
enum class Operator : std::uint8_t {
    none,
    // unary
    negate,   // -x
    identity, // +x
    notOp,
    // multiplying
    times, // *
    slash, // /, always real
    div,
    mod,
    andOp,
    shl,
    shr,
    // adding
    plus,
    minus,
    orOp,
    xorOp,
    // relations
    equal,
    notEqual,
    less,
    lessEqual,
    greater,
    greaterEqual,
    in,
};

// How tightly `op` binds: 4 for the unary ones, 3 multiplying, 2 adding,
// 1 for the relations, 0 for none.
int precedenceOf(Operator op);
// As Pascal writes it: "div", "<>", "-".
std::string_view operatorText(Operator op);

enum class ExpressionKind : std::uint8_t {
    invalid, // what could not be read; the reader says why in its errors
    integer, // 42, $2A, %101010, &52
    real,    // 1.5, 2e10
    string,  // 'it''s', #13#10, 'a'#9'b': one string of `value`'s characters
    boolean, // true, false
    name,    // a variable, constant, parameterless function or nil
    call,    // name(arguments)
    index,   // operands[0][operands[1], ...]
    field,   // operands[0].name
    deref,   // operands[0]^
    address, // @operands[0]
    unary,   // op operands[0]
    binary,  // operands[0] op operands[1]
    set,     // [operands...], ranges among them
    range,   // operands[0]..operands[1], in a set or a case label
};

struct Expression {
    ExpressionKind kind = ExpressionKind::invalid;
    Operator op = Operator::none;
    // The token as written: a name, a literal with its quotes and codes.
    std::string text;
    // A name, a called name, a field: in lower case, without a leading "&",
    // as Pascal compares names.
    std::string name;
    // A string's characters, bytes as the text has them (UTF-8), a `#nn`
    // code as the byte nn.
    std::string value;
    std::int64_t integer = 0;
    double real = 0;
    bool truth = false;
    std::vector<Expression> operands;
    SourceSpan span;

    bool is(ExpressionKind k) const { return kind == k; }
    // One byte of text: what Pascal may take as a char.
    bool isCharLiteral() const { return kind == ExpressionKind::string && value.size() == 1; }
};

// A name where the text declares or names something.
struct Identifier {
    std::string name; // lower case
    std::string text; // as written
    SourceSpan span;
};

// An argument of a procedure call; `write` and `writeln` (and `str`) may
// give a width and a number of decimals: x:8:2.
struct Argument {
    Expression value;
    std::optional<Expression> width;
    std::optional<Expression> decimals;
};

struct Statement {
    enum class Kind : std::uint8_t {
        empty,       // nothing, or only ";"
        assignment,  // target := value
        call,        // callee or callee(arguments); an input block is readln(...), an output block writeln(...)
        unsupported, // Pascal the reader does not take apart here: if, while, with, goto, begin, ...
        invalid,     // no Pascal statement
    };
    Kind kind = Kind::empty;
    Expression target;
    Expression value;
    Identifier callee;
    std::vector<Argument> arguments;
    SourceSpan span;
};

// for variable := from to|downto limit
struct ForHead {
    Expression variable;
    Expression from;
    Expression limit;
    bool downto = false;
};

struct NameGroup;

struct TypeSpec {
    enum class Kind : std::uint8_t {
        invalid,
        named,       // integer, longint, real, char, boolean, string, or a declared type's name
        string,      // string[length]
        array,       // array[ranges] of element
        openArray,   // array of element, as a parameter's type
        subrange,    // low..high
        enumeration, // (a, b, c)
        set,         // set of element
        record,      // record fields end
        pointer,     // ^element
        file,        // file, text, file of element
    };
    Kind kind = Kind::invalid;
    // named: the name in lower case; file: "text" or "file".
    std::string name;
    // As written.
    std::string text;
    // string: its length; subrange: low, high.
    std::optional<Expression> length;
    std::optional<Expression> low;
    std::optional<Expression> high;
    // array: one index type for each dimension (a subrange, or a type such as char).
    std::vector<TypeSpec> ranges;
    // array, openArray, set, pointer, file of: exactly one.
    std::vector<TypeSpec> element;
    std::vector<Identifier> values;  // enumeration
    std::vector<NameGroup> fields;   // record
    SourceSpan span;

    const TypeSpec *elementType() const { return element.empty() ? nullptr : &element.front(); }
};

// Names that share one type: "a, b: integer", a record's fields.
struct NameGroup {
    std::vector<Identifier> names;
    TypeSpec type;
};

enum class ParameterMode : std::uint8_t { value, var, constant, out };

struct Parameter {
    Identifier name;
    ParameterMode mode = ParameterMode::value;
    // None for an untyped var parameter.
    std::optional<TypeSpec> type;
};

struct Declaration {
    enum class Kind : std::uint8_t {
        variable, // var names: type [= value]
        constant, // const name [: type] = value
        type,     // type name = type
        uses,     // uses names
        label,    // label names
        routine,  // a forward or external heading: only its name
    };
    Kind kind = Kind::variable;
    std::vector<Identifier> names;
    std::optional<TypeSpec> type;
    // A constant's value, a variable's initial value; none when it is a
    // list in parentheses, which the reader does not take apart.
    std::optional<Expression> value;
    SourceSpan span;
};

// procedure name(parameters); declarations   or   function name(parameters): result; declarations
struct Heading {
    bool function = false;
    Identifier name;
    std::vector<Parameter> parameters;
    std::optional<TypeSpec> result;
    std::vector<Declaration> declarations;
};

// Something the reader could not read, and why, in the interface's words.
struct SyntaxError {
    SourceSpan span;
    std::string reason;
};

// One block's text, read by its kind: which member holds it follows from
// `kind`; the others stay empty.
struct BlockSyntax {
    oblici kind = oblici::prav;
    // prav, ulaz, izlaz, func: each typed line's statements, in order.
    std::vector<Statement> statements;
    // uslov, dauslov, wpetlja: the condition; krajr: the until condition.
    std::optional<Expression> condition;
    std::optional<ForHead> forHead;      // fpetlja
    std::optional<Expression> selector;  // cuslov
    std::vector<Expression> labels;      // ctelo: each label, a range as one
    std::optional<Heading> heading;      // popr, pofu
    std::vector<SyntaxError> errors;

    bool ok() const { return errors.empty(); }
};

// The main program's declarations (the lines typed into the code window):
// what they declare, and what could not be read.
struct DeclarationsSyntax {
    std::vector<Declaration> declarations;
    std::vector<SyntaxError> errors;
};

} // namespace tok
