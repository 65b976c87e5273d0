/*
 * Gathers, in one pass over an editor's diagrams, what the algorithm check needs to know about
 * names, scopes and structure. Signatures and the main declarations are read first, because
 * reading each block's names needs the signatures. Each diagram then gets its block facts, its
 * scope from the heading and its nested pieces. Only when that is done for every diagram can the
 * writes of routines be spread through their calls, and the per-name lists of blocks are built
 * last from that result. Those lists are in ascending order, which the range searches at the end
 * depend on.
 */
#include "pascal/algorithmfacts.h"

#include "document/blockrecordcodec.h"
#include "pascal/expressionreader.h"
#include "pascal/standardnames.h"

#include <algorithm>

namespace tok {
namespace {

// The names an enumeration brings, wherever in `t` it stands.
void enumerationValues(const TypeSpec &t, NameSet &to)
{
    // An enumeration can stand inside another type, as in a record field of type (red, green), and
    // its names still enter the scope around it, so the nested types are searched too.
    for (const Identifier &v : t.values)
        to.insert(v.name);
    for (const TypeSpec &r : t.ranges)
        enumerationValues(r, to);
    for (const TypeSpec &e : t.element)
        enumerationValues(e, to);
    for (const NameGroup &g : t.fields)
        enumerationValues(g.type, to);
}

// Declarations into variables, the others, and what starts with a value.
void declare(const std::vector<Declaration> &declarations, NameSet &variables, NameSet &others,
             NameSet &initialized, NameSet *routines)
{
    for (const Declaration &d : declarations) {
        for (const Identifier &n : d.names) {
            if (d.kind == Declaration::Kind::variable) {
                variables.insert(n.name);
                if (d.value)
                    initialized.insert(n.name);
            } else if (d.kind == Declaration::Kind::routine && routines) {
                // Only a caller that passes a set gets routine names apart; with null, as for a
                // heading's own declarations, they fall to the others and still count as no
                // variable.
                routines->insert(n.name);
            } else {
                others.insert(n.name);
            }
        }
        if (d.type)
            enumerationValues(*d.type, others);
    }
}

// Moves the positions of nested pieces along with the outer ones, since all of them index the same
// list.
void shift(std::vector<Piece> &pieces, std::size_t by)
{
    for (Piece &p : pieces) {
        p.record += by;
        p.endRecord += by;
        shift(p.inside, by);
        shift(p.noBranch, by);
    }
}

BlockFacts::PathEnd pathEndOf(const std::string &callee)
{
    using End = BlockFacts::PathEnd;
    return callee == "break" || callee == "continue" ? End::loop
        : callee == "exit"                           ? End::routine
        : callee == "halt"                           ? End::program
                                                     : End::none;
}

BlockFacts factsOf(const TBlok &b, const BlockSyntax &syntax, const Signatures &signatures)
{
    BlockFacts f;
    f.block = &b;
    f.readable = syntax.ok();
    f.uses = nameUses(syntax, signatures);
    // A head whose variable is anything but a plain name leaves forVariable empty.
    if (syntax.forHead && syntax.forHead->variable.is(ExpressionKind::name)) {
        const Expression &v = syntax.forHead->variable;
        f.forVariable = Identifier{v.name, v.text, v.span};
    }
    for (const Statement &s : syntax.statements) {
        if (s.kind == Statement::Kind::unsupported || s.kind == Statement::Kind::invalid)
            f.opaque = true;
        // The first call that ends the path decides for the block: in "exit(5); break" the end
        // stays routine with exitValue true, as the break is never reached.
        if (s.kind != Statement::Kind::call || f.pathEnd != BlockFacts::PathEnd::none)
            continue;
        f.pathEnd = pathEndOf(s.callee.name);
        f.exitValue = f.pathEnd == BlockFacts::PathEnd::routine && !s.arguments.empty();
    }
    return f;
}

// The diagram's structure: a routine's from its heading, the main
// program's after its START.
void readStructure(const BlockList &list, DiagramFacts &d)
{
    std::vector<BlockRecord> records;
    records.reserve(list.size());
    for (const auto &b : list)
        records.push_back(recordOf(*b));
    if (d.routine) {
        if (std::optional<Fragment> f = parseFragment(records, true)) {
            d.body = std::move(f->pieces);
            d.structured = true;
        }
        return;
    }
    // START alone, or no block at all, is a valid structure with an empty body.
    if (records.size() <= 1) {
        d.structured = true;
        return;
    }
    // START is left out of the parse, so every position comes back one too low: a while standing
    // right after START is parsed as record 0 and shifted to 1, its place in the diagram's blocks.
    records.erase(records.begin());
    if (std::optional<Fragment> f = parseFragment(records, false)) {
        d.body = std::move(f->pieces);
        shift(d.body, 1);
        d.structured = true;
    }
}

} // namespace

// Any access but a plain read counts as giving a value, so readWrite answers true both here and in
// readsValue.
bool givesValue(Access a) { return a != Access::read; }
bool readsValue(Access a) { return a == Access::read || a == Access::readWrite; }

bool ProgramFacts::isLocal(const DiagramFacts &d, const std::string &name) const
{
    return d.routine && (d.parameters.count(name) || d.localVariables.count(name));
}

bool ProgramFacts::isVariable(const DiagramFacts &d, const std::string &name) const
{
    if (isLocal(d, name))
        return true;
    // A local constant or type hides a global variable of the same name, so this must be settled
    // before the globals are asked.
    if (d.routine && (d.localOthers.count(name) || (d.function && name == "result")))
        return false;
    if (globalVariables.count(name))
        return true;
    return !usesUnits && !globalOthers.count(name) && !routines.count(name) && !standardName(name);
}

NameSet ProgramFacts::givenValues(const NameUse &use) const
{
    // A call stands for everything its routine may write; a name with no entry, such as a standard
    // procedure, gives nothing here.
    if (use.call) {
        const auto w = routineWrites.find(use.name);
        return w == routineWrites.end() ? NameSet() : w->second;
    }
    return givesValue(use.access) ? NameSet{use.name} : NameSet();
}

ProgramFacts programFacts(const Editor &editor, const std::vector<std::string> &declarations)
{
    ProgramFacts p;
    p.signatures = signaturesOf(editor);
    const DeclarationsSyntax mainDeclarations = readDeclarations(declarations);
    declare(mainDeclarations.declarations, p.globalVariables, p.globalOthers, p.globalInitialized, &p.routines);
    p.usesUnits = std::any_of(mainDeclarations.declarations.begin(), mainDeclarations.declarations.end(),
                              [](const Declaration &d) { return d.kind == Declaration::Kind::uses; });
    for (std::size_t i = 0; i < editor.diagrams.size(); ++i) {
        const BlockList *list = editor.diagrams[i].get();
        DiagramFacts d;
        d.index = static_cast<std::int64_t>(i);
        bool whole = list != nullptr;
        std::optional<Heading> heading;
        if (list)
            for (const auto &b : *list) {
                whole = whole && b;
                // An empty entry keeps later blocks at the same index as in the list; the
                // structure of such a diagram is not read, since that dereferences every block.
                if (!b) {
                    d.blocks.emplace_back();
                    continue;
                }
                BlockSyntax syntax = readBlock(*b);
                d.blocks.push_back(factsOf(*b, syntax, p.signatures));
                d.opaque = d.opaque || d.blocks.back().opaque;
                if (d.blocks.size() == 1)
                    heading = std::move(syntax.heading);
            }
        if (heading) {
            const Heading &h = *heading;
            d.routine = true;
            d.function = h.function;
            d.name = h.name.name;
            d.nameText = h.name.text;
            p.routines.insert(d.name);
            for (const Parameter &param : h.parameters) {
                d.parameters.insert(param.name.name);
                // An out parameter brings no value in, so it does not start as initialized.
                if (param.mode != ParameterMode::out)
                    d.initialized.insert(param.name.name);
            }
            declare(h.declarations, d.localVariables, d.localOthers, d.initialized, nullptr);
        }
        // Must follow the heading, because d.routine chooses how the blocks are parsed.
        if (whole)
            readStructure(*list, d);
        p.diagrams.push_back(std::move(d));
    }

    // What each routine may give a value to outside itself, through the
    // routines it calls too, until nothing more is found.
    for (bool grew = true; grew;) {
        // The sets only grow and the names are finite, so this ends. If p calls q, q writes g and
        // p is listed first, round one gives g to q, round two to p, and round three finds nothing
        // new.
        grew = false;
        for (const DiagramFacts &d : p.diagrams) {
            if (!d.routine)
                continue;
            // This reference survives entries added to the map, and givenValues returns a copy, so
            // a routine that calls itself can insert here while its own writes are being walked.
            NameSet &writes = p.routineWrites[d.name];
            const std::size_t before = writes.size();
            for (const BlockFacts &b : d.blocks)
                for (const NameUse &u : b.uses)
                    for (const std::string &n : p.givenValues(u))
                        if (!p.isLocal(d, n) && n != d.name)
                            writes.insert(n);
            grew = grew || writes.size() != before;
        }
    }
    for (DiagramFacts &d : p.diagrams)
        for (std::size_t i = 0; i < d.blocks.size(); ++i) {
            // Collected as a set so that a block giving a name a value twice is listed once.
            NameSet given;
            for (const NameUse &u : d.blocks[i].uses)
                given.merge(p.givenValues(u));
            for (const std::string &n : given)
                d.givers[n].push_back(i);
            if (d.blocks[i].pathEnd != BlockFacts::PathEnd::none)
                d.pathEnds.push_back(i);
        }
    return p;
}

std::optional<std::size_t> DiagramFacts::firstGiver(const std::string &name, std::size_t first, std::size_t last) const
{
    const auto g = givers.find(name);
    if (g == givers.end())
        return std::nullopt;
    // With givers 2, 5 and 9, the range 3 to 6 finds 5, while 6 to 8 lands on 9 and gives nothing.
    const auto at = std::lower_bound(g->second.begin(), g->second.end(), first);
    return at != g->second.end() && *at <= last ? std::optional(*at) : std::nullopt;
}

bool DiagramFacts::endsPathWithin(std::size_t first, std::size_t last) const
{
    // An empty body makes `last` smaller than `first`, and then no block can match.
    const auto at = std::lower_bound(pathEnds.begin(), pathEnds.end(), first);
    return at != pathEnds.end() && *at <= last;
}

namespace {

// The last block a piece holds: its end block, or what it holds last.
std::size_t lastRecordOf(const Piece &piece)
{
    if (piece.closed)
        return piece.endRecord;
    // Without an end block the last position may lie in either branch, so both are followed down
    // and the larger wins.
    std::size_t last = piece.record;
    if (!piece.inside.empty())
        last = std::max(last, lastRecordOf(piece.inside.back()));
    if (!piece.noBranch.empty())
        last = std::max(last, lastRecordOf(piece.noBranch.back()));
    return last;
}

} // namespace

// A closed loop with its head at 4 and its end at 7 gives 6; with the end at 5 it gives 4, the
// head itself.
std::size_t lastInBody(const Piece &piece) { return piece.closed ? piece.endRecord - 1 : lastRecordOf(piece); }

} // namespace tok
