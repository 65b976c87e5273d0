#pragma once
// What one step changed in the document, found by comparing the document with
// the image the history keeps of it, and applied either way.
//
// Blocks are matched by serial. In each diagram that stays, the blocks
// before and after the changed middle are the same blocks; their changes
// are kept as field differences in runs, and the middle's blocks as whole
// values. Diagrams that came or went are kept whole, and the connector pool
// is matched like a diagram, its changed middle aligned from the end (an
// edit shifts what follows it). So a step costs what it changed, not what
// the document holds.
#include "editing/blockvalue.h"
#include "model/commandresult.h"
#include "model/editor.h"

#include <cstdint>
#include <vector>

namespace tok {

// The document as the last recorded step left it (selection aside; the
// connector pass's segment counter is its own scratch, reset by every pass).
struct DocumentImage {
    std::vector<std::vector<BlockValue>> diagrams;
    std::vector<Segment> connectors;
    std::int64_t lastDiagramIndex = 0;

    explicit DocumentImage(const Editor &editor);
    // The diagram at `index` as the document holds it now.
    void retake(const Editor &editor, std::size_t index);
    std::size_t bytes() const;
};

struct Difference {
    std::vector<std::uint8_t> diagrams;   // diagrams that came or went
    std::vector<std::uint8_t> blocks;     // the blocks of diagrams that stayed
    std::vector<std::uint8_t> connectors; // the connector pool
    std::int64_t lastDiagramIndex[2] = {0, 0}; // before, after

    bool empty() const
    {
        return diagrams.empty() && blocks.empty() && connectors.empty()
            && lastDiagramIndex[0] == lastDiagramIndex[1];
    }
    std::size_t bytes() const { return diagrams.capacity() + blocks.capacity() + connectors.capacity(); }
};

// What changed since `image` in the part of the document that `changes`
// names (the connectors always); the image is brought up to date there. What
// a command's Changes leave out is not looked at (model/commandresult.h).
Difference takeDifference(DocumentImage &image, const Editor &editor, const Changes &changes);

// Brings the document, and the image with it by the same steps, from the
// state after `d` to the one before it (forward false) or back. The
// selection is not touched.
void applyDifference(Editor &editor, DocumentImage &image, const Difference &d, bool forward);

} // namespace tok
