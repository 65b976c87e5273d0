#pragma once
// What Free Pascal says about a program: its messages while compiling, and
// the run-time error a program built with line information prints when it
// stops on one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

struct CompilerMessage {
    int line = 0;     // 1-based line of the source; 0 when the compiler names none
    int column = 0;   // 1-based; 0 when it names none
    std::string kind; // "Error", "Fatal", "Warning", ...
    std::string text;
    bool isError() const { return kind == "Error" || kind == "Fatal"; }
};

// The messages in fpc's output about `sourceName` ("program.pas(4,3) Error:
// ..."). The lines without a place (its closing "Compilation aborted" and the
// like) only when no message has a place, for then they are all it says (a
// linker that fails, a missing unit).
std::vector<CompilerMessage> compilerMessages(std::string_view output, std::string_view sourceName);

struct RuntimeError {
    int code = 0;
    int line = 0; // the innermost line of `sourceName` in the backtrace; 0 when none
};

// "Runtime error 200 at $..." (or an unhandled exception) followed by a
// backtrace whose frames say "line 7 of program.pas".
std::optional<RuntimeError> runtimeError(std::string_view errorOutput, std::string_view sourceName);

} // namespace tok
