// Lines of gdb's machine interface as gdb prints them.
#include "run/mi.h"

#include <gtest/gtest.h>

namespace tok {
namespace {

// A record without a number in front has token -1. The class after the type character goes to
// what, and the pairs after it become results, which may be nested as in frame.
TEST(MachineInterface, StoppedAtABreakpoint)
{
    const auto r = mi::parseLine(
        "*stopped,reason=\"breakpoint-hit\",disp=\"keep\",bkptno=\"2\",frame={addr=\"0x000000000040118a\","
        "func=\"main\",args=[],file=\"program.pas\",fullname=\"/tmp/t/program.pas\",line=\"14\","
        "arch=\"i386:x86-64\"},thread-id=\"1\",stopped-threads=\"all\",core=\"6\"\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->type, '*');
    EXPECT_EQ(r->token, -1);
    EXPECT_EQ(r->what, "stopped");
    EXPECT_EQ(r->results.str("reason"), "breakpoint-hit");
    // get gives a pointer, so it is checked before it is followed.
    const mi::Value *frame = r->results.get("frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->str("line"), "14");
    EXPECT_EQ(frame->str("addr"), "0x000000000040118a");
    ASSERT_TRUE(frame->get("args"));
    // args=[] must come out as a list that is there but empty, not as a missing value.
    EXPECT_EQ(frame->get("args")->kind, mi::Value::Kind::list);
    EXPECT_TRUE(frame->get("args")->items.empty());
}

TEST(MachineInterface, ResultsWithTokensListsAndEscapes)
{
    const auto vars = mi::parseLine(
        "12^done,variables=[{name=\"K\",arg=\"1\",value=\"2\"},{name=\"S\",value=\"'a\\\"b\\\\c\\303\\251'\"}]");
    ASSERT_TRUE(vars);
    EXPECT_EQ(vars->token, 12);
    EXPECT_EQ(vars->type, '^');
    EXPECT_EQ(vars->what, "done");
    const mi::Value *list = vars->results.get("variables");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->items[0].str("arg"), "1");
    EXPECT_EQ(list->items[1].str("value"), "'a\"b\\c\xc3\xa9'");

    const auto lines = mi::parseLine("7^done,lines=[{pc=\"0x401090\",line=\"5\"},{pc=\"0x401123\",line=\"0\"}]");
    ASSERT_TRUE(lines);
    // Values stay text, also when they look like numbers: "0" is a string here.
    EXPECT_EQ(lines->results.get("lines")->items[1].str("line"), "0");

    // The items of this list are bare strings without names, so each is read through text and not
    // by a key.
    const auto bare = mi::parseLine("^done,thread-groups=[\"i1\",\"i2\"]");
    ASSERT_TRUE(bare);
    ASSERT_EQ(bare->results.get("thread-groups")->items.size(), 2u);
    EXPECT_EQ(bare->results.get("thread-groups")->items[1].text, "i2");

    const auto error = mi::parseLine("3^error,msg=\"No symbol \\\"x\\\" in current context.\"");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->what, "error");
    EXPECT_EQ(error->results.str("msg"), "No symbol \"x\" in current context.");
}

TEST(MachineInterface, StreamsPromptAndNotifications)
{
    // A stream line has no class and no pairs; its unquoted text goes to what, with \n turned into
    // a real line end.
    const auto console = mi::parseLine("~\"GNU gdb (Debian 13.1-3) 13.1\\n\"");
    ASSERT_TRUE(console);
    EXPECT_EQ(console->type, '~');
    EXPECT_EQ(console->what, "GNU gdb (Debian 13.1-3) 13.1\n");
    // The prompt is a record of its own, marked by ')'.
    EXPECT_EQ(mi::parseLine("(gdb) ")->type, ')');
    const auto started = mi::parseLine("=thread-group-started,id=\"i1\",pid=\"4242\"");
    ASSERT_TRUE(started);
    EXPECT_EQ(started->what, "thread-group-started");
    EXPECT_EQ(started->results.str("pid"), "4242");
    const auto running = mi::parseLine("*running,thread-id=\"all\"");
    ASSERT_TRUE(running);
    EXPECT_EQ(running->what, "running");
}

// A line is accepted whole or not at all. The last case begins with a complete record, yet the
// characters after its closing quote are enough to refuse it. The others lack a type character, a
// value, a closing quote or brace, or the quotes around stream text.
TEST(MachineInterface, BrokenLinesAreNoRecords)
{
    for (const char *line : {"", "hello", "^done,x=", "^done,x=\"open", "^done,x={a=\"1\"", "~unquoted",
                             "*stopped,reason=\"x\"junk"})
        EXPECT_FALSE(mi::parseLine(line)) << line;
}

} // namespace
} // namespace tok
