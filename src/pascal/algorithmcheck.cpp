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

// What every path to a point has given a value to, kept as one set that
// the walk adds to and takes back: a branch's additions are undone when it
// ends, so a structure costs what it holds, however deep it lies. Past a
// point no path reaches (after exit) every name counts as given.
class Given {
public:
    explicit Given(NameSet names) : names_(std::move(names)) {}

    bool has(const std::string &n) const { return unreachable_ || names_.count(n); }
    bool unreachable() const { return unreachable_; }
    void give(const std::string &n)
    {
        if (!unreachable_ && names_.insert(n).second)
            added_.push_back(n);
    }
    void endPath() { unreachable_ = true; }

    // A point to come back to: what was added since, and whether it was reached.
    struct Mark {
        std::size_t added;
        bool unreachable;
    };
    Mark mark() const { return {added_.size(), unreachable_}; }
    NameSet addedSince(Mark m) const
    {
        return NameSet(added_.begin() + static_cast<std::ptrdiff_t>(m.added), added_.end());
    }
    // Back to `m`; returns what was added since and whether the end was reached.
    std::pair<NameSet, bool> undo(Mark m)
    {
        NameSet since;
        while (added_.size() > m.added) {
            names_.erase(added_.back());
            since.insert(std::move(added_.back()));
            added_.pop_back();
        }
        const bool reached = !unreachable_;
        unreachable_ = m.unreachable;
        return {std::move(since), reached};
    }

private:
    NameSet names_;
    std::vector<std::string> added_;
    bool unreachable_ = false;
};

// Follows a diagram's structure from its first block to its end, knowing at
// each block what every path has given a value to: a loop's body runs with
// what holds before its first pass, a branch not taken gives nothing.
class ValueWalk {
public:
    ValueWalk(const ProgramFacts &p, const DiagramFacts &d, NameSet start) : p_(p), d_(d), given_(std::move(start)) {}

    // A name read where some path has not given it a value.
    std::function<void(const BlockFacts &, const NameUse &)> unsetRead = [](const BlockFacts &, const NameUse &) {};
    // A path that leaves the routine (exit), with what it has given.
    std::function<void(const BlockFacts &, const Given &)> routineLeft = [](const BlockFacts &, const Given &) {};

    // Walks the diagram; what holds at its end.
    const Given &walk()
    {
        sequence(d_.body);
        return given_;
    }

private:
    void sequence(const std::vector<Piece> &pieces)
    {
        for (const Piece &piece : pieces)
            this->piece(piece);
    }

    void block(const BlockFacts &b)
    {
        if (given_.unreachable())
            return;
        for (const NameUse &u : b.uses) {
            if (!u.call && readsValue(u.access) && !u.element && !given_.has(u.name))
                unsetRead(b, u);
            for (const std::string &n : p_.givenValues(u))
                given_.give(n);
        }
        if (b.exitValue)
            given_.give(d_.name);
        if (b.pathEnd == End::routine)
            routineLeft(b, given_);
        if (b.pathEnd == End::loop && !loops_.empty())
            loops_.back().leave(given_.addedSince(loops_.back().mark));
        // Past what nobody can follow, or a path that ends, nothing is missing.
        if (b.opaque || b.pathEnd != End::none)
            given_.endPath();
    }

    // What holds after a branch that may not run: what held before it.
    void mayRun(const std::vector<Piece> &pieces)
    {
        const Given::Mark before = given_.mark();
        sequence(pieces);
        given_.undo(before);
    }

    // A loop walked into: what every break or continue of its own has
    // given since the loop began, when one left it.
    struct Loop {
        Given::Mark mark;
        bool left = false;
        NameSet given;
        void leave(NameSet since)
        {
            if (!left)
                given = std::move(since);
            else
                std::erase_if(given, [&](const std::string &n) { return !since.count(n); });
            left = true;
        }
    };

    Loop loopBody(const std::vector<Piece> &pieces)
    {
        loops_.push_back({given_.mark()});
        sequence(pieces);
        Loop loop = std::move(loops_.back());
        loops_.pop_back();
        return loop;
    }

