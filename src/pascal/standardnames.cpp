/*
 * Looks up Pascal's predeclared names in one table built at compile time and kept in name order,
 * so that a binary search can find them. Small builder functions fill the rows, and a compile-time
 * check refuses a table out of order. The row a lookup returns is what the argument query then
 * takes to tell how a call uses each argument. The table is constant, so a returned pointer stays
 * valid as long as the program runs.
 */
#include "pascal/standardnames.h"

#include <algorithm>
#include <array>

namespace tok {
namespace {

using K = StandardName::Kind;
using V = ValueType;

constexpr StandardName procedure(std::string_view name, std::string_view arguments = {})
{
    return {name, K::procedure, V::none, V::none, arguments};
}
// Leaves the argument letters empty, so every argument of a function counts as read.
constexpr StandardName function(std::string_view name, V result, V withoutArguments = V::none)
{
    return {name, K::function, result, withoutArguments, {}};
}
constexpr StandardName constant(std::string_view name, V type) { return {name, K::constant, type, V::none, {}}; }
constexpr StandardName type(std::string_view name) { return {name, K::type, V::none, V::none, {}}; }

// Sorted by name, for the search.
constexpr std::array names = {
    function("abs", V::likeArgument),
    procedure("append", "b"),
    function("arctan", V::real),
    procedure("assign", "br"),
    type("boolean"),
    procedure("break"),
    type("byte"),
    type("cardinal"),
    type("char"),
    function("chr", V::character),
    procedure("close", "b"),
    function("concat", V::string),
    procedure("continue"),
    function("copy", V::string),
    function("cos", V::real),
    procedure("dec", "br"),
    procedure("delete", "brr"),
    type("double"),
    function("eof", V::boolean),
    function("eoln", V::boolean),
    procedure("exit"),
    function("exp", V::real),
    type("extended"),
    constant("false", V::boolean),
    function("frac", V::real),
    procedure("halt"),
    procedure("inc", "br"),
    procedure("insert", "rbr"),
    function("int", V::real),
    type("int64"),
    type("integer"),
    function("length", V::integer),
    function("ln", V::real),
    type("longint"),
    function("lowercase", V::likeArgument),
    constant("maxint", V::integer),
    constant("maxlongint", V::integer),
    constant("nil", V::none),
    function("odd", V::boolean),
    function("ord", V::integer),
    function("pi", V::real),
    function("pos", V::integer),
    function("pred", V::likeArgument),
    type("qword"),
    function("random", V::integer, V::real),
    procedure("randomize"),
    procedure("read", "w"),
    procedure("readln", "w"),
    type("real"),
    procedure("reset", "b"),
    procedure("rewrite", "b"),
    function("round", V::integer),
    procedure("setlength", "br"),
    type("shortint"),
    function("sin", V::real),
    type("single"),
    type("smallint"),
    function("sqr", V::likeArgument),
    function("sqrt", V::real),
    procedure("str", "rw"),
    type("string"),
    function("succ", V::likeArgument),
    type("text"),
    constant("true", V::boolean),
    function("trunc", V::integer),
    function("upcase", V::likeArgument),
    procedure("val", "rww"),
    type("word"),
    procedure("write"),
    procedure("writeln"),
};

// Strictly ascending: a name entered twice fails here as well as one out of place.
constexpr bool sorted()
{
    for (std::size_t i = 1; i < names.size(); ++i)
        if (!(names[i - 1].name < names[i].name))
            return false;
    return true;
}
static_assert(sorted(), "the table is searched by halves");

} // namespace

const StandardName *standardName(std::string_view lowerName)
{
    // Gives the first row not less than the name, which may be another name: "cot" lands on "dec",
    // and "xyz" on the end. Both become null below, as does "Abs", since case counts in the
    // comparison.
    const auto it = std::lower_bound(names.begin(), names.end(), lowerName,
                                     [](const StandardName &n, std::string_view s) { return n.name < s; });
    return it != names.end() && it->name == lowerName ? &*it : nullptr;
}

char standardArgumentUse(const StandardName &name, std::size_t index)
{
    // Has to come before the clamp below: with no letters, size() - 1 would wrap round to a huge
    // index.
    if (name.arguments.empty())
        return 'r';
    // With "rww", index 0 gives 'r', while index 5 is cut to 2 and gives 'w'.
    return name.arguments[std::min(index, name.arguments.size() - 1)];
}

} // namespace tok
