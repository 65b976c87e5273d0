#pragma once
// Which name of the student's stands for which of the solution's. Two
// solutions of one task rarely agree on names, so the roles come from
// where the names stand: the tree distance pairs the blocks of the two
// diagrams with names away, each pair of blocks pairs the names at the
// same places of their texts, and the pairs seen most often win, each name
// of either side taken once. Names that nothing pairs stay as they are.
#include "compare/blockwords.h"

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tok::compare {

class NameEvidence {
public:
    // The names at the same places of two paired texts: where their words
    // line up, any name beside any name.
    void pairTexts(const std::vector<Word> &solution, const std::vector<Word> &student);
    // Two names known to stand for one thing (two routines paired by their diagrams).
    void pairNames(const std::string &solution, const std::string &student, int weight);

    // Student's name -> solution's name, one to one. Of `studentNames` (all
    // the names the student's document uses), one left unpaired that some
    // other name of the student's now reads as is marked, so that it never
    // reads as the solution's name it only happens to share.
    std::unordered_map<std::string, std::string> assign(const std::vector<std::string> &studentNames) const;

private:
    std::map<std::pair<std::string, std::string>, int> seen_;
};

} // namespace tok::compare
