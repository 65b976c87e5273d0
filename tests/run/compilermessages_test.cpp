// Reading what Free Pascal prints while compiling: messages with their places.
#include "run/compilermessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tok {
namespace {

// Flattens a list into one string, a line "line,column kind: text" per message, so that one
// comparison checks the count, the order and all four fields. An empty list gives "".
std::string shown(const std::vector<CompilerMessage> &ms)
{
    std::string s;
    for (const CompilerMessage &m : ms)
        s += std::to_string(m.line) + "," + std::to_string(m.column) + " " + m.kind + ": " + m.text + "\n";
    return s;
}

// One row of the table: raw compiler output in `output`, and in `messages` what shown() must
// return for it. `what` names the row when it fails.
struct Output {
    const char *what;
    std::string output;
    std::string messages;
};

TEST(CompilerMessages, PlacesAndKinds)
{
    const std::string banner = "Free Pascal Compiler version 3.2.2+dfsg-20 [2023/03/30] for x86_64\n"
                               "Copyright (c) 1993-2021 by Florian Klaempfl and others\n";
    // A place without a column keeps its line and gets column 0, so "(7) Fatal" is expected as
    // "7,0". The first row ends one line with "\r\n", and the expected text has no "\r". The
    // banner precedes several rows and must never come out as a message. Lines without a place
    // appear as "0,0" only where the output holds no placed error.
    const std::vector<Output> cases = {
        {"errors with line and column, the closing summary without a line left out",
         banner + "program.pas(3,10) Error: Identifier not found \"n\"\r\n"
                  "program.pas(7) Fatal: There were 1 errors compiling module, stopping\n"
                  "Fatal: Compilation aborted\n"
                  "Error: /usr/bin/ppcx64 returned an error exitcode\n",
         "3,10 Error: Identifier not found \"n\"\n7,0 Fatal: There were 1 errors compiling module, stopping\n"},
        {"a warning of a program that builds", banner + "program.pas(5,3) Warning: Variable \"x\" does not seem to be initialized\n",
         "5,3 Warning: Variable \"x\" does not seem to be initialized\n"},
        {"another file's messages are not the program's",
         "tokovnikflush.pas(2,1) Warning: something\nprogram.pas(4,1) Error: x\n", "4,1 Error: x\n"},
        {"without a placed error, the lines without a place are all there is",
         banner + "Error: Util ld not found\nFatal: There were 1 errors compiling module, stopping\n",
         "0,0 Error: Util ld not found\n0,0 Fatal: There were 1 errors compiling module, stopping\n"},
        {"no messages at all", banner, ""},
        {"a place that is not one", "program.pas(x,1) Error: y\nprogram.pas(3,1)Error: z\n", ""},
    };
    for (const Output &c : cases)
        EXPECT_EQ(shown(compilerMessages(c.output, "program.pas")), c.messages) << c.what;
}

} // namespace
} // namespace tok
