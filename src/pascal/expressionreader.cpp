/*
 * Turns a block's typed lines, a lone expression or the main program's declaration lines into
 * syntax trees. Each way in makes a DeclarationParser over the tokens of its text and calls the
 * method that fits what is read, for a block chosen by its kind. Errors gather in the result, or
 * in the caller's list for a lone expression.
 */
#include "pascal/expressionreader.h"

#include "model/blocktext.h"
#include "pascal/declarationparser.h"

namespace tok {
namespace {

DeclarationParser readerOf(std::string_view text, std::size_t offset, int line, std::vector<SyntaxError> &errors)
{
    return DeclarationParser(tokensOf(text, offset, line, errors), errors);
}

std::string joined(const std::vector<std::string> &lines)
{
    // One '\n' stands between two lines and none after the last: "a" and "b" give "a\nb", no lines
    // give an empty text.
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            s += '\n';
        s += lines[i];
    }
    return s;
}

} // namespace

BlockSyntax readBlock(const TBlok &block) { return readBlockText(block.oblik, typedLines(block)); }

BlockSyntax readBlockText(oblici kind, const std::vector<std::string> &typedLines)
{
    BlockSyntax out;
    out.kind = kind;
    switch (kind) {
    case oblici::prav: case oblici::func: case oblici::ulaz: case oblici::izlaz: {
        std::size_t offset = 0;
        for (std::size_t i = 0; i < typedLines.size(); ++i) {
            DeclarationParser r = readerOf(typedLines[i], offset, static_cast<int>(i) + 1, out.errors);
            // An input or output line gives exactly one statement; the other kinds append whatever
            // statements the line holds.
            if (kind == oblici::ulaz || kind == oblici::izlaz)
                out.statements.push_back(r.argumentsOf(kind == oblici::ulaz ? "readln" : "writeln"));
            else
                r.statements(out.statements);
            // The 1 counts the line end between two lines, so offsets run as in the joined text:
            // after "a:=1" the second line starts at offset 5.
            offset += typedLines[i].size() + 1;
        }
        return out;
    }
    default:
        break;
    }
    const std::string text = joined(typedLines);
    DeclarationParser r = readerOf(text, 0, 1, out.errors);
    switch (kind) {
    case oblici::uslov: case oblici::dauslov: case oblici::wpetlja: case oblici::krajr:
        out.condition = r.wholeExpression();
        break;
    case oblici::cuslov:
        out.selector = r.wholeExpression();
        break;
    case oblici::fpetlja:
        out.forHead = r.forHead();
        break;
    case oblici::ctelo:
        out.labels = r.caseLabels();
        break;
    case oblici::popr: case oblici::pofu:
        out.heading = r.heading(kind == oblici::pofu);
        break;
    default:
        break; // START, the ends, the repeat start: their text is not Pascal
    }
    return out;
}

Expression readExpression(std::string_view text, std::vector<SyntaxError> &errors)
{
    DeclarationParser r = readerOf(text, 0, 1, errors);
    return r.wholeExpression();
}

DeclarationsSyntax readDeclarations(const std::vector<std::string> &lines)
{
    DeclarationsSyntax out;
    DeclarationParser r = readerOf(joined(lines), 0, 1, out.errors);
    out.declarations = r.sections();
    return out;
}

} // namespace tok
