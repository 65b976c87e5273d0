// Reading what Free Pascal prints: compiler messages with their places, and
// the run-time error of a program built with line information.
#include "run/compilermessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tok {
namespace {

// Flattens the messages to one "line,column kind: text" row each, so that a single string
// comparison checks their number, their order and all four fields, and a failure prints the whole
// list. A place that was not given shows as 0.
std::string shown(const std::vector<CompilerMessage> &ms)
{
    std::string s;
    for (const CompilerMessage &m : ms)
        s += std::to_string(m.line) + "," + std::to_string(m.column) + " " + m.kind + ": " + m.text + "\n";
    return s;
}

// One case: raw compiler output, and what shown() must make of the messages read from it. The
// label is printed when the case fails.
struct Output {
    const char *what;
    std::string output;
    std::string messages;
};

TEST(CompilerMessages, PlacesAndKinds)
{
    // These lines hold no message. Standing before several cases, and alone in one that expects an
    // empty result, they check that ordinary compiler chatter is skipped.
    const std::string banner = "Free Pascal Compiler version 3.2.2+dfsg-20 [2023/03/30] for x86_64\n"
                               "Copyright (c) 1993-2021 by Florian Klaempfl and others\n";
    // The first and fourth cases belong together: lines without a place are dropped when placed
    // ones exist, and kept as 0,0 when there are none. "(7)" has no column, so it reads as 7,0,
    // and the carriage return before a line feed must not end up in the text. The last case has a
    // line number that is no number, and a place with no space after it; neither line counts, not
    // even as a message without a place.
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

// One case of error output; nullopt means that no run-time error may be recognised in it.
struct Trace {
    const char *what;
    std::string errorOutput;
    std::optional<RuntimeError> error;
};

TEST(CompilerMessages, RuntimeErrorAndItsLine)
{
    const std::vector<Trace> cases = {
        {"division by zero in the main program",
         "Runtime error 200 at $000000000040117F\n  $000000000040117F  main,  line 7 of program.pas\n"
         "  $0000000000422F8C\n",
         RuntimeError{200, 7}},
        {"inside a procedure, called from the main program: the innermost line",
         "Runtime error 201 at $0000000000401100\n  $0000000000401100  P,  line 4 of program.pas\n"
         "  $0000000000401200  main,  line 12 of program.pas\n",
         RuntimeError{201, 4}},
        {"an I/O error in the library, then the program's line",
         "Runtime error 106 at $0000000000410000\n  $0000000000410000\n"
         "  $0000000000401180  main,  line 5 of program.pas\n",
         RuntimeError{106, 5}},
        {"an unhandled exception", "An unhandled exception occurred at $0000000000401234:\n"
                                   "EDivByZero: Division by zero\n  $0000000000401234  line 9 of program.pas\n",
         RuntimeError{217, 9}},
        {"no line information", "Runtime error 216 at $0000000000401100\n  $0000000000401100\n", RuntimeError{216, 0}},
        {"what the program itself wrote", "greska: line 3 of program.pas\n", std::nullopt},
    };
    for (const Trace &c : cases) {
        const std::optional<RuntimeError> e = runtimeError(c.errorOutput, "program.pas");
        // Must be an ASSERT: the comparisons below read c.error whenever e has a value.
        ASSERT_EQ(e.has_value(), c.error.has_value()) << c.what;
        if (e) {
            EXPECT_EQ(e->code, c.error->code) << c.what;
            EXPECT_EQ(e->line, c.error->line) << c.what;
        }
    }
}

} // namespace
} // namespace tok
