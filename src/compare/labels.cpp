/*
 * Prepares diagrams for the tree distance and prices the change of one node into another.
 * labelTree() lists the nodes in postorder and gives each a label: its kind, a number for its text
 * and a bit mask of its words. editCosts() then compares the labels of two trees pair by pair and
 * no longer looks at the blocks. Both trees have to be labelled through the same TextTable, or
 * their text numbers cannot be compared.
 */
#include "compare/labels.h"

#include "model/blocktext.h"

#include <algorithm>
#include <bit>

namespace tok::compare {

namespace {

// Branches share the `kind` field with block kinds, so these two values must stay different from
// every value of `oblici`.
constexpr std::uint8_t yesBranchKind = 100;
constexpr std::uint8_t noBranchKind = 101;

std::uint8_t costKind(const TreeNode &n)
{
    switch (n.role) {
    case TreeNode::Role::yesBranch: return yesBranchKind;
    case TreeNode::Role::noBranch: return noBranchKind;
    case TreeNode::Role::block: break;
    }
    return static_cast<std::uint8_t>(n.kind == oblici::dauslov ? oblici::uslov : n.kind);
}

bool isBranch(const NodeLabel &l) { return l.kind == yesBranchKind || l.kind == noBranchKind; }

// FNV-1a: the same bits on every run, whatever the library's hash.
std::uint64_t wordBit(const std::string &w)
{
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : w)
        h = (h ^ c) * 1099511628211ull;
    // There are 64 bits, so different words can fall on the same one. The masks give an estimate
    // of the shared words, while equality of texts is decided by TextTable numbers.
    return 1ull << (h % 64);
}

bool separateStatements(oblici k)
{
    return k == oblici::prav || k == oblici::ulaz || k == oblici::izlaz || k == oblici::func;
}

} // namespace

std::int32_t TextTable::number(const std::string &text)
{
    // An already known text keeps its number and a new one gets the current size, so numbers run
    // 0, 1, 2 and do not meet the -1 of a node without text.
    return numbers_.try_emplace(text, static_cast<std::int32_t>(numbers_.size())).first->second;
}

std::vector<Word> nodeWords(const BlockList &list, const TreeNode &node)
{
    std::vector<Word> out;
    const TBlok *b = node.textBlock >= 0 ? blockAt(list, node.textBlock) : nullptr;
    if (!b || b->oblik == oblici::krug)
        return out;
    const std::vector<std::string> typed = typedLines(*b);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // The typed line breaks separate statements, so a ";" stands in for each; in other kinds a
        // line break leaves no trace in the words.
        if (i > 0 && separateStatements(b->oblik))
            out.push_back({Word::Kind::symbol, ";"});
        std::vector<Word> line = wordsOf(typed[i]);
        out.insert(out.end(), std::make_move_iterator(line.begin()), std::make_move_iterator(line.end()));
    }
    return out;
}

std::string labelText(const std::vector<Word> &tokens, const Naming &naming)
{
    std::string s;
    std::vector<const std::string *> seen;
    for (const Word &t : tokens) {
        if (!s.empty())
            s += ' ';
        if (t.kind != Word::Kind::name) {
            s += t.text;
        } else if (naming.away) {
            // `seen` points into `tokens` and its order gives the numbers: "a := a + b" becomes
            // "#1 := #1 + #2". `away` takes precedence, so a rename map given with it is not read.
            auto it = std::find_if(seen.begin(), seen.end(), [&](const std::string *n) { return *n == t.text; });
            if (it == seen.end()) {
                seen.push_back(&t.text);
                // The insertion may have moved the vector's storage, so the iterator is taken
                // anew.
                it = seen.end() - 1;
            }
            s += '#' + std::to_string(it - seen.begin() + 1);
        } else if (naming.renamed) {
            const auto it = naming.renamed->find(t.text);
            s += it == naming.renamed->end() ? t.text : it->second;
        } else {
            s += t.text;
        }
    }
    return s;
}

