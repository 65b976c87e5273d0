/*
 * Compares two documents in two passes over the same diagram trees. The first labels them with
 * names away, matches the diagrams and edits each matched pair, so that paired nodes become
 * evidence of which student name stands for which solution name. The second labels them again with
 * that map applied, and its edits give the differences and the total distance. The pairs found in
 * the first pass are what the second walks, and both share one TextTable and one TreeDistance.
 */
#include "compare/comparison.h"

#include "compare/differences.h"
#include "compare/differencetext.h"
#include "compare/labels.h"
#include "compare/renaming.h"

#include <algorithm>
#include <set>

namespace tok::compare {

namespace {

// No range check: callers pass a tree's own diagram number or a pair's side already known not to
// be -1.
const BlockList &listOf(const Editor &e, std::int64_t d) { return *e.diagrams[static_cast<std::size_t>(d)]; }

std::vector<DiagramTree> treesOf(const Editor &e)
{
    std::vector<DiagramTree> trees;
    // trees[d] is diagram d, empty ones included, so a pair's numbers index trees, labels and name
    // lists alike.
    for (std::size_t d = 0; d < e.diagrams.size(); ++d)
        trees.push_back(diagramTree(*e.diagrams[d], static_cast<std::int64_t>(d)));
    return trees;
}

std::vector<LabelledTree> labelled(const std::vector<DiagramTree> &trees, const Editor &e, const Naming &naming,
                                   TextTable &table)
{
    std::vector<LabelledTree> out;
    for (const DiagramTree &t : trees)
        out.push_back(labelTree(t, listOf(e, t.diagram), naming, table));
    return out;
}

// Every name the document uses.
std::vector<std::string> namesOf(const std::vector<DiagramTree> &trees, const Editor &e)
{
    std::set<std::string> names;
    for (const DiagramTree &t : trees)
        for (const TreeNode &n : t.nodes)
            for (const Word &tok : nodeWords(listOf(e, t.diagram), n))
                if (tok.kind == Word::Kind::name)
                    names.insert(tok.text);
    return {names.begin(), names.end()};
}

// Where a difference stands in reading order: its place in the solution,
// then in the student's document; a place after a block comes after it.
std::int64_t order(const BlockRef &r)
{
    // Doubling leaves an odd slot behind each block: block 3 itself gives 6, a place after or
    // inside it 7, block 4 gives 8. A side with no block gives -1 and sorts first.
    return r.exists() ? 2 * r.block + (r.relation == BlockRef::Relation::self ? 0 : 1) : -1;
}

} // namespace

Comparison compareDocuments(const Editor &solution, const Editor &student, std::uint64_t largest)
{
    Comparison result;
    const std::vector<DiagramTree> solutionTrees = treesOf(solution);
    const std::vector<DiagramTree> studentTrees = treesOf(student);
    TextTable table;
    TreeDistance distance;

    // Names away: which diagrams answer which, and which blocks pair.
    const Naming away{true, nullptr};
    const std::vector<LabelledTree> a = labelled(solutionTrees, solution, away, table);
    const std::vector<LabelledTree> b = labelled(studentTrees, student, away, table);
    std::vector<std::string> aNames, bNames;
    for (const LabelledTree &t : a)
        aNames.push_back(routineName(listOf(solution, t.tree.diagram)));
    for (const LabelledTree &t : b)
        bNames.push_back(routineName(listOf(student, t.tree.diagram)));
    result.diagrams = matchDiagrams(a, b, &aNames, &bNames, distance, largest);
    // matchDiagrams pairs by main and by name without a size check, so it is made here before an
    // edit runs. The early return leaves distance 0 and similarity 1.0 at their defaults; same()
    // tests tooLarge for that reason.
    for (const DiagramPair &p : result.diagrams)
        if (p.first >= 0 && p.second >= 0
            && !comparable(a[static_cast<std::size_t>(p.first)], b[static_cast<std::size_t>(p.second)], largest)) {
            result.tooLarge = p;
            return result;
        }

    NameEvidence evidence;
    for (const DiagramPair &p : result.diagrams) {
        if (p.first < 0 || p.second < 0)
            continue;
        const LabelledTree &x = a[static_cast<std::size_t>(p.first)];
        const LabelledTree &y = b[static_cast<std::size_t>(p.second)];
        // Diagrams paired by name already share it; only a pair found by shape says that one
        // routine name stands for another.
        if (p.by == DiagramPair::By::shape)
            evidence.pairNames(aNames[static_cast<std::size_t>(p.first)], bNames[static_cast<std::size_t>(p.second)],
                               1000);
        for (const auto &[i, j] : distance.edit(x.ordered, y.ordered, editCosts(x, y)).pairs)
            evidence.pairTexts(nodeWords(listOf(solution, p.first), x.at(i)),
                               nodeWords(listOf(student, p.second), y.at(j)));
    }
    const std::unordered_map<std::string, std::string> renamed =
        evidence.assign(namesOf(studentTrees, student));
    // The map runs from student to solution. Names that map to themselves, or to something
    // starting with '?', are not reported but stay in the map for the second pass.
    for (const auto &[theirs, ours] : renamed)
        if (theirs != ours && ours[0] != '?')
            result.renamed.push_back({ours, theirs});
    // An unordered_map has no fixed order, so the list is sorted by the solution's names.
    std::sort(result.renamed.begin(), result.renamed.end(),
              [](const NamePair &x, const NamePair &y) { return x.solution < y.solution; });

    // The student's names read as the solution's: the differences.
    const std::vector<LabelledTree> s = labelled(solutionTrees, solution, Naming{}, table);
    const std::vector<LabelledTree> u = labelled(studentTrees, student, Naming{false, &renamed}, table);
    // What removing every solution node and inserting every student node would cost. At 20 a
    // block, 7 nodes on each side give 280, and a distance of 40 then means a similarity of 1 -
    // 40/280 = 0.8571.
    int whole = 0;
    for (const LabelledTree &t : s)
        whole += blockCost * t.size();
    for (const LabelledTree &t : u)
        whole += blockCost * t.size();
    struct Placed {
        std::size_t pair;
        Difference difference;
    };
    std::vector<Placed> found;
    for (std::size_t k = 0; k < result.diagrams.size(); ++k) {
        const DiagramPair &p = result.diagrams[k];
        // A pair has at least one side, so p.second is valid here. There is nothing to edit
        // against: the whole tree is charged as inserted, and the solution's BlockRef stays one
        // that does not exist.
        if (p.first < 0) {
            const LabelledTree &t = u[static_cast<std::size_t>(p.second)];
            result.distance += blockCost * t.size();
            found.push_back({k, {DifferenceKind::routineExtra, {}, {p.second, 0, BlockRef::Relation::self}, t.blocks(),
                                 "Kod ucenika je visak: " + diagramName(student, p.second) + ", resenje je nema."}});
            continue;
        }
        if (p.second < 0) {
            const LabelledTree &t = s[static_cast<std::size_t>(p.first)];
            result.distance += blockCost * t.size();
            found.push_back({k, {DifferenceKind::routineMissing, {p.first, 0, BlockRef::Relation::self}, {}, t.blocks(),
                                 "Kod ucenika nedostaje " + diagramName(solution, p.first) + " koju resenje ima."}});
            continue;
        }
        const LabelledTree &x = s[static_cast<std::size_t>(p.first)];
        const LabelledTree &y = u[static_cast<std::size_t>(p.second)];
        // The first pass's edit cannot be reused, since names now count in the labels.
        const TreeEdit edit = distance.edit(x.ordered, y.ordered, editCosts(x, y));
        result.distance += edit.distance;
        for (Difference &d : differencesOf({solution, p.first, x}, {student, p.second, y}, edit))
            found.push_back({k, std::move(d)});
    }
    // The sort is stable, so differences with the same pair and places keep the order
    // differencesOf gave them.
    std::stable_sort(found.begin(), found.end(), [](const Placed &x, const Placed &y) {
        if (x.pair != y.pair)
            return x.pair < y.pair;
        if (order(x.difference.solution) != order(y.difference.solution))
            return order(x.difference.solution) < order(y.difference.solution);
        return order(x.difference.student) < order(y.difference.student);
    });
    for (Placed &f : found)
        result.differences.push_back(std::move(f.difference));
    // Two documents without a single node leave nothing to divide by and count as fully similar.
    result.similarity = whole == 0 ? 1.0 : 1.0 - static_cast<double>(result.distance) / whole;
    return result;
}

} // namespace tok::compare
