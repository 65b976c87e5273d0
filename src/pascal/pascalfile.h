#pragma once
// "Snimi PAS" without its window: the name of the document's ".pas" file and
// the writing of the code window's lines into it.
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

inline constexpr const char *pascalSavedMessage = "Datoteka uspesno snimljena.";

// The document name + ".pas": a bare name, so the file lands in the current
// directory.
std::string pascalFileName(const Editor &editor);

struct PascalFileResult {
    bool saved = false;
    std::string error; // the message that names the file and says why; empty when saved
};

// Creates or replaces `path` with every line followed by CR LF, bytes as
// they stand (UTF-8), atomically: a failure leaves the old file as it was.
PascalFileResult writePascalFile(const std::string &path, const std::vector<std::string> &lines);

} // namespace tok
