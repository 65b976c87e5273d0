#pragma once
// A class of documents, every pair compared for copies: the comparison of
// compareDocuments with names away, so that a copy with its variables
// renamed, its independent statements in another order and an empty
// statement added is the same document again (similarity 1), while two
// solutions written apart keep what tells them apart.
//
// What "names away" means here: each name is its order of first appearance
// in its own block (labels.h); the diagrams pair by shape alone. Statements
// next to each other that neither read nor write what the other writes
// (blockwords.h `dependent`; input and output keep their order) are put in
// one order before comparing, the same for any order they were written in.
#include "compare/labels.h"
#include "compare/treedistance.h"
#include "model/editor.h"

#include <cstddef>
#include <vector>

namespace tok::compare {

struct SimilarPair {
    std::size_t first = 0;  // numbers of the documents as added, first < second
    std::size_t second = 0;
    double similarity = 0;  // 0..1
    // Some pair of their diagrams was too large to compare and counts as
    // having nothing in common.
    bool partial = false;
};

class ClassComparison {
public:
    // Reads the document now (it may go afterwards); returns its number.
    std::size_t add(const Editor &document);
    std::size_t size() const { return documents_.size(); }

    SimilarPair compare(std::size_t first, std::size_t second, TreeDistance &distance) const;

    // Every pair, most similar first; at equal similarity in the order of
    // the documents. Spread over `threads` threads (at least one).
    std::vector<SimilarPair> rank(unsigned threads) const;

private:
    TextTable texts_;
    std::vector<std::vector<LabelledTree>> documents_;
};

} // namespace tok::compare
