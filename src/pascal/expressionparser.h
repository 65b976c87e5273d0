#pragma once
// Expressions with Pascal's precedence, and the statements and heads of
// blocks made of them, read from a TokenCursor's tokens.
#include "pascal/tokencursor.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tok {

class ExpressionParser : public TokenCursor {
public:
    using TokenCursor::TokenCursor;

Expression expression();
    // A value or a range of values: a set's element, a case label.
    Expression element();
    Expression wholeExpression();
    // One typed line of a statement or call block: statements divided by ";".
    void statements(std::vector<Statement> &out);
    // The arguments of readln or writeln, as an input or output block holds them.
    Statement argumentsOf(std::string_view callee);
    ForHead forHead();
    std::vector<Expression> caseLabels();

protected:
    // [+|-] term {adding term}: a sign takes the whole first term, as in
    // Pascal (-a*b is -(a*b)).
    Expression simple();
    // A name, a call with its arguments, then indexes, fields and ^.
    Expression designator();

private:
    Expression unary(Operator op, Expression operand, std::size_t from) const;
    Expression binary(Operator op, Expression left, Expression right, std::size_t opToken) const;
    Operator relation() const;
    Operator adding() const;
    Operator multiplying() const;
    Expression term();
    Expression factor();
    Expression number(const Token &t);
    Expression setConstructor(std::size_t from);
    Expression postfix(Expression e, std::size_t from);
    Statement statement();
    void skipStatement();
    // Arguments up to `closer` (not taken) or the end.
    void arguments(Statement &s, std::optional<std::string_view> closer);
};

} // namespace tok
