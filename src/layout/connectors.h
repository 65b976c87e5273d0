#pragma once
// Connector segments between the parts of every structure, kept in the pool
// editor.connectors.
#include "model/editor.h"

#include <memory>

namespace tok {

// The full pass: places every diagram's segments, reusing the pool by
// position, then drops the surplus.
void placeConnectors(Editor &editor);
// The incremental pass: appends the segments of the structure that the block
// at `index` of `list`, one of the editor's diagrams, changed.
void placeConnectors(Editor &editor, BlockList &list, std::int64_t index);

// The segments of the block at `index` of `list`: appended (`create`) or
// placed over the pool's next ones.
void connectBlock(Editor &editor, BlockList &list, bool create, std::int64_t index);
void placeSegment(Editor &editor, bool create, std::int64_t left, std::int64_t top,
                  std::int64_t width, std::int64_t height);

inline constexpr int maxCaseBranches = 50;

// The incremental passes of a list that grows only at its end, as the file
// reader builds each diagram: appended() runs placeConnectors(editor, list,
// last index) for the block just appended, keeping what the earlier passes
// found, so that reading a document costs one walk however deep its
// structures nest. The list's blocks must not change meanwhile.
class AppendingConnectors {
public:
    AppendingConnectors(Editor &editor, BlockList &list);
    ~AppendingConnectors();
    AppendingConnectors(const AppendingConnectors &) = delete;
    AppendingConnectors &operator=(const AppendingConnectors &) = delete;

    void appended();

private:
    struct State;
    Editor &editor_;
    BlockList &list_;
    std::unique_ptr<State> state_;
};

} // namespace tok
