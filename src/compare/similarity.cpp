/*
 * Turns each added document into labelled trees whose independent statements stand in one fixed
 * order, then scores two documents by how much editing their matched trees need. The ordering
 * happens once, in `add`, which also fills the text table shared by all documents. `compare` and
 * `rank` read the stored trees and change nothing in the object, so the threads of `rank` need no
 * lock, provided no `add` runs meanwhile. Each thread brings its own distance tables.
 */
#include "compare/similarity.h"

#include "compare/blockwords.h"
#include "compare/diagrammatch.h"
#include "pascal/nameuses.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

namespace tok::compare {

namespace {

// A block with children, or of another kind, ends a run, so no statement is ever moved across it.
bool reorderable(const TreeNode &n)
{
    return n.role == TreeNode::Role::block && n.children.empty()
        && (n.kind == oblici::prav || n.kind == oblici::ulaz || n.kind == oblici::izlaz);
}

// Puts one run of statements that may change places into one order: of
// the statements whose earlier dependencies are placed, the least by a key
// that says what the statement is and what it depends on, so that the
// order comes out the same however the run was written.
void orderRun(std::vector<int> &run, const DiagramTree &tree, const BlockList &list, const Signatures &routines)
{
    // `effects`, `key` and `before` share one index: the statement's place in the run as it was
    // written.
    const std::size_t n = run.size();
    std::vector<Effects> effects;
    std::vector<std::string> key;
    for (int c : run) {
        const TreeNode &node = tree.nodes[static_cast<std::size_t>(c)];
        effects.push_back(effectsOf(*list[static_cast<std::size_t>(node.block)], routines));
        key.push_back(std::to_string(static_cast<int>(node.kind)) + ":"
                      + labelText(nodeWords(list, node), Naming{true, nullptr}));
    }
    // Filled for i < j alone: of two dependent statements the one written first stays first, so
    // the relation can hold no cycle.
    std::vector<std::vector<bool>> before(n, std::vector<bool>(n, false)); // before[i][j]: i must precede j
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            before[i][j] = dependent(effects[i], effects[j]);
    // Two rounds of telling alike statements apart by what they depend on
    // and what depends on them.
    for (int round = 0; round < 2; ++round) {
        // The new keys are built apart, so that every statement of a round reads its neighbours'
        // keys from the round before.
        std::vector<std::string> next(n);
        for (std::size_t i = 0; i < n; ++i) {
            std::vector<std::string> up, down;
            for (std::size_t j = 0; j < n; ++j) {
                if (before[j][i])
                    up.push_back(key[j]);
                if (before[i][j])
                    down.push_back(key[j]);
            }
            // The neighbours were gathered in written order, which must not show in the key.
            std::sort(up.begin(), up.end());
            std::sort(down.begin(), down.end());
            // A statement K that depends on P, with nothing depending on it, becomes "K<P,>". In
            // the second round P's key already holds its own neighbours, so the key reaches two
            // steps away.
            next[i] = key[i] + "<";
            for (const std::string &k : up)
                next[i] += k + ",";
            next[i] += ">";
            for (const std::string &k : down)
                next[i] += k + ",";
        }
        key = std::move(next);
    }
    std::vector<bool> placed(n, false);
    std::vector<int> ordered;
    for (std::size_t step = 0; step < n; ++step) {
        // `best == n` means none found yet. The first unplaced statement has everything before it
        // placed, so each step finds one.
        std::size_t best = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (placed[i])
                continue;
            bool ready = true;
            for (std::size_t j = 0; j < i && ready; ++j)
                ready = placed[j] || !before[j][i];
            // With c dependent on a and keys c < a < b, the order is a, c, b, whether written a,
            // b, c or b, a, c. At equal keys the one written earlier wins.
            if (ready && (best == n || key[i] < key[best]))
                best = i;
        }
        placed[best] = true;
        ordered.push_back(run[best]);
    }
    run = std::move(ordered);
}

// Changes the order inside `children` alone; the nodes keep their numbers.
void orderIndependentStatements(DiagramTree &tree, const BlockList &list, const Signatures &routines)
{
    for (TreeNode &node : tree.nodes) {
        std::vector<int> &ch = node.children;
        for (std::size_t i = 0; i < ch.size();) {
            std::size_t j = i;
            while (j < ch.size() && reorderable(tree.nodes[static_cast<std::size_t>(ch[j])]))
                ++j;
            if (j - i > 1) {
                std::vector<int> run(ch.begin() + static_cast<std::ptrdiff_t>(i), ch.begin() + static_cast<std::ptrdiff_t>(j));
                orderRun(run, tree, list, routines);
                std::copy(run.begin(), run.end(), ch.begin() + static_cast<std::ptrdiff_t>(i));
            }
            // When child i cannot move, j equals i, and the step to i + 1 keeps the loop from
            // standing still.
            i = std::max(j, i + 1);
        }
    }
}

} // namespace

