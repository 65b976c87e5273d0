#pragma once
// The names every Pascal program has without declaring them: the standard
// procedures and functions (with what a call does to each argument and the
// type of a function's value), constants and types. One table, for all that
// reads a program's names.
#include <string_view>

namespace tok {

// The kind of value a function gives or a constant has.
enum class ValueType : unsigned char {
    none,         // a procedure
    integer,
    real,
    boolean,
    character,
    string,
    likeArgument, // abs, sqr, pred, succ, upcase: the type of the first argument
};

struct StandardName {
    enum class Kind : unsigned char { procedure, function, constant, type };
    std::string_view name; // lower case
    Kind kind = Kind::procedure;
    ValueType result = ValueType::none;
    // The type when called without arguments, if it differs: random.
    ValueType withoutArguments = ValueType::none;
    // What a call does to its arguments, one letter each: 'r' reads it, 'w'
    // gives it a value, 'b' both; the last letter holds for every argument
    // after it. Empty: reads them all.
    std::string_view arguments;
};

// The standard name `lowerName`, or null.
const StandardName *standardName(std::string_view lowerName);

// What a call of `name` does to its argument `index` (0-based): 'r', 'w' or 'b'.
char standardArgumentUse(const StandardName &name, std::size_t index);

} // namespace tok
