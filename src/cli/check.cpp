/*
 * Finds unbalanced structures by walking each diagram's block list once with a stack of open
 * heads. endOf pairs a head with its end kind, and that pairing decides both what is pushed and
 * what an end may close. Stray ends and passed-over heads are reported as they are met, the heads
 * still open after the walk, and a missing END last.
 */
#include "cli/check.h"

#include "cli/dump.h"

#include <optional>

namespace tok::cli {
namespace {

// Gives nullopt for a block that opens nothing, so findUnclosed also uses it as the test for a
// head. A new structure needs its pair here and its end kind in isEnd.
std::optional<oblici> endOf(oblici head)
{
    switch (head) {
    case oblici::wpetlja: return oblici::krajw;
    case oblici::fpetlja: return oblici::krajf;
    case oblici::rpetlja: return oblici::krajr;
    case oblici::dauslov: return oblici::krajda;
    case oblici::uslov: return oblici::krajif;
    case oblici::cuslov: return oblici::krajc;
    default: return std::nullopt;
    }
}

// krajp is left out because it closes no head; findUnclosed only notes that it was seen.
bool isEnd(oblici k)
{
    return k == oblici::krajw || k == oblici::krajf || k == oblici::krajr || k == oblici::krajda
        || k == oblici::krajif || k == oblici::krajc;
}

const char *structureName(oblici k)
{
    switch (k) {
    case oblici::wpetlja: case oblici::krajw: return "while petlja";
    case oblici::fpetlja: case oblici::krajf: return "for petlja";
    case oblici::rpetlja: case oblici::krajr: return "repeat petlja";
    case oblici::dauslov: case oblici::krajda: return "if-then";
    case oblici::uslov: case oblici::krajif: return "if-then-else";
    case oblici::cuslov: case oblici::krajc: return "case";
    default: return kindName(k);
    }
}

std::string blockText(const TBlok &b)
{
    if (b.lineCount() == 0)
        return {};
    return " " + jsonString(b.lines[0]);
}

} // namespace

std::string diagramLabel(const Editor &editor, std::int64_t d)
{
    // at() throws for an index out of range; a negative one becomes a huge unsigned value and
    // throws too.
    const BlockList &list = *editor.diagrams.at(static_cast<std::size_t>(d));
    if (list.empty())
        return "prazan dijagram";
    const TBlok &first = *list.front();
    if (first.oblik == oblici::popr)
        return "procedura" + blockText(first);
    if (first.oblik == oblici::pofu)
        return "funkcija" + blockText(first);
    return "glavni program";
}

std::vector<Problem> findUnclosed(const Editor &editor)
{
    std::vector<Problem> problems;
    for (std::size_t d = 0; d < editor.diagrams.size(); ++d) {
        const BlockList &list = *editor.diagrams[d];
        const auto di = static_cast<std::int64_t>(d);
        const std::string where = "dijagram " + std::to_string(d) + " (" + diagramLabel(editor, di) + ")";
        const auto unclosed = [&](std::size_t head) {
            const TBlok &b = *list[head];
            problems.push_back({di, static_cast<std::int64_t>(head),
                                where + ": nije zatvorena struktura " + structureName(b.oblik)
                                    + " (blok " + std::to_string(head) + blockText(b) + ")"});
        };
        std::vector<std::size_t> open;
        bool hasEnd = false;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const oblici k = list[i]->oblik;
            if (k == oblici::krajp)
                hasEnd = true;
            if (endOf(k)) {
                open.push_back(i);
                continue;
            }
            if (!isEnd(k))
                continue;
            // Close the nearest head this end belongs to; heads passed over
            // on the way were never closed.
            std::size_t j = open.size();
            // With wpetlja and then uslov open, krajw skips uslov and stops at wpetlja with j = 1.
            // The loop below then reports uslov, and the resize drops both.
            while (j > 0 && endOf(list[open[j - 1]]->oblik) != k)
                --j;
            if (j == 0) {
                problems.push_back({di, static_cast<std::int64_t>(i),
                                    where + ": kraj strukture " + structureName(k)
                                        + " bez pocetka (blok " + std::to_string(i) + ")"});
                // The stack stays as it was, so the open heads can still meet their own ends
                // later.
                continue;
            }
            for (std::size_t m = j; m < open.size(); ++m)
                unclosed(open[m]);
            open.resize(j - 1);
        }
        for (std::size_t h : open)
            unclosed(h);
        if (!hasEnd)
            problems.push_back({di, -1, where + ": nema END"});
    }
    return problems;
}

} // namespace tok::cli
