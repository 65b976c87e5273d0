// Translation as a command of its own, in a session. The translations of
// documents made through the editor are the scenarios under tests/data.
#include "pascal/translator.h"

#include "support/session.h"

#include <gtest/gtest.h>

namespace tok {
namespace {

using test::Session;
using C = MenuCommand;

TEST(SessionTranslation, LeavesTheDocumentAsItWas)
{
    Session s;
    ASSERT_TRUE(s.command(C::prvi, {"a"}));
    s.newSubDiagram(true, 500, 40, {"f: integer"});
    s.select(1);
    s.editor.modified = false;
    translateToPascal(s.editor);
    EXPECT_FALSE(s.editor.modified);
    EXPECT_EQ(s.editor.koja_lista, 0);
    EXPECT_EQ(s.editor.koje_mesto, 1);
    EXPECT_TRUE(s.at(1).selektovan);
    EXPECT_FALSE(s.at(0, 1).selektovan);
}

} // namespace
} // namespace tok
