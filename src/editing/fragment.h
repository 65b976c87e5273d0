#pragma once
// Blocks as the block menu builds them: each piece is one insertion (a
// block, or the head of a structure with what it holds and whether its end
// block follows), so that pasting copied blocks is inserting the pieces in
// order, and a diagram's structure can be walked.
#include "model/blockrecord.h"
#include "model/oblici.h"

#include <optional>
#include <string>
#include <vector>

namespace tok {

struct Piece {
    oblici kind = oblici::prav;
    std::vector<std::string> lines;
    std::vector<bool> wrapped; // where the memo wrapped them, as TBlok::wrapped
    // A loop's or an if-then's body, an if-then-else's yes branch, a case's
    // branches (each a branch head whose `inside` is its blocks), a case
    // branch head's blocks.
    std::vector<Piece> inside;
    std::vector<Piece> noBranch; // an if-then-else's no branch
    bool closed = false;         // the structure's end block follows it
    std::vector<std::string> endLines; // the until condition of a repeat loop
    std::vector<bool> endWrapped;
    // Where the piece's block, and its end block when closed, stand in the
    // records it was read from.
    std::size_t record = 0;
    std::size_t endRecord = 0;
};

struct Fragment {
    // A procedure's or function's heading when a whole diagram was copied;
    // the pieces are then its blocks after the heading.
    std::optional<Piece> heading;
    std::vector<Piece> pieces;
};

// How deep the structures of a paste may nest: the parse and the paste walk
// the pieces a few frames a level, and far deeper than any diagram a person
// builds would overflow the stack of the sanitizer build first.
inline constexpr int maxFragmentNesting = 1000;

// The pieces of `records`, which hold a diagram from its heading when
// `wholeDiagram`. Nothing when they are no well-formed run of blocks: a start
// block inside, an end block that closes nothing, a branch outside its case;
// or when structures nest deeper than maxFragmentNesting, which `tooDeep` says.
std::optional<Fragment> parseFragment(const std::vector<BlockRecord> &records, bool wholeDiagram,
                                      bool *tooDeep = nullptr);

} // namespace tok