namespace {

NodeLabel labelOf(const TreeNode &node, const std::string &text, bool hasText, TextTable &table)
{
    NodeLabel l;
    l.kind = costKind(node);
    l.structure = node.role == TreeNode::Role::block && (isStructureHead(node.kind) || node.kind == oblici::ctelo);
    // Leaves text at -1 and the mask empty, so two such nodes of one kind cost nothing to change.
    if (!hasText)
        return l;
    l.text = table.number(text);
    // Splits at the spaces labelText() put in. The last word ends at the end of the text, which
    // sets `start` past it and stops the loop.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        l.words |= wordBit(text.substr(start, end - start));
        start = end + 1;
    }
    return l;
}

} // namespace

LabelledTree labelTree(DiagramTree tree, const BlockList &list, const Naming &naming, TextTable &table)
{
    LabelledTree t;
    t.node = tree.postorder();
    // The inverse of `node`, filled before the loop below because in postorder a parent comes
    // after its children.
    std::vector<int> number(tree.nodes.size(), -1);
    for (std::size_t k = 0; k < t.node.size(); ++k)
        number[static_cast<std::size_t>(t.node[k])] = static_cast<int>(k);
    std::vector<int> parent(t.node.size(), -1);
    t.labels.reserve(t.node.size());
    for (std::size_t k = 0; k < t.node.size(); ++k) {
        const TreeNode &n = tree.nodes[static_cast<std::size_t>(t.node[k])];
        parent[k] = n.parent >= 0 ? number[static_cast<std::size_t>(n.parent)] : -1;
        const std::vector<Word> tokens = nodeWords(list, n);
        const bool hasText = n.textBlock >= 0 && n.kind != oblici::krug;
        t.labels.push_back(labelOf(n, labelText(tokens, naming), hasText, table));
    }
    t.ordered = orderedTree(parent);
    // Moved last, since the loop above still reads the nodes of `tree`.
    t.tree = std::move(tree);
    return t;
}

int LabelledTree::blocks() const
{
    return static_cast<int>(std::count_if(tree.nodes.begin(), tree.nodes.end(),
                                          [](const TreeNode &n) { return n.role == TreeNode::Role::block; }));
}

int changeCost(const NodeLabel &a, const NodeLabel &b)
{
    // One more than removing and inserting together (41 against 40), so the edit always has a
    // cheaper way than such a pair.
    constexpr int neverPaired = 2 * blockCost + 1;
    int cost = 0;
    if (a.kind != b.kind) {
        if (isBranch(a) || isBranch(b))
            return neverPaired;
        cost = blockCost;
    }
    if (a.text != b.text) {
        // For "s := s + i" against "s := s + j", with each word on its own bit, the union has 5
        // words and 2 are apart. Twice 2 does not exceed 5, so the cost is 4 + (64 + 2) / 5 = 17.
        // The same words in another order cost 4. The max() keeps two empty masks from dividing by
        // zero.
        const int all = std::popcount(a.words | b.words);
        const int apart = all - std::popcount(a.words & b.words);
        cost = 2 * apart > all ? neverPaired : cost + 4 + (32 * apart + all / 2) / std::max(all, 1);
    }
    // The cap also overrides a neverPaired that came from the texts. Branches do not get here with
    // unequal kinds, as they returned above.
    if (a.structure && b.structure)
        return std::min(cost, 2 * blockCost - 1);
    // A cost of exactly 40 would tie with removing and inserting, so it is raised to settle the
    // tie against the pair.
    return cost >= 2 * blockCost ? neverPaired : cost;
}

EditCosts editCosts(const LabelledTree &a, const LabelledTree &b)
{
    EditCosts c;
    c.remove.assign(static_cast<std::size_t>(a.size()), blockCost);
    c.insert.assign(static_cast<std::size_t>(b.size()), blockCost);
    c.change.resize(static_cast<std::size_t>(a.size()) * static_cast<std::size_t>(b.size()));
    // Fills row by row: the cost of x against y lies at x * b.size() + y, in postorder numbers.
    std::size_t k = 0;
    for (const NodeLabel &x : a.labels)
        for (const NodeLabel &y : b.labels)
            c.change[k++] = changeCost(x, y);
    return c;
}

} // namespace tok::compare