    void piece(const Piece &p)
    {
        const BlockFacts &head = d_.at(p.record);
        block(head);
        switch (p.kind) {
        case oblici::uslov: {
            // After both branches: what each of them gives, or all that one
            // gives when the other's end is never reached.
            const Given::Mark before = given_.mark();
            sequence(p.inside);
            auto [yes, yesReached] = given_.undo(before);
            sequence(p.noBranch);
            auto [no, noReached] = given_.undo(before);
            if (!yesReached && !noReached) {
                given_.endPath();
                return;
            }
            for (const std::string &n : !yesReached ? no : !noReached ? yes : NameSet())
                given_.give(n);
            if (yesReached && noReached)
                for (const std::string &n : yes)
                    if (no.count(n))
                        given_.give(n);
            return;
        }
        case oblici::dauslov:
            mayRun(p.inside);
            return;
        case oblici::wpetlja:
        case oblici::fpetlja: {
            const Given::Mark before = given_.mark();
            loopBody(p.inside);
            given_.undo(before);
            return;
        }
        case oblici::rpetlja: {
            // Its body runs once at least; a break leaves it with what it
            // has given by then.
            const Loop loop = loopBody(p.inside);
            if (p.closed)
                block(d_.at(p.endRecord));
            if (!loop.left)
                return;
            auto [atEnd, endReached] = given_.undo(loop.mark);
            for (const std::string &n : loop.given)
                if (!endReached || atEnd.count(n))
                    given_.give(n);
            return;
        }
        case oblici::cuslov:
            for (const Piece &branch : p.inside) {
                const Given::Mark before = given_.mark();
                block(d_.at(branch.record));
                sequence(branch.inside);
                given_.undo(before);
            }
            return;
        default:
            return;
        }
    }

    const ProgramFacts &p_;
    const DiagramFacts &d_;
    Given given_;
    std::vector<Loop> loops_;
};

NameSet startOf(const ProgramFacts &p, const DiagramFacts &d) { return d.routine ? d.initialized : p.globalInitialized; }

// Calls `visit` for every piece of `pieces` and those inside them.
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
        ValueWalk walk(p, d, startOf(p, d));
        walk.unsetRead = [&](const BlockFacts &b, const NameUse &u) {
            const bool mine = d.routine ? p.isLocal(d, u.name) : p.isVariable(d, u.name);
            if (mine && reported.insert(u.name).second)
                report(d, b, u.text);
        };
        walk.walk();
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
            if (!condition.readable)
                return;
            std::vector<const NameUse *> variables;
            for (const NameUse &u : condition.uses) {
                if (p.routines.count(u.name) || changesByItself(u.name))
                    return; // a routine of the program, or the input, may change what it reads
                if (!u.call && p.isVariable(d, u.name)
                    && std::none_of(variables.begin(), variables.end(), [&](const NameUse *v) { return v->name == u.name; }))
                    variables.push_back(&u);
            }
            const std::size_t first = loop.record + 1, last = lastInBody(loop);
            if (variables.empty() || first > last || d.endsPathWithin(first, last)
                || std::any_of(variables.begin(), variables.end(),
                               [&](const NameUse *v) { return d.firstGiver(v->name, first, last).has_value(); }))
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
            if (loop.kind != oblici::fpetlja || !head.forVariable)
                return;
            const Identifier &variable = *head.forVariable;
            if (const std::optional<std::size_t> at =
                    d.firstGiver(variable.name, loop.record + 1, lastInBody(loop)))
                report(d, d.at(*at), variable.text);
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
        ValueWalk walk(p, d, startOf(p, d));
        walk.routineLeft = [&](const BlockFacts &, const Given &g) { missing = missing || !given(g); };
        missing = !given(walk.walk()) || missing;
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
    return b.forVariable && b.forVariable->name == u.name;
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
                             {row.shown.rule, d.index, index, b.block->serial, name, filled(row.shown.message, name)}});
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
