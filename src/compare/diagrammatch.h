#pragma once
// Which diagram of one document answers which of the other: the main
// programs always, then procedures and functions of one name, then the rest
// by shape, the most alike first, while they are at least half alike.
#include "compare/labels.h"
#include "compare/treedistance.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tok::compare {

struct DiagramPair {
    enum class By : std::uint8_t { main, name, shape, none };
    std::int64_t first = -1;  // diagram of the first document; -1: none answers `second`
    std::int64_t second = -1; // of the second; -1: none answers `first`
    By by = By::none;
};

// The largest comparison of two diagrams that is run: it fills this many
// cells of tables (`largest`, a second or two), and its table of subtree
// distances holds one int per pair of nodes. A pair of diagrams past either
// limit is not compared.
inline constexpr std::uint64_t largestComparison = 2'000'000'000;
inline constexpr std::uint64_t largestNodePairs = 16'000'000;
bool comparable(const LabelledTree &a, const LabelledTree &b, std::uint64_t largest = largestComparison);

// 1 for trees that are the same, 0 for trees with nothing in common: the
// distance over what removing the one and inserting the other would cost.
double treeSimilarity(int distance, const LabelledTree &a, const LabelledTree &b);

// The routines' names (the first name of each heading; empty for the main
// program) pair diagrams by name; without them, only shape does. Pairs
// come main program first, then the first document's diagrams in order,
// then the second's that nothing answers.
std::vector<DiagramPair> matchDiagrams(const std::vector<LabelledTree> &first,
                                       const std::vector<LabelledTree> &second,
                                       const std::vector<std::string> *firstNames,
                                       const std::vector<std::string> *secondNames,
                                       TreeDistance &distance, std::uint64_t largest = largestComparison);

// The routine's name: the first name of its heading, lower case.
std::string routineName(const BlockList &list);

} // namespace tok::compare
