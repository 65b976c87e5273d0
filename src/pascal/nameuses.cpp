/*
 * Walks a block's syntax tree and turns it into a flat list of name uses in the order a run meets
 * them. A collector goes through the block's statements, conditions, loop head, labels and heading
 * and appends to one list, so the order of its calls is the order of the result. How an argument
 * is used depends on a table of parameter modes, which has to be filled from the program's
 * headings before blocks are examined. The lists of names read and names written are filters over
 * that same list.
 */
#include "pascal/nameuses.h"

#include "pascal/expressionreader.h"
#include "pascal/standardnames.h"

#include <algorithm>
#include <set>

namespace tok {
namespace {

using EK = ExpressionKind;

class Collector {
public:
    explicit Collector(const Signatures &routines) : routines_(routines) {}

    std::vector<NameUse> out;

    void read(const Expression &e)
    {
        switch (e.kind) {
        case EK::name:
            add(e, Access::read, false);
            break;
        case EK::call:
            call(e.name, e.text, e.span, e.operands);
            break;
        case EK::index: case EK::field: case EK::deref:
            designator(e, Access::read);
            break;
        default:
            for (const Expression &o : e.operands)
                read(o);
            break;
        }
    }

    // `e` used as `access` says: the name it stands on gets that use, its
    // indexes are read, in the order of the text when it is read, before
    // the name when it is given a value.
    void designator(const Expression &e, Access access)
    {
        // Walks inwards from the outermost node to the one the designator stands on. Operand 0 is
        // the inner designator and the rest are indexes, so a node of these kinds must have at
        // least one operand.
        const Expression *root = &e;
        std::vector<const Expression *> indexes;
        while (root->is(EK::index) || root->is(EK::field) || root->is(EK::deref)) {
            // Indexes are gathered last to first, because the walk starts at the outside. For a[i,
            // j][k] this gives k, j, i, and the reverse pass below reads i, j, k.
            for (std::size_t k = root->operands.size(); k-- > 1;)
                indexes.push_back(&root->operands[k]);
            root = &root->operands.front();
        }
        const bool first = access == Access::read;
        if (first)
            rootUse(*root, access, root != &e);
        for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
            read(**it);
        if (!first)
            rootUse(*root, access, root != &e);
    }

    void rootUse(const Expression &root, Access access, bool element)
    {
        if (root.is(EK::name))
            add(root, access, element);
        else
            read(root); // f(x)^ or (a)[1]: nothing of a name is set
    }

    void argument(const Expression &e, char use)
    {
        // Only something with a place in memory can be set. An argument such as x + 1 is read
        // whatever the parameter's mode.
        const bool settable = e.is(EK::name) || e.is(EK::index) || e.is(EK::field) || e.is(EK::deref);
        if (!settable || use == 'r') {
            read(e);
            return;
        }
        // Any letter other than r, w and b, such as the v of a var parameter, counts as a
        // reference.
        designator(e, use == 'w' ? Access::write : use == 'b' ? Access::readWrite : Access::reference);
    }

    void call(const std::string &name, const std::string &text, const SourceSpan &span,
              const std::vector<Expression> &arguments)
    {
        out.push_back({name, text, span, Access::read, true, false});
        for (std::size_t i = 0; i < arguments.size(); ++i)
            argument(arguments[i], useOf(name, i));
    }

    void statement(const Statement &s)
    {
        switch (s.kind) {
        case Statement::Kind::assignment:
            // The value comes before the target, so x := x + 1 gives a read of x and then a write.
            // With a[i] := b the order is b, i, a.
            read(s.value);
            designator(s.target, Access::write);
            break;
        case Statement::Kind::call:
            out.push_back({s.callee.name, s.callee.text, s.callee.span, Access::read, true, false});
            for (std::size_t i = 0; i < s.arguments.size(); ++i) {
                const Argument &a = s.arguments[i];
                argument(a.value, useOf(s.callee.name, i));
                // Width and decimals are read even where the value itself is set; x:n:d gives x,
                // n, d.
                if (a.width)
                    read(*a.width);
                if (a.decimals)
                    read(*a.decimals);
            }
            break;
        default:
            break;
        }
    }

