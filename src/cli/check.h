#pragma once
// What a teacher asks of a handed-in file: which structures were left open.
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok::cli {

struct Problem {
    std::int64_t diagram = 0;
    std::int64_t block = -1; // index of the open head; -1 for a missing END
    std::string text;        // one line, ready to print
};

// Every structure head without its end block, every end block without its
// head, and every diagram without END.
std::vector<Problem> findUnclosed(const Editor &editor);

// "glavni program", or "procedura"/"funkcija" with its heading's first line.
std::string diagramLabel(const Editor &editor, std::int64_t diagram);

} // namespace tok::cli
