/*
 * Pairs the diagrams of two documents in three rounds: first with first, then equal routine names,
 * then likeness of shape. A round takes only what earlier ones left, tracked in `answer` and
 * `bTaken`, so a diagram ends up in exactly one pair, if need be with -1 as the other side.
 */
#include "compare/diagrammatch.h"

#include "compare/blockwords.h"

#include <algorithm>
#include <tuple>

namespace tok::compare {

bool comparable(const LabelledTree &a, const LabelledTree &b, std::uint64_t largest)
{
    // Both sizes are widened before multiplying so that the product cannot overflow an int. 4000
    // by 4000 nodes is 16,000,000 and just passes.
    return static_cast<std::uint64_t>(a.size()) * static_cast<std::uint64_t>(b.size()) <= largestNodePairs
        && a.ordered.cellsAgainst(b.ordered) <= largest;
}

double treeSimilarity(int distance, const LabelledTree &a, const LabelledTree &b)
{
    // With 3 and 2 nodes, a distance of one blockCost gives 1 - 1/5 = 0.8; two empty trees give 1.
    const int whole = blockCost * (a.size() + b.size());
    return whole == 0 ? 1.0 : 1.0 - static_cast<double>(distance) / whole;
}

std::string routineName(const BlockList &list)
{
    // An empty result means no name: no first block, a first block that heads no routine, or a
    // heading without a name in its first line.
    const TBlok *head = blockAt(list, 0);
    if (!head || (head->oblik != oblici::popr && head->oblik != oblici::pofu) || head->lineCount() == 0)
        return {};
    for (const Word &t : wordsOf(head->lines[0]))
        if (t.kind == Word::Kind::name)
            return t.text;
    return {};
}

std::vector<DiagramPair> matchDiagrams(const std::vector<LabelledTree> &a, const std::vector<LabelledTree> &b,
                                       const std::vector<std::string> *aNames,
                                       const std::vector<std::string> *bNames, TreeDistance &distance,
                                       std::uint64_t largest)
{
    std::vector<std::int64_t> answer(a.size(), -1);
    std::vector<bool> bTaken(b.size(), false);
    std::vector<DiagramPair::By> by(a.size(), DiagramPair::By::none);
    auto take = [&](std::size_t i, std::size_t j, DiagramPair::By how) {
        answer[i] = static_cast<std::int64_t>(j);
        bTaken[j] = true;
        by[i] = how;
    };
    if (!a.empty() && !b.empty())
        take(0, 0, DiagramPair::By::main);
    // Index 0 is left to the main programs. When several diagrams share a name, they pair in list
    // order, as a taken one is passed over.
    if (aNames && bNames)
        for (std::size_t i = 1; i < a.size(); ++i) {
            const std::string &name = (*aNames)[i];
            if (name.empty())
                continue;
            for (std::size_t j = 1; j < b.size(); ++j)
                if (!bTaken[j] && (*bNames)[j] == name) {
                    take(i, j, DiagramPair::By::name);
                    break;
                }
        }
    std::vector<std::tuple<double, std::size_t, std::size_t>> alike;
    for (std::size_t i = 1; i < a.size(); ++i) {
        if (answer[i] >= 0)
            continue;
        for (std::size_t j = 1; j < b.size(); ++j) {
            if (bTaken[j] || !comparable(a[i], b[j], largest))
                continue;
            const double s = treeSimilarity(distance.distance(a[i].ordered, b[j].ordered, editCosts(a[i], b[j])),
                                            a[i], b[j]);
            // The similarity is negated so that an ascending sort puts the most alike first: -0.9
            // comes before -0.6. Equal scores go to the lower i, then the lower j.
            if (s >= 0.5)
                alike.emplace_back(-s, i, j);
        }
    }
    std::sort(alike.begin(), alike.end());
    // Checked again because an earlier, better pair may have used up either diagram.
    for (const auto &[s, i, j] : alike)
        if (answer[i] < 0 && !bTaken[j])
            take(i, j, DiagramPair::By::shape);

    std::vector<DiagramPair> pairs;
    for (std::size_t i = 0; i < a.size(); ++i)
        pairs.push_back({static_cast<std::int64_t>(i), answer[i], by[i]});
    for (std::size_t j = 0; j < b.size(); ++j)
        if (!bTaken[j])
            pairs.push_back({-1, static_cast<std::int64_t>(j), DiagramPair::By::none});
    return pairs;
}

} // namespace tok::compare
