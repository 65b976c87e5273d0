#pragma once
// "Proveri algoritam": the faults a beginner's program compiles with, found
// on the blocks they are on before it runs. Each rule is one row of one
// table: its message and how it is found. Findings are warnings; the program
// still runs.
#include "model/editor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tok {

enum class CheckRule : std::uint8_t {
    readBeforeValue,      // a variable read where some path has not given it a value yet
    loopNeverChanges,     // a while or repeat whose condition's variables its body never changes
    forVariableChanged,   // a for loop's variable given a value in its body
    functionWithoutValue, // a function that ends on some path without its result
    valueNeverRead,       // a variable given a value and read nowhere
};

struct Finding {
    CheckRule rule = CheckRule::readBeforeValue;
    std::int64_t diagram = 0;
    std::int64_t index = 0; // the block's in its diagram
    BlockId block = 0;
    std::string name; // what it is about, as the text writes it ("s"; "i", "n" for a loop)
    std::string text; // the rule's message with the name in it
};

struct CheckRuleRow {
    CheckRule rule;
    const char *message; // %1 stands for the name
};

// The table's rows, in the order findings of one block are listed.
const std::vector<CheckRuleRow> &checkRules();

// Every finding of every diagram of `editor`'s document, diagram by
// diagram, block by block; the main program declares `declarations` (the
// lines typed after the program line). A diagram that is no structured run
// of blocks is left to the check of unfinished diagrams.
std::vector<Finding> checkAlgorithm(const Editor &editor, const std::vector<std::string> &declarations);

} // namespace tok
