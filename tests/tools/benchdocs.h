#pragma once
// The documents the benchmark measures on, built through the block menu as a
// user would build them, in an order in which every command appends at the
// end of its diagram, so that building them stays cheap whatever the core.
#include "support/session.h"

#include <string>

namespace tok::bench {

// A main program of about `blocks` blocks: while loops, each holding an
// if-then-else with a statement in each branch and one more statement.
void buildFlat(test::Session &s, int blocks);

// The same loops spread over `diagrams` diagrams (the main program and
// procedures), `blocks` blocks in all.
void buildManyDiagrams(test::Session &s, int diagrams, int blocks);

// Structures nested `levels` deep, each in the body or a branch of the one
// around it: while, if-then-else (in its "Da" branch), for, if-then, repeat,
// if-then-else (in its "Ne" branch), and every `caseEvery`-th level a case
// (in its second branch). The innermost block is the statement "x := x + 1".
void buildNested(test::Session &s, int levels, int caseEvery);

// The index of the innermost statement of a document built by buildNested.
std::int64_t innermostStatement(const test::Session &s);

// Writes the document; false with the reason on stderr when it fails.
bool saveDocument(test::Session &s, const std::string &path);

} // namespace tok::bench
