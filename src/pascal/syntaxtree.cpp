/*
 * Maps each operator of the syntax tree to its binding strength and to its Pascal spelling. Both
 * are plain switches without state.
 */
#include "pascal/syntaxtree.h"

namespace tok {

int precedenceOf(Operator op)
{
    switch (op) {
    case Operator::none: return 0;
    case Operator::negate: case Operator::identity: case Operator::notOp: return 4;
    case Operator::times: case Operator::slash: case Operator::div: case Operator::mod: case Operator::andOp:
    case Operator::shl: case Operator::shr: return 3;
    case Operator::plus: case Operator::minus: case Operator::orOp: case Operator::xorOp: return 2;
    // The relations, "in" among them, bind loosest: in "a < b and c" the "and" (3) takes its
    // operands before "<" (1). An operator added to the enum without a case lands here too.
    default: return 1;
    }
}

std::string_view operatorText(Operator op)
{
    switch (op) {
    case Operator::none: return "";
    // Unary and binary forms share a spelling, so the text alone does not tell which operator it
    // was.
    case Operator::negate: case Operator::minus: return "-";
    case Operator::identity: case Operator::plus: return "+";
    case Operator::notOp: return "not";
    case Operator::times: return "*";
    case Operator::slash: return "/";
    case Operator::div: return "div";
    case Operator::mod: return "mod";
    case Operator::andOp: return "and";
    case Operator::shl: return "shl";
    case Operator::shr: return "shr";
    case Operator::orOp: return "or";
    case Operator::xorOp: return "xor";
    case Operator::equal: return "=";
    case Operator::notEqual: return "<>";
    case Operator::less: return "<";
    case Operator::lessEqual: return "<=";
    case Operator::greater: return ">";
    case Operator::greaterEqual: return ">=";
    case Operator::in: return "in";
    }
    return "";
}

} // namespace tok
