#pragma once
// The document as JSON, for scripts that inspect files in batches.
#include "model/editor.h"

#include <string>

namespace tok::cli {

// A JSON string literal, quotes included. Bytes that are not UTF-8 become
// U+FFFD so that the output stays valid JSON.
std::string jsonString(const std::string &utf8);

// The whole store: caption, selection, every block of every diagram with its
// chain node, and the connector pool in order. One line, no trailing newline.
std::string dumpJson(const Editor &editor);

} // namespace tok::cli
