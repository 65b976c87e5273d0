#pragma once
// The one reader of block texts: a block's typed lines, read by its kind,
// as the tree of syntaxtree.h, with Pascal's precedence and every piece's
// place. It takes the tokens of the import's lexer. It never fails: what it
// cannot read becomes an `invalid` node or statement and an error with its
// place, and the rest of the text is still read.
#include "model/tblok.h"
#include "pascal/syntaxtree.h"

#include <string>
#include <string_view>
#include <vector>

namespace tok {

// `block`'s text as its kind means it (typedLines: the memo's wraps undone).
BlockSyntax readBlock(const TBlok &block);
// The same for typed lines of a block of `kind`. A statement, input, output
// or call block reads each line alone, as the translator writes each as a
// statement of its own (an input line "a, b" is readln(a, b)); a head or
// heading reads its lines as one text.
BlockSyntax readBlockText(oblici kind, const std::vector<std::string> &typedLines);

// An expression alone ("a + b * 2"); errors go to `errors`.
Expression readExpression(std::string_view text, std::vector<SyntaxError> &errors);

// The main program's declaration lines ("var n, i: integer;", "const k = 3;",
// "uses crt;", comments, directives, forward headings).
DeclarationsSyntax readDeclarations(const std::vector<std::string> &lines);

} // namespace tok
