#include "compare/renaming.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace tok::compare {

namespace {

bool sameWord(const Word &a, const Word &b)
{
    if (a.kind == Word::Kind::name || b.kind == Word::Kind::name)
        return a.kind == b.kind;
    return a.kind == b.kind && a.text == b.text;
}

} // namespace

void NameEvidence::pairTexts(const std::vector<Word> &a, const std::vector<Word> &b)
{
    // The longest common run of words, names matching names.
    const std::size_t n = a.size(), m = b.size();
    std::vector<int> len((n + 1) * (m + 1), 0);
    auto at = [&](std::size_t i, std::size_t j) -> int & { return len[i * (m + 1) + j]; };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            at(i, j) = sameWord(a[i], b[j]) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (sameWord(a[i], b[j]) && at(i, j) == at(i + 1, j + 1) + 1) {
            if (a[i].kind == Word::Kind::name)
                ++seen_[{a[i].text, b[j].text}];
            ++i;
            ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

void NameEvidence::pairNames(const std::string &solution, const std::string &student, int weight)
{
    seen_[{solution, student}] += weight;
}

std::unordered_map<std::string, std::string> NameEvidence::assign(const std::vector<std::string> &studentNames) const
{
    // Most often seen first; at a tie a name that is the same on both sides,
    // then the names' order, so the choice never depends on a hash.
    std::vector<std::tuple<int, bool, std::string, std::string>> order;
    for (const auto &[names, count] : seen_)
        order.emplace_back(count, names.first == names.second, names.first, names.second);
    std::sort(order.begin(), order.end(), [](const auto &x, const auto &y) {
        if (std::get<0>(x) != std::get<0>(y))
            return std::get<0>(x) > std::get<0>(y);
        if (std::get<1>(x) != std::get<1>(y))
            return std::get<1>(x);
        return std::tie(std::get<2>(x), std::get<3>(x)) < std::tie(std::get<2>(y), std::get<3>(y));
    });
    std::unordered_map<std::string, std::string> renamed;
    std::set<std::string> taken;
    for (const auto &[count, same, solution, student] : order) {
        if (renamed.count(student) || taken.count(solution))
            continue;
        renamed.emplace(student, solution);
        taken.insert(solution);
    }
    // A student's name left unpaired that another of the student's names now
    // reads as: "?" can start no name, so it equals nothing of the solution's.
    for (const std::string &name : studentNames)
        if (!renamed.count(name) && taken.count(name))
            renamed.emplace(name, "?" + name);
    return renamed;
}

} // namespace tok::compare
