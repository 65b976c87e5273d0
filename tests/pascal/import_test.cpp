// "Uvezi Pascal...": a program read back into diagrams through the block
// menu, so that "Alg >> Pas" of the import gives its text again.
#include "pascal/pascalimport.h"
#include "pascal/translator.h"

#include "support/programs.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tok {
namespace {

using test::Session;

std::string joined(const std::vector<std::string> &lines)
{
    std::string s;
    for (const std::string &l : lines)
        s += l + "\n";
    return s;
}

// The translation without the empty lines the folds leave at its end.
std::string translationOf(Editor &e)
{
    std::vector<std::string> lines = translateToPascal(e);
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return joined(lines);
}

TEST(PascalImport, EverySampleProgramComesBackAsItsOwnText)
{
    for (const test::SampleProgram &p : test::samplePrograms()) {
        SCOPED_TRACE(p.name);
        Session made;
        p.build(made);
        const std::string text = translationOf(made.editor);
        Session back;
        const PascalImport imported = importPascal(back.editor, text, "Primer");
        ASSERT_TRUE(imported.done()) << importRefusalText(*imported.refusal) << "\n" << text;
        EXPECT_EQ(translationOf(back.editor), text);
    }
}

} // namespace
} // namespace tok
