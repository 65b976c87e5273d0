#pragma once
// Writing a whole file so that the old one survives any failure: every
// writer of the program (the document, the Pascal text, the pictures, the
// printed PDF, the recovery copy) goes through here.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

enum class WriteFailure : std::uint8_t {
    none,
    notRegular,    // the target is a directory, a FIFO, a device: not replaced
    readOnly,      // the target has no write permission: not replaced
    tooLarge,      // the bytes exceed the process's file-size limit
    cannotCreate,  // the new file (or the copy of the old one) could not be made
    cannotWrite,   // writing or flushing failed; the old bytes are back
    cannotReplace, // renaming the new file over the target failed
};

// What went wrong, with the errno of the failing call and its reason (systemErrorText)
// (none for a refusal the program makes itself).
struct WriteResult {
    WriteFailure failure = WriteFailure::none;
    int errorNumber = 0;
    std::string systemText;

    bool ok() const { return failure == WriteFailure::none; }
};

// Replaces the file at `path` (or creates it) with `bytes`, so that it holds
// either all of its old bytes or all of the new ones, whatever fails:
// - a new file is written and flushed beside the target, then renamed over it
//   with the old file's mode and owner; a symbolic link's file is replaced,
//   not the link;
// - a target with other hard links, or in a folder this user cannot write, is
//   written in place after a copy of its old bytes is on disk (beside it, or
//   in the temporary folder), and the old bytes are put back if the write
//   fails;
// - a target that is not a regular file, or that is read-only, is refused;
// - bytes past the file-size limit are refused before anything is written.
// No temporary file is left behind on any path.
WriteResult writeFileAtomically(const std::string &path, std::string_view bytes);

// Takes the next piece of a file; false when it cannot be taken.
using ByteSink = std::function<bool(std::string_view)>;

// The same for a file made piece by piece, which need never be whole in
// memory: `produce` hands its pieces to the sink it is given and returns
// false when the sink refused one. The pieces go straight into the new file
// (into the temporary folder first for a target written in place), and past
// the file-size limit the piece is refused before it is written.
WriteResult writeFileAtomically(const std::string &path, const std::function<bool(const ByteSink &)> &produce);

// One of several files that are written together.
struct FileBytes {
    std::string path;
    std::string_view bytes;
};

// Writes files that belong together (a document and the declarations that go
// with it) so that a failure leaves every one of them as it was: each new
// file is written and flushed beside its target before the first target is
// replaced, and the renames that follow take no room. Targets written in
// place (see above) come before the renames, each with its own guarantee.
// On a failure, `failedPath` names the file it was.
WriteResult writeFilesAtomically(const std::vector<FileBytes> &files, std::string *failedPath);

// The message of a failed write: names the file and says that it could not
// be saved, then why: the system's text, or the program's own reason for a
// refusal, e.g.
// "Datoteka \"/a/b.tkv\" ne moze da se snimi: sistem datoteka je samo za citanje".
std::string writeErrorText(const WriteResult &result, const std::string &path);

} // namespace tok
