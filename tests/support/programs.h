#pragma once
// Small whole programs built through the block menu as a student builds
// them, with the declarations a person types into the code window, an input
// and the output the compiled program gives for it.
#include "support/session.h"

#include <string>
#include <vector>

namespace tok::test {

struct SampleProgram {
    const char *name;
    void (*build)(Session &);
    // Typed after the program line.
    std::vector<std::string> declarations;
    std::string input;
    std::string output;
};

// Sum, factorial (while), greatest common divisor (repeat), maximum of three
// (if-then-else and if-then), a menu (case), and a function and a procedure
// called from the main program (for).
const std::vector<SampleProgram> &samplePrograms();

// Reads n and prints "s" twice n, where s is not declared: the compiler
// stops on the statement block "s := n * 2" (index 2 of the main program).
void buildUndeclaredVariable(Session &s);
// while true do x := x + 1.
void buildEndlessLoop(Session &s);

// A block menu command that must be enabled and add a block; fails the test otherwise.
void step(Session &s, MenuCommand c, std::vector<std::string> lines = {});

} // namespace tok::test
