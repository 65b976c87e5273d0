#include "pascal/algorithmcheck.h"

#include "pascal/algorithmfacts.h"
#include "pascal/standardnames.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace tok {
namespace {

using End = BlockFacts::PathEnd;

// A finding of the rule being run, on a block of a diagram.
using Report = std::function<void(const DiagramFacts &, const BlockFacts &, const std::string &name)>;
using Finder = void (*)(const ProgramFacts &, const Report &);

// The names given a value on every path to a point; `all` past a point no
// path reaches (after exit), where every name counts as given.
struct Given {
    bool all = false;
    NameSet names;
    bool has(const std::string &n) const { return all || names.count(n); }
};

// What holds after either of two paths.
Given meet(const Given &a, const Given &b)
{
    if (a.all)
        return b;
    if (b.all)
        return a;
    Given both;
    std::set_intersection(a.names.begin(), a.names.end(), b.names.begin(), b.names.end(),
                          std::inserter(both.names, both.names.end()));
    return both;
}

// Follows a diagram's structure from its first block to its end, knowing at
// each block what every path has given a value to: a loop's body runs with
// what holds before its first pass, a branch not taken gives nothing.
class ValueWalk {
public:
    ValueWalk(const ProgramFacts &p, const DiagramFacts &d) : p_(p), d_(d) {}

    // A name read where some path has not given it a value.
    std::function<void(const BlockFacts &, const NameUse &)> unsetRead = [](const BlockFacts &, const NameUse &) {};
    // A path that leaves the routine (exit), with what it has given.
    std::function<void(const BlockFacts &, const Given &)> routineLeft = [](const BlockFacts &, const Given &) {};

    Given sequence(const std::vector<Piece> &pieces, Given g)
    {
        for (const Piece &piece : pieces)
            g = this->piece(piece, std::move(g));
        return g;
    }

private:
    Given block(const BlockFacts &b, Given g)
    {
        if (g.all)
            return g;
        for (const NameUse &u : b.uses) {
            if (!u.call && readsValue(u.access) && !u.element && !g.has(u.name))
                unsetRead(b, u);
            for (const std::string &n : p_.givenValues(u))
                g.names.insert(n);
        }
        if (b.exitValue)
            g.names.insert(d_.name);
        if (b.pathEnd == End::routine)
            routineLeft(b, g);
        // Past what nobody can follow, or a path that ends, nothing is missing.
        if (b.opaque || b.pathEnd != End::none)
            g.all = true;
        return g;
    }

    Given piece(const Piece &p, Given g)
    {
        const BlockFacts &head = d_.at(p.record);
        switch (p.kind) {
        case oblici::uslov: {
            g = block(head, std::move(g));
            return meet(sequence(p.inside, g), sequence(p.noBranch, g));
        }
        case oblici::dauslov:
            g = block(head, std::move(g));
            return meet(g, sequence(p.inside, g));
        case oblici::wpetlja:
        case oblici::fpetlja:
            g = block(head, std::move(g));
            sequence(p.inside, g);
            return g;
        case oblici::rpetlja: {
            Given after = sequence(p.inside, block(head, g));
            if (p.closed)
                after = block(d_.at(p.endRecord), std::move(after));
            return after;
        }
        case oblici::cuslov: {
            g = block(head, std::move(g));
            Given out = g;
            for (const Piece &branch : p.inside)
                out = meet(out, sequence(branch.inside, block(d_.at(branch.record), g)));
            return out;
        }
        default:
            return block(head, std::move(g));
        }
    }

