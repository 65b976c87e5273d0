// A run-time error as the program reports it: its number, its line and the
// Serbian words for it, and its report kept out of what the console shows,
// however the output comes in pieces.
#include "run/runtimeerror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tok {
namespace {

// One error output and what must be read from it; std::nullopt means that the text is no run-time
// error at all.
struct Trace {
    const char *what;
    std::string errorOutput;
    std::optional<RuntimeError> error;
};

TEST(RuntimeError, NumberLineAndException)
{
    // The line is taken from the first trace entry that names program.pas, so bare addresses
    // before it are passed over, and 4 wins over 12 in the nested call. Without such an entry the
    // line is 0. Known exceptions turn into their number with no text, as EDivByZero into 200;
    // others become 217 and keep class and message.
    const std::vector<Trace> cases = {
        {"division by zero in the main program",
         "Runtime error 200 at $000000000040117F\n  $000000000040117F  main,  line 7 of program.pas\n"
         "  $0000000000422F8C\n",
         RuntimeError{200, 7, {}}},
        {"inside a procedure, called from the main program: the innermost line",
         "Runtime error 201 at $0000000000401100\n  $0000000000401100  P,  line 4 of program.pas\n"
         "  $0000000000401200  main,  line 12 of program.pas\n",
         RuntimeError{201, 4, {}}},
        {"an I/O error in the library, then the program's line",
         "Runtime error 106 at $0000000000410000\n  $0000000000410000\n"
         "  $0000000000401180  main,  line 5 of program.pas\n",
         RuntimeError{106, 5, {}}},
        {"with SysUtils, the exception of a run-time error stands for its number",
         "An unhandled exception occurred at $0000000000401111:\nEDivByZero: Division by zero\n"
         "  $0000000000401111  main,  line 6 of program.pas\n\n",
         RuntimeError{200, 6, {}}},
        {"and an input error by its text",
         "An unhandled exception occurred at $00000000004010BB:\nEInOutError: Invalid input\n"
         "  $00000000004010BB  main,  line 5 of program.pas\n",
         RuntimeError{106, 5, {}}},
        {"an exception of the program's own keeps its text",
         "An unhandled exception occurred at $0000000000401234:\nException: nema podataka\n"
         "  $0000000000401234  line 9 of program.pas\n",
         RuntimeError{217, 9, "Exception: nema podataka"}},
        {"no line information", "Runtime error 216 at $0000000000401100\n  $0000000000401100\n",
         RuntimeError{216, 0, {}}},
        {"what the program itself wrote", "greska: line 3 of program.pas\n", std::nullopt},
    };
    for (const Trace &c : cases) {
        const std::optional<RuntimeError> e = runtimeError(c.errorOutput, "program.pas");
        // Stops here when only one side has an error, so that `c.error` may be dereferenced below
        // once `e` is known to hold one.
        ASSERT_EQ(e.has_value(), c.error.has_value()) << c.what;
        if (e) {
            EXPECT_EQ(e->code, c.error->code) << c.what;
            EXPECT_EQ(e->line, c.error->line) << c.what;
            EXPECT_EQ(e->exception, c.error->exception) << c.what;
        }
    }
}

TEST(RuntimeError, ExplainedInSerbian)
{
    // The line, 7 here, does not appear in the words: saying where it happened is left to
    // describeEnd.
    EXPECT_EQ(explainRuntimeError({200, 7, {}}), "Deljenje nulom (greska 200)");
    EXPECT_EQ(explainRuntimeError({106, 0, {}}), "Na ulazu je tekst koji nije broj, a ocekuje se broj (greska 106)");
    EXPECT_EQ(explainRuntimeError({217, 0, "Exception: nema podataka"}),
              "Izuzetak koji program ne obradjuje (greska 217): Exception: nema podataka");
    // A number without words of its own still gets a general sentence, with the number in it.
    EXPECT_EQ(explainRuntimeError({999, 0, {}}), "Greska pri izvrsavanju (greska 999)");
    // The errors a beginner's program meets each have their own words.
    std::vector<int> usual = {2, 5};
    for (int c = 100; c <= 106; ++c)
        usual.push_back(c);
    for (int c = 200; c <= 207; ++c)
        usual.push_back(c);
    for (int c = 215; c <= 217; ++c)
        usual.push_back(c);
    for (int c : usual)
        EXPECT_NE(runtimeErrorMeaning(c), nullptr) << c;
}

// One whole error output, with what the console and the report must each hold at the end. `failed`
// is how the program ended, known only after its last byte.
struct Stream {
    const char *what;
    std::string bytes;
    bool failed;
    std::string shown;  // all that the console gets, finish included
    std::string report; // what runtimeError reads
};

// Every way of cutting `bytes` into two pieces shows the same.
void expectShownWhereverCut(const Stream &c)
{
    // The bound is included, so the first and the last cut leave one piece empty: five bytes are
    // cut in six ways, 0 to 5.
    for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
        // A filter remembers the unfinished line and the report between calls, so each cut needs a
        // fresh one.
        ErrorReportFilter f;
        std::string shown = f.pass(c.bytes.substr(0, cut));
        shown += f.pass(c.bytes.substr(cut));
        // Read before finish, when the filter has not been told how the program ended. A program
        // that ended well can therefore have the same text here and in `shown`.
        const std::string report = f.report();
        // Decides about the text held back: after a failure it stays hidden, after a good end it
        // is released as the program's own.
        shown += f.finish(c.failed);
        EXPECT_EQ(shown, c.shown) << c.what << ", cut at " << cut;
        EXPECT_EQ(report, c.report) << c.what << ", cut at " << cut;
    }
}

