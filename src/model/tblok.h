#pragma once
// One flowchart block. A block is owned by its diagram's BlockList (unique_ptr)
// and points at its NestNode, which the document's NodePool owns. Its Height,
// refy and, for END, its text always follow from its kind, lines and Top
// (updateBlockHeight), so that whoever reads a block sees it right.
//
// Positions and indexes are 32-bit in the diagram file, but are held in 64 bits
// here so that no arithmetic on values read from a file can overflow.
#include "nestnode.h"
#include "oblici.h"

#include <array>
#include <cstdint>
#include <string>

namespace tok {

// A block's creation serial: unique within an editor's life, never reused, so
// it names a block across commands where an address could be taken over.
using BlockId = std::uint64_t;

// Inserted blocks draw with "Arial"; START, headings and loaded blocks with
// the interface font. They measure alike here but are kept apart.
enum class BlockFont : std::uint8_t { interfaceFont, arial };

// The lines of text a block holds at most.
inline constexpr int maxBlockLines = 6;

// What each field means, where the file keeps it, whether undo brings it
// back and whether a layout moves it: the table in blockfields.h, which
// every consumer of the fields walks. A new member needs its row there.
struct TBlok {
    // Control geometry, in unscrolled canvas coordinates.
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Width = 0;  // from the widest text line (blockWidthFor)
    std::int64_t Height = 0; // from the kind and the lines (updateBlockHeight)

    bool endp = false;     // the block's diagram already ends with END
    std::int64_t refy = 0; // the bottom, Top + Height, where the line to the next block starts
    NestNode *nest = nullptr; // the chain node: place in its sequence, enclosing condition, branch
    oblici oblik = oblici::prav; // the kind
    std::int64_t brred = 0; // number of text lines, 0 to 6
    std::int64_t hy = 0;    // if-then-else nesting depth, 1 at the top level
    std::int64_t gde = 0;   // index of the head of the loop or if-then whose body holds it, -1: none
    std::int64_t prip = 0;  // index of the diagram that holds it
    std::int64_t chy = 0;   // number of the case branch that holds it, 0: none
    std::int64_t cgde = 0;  // index of the case selector whose branch holds it, -1: none
    std::int64_t pomak = 0; // horizontal shift that "Pomeri" gave it
    std::array<std::string, 6> lines; // UTF-8
    // wrapped[i]: line i runs on in line i + 1, where the "Tekst" dialog's
    // memo wrapped the text the user typed as one line (not Ctrl+Enter).
    std::array<bool, 6> wrapped{};
    bool selektovan = false; // the selected block

    // Control properties the other library kept on the control itself.
    BlockFont font = BlockFont::interfaceFont;
    bool draggable = false;      // automatic drag mode: first block of a diagram
    bool hasMenu = false;        // the shared block menu is attached
    bool editOnDoubleClick = false;

    // Later blocks lie on top of earlier ones.
    BlockId serial = 0;

    void setLine(int index, const std::string &text) { lines.at(index) = text; }
    const std::string &getLine(int index) const { return lines.at(index); }

    // Lines that are in use, clamped to the six slots.
    int lineCount() const { return brred < 0 ? 0 : brred > 6 ? 6 : static_cast<int>(brred); }
    // Line i is continued by line i + 1 of the same typed line.
    bool runsOn(int i) const { return i >= 0 && i + 1 < lineCount() && wrapped[static_cast<std::size_t>(i)]; }

    bool operator==(const TBlok &) const = default;

    std::int64_t bottom() const { return Top + Height; }
    std::int64_t right() const { return Left + Width; }
    std::int64_t centerX() const { return Left + Width / 2; }
    std::int64_t middleY() const { return Top + Height / 2; }
};

// Width of a block whose widest text line measures `widest` pixels.
std::int64_t blockWidthFor(std::int64_t widest);

// Height and refy from kind, line count and Top; END always shows one line
// "END". Every change of kind, lines or Top ends with it.
void updateBlockHeight(TBlok &block);

} // namespace tok
