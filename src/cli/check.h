#pragma once
// tokovnik-cli check: whether each document opens, what keeps it from being
// a whole program, and what "Proveri algoritam" finds in it.
#include <string>
#include <vector>

namespace tok::cli {

struct CheckOptions {
    std::vector<std::string> files;
    std::string declarations; // the main program's, one a line, as for run; empty for none
    bool strict = false;      // a warning fails the check too
};

// 0 when every document opens and is finished (with --strict: and has no
// warning), 1 otherwise.
int checkDocuments(const CheckOptions &options);

} // namespace tok::cli