// The statements are ordered before the tree is handed to `labelTree`, so the labelled tree is
// built from the settled order.
std::size_t ClassComparison::add(const Editor &document)
{
    std::vector<LabelledTree> diagrams;
    const Signatures routines = signaturesOf(document);
    for (std::size_t d = 0; d < document.diagrams.size(); ++d) {
        const BlockList &list = *document.diagrams[d];
        DiagramTree tree = diagramTree(list, static_cast<std::int64_t>(d));
        orderIndependentStatements(tree, list, routines);
        diagrams.push_back(labelTree(std::move(tree), list, Naming{true, nullptr}, texts_));
    }
    documents_.push_back(std::move(diagrams));
    return documents_.size() - 1;
}

// Both numbers must come from `add`; they are not checked here.
SimilarPair ClassComparison::compare(std::size_t first, std::size_t second, TreeDistance &distance) const
{
    const std::vector<LabelledTree> &a = documents_[first];
    const std::vector<LabelledTree> &b = documents_[second];
    SimilarPair result{first, second, 0.0, false};
    int total = 0;
    int whole = 0;
    for (const DiagramPair &p : matchDiagrams(a, b, nullptr, nullptr, distance)) {
        const LabelledTree *x = p.first >= 0 ? &a[static_cast<std::size_t>(p.first)] : nullptr;
        const LabelledTree *y = p.second >= 0 ? &b[static_cast<std::size_t>(p.second)] : nullptr;
        // The cost of having nothing in common: every block of both trees at `blockCost`. A
        // diagram without a partner counts its own blocks.
        const int all = blockCost * ((x ? x->size() : 0) + (y ? y->size() : 0));
        whole += all;
        if (x && y && comparable(*x, *y)) {
            total += distance.distance(x->ordered, y->ordered, editCosts(*x, *y));
        } else {
            // A diagram without a partner also costs everything, but does not make the result
            // partial.
            result.partial = result.partial || (x && y);
            total += all;
        }
    }
    // Trees of 10 and 12 blocks make `whole` 22 block costs; a distance of 11 block costs gives
    // 0.5. Two documents without any blocks count as equal.
    result.similarity = whole == 0 ? 1.0 : 1.0 - static_cast<double>(total) / whole;
    return result;
}

std::vector<SimilarPair> ClassComparison::rank(unsigned threads) const
{
    const std::size_t n = documents_.size();
    std::vector<SimilarPair> pairs;
    pairs.reserve(n * (n > 0 ? n - 1 : 0) / 2);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            pairs.push_back({i, j, 0.0, false});
    // Each thread takes the next pair until none is left; the results go
    // to the pair's own slot, so the order never depends on the threads.
    std::atomic<std::size_t> next{0};
    // `fetch_add` gives each index to one thread, and `pairs` no longer grows, so no two threads
    // write the same element.
    auto work = [&] {
        TreeDistance distance;
        for (std::size_t k; (k = next.fetch_add(1)) < pairs.size();)
            pairs[k] = compare(pairs[k].first, pairs[k].second, distance);
    };
    std::vector<std::thread> pool;
    // Never more threads than pairs and never fewer than one: 8 threads for 3 pairs become 3, and
    // 0 becomes 1.
    const unsigned count = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::size_t>(pairs.size(), 1))));
    // Starts at 1 because the calling thread does a share of the work itself.
    for (unsigned t = 1; t < count; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &t : pool)
        t.join();
    // Sorting waits for the joins above; being stable, it leaves equal pairs in the order they
    // were built.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const SimilarPair &x, const SimilarPair &y) { return x.similarity > y.similarity; });
    return pairs;
}

} // namespace tok::compare
