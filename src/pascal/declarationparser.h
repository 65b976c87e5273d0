#pragma once
// A routine's heading and declarations (var, const, type, uses, label,
// forward headings) with their types, read from a TokenCursor's tokens.
#include "pascal/expressionparser.h"

#include <string_view>
#include <vector>

namespace tok {

class DeclarationParser : public ExpressionParser {
public:
    using ExpressionParser::ExpressionParser;

Heading heading(bool function);
    std::vector<Declaration> sections();

private:
    Identifier identifier(std::string_view what);
    std::vector<Identifier> identifiers(std::string_view what);
    bool startsSection() const;
    // The ";" after a declaration; at the very end it may be missing.
    void endOfDeclaration();
    void variables(std::vector<Declaration> &out);
    void constants(std::vector<Declaration> &out);
    void types(std::vector<Declaration> &out);
    void nameList(std::vector<Declaration> &out, Declaration::Kind kind);
    // A heading declared ahead (forward, external): its name is declared.
    void forwardHeading(std::vector<Declaration> &out);
    // A list in parentheses, a typed constant's value: skipped whole.
    void skipAggregate();
    void parameters(Heading &h);
    TypeSpec type(int depth);
    TypeSpec typeBody(int depth);
};

} // namespace tok
