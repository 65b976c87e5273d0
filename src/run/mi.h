#pragma once
// gdb's machine interface, the output side: one line of it as a record with
// its results, values being strings, tuples or lists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tok::mi {

struct Value {
    enum class Kind { string, tuple, list };
    Kind kind = Kind::string;
    // Its name as a result ("line" of line="14"); empty for a list's bare item.
    std::string name;
    std::string text;
    // A tuple's results, a list's items.
    std::vector<Value> items;

    // The first result named `name`, or nullptr.
    const Value *get(std::string_view name) const;
    // Its text; empty when absent or not a string.
    std::string str(std::string_view name) const;
};

struct Record {
    // '^' result, '*' exec, '+' status, '=' notify, '~' console, '@' target,
    // '&' log; ')' for the "(gdb)" prompt.
    char type = 0;
    long token = -1;
    std::string what; // "done", "stopped", ... or a stream's text
    Value results;    // a tuple
};

std::optional<Record> parseLine(std::string_view line);

} // namespace tok::mi
