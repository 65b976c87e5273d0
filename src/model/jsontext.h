#pragma once
// JSON for the tools that write it (the batch tool's dump, the comparison's
// report): one way of quoting a text.
#include <string>

namespace tok {

// A JSON string literal, quotes included. Bytes that are not UTF-8 become
// U+FFFD so that the output stays valid JSON.
std::string jsonString(const std::string &utf8);

} // namespace tok