    void heading(const Heading &h)
    {
        // Parameters go first, so an initial value below that reads one finds it already set.
        for (const Parameter &p : h.parameters)
            if (p.mode != ParameterMode::out)
                out.push_back({p.name.name, p.name.text, p.name.span, Access::write, false, false});
        for (const Declaration &d : h.declarations) {
            if (d.kind != Declaration::Kind::variable || !d.value)
                continue;
            read(*d.value);
            for (const Identifier &n : d.names)
                out.push_back({n.name, n.text, n.span, Access::write, false, false});
        }
    }

private:
    // Held by reference, so the signatures must outlive the collector.
    const Signatures &routines_;

    void add(const Expression &e, Access access, bool element)
    {
        out.push_back({e.name, e.text, e.span, access, false, element});
    }

    // What a call of `callee` does to its argument `index`: the program's
    // own routine first, as it hides a standard one of its name.
    char useOf(const std::string &callee, std::size_t index) const
    {
        if (const auto it = routines_.find(callee); it != routines_.end()) {
            // An argument beyond the routine's parameters counts as read, with no fall back to a
            // standard routine of the same name.
            if (index >= it->second.size())
                return 'r';
            switch (it->second[index]) {
            case ParameterMode::var: return 'v';
            case ParameterMode::out: return 'w';
            default: return 'r';
            }
        }
        if (const StandardName *s = standardName(callee))
            return standardArgumentUse(*s, index);
        return 'r';
    }
};

std::vector<std::string> distinct(const std::vector<NameUse> &uses, bool (*wanted)(Access))
{
    std::vector<std::string> names;
    std::set<std::string, std::less<>> seen;
    // The access is tested before the name is marked as seen. In x := x + 1 the read of x
    // therefore doesn't keep its later write out of the written names.
    for (const NameUse &u : uses)
        if (!u.call && wanted(u.access) && seen.insert(u.name).second)
            names.push_back(u.name);
    return names;
}

} // namespace

void addSignature(Signatures &to, const Heading &heading)
{
    if (heading.name.name.empty())
        return;
    std::vector<ParameterMode> &modes = to[heading.name.name];
    // A second heading of the same name replaces the modes of the first. Appending instead would
    // shift the positions by which arguments are matched to parameters.
    modes.clear();
    for (const Parameter &p : heading.parameters)
        modes.push_back(p.mode);
}

Signatures signaturesOf(const Editor &editor)
{
    Signatures out;
    for (const auto &list : editor.diagrams) {
        // Only the first block of a diagram can be a routine's heading; null or empty lists are
        // passed over.
        const TBlok *first = list && !list->empty() ? list->front().get() : nullptr;
        if (!first || (first->oblik != oblici::popr && first->oblik != oblici::pofu))
            continue;
        if (const BlockSyntax s = readBlock(*first); s.heading)
            addSignature(out, *s.heading);
    }
    return out;
}

std::vector<NameUse> nameUses(const BlockSyntax &block, const Signatures &routines)
{
    Collector c(routines);
    for (const Statement &s : block.statements)
        c.statement(s);
    if (block.condition)
        c.read(*block.condition);
    if (block.selector)
        c.read(*block.selector);
    if (block.forHead) {
        // Both bounds are read before the variable is set: for i := i to n gives i, n, then the
        // write of i.
        c.read(block.forHead->from);
        c.read(block.forHead->limit);
        c.designator(block.forHead->variable, Access::write);
    }
    for (const Expression &l : block.labels)
        c.read(l);
    if (block.heading)
        c.heading(*block.heading);
    // The list is a member of a local object, so without the explicit move it would be copied.
    return std::move(c.out);
}

std::vector<std::string> namesRead(const BlockSyntax &block, const Signatures &routines)
{
    // A readWrite or reference use passes both this test and the one for written names, so such a
    // name appears in both lists.
    return distinct(nameUses(block, routines), [](Access a) { return a != Access::write; });
}

std::vector<std::string> namesWritten(const BlockSyntax &block, const Signatures &routines)
{
    return distinct(nameUses(block, routines), [](Access a) { return a != Access::read; });
}

void forEachExpression(const Expression &e, const std::function<void(const Expression &)> &visit)
{
    visit(e);
    for (const Expression &o : e.operands)
        forEachExpression(o, visit);
}

} // namespace tok
