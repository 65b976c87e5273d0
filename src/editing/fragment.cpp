#include "editing/fragment.h"

#include <algorithm>

namespace tok {
namespace {

std::size_t lineCountOf(const BlockRecord &r)
{
    return carriesText(r.oblik) ? static_cast<std::size_t>(std::clamp<std::int64_t>(r.brred, 0, 6)) : 0;
}

// The text a block of `r` is made with: its lines, and where the memo wrapped them.
void takeText(const BlockRecord &r, std::vector<std::string> &lines, std::vector<bool> &wrapped)
{
    const std::size_t n = lineCountOf(r);
    lines.assign(r.lines.begin(), r.lines.begin() + static_cast<std::ptrdiff_t>(n));
    wrapped.assign(r.wrapped.begin(), r.wrapped.begin() + static_cast<std::ptrdiff_t>(n));
}

// What ends a sequence of pieces: the end block of the structure that holds
// it, the join of its if-then-else (at the condition's depth), the first block
// of the no branch (for a yes branch), or the next branch of its case.
struct Stop {
    std::optional<oblici> endKind;
    std::int64_t joinDepth = -1;
    std::int64_t noBranchDepth = -1;
    bool caseBranch = false;
};

class Parser {
public:
    // Reads `records` from the one at `from`.
    explicit Parser(const std::vector<BlockRecord> &records, std::size_t from = 0) : r_(records), i_(from) {}

    // Structures nested past maxFragmentNesting stopped the reading.
    bool tooDeep = false;

    bool atEnd() const { return i_ >= r_.size(); }
    const BlockRecord *next() const { return atEnd() ? nullptr : &r_[i_]; }

    bool sequence(std::vector<Piece> &out, const Stop &stop)
    {
        for (const BlockRecord *x = next(); x; x = next()) {
            if (stops(*x, stop))
                return true;
            Piece p;
            if (!piece(p))
                return false;
            out.push_back(std::move(p));
        }
        return true;
    }

    // A branch of a case: its head and its blocks.
    bool branch(Piece &p)
    {
        p.kind = oblici::ctelo;
        p.record = i_;
        takeText(r_[i_++], p.lines, p.wrapped);
        return sequence(p.inside, Stop{.caseBranch = true});
    }

private:
    static bool stops(const BlockRecord &x, const Stop &stop)
    {
        return (stop.endKind && x.oblik == *stop.endKind)
            || (stop.joinDepth >= 0 && x.oblik == oblici::krajif && x.hy == stop.joinDepth)
            || (stop.noBranchDepth >= 0 && x.hy == stop.noBranchDepth && x.pos == 1 && !x.yesBranch
                && x.oblik != oblici::ctelo)
            || (stop.caseBranch && (x.oblik == oblici::ctelo || x.oblik == oblici::krajc));
    }

    // Takes the end block `kind` when it comes next.
    bool closes(oblici kind, std::int64_t depth, Piece &p)
    {
        const BlockRecord *x = next();
        if (!x || x->oblik != kind || (depth >= 0 && x->hy != depth))
            return false;
        takeText(*x, p.endLines, p.endWrapped);
        p.endRecord = i_++;
        return p.closed = true;
    }

    bool piece(Piece &p)
    {
        p.record = i_;
        const BlockRecord &x = r_[i_++];
        p.kind = x.oblik;
        takeText(x, p.lines, p.wrapped);
        if (!isStructureHead(x.oblik)) {
            // Not a start block, a branch head outside its case, an end
            // block that closes nothing.
            return x.oblik == oblici::prav || x.oblik == oblici::ulaz || x.oblik == oblici::izlaz
                || x.oblik == oblici::func || x.oblik == oblici::krajp;
        }
        if (depth_ == maxFragmentNesting) {
            tooDeep = true;
            return false;
        }
        ++depth_;
        const bool read = structure(x, p);
        --depth_;
        return read;
    }

    // The structure `x` heads, from its head on.
    bool structure(const BlockRecord &x, Piece &p)
    {
        switch (x.oblik) {
        case oblici::wpetlja: case oblici::fpetlja: case oblici::rpetlja: case oblici::dauslov:
            if (!sequence(p.inside, Stop{.endKind = endKindOf(x.oblik)}))
                return false;
            closes(endKindOf(x.oblik), -1, p);
            return true;
        case oblici::uslov:
            if (!sequence(p.inside, Stop{.joinDepth = x.hy, .noBranchDepth = x.hy + 1})
                || !sequence(p.noBranch, Stop{.joinDepth = x.hy}))
                return false;
            closes(oblici::krajif, x.hy, p);
            return true;
        case oblici::cuslov:
            while (next() && next()->oblik == oblici::ctelo) {
                Piece b;
                if (!branch(b))
                    return false;
                p.inside.push_back(std::move(b));
            }
            closes(oblici::krajc, -1, p);
            return true;
        default:
            return false;
        }
    }

    const std::vector<BlockRecord> &r_;
    std::size_t i_ = 0;
    int depth_ = 0;
};

// The pieces of `records` as parseFragment takes them, read by `parser`.
std::optional<Fragment> pieces(const std::vector<BlockRecord> &records, bool wholeDiagram, Parser &parser)
{
    Fragment f;
    if (wholeDiagram) {
        const BlockRecord &h = records.front();
        if (h.oblik != oblici::popr && h.oblik != oblici::pofu)
            return std::nullopt;
        Piece heading;
        heading.kind = h.oblik;
        takeText(h, heading.lines, heading.wrapped);
        f.heading = std::move(heading);
        if (!parser.sequence(f.pieces, Stop{}) || !parser.atEnd())
            return std::nullopt;
        return f;
    }
    if (records.front().oblik == oblici::ctelo) {
        // A case branch copied alone, with its blocks.
        Piece b;
        if (!parser.branch(b) || !parser.atEnd())
            return std::nullopt;
        f.pieces.push_back(std::move(b));
        return f;
    }
    if (!parser.sequence(f.pieces, Stop{}) || !parser.atEnd())
        return std::nullopt;
    return f;
}

} // namespace

std::optional<Fragment> parseFragment(const std::vector<BlockRecord> &records, bool wholeDiagram, bool *tooDeep)
{
    if (records.empty())
        return std::nullopt;
    Parser parser(records, wholeDiagram ? 1 : 0);
    std::optional<Fragment> f = pieces(records, wholeDiagram, parser);
    if (tooDeep)
        *tooDeep = parser.tooDeep;
    return f;
}

} // namespace tok