    const ProgramFacts &p_;
    const DiagramFacts &d_;
};

Given startOf(const ProgramFacts &p, const DiagramFacts &d)
{
    Given g;
    g.names = d.routine ? d.initialized : p.globalInitialized;
    return g;
}

// Calls `visit` for every loop of `pieces` and those inside them.
void forEachPiece(const std::vector<Piece> &pieces, const std::function<void(const Piece &)> &visit)
{
    for (const Piece &p : pieces) {
        visit(p);
        forEachPiece(p.inside, visit);
        forEachPiece(p.noBranch, visit);
    }
}

void readBeforeValue(const ProgramFacts &p, const Report &report)
{
    for (const DiagramFacts &d : p.diagrams) {
        if (!d.structured)
            continue;
        // A routine's own variables only: what the ones outside it hold
        // depends on where it is called from.
        NameSet reported;
        ValueWalk walk(p, d);
        walk.unsetRead = [&](const BlockFacts &b, const NameUse &u) {
            const bool mine = d.routine ? p.isLocal(d, u.name) : p.isVariable(d, u.name);
            if (mine && reported.insert(u.name).second)
                report(d, b, u.text);
        };
        walk.sequence(d.body, startOf(p, d));
    }
}

// Standard functions whose value changes with no variable of the program:
// a loop on them ends when the input or the clock says.
bool changesByItself(const std::string &name)
{
    static const NameSet names = {"eof", "eoln", "seekeof", "seekeoln", "random", "keypressed", "readkey",
                                  "ioresult", "filepos", "filesize"};
    return names.count(name) > 0;
}

void loopNeverChanges(const ProgramFacts &p, const Report &report)
{
    for (const DiagramFacts &d : p.diagrams) {
        if (!d.structured || d.opaque)
            continue;
        forEachPiece(d.body, [&](const Piece &loop) {
            const bool repeat = loop.kind == oblici::rpetlja && loop.closed;
            if (loop.kind != oblici::wpetlja && !repeat)
                return;
            const BlockFacts &condition = d.at(repeat ? loop.endRecord : loop.record);
            if (!condition.syntax.ok())
                return;
            std::vector<const NameUse *> variables;
            for (const NameUse &u : condition.uses) {
                if (p.routines.count(u.name) || changesByItself(u.name))
                    return; // the program's routine may change what the condition reads
                if (!u.call && p.isVariable(d, u.name)
                    && std::none_of(variables.begin(), variables.end(), [&](const NameUse *v) { return v->name == u.name; }))
                    variables.push_back(&u);
            }
            if (variables.empty())
                return;
            NameSet changed;
            bool leaves = false;
            forEachBlock(d, loop.inside, [&](const BlockFacts &b) {
                leaves = leaves || b.pathEnd != End::none;
                for (const NameUse &u : b.uses)
                    for (const std::string &n : p.givenValues(u))
                        changed.insert(n);
            });
            if (leaves || std::any_of(variables.begin(), variables.end(),
                                      [&](const NameUse *v) { return changed.count(v->name) > 0; }))
                return;
            std::string names;
            for (const NameUse *v : variables)
                names += (names.empty() ? "" : ", ") + v->text;
            report(d, condition, names);
        });
    }
}

void forVariableChanged(const ProgramFacts &p, const Report &report)
{
    for (const DiagramFacts &d : p.diagrams) {
        if (!d.structured)
            continue;
        forEachPiece(d.body, [&](const Piece &loop) {
            const BlockFacts &head = d.at(loop.record);
            if (loop.kind != oblici::fpetlja || !head.syntax.forHead
                || !head.syntax.forHead->variable.is(ExpressionKind::name))
                return;
            const Expression &variable = head.syntax.forHead->variable;
            bool found = false;
            forEachBlock(d, loop.inside, [&](const BlockFacts &b) {
                for (const NameUse &u : b.uses)
                    if (!found && p.givenValues(u).count(variable.name)) {
                        found = true;
                        report(d, b, variable.text);
                    }
            });
        });
    }
}

void functionWithoutValue(const ProgramFacts &p, const Report &report)
{
    for (const DiagramFacts &d : p.diagrams) {
        if (!d.function || !d.structured)
            continue;
        bool missing = false;
        const auto given = [&](const Given &g) { return g.has(d.name) || g.has("result"); };
        ValueWalk walk(p, d);
        walk.routineLeft = [&](const BlockFacts &, const Given &g) { missing = missing || !given(g); };
        missing = !given(walk.sequence(d.body, startOf(p, d))) || missing;
        if (missing)
            report(d, d.blocks.front(), d.nameText);
    }
}

// Whether a use reads the value, for a variable that must be read somewhere:
// a var parameter may read it, a for loop reads its own counter.
bool readsSomehow(const BlockFacts &b, const NameUse &u)
{
    if (u.call)
        return false;
    if (u.access != Access::write)
        return true;
    return b.syntax.forHead && b.syntax.forHead->variable.is(ExpressionKind::name)
        && b.syntax.forHead->variable.name == u.name;
}

void valueNeverRead(const ProgramFacts &p, const Report &report)
{
    struct Use {
        const DiagramFacts *diagram = nullptr;
        const BlockFacts *firstGiven = nullptr;
        std::string text;
        bool read = false;
    };
    // The program's variables in one table, each routine's own in one of its
    // own: a name is read where its scope reads it.
    std::map<std::string, Use, std::less<>> globals;
    bool anyOpaque = false;
    for (const DiagramFacts &d : p.diagrams) {
        anyOpaque = anyOpaque || d.opaque;
        std::map<std::string, Use, std::less<>> locals;
        for (const BlockFacts &b : d.blocks)
            for (const NameUse &u : b.uses) {
                if (u.call || !p.isVariable(d, u.name) || d.parameters.count(u.name))
                    continue;
                Use &use = (p.isLocal(d, u.name) ? locals : globals)[u.name];
                use.read = use.read || readsSomehow(b, u);
                if (!use.firstGiven && givesValue(u.access)) {
                    use.diagram = &d;
                    use.firstGiven = &b;
                    use.text = u.text;
                }
            }
        if (!d.opaque)
            for (const auto &[name, use] : locals)
                if (use.firstGiven && !use.read)
                    report(d, *use.firstGiven, use.text);
    }
    if (!anyOpaque)
        for (const auto &[name, use] : globals)
            if (use.firstGiven && !use.read)
                report(*use.diagram, *use.firstGiven, use.text);
}

struct Row {
    CheckRuleRow shown;
    Finder find;
};

const std::vector<Row> &rows()
{
    static const std::vector<Row> table = {
        {{CheckRule::readBeforeValue, "Promenljiva \"%1\" se cita pre nego sto dobije vrednost"}, readBeforeValue},
        {{CheckRule::loopNeverChanges, "Telo petlje ne menja nista od cega zavisi uslov (%1): petlja se mozda nikad "
                                       "ne zavrsava"},
         loopNeverChanges},
        {{CheckRule::forVariableChanged, "Promenljiva \"%1\" broji for petlju, a telo petlje joj menja vrednost"},
         forVariableChanged},
        {{CheckRule::functionWithoutValue, "Funkcija \"%1\" se na nekom putu zavrsava bez rezultata"},
         functionWithoutValue},
        {{CheckRule::valueNeverRead, "Promenljiva \"%1\" dobija vrednost, a nigde se ne cita"}, valueNeverRead},
    };
    return table;
}

std::string filled(const char *message, const std::string &name)
{
    std::string text = message;
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

} // namespace

const std::vector<CheckRuleRow> &checkRules()
{
    static const std::vector<CheckRuleRow> shown = [] {
        std::vector<CheckRuleRow> out;
        for (const Row &r : rows())
            out.push_back(r.shown);
        return out;
    }();
    return shown;
}

std::vector<Finding> checkAlgorithm(const Editor &editor, const std::vector<std::string> &declarations)
{
    const ProgramFacts facts = programFacts(editor, declarations);
    struct Placed {
        std::int64_t diagram, index;
        std::size_t row;
        Finding finding;
    };
    std::vector<Placed> found;
    for (std::size_t r = 0; r < rows().size(); ++r) {
        const Row &row = rows()[r];
        row.find(facts, [&](const DiagramFacts &d, const BlockFacts &b, const std::string &name) {
            const std::int64_t index = &b - d.blocks.data();
            found.push_back({d.index, index, r,
                             {row.shown.rule, d.index, b.block->serial, name, filled(row.shown.message, name)}});
        });
    }
    std::stable_sort(found.begin(), found.end(), [](const Placed &a, const Placed &b) {
        return std::tie(a.diagram, a.index, a.row) < std::tie(b.diagram, b.index, b.row);
    });
    std::vector<Finding> out;
    for (Placed &p : found)
        out.push_back(std::move(p.finding));
    return out;
}

} // namespace tok
