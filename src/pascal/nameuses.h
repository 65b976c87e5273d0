#pragma once
// Which names a block reads and which it gives a value, in the order a run
// of the block meets them: what the declarations worked out from use, and
// the check of an algorithm for values read before they are set or never
// read, build on.
#include "model/editor.h"
#include "pascal/syntaxtree.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

enum class Access : std::uint8_t {
    read,
    write,     // given a value: assigned, read by readln, a for loop's variable, a parameter on entry
    readWrite, // inc(x), dec(x), delete(s, ...)
    reference, // passed to a var parameter of the program's own routine: it may read and write it
};

struct NameUse {
    std::string name; // lower case
    std::string text; // as written
    SourceSpan span;
    Access access = Access::read;
    // The name is called: name(arguments), a call block's procedure. A bare
    // name in an expression may be a parameterless function too; only the
    // program's declarations tell.
    bool call = false;
    // Only an element or a field of it: a[i], r.x, p^.
    bool element = false;
};

// For each of the program's own routines, by its name in lower case, the
// modes of its parameters in order.
using Signatures = std::map<std::string, std::vector<ParameterMode>, std::less<>>;

// The routines of `editor`'s document, read from their heading blocks.
Signatures signaturesOf(const Editor &editor);
// The same from headings already read.
void addSignature(Signatures &to, const Heading &heading);

// Every name `block` uses, in order. A call of one of `routines` (or of a
// standard procedure such as readln or inc) gives values to what its var
// parameters take; a heading gives values to its parameters (out ones
// excepted) and to its variables that have an initial value. Fields are
// no names of their own: r.x is a use of r.
std::vector<NameUse> nameUses(const BlockSyntax &block, const Signatures &routines);

// The distinct names, in the order of first use, that `block` reads
// (including readWrite and reference) and that it gives a value (write,
// readWrite, reference). Called names are left out.
std::vector<std::string> namesRead(const BlockSyntax &block, const Signatures &routines);
std::vector<std::string> namesWritten(const BlockSyntax &block, const Signatures &routines);

// Calls `visit` for `e` and every expression inside it, outside in.
void forEachExpression(const Expression &e, const std::function<void(const Expression &)> &visit);

} // namespace tok
