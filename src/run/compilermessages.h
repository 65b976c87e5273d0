#pragma once
// What Free Pascal says about a program while compiling it.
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

// The message as the message list and the batch tool show it, its kind in
// Serbian ("Greska" for errors and fatal ones, "Upozorenje" for warnings):
// "Greska: Nepoznato ime "x" ...".
std::string shownText(const CompilerMessage &message);

} // namespace tok
