#pragma once
// The document as JSON, for scripts that inspect files in batches.
#include "model/editor.h"
#include "model/jsontext.h" // jsonString, which the batch tool's other outputs use too

#include <string>

namespace tok::cli {

// The whole store: caption, selection, every block of every diagram with its
// chain node, and the connector pool in order. One line, no trailing newline.
std::string dumpJson(const Editor &editor);

} // namespace tok::cli
