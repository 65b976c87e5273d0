#pragma once
// Pascal files past every limit of the import, made on the fly (nothing this
// large is kept in the repository): a million nested structures of each kind,
// a line of 100 MB, a file of 1 GB of ordinary lines. Of the last two, what
// the import reads and a little more is written, at most 64 MB whatever the
// limits; the rest is a hole, which takes no room on the disk.
#include <string>
#include <vector>

namespace tok::test {

struct HostileProgram {
    std::string path;
    // Where the import refuses it: "red R, kolona K".
    std::string at;
};

// Writes each file into `folder`; the caller removes them.
std::vector<HostileProgram> writeHostilePrograms(const std::string &folder);

} // namespace tok::test
