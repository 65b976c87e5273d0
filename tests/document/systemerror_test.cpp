// The system's reasons in the program's words, from real failed calls: the
// usual causes in Serbian, any other in the system's own text.
#include "document/systemerror.h"
#include "document/wholefile.h"

#include "fixtures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace tok::test {
namespace {

using tkv::TempDir;

TEST(SystemError, ReadingWholeFilesSaysWhyInSerbian)
{
    TempDir dir;
    std::ofstream(dir.file("plain.txt")) << "tekst\n";
    const struct {
        std::string path;
        const char *why;
    } cases[] = {
        {dir.file("nema.txt"), "nema takve datoteke ili foldera"},
        {dir.path(), "to je folder"},
        {dir.file("plain.txt") + "/x.txt", "deo putanje nije folder"},
        {dir.file(std::string(300, 'a')), "ime je predugacko"},
    };
    for (const auto &c : cases) {
        std::string error;
        EXPECT_FALSE(readWholeFile(c.path, &error)) << c.path;
        EXPECT_EQ(error, c.why) << c.path;
    }
    std::string error;
    EXPECT_EQ(readWholeFile(dir.file("plain.txt"), &error), std::optional<std::string>("tekst\n"));
    // A cause without Serbian words keeps the system's text.
    EXPECT_EQ(systemErrorText(EDOM), std::strerror(EDOM));
}

} // namespace
} // namespace tok::test
