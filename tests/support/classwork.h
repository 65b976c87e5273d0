#pragma once
// Documents a class hands in: Pascal programs built into diagrams by the
// editor's import, which uses the block menu's commands as a person does,
// and a class of independent solutions of one task with copies among them.
#include "support/session.h"

#include <string>
#include <vector>

namespace tok::test {

// Replaces the session's document by `pascal` as "Uvezi Pascal..." builds
// it; fails the test when the program is refused.
void buildPascal(Session &s, const std::string &pascal);

// `pascal` as "Uvezi Pascal..." builds it, written to `path` by the
// editor's writer; false when either refuses.
bool writePascalDocument(const std::string &pascal, const std::string &path);

// `text` with its first `from` replaced by `to`; as it was without one.
std::string replaced(std::string text, const std::string &from, const std::string &to);

// Inserts a statement without text after the block at `index` of the main
// program, through the block menu.
void insertEmptyStatement(Session &s, std::int64_t index);

// A model solution: a procedure, a loop, a condition with both branches.
extern const char *const modelSolution;

// One document of the class: its program, and for a copy the one it was
// copied from, disguised: its names changed, its independent statements in
// another order, and an empty statement put in.
struct ClassWork {
    std::string name;
    std::string pascal;
    int copyOf = -1;
};

// Twelve solutions of one task written apart ("read n numbers; print how
// many are even and the sum of the odd ones"), then three copies of them.
const std::vector<ClassWork> &classWithCopies();

void buildClassWork(Session &s, const ClassWork &work);

} // namespace tok::test
