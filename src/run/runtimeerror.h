#pragma once
// A run-time error as a program built with line information reports it, the
// words a student reads for it, and the report kept out of the program's
// output, where its raw addresses would mean nothing to them. Plain C++.
#include <optional>
#include <string>
#include <string_view>

namespace tok {

struct RuntimeError {
    int code = 0;
    int line = 0; // the innermost line of the source in the backtrace; 0 when none
    // "Exception: ..." of an exception that no error number stands for; empty otherwise.
    std::string exception;
};

// "Runtime error 200 at $..." followed by a backtrace whose frames say
// "line 7 of program.pas"; or, with the SysUtils unit, "An unhandled
// exception occurred at $...:" and "EDivByZero: Division by zero", whose
// class or text gives back the error number it stands for.
std::optional<RuntimeError> runtimeError(std::string_view errorOutput, std::string_view sourceName);

// What error `code` means, in Serbian; null for one without words of its own.
const char *runtimeErrorMeaning(int code);

// "Deljenje nulom (greska 200)".
std::string explainRuntimeError(const RuntimeError &error);

// Takes a program's output as it comes and passes it on without the lines
// of a run-time error's report, which it keeps for runtimeError. A line that
// may begin a report waits until its end shows whether it does; every other
// byte goes on at once, a prompt without its line end too.
class ErrorReportFilter {
public:
    // What of `bytes`, after what came before, may be shown now.
    std::string pass(std::string_view bytes);
    // At the program's end: what still waits. A program that failed has its
    // report taken out; one that ended well printed those lines itself.
    std::string finish(bool failed);
    // The report's lines, for runtimeError.
    const std::string &report() const { return report_; }
    void clear();

private:
    std::string releaseLine(std::string_view line);

    std::string partial_;  // the last line, not yet ended
    std::string report_;   // the report's lines, held back
    bool inReport_ = false;
    bool exceptionNext_ = false; // the line after "An unhandled exception ..." names it
    bool lineShown_ = false;     // the start of the line under way was shown: the line is output
};

} // namespace tok
