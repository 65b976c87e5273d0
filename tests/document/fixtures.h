#pragma once
// Documents built straight in the model, files in a private temporary folder,
// and a snapshot of everything a refused open must leave alone.
#include "model/editor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tok::test::tkv {

// A private folder under /tmp, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }
    std::vector<std::string> entries() const;

private:
    std::string path_;
};

std::vector<std::uint8_t> readBytes(const std::string &path);
void writeBytes(const std::string &path, const std::vector<std::uint8_t> &bytes);

struct RecordSpec {
    oblici kind;
    std::int64_t hy = 1;
    std::int64_t parent = -1; // index, in the same diagram, of the parent's block
    std::int64_t pos = 1;
    bool yes = false;
    std::vector<std::string> lines = {};
    std::int64_t gde = -1;
    std::int64_t cgde = -1;
    std::int64_t chy = 0;
};

// Appends a diagram made of `blocks` to `editor`, with geometry that differs
// from block to block so that every field is told apart after a round trip.
void addDiagram(Editor &editor, const std::vector<RecordSpec> &blocks);

// Replaces the document by: a main program with nested if-then-else
// structures, a loop and a case; a procedure; a function.
void buildRichDocument(Editor &editor);

// Every field of every block, the parents as (diagram, index), the selection
// and, with `exact`, the block addresses and the connectors: what a refused
// open must leave untouched, and what a round trip must give back.
std::string describe(const Editor &editor, bool exact = true);

} // namespace tok::test::tkv