TEST(RuntimeError, ReportKeptOutOfTheOutput)
{
    // The empty line at the end belongs to the report: in the last case below, "kraj" shows
    // without a blank line before it.
    const std::string report = "Runtime error 200 at $0000000000401111\n"
                               "  $0000000000401111  main,  line 5 of program.pas\n"
                               "  $0000000000422F1C\n\n";
    // The class line holds no address and looks like ordinary output; only its place after the
    // opening line makes it part of the report.
    const std::string exception = "An unhandled exception occurred at $0000000000401111:\n"
                                  "EDivByZero: Division by zero\n"
                                  "  $0000000000401111  main,  line 6 of program.pas\n\n";
    const std::vector<Stream> cases = {
        {"output, then the report", "Unesi dva broja: 7\nRezultat:\n" + report, true, "Unesi dva broja: 7\nRezultat:\n",
         report},
        {"the exception's report, its class line included", "x\n" + exception, true, "x\n", exception},
        {"a line that only begins like a report is the program's", "Run, Forrest\nRuntime\n", false,
         "Run, Forrest\nRuntime\n", ""},
        {"a report's lines in a program that ended well are its own", "Runtime error 5 je poznata\n  $x\n", false,
         "Runtime error 5 je poznata\n  $x\n", "Runtime error 5 je poznata\n  $x\n"},
        {"what follows a report and is not of it still shows", report + "kraj\n", true, "kraj\n", report},
    };
    for (const Stream &c : cases)
        expectShownWhereverCut(c);
}

TEST(RuntimeError, APromptShowsBeforeItsLineEnds)
{
    ErrorReportFilter f;
    // No report begins with these letters, so the text passes at once, though its line has no end
    // yet.
    EXPECT_EQ(f.pass("Unesi n: "), "Unesi n: ");
    EXPECT_EQ(f.pass("5\nRuntime err"), "5\n"); // may be a report: it waits
    // Together with the held "Runtime err" this makes the opening line of a report, so nothing of
    // either piece is shown.
    EXPECT_EQ(f.pass("or 106 at $0\n"), "");
    EXPECT_EQ(f.finish(true), "");
    // The report is whole again although it came in two pieces, and it can still be read after
    // finish.
    EXPECT_EQ(f.report(), "Runtime error 106 at $0\n");
}

} // namespace
} // namespace tok
