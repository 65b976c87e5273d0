/*
 * Finds structures left open, ends without a head and diagrams without END, and words them for the
 * user. findUnclosed runs unmatched over each diagram's list and turns the block indexes it gets
 * into one-line texts; warnUnclosed joins those through unclosedMessage and shows them in one box.
 * Nothing in the diagrams is changed.
 */
#include "pascal/unclosed.h"

#include "model/structure.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tok {
namespace {

// A head and its end share one name, so the same wording serves whichever half is left over.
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

// The leading space lets callers append the result directly; a block without lines adds nothing.
std::string quotedText(const TBlok &b)
{
    return b.lineCount() == 0 ? std::string() : " \"" + b.lines[0] + "\"";
}

// The blocks of one diagram that open or end a structure without its other
// half, found in one pass.
std::vector<std::pair<Unclosed::Kind, std::int64_t>> unmatched(const BlockList &list)
{
    const std::int64_t n = count(list);
    std::vector<char> closed(static_cast<std::size_t>(n), 0);
    std::vector<std::pair<Unclosed::Kind, std::int64_t>> found;
    // An if-then-else's join shares its condition's parent and branch; the
    // nearest open condition with them is the one it closes.
    std::map<std::pair<const NestNode *, bool>, std::vector<std::int64_t>> openConditions;
    std::vector<std::int64_t> openCases;
    // A head closes once: if the ends at 5 and 7 both lead to the head at 2, 5 closes it and 7 is
    // reported. A head of -1, meaning none was found, reports the end as well.
    const auto close = [&](std::int64_t head, std::int64_t end) {
        if (head >= 0 && head < end && !closed[static_cast<std::size_t>(head)])
            closed[static_cast<std::size_t>(head)] = 1;
        else
            found.emplace_back(Unclosed::Kind::endWithoutStructure, end);
    };
    const auto pop = [](std::vector<std::int64_t> &open) {
        if (open.empty())
            return std::int64_t{-1};
        const std::int64_t h = open.back();
        open.pop_back();
        return h;
    };
    for (std::int64_t i = 0; i < n; ++i) {
        const TBlok *b = blockAt(list, i);
        if (!b)
            continue;
        // A block without a nest gets the key {nullptr, false}.
        const std::pair<const NestNode *, bool> key{b->nest ? b->nest->parent : nullptr,
                                                    b->nest && b->nest->yesBranch};
        switch (b->oblik) {
        case oblici::uslov: openConditions[key].push_back(i); break;
        case oblici::krajif: close(pop(openConditions[key]), i); break;
        // Cases pair by order alone, the last opened first: with heads at 3 and 6 and one end at
        // 8, 6 is closed and 3 stays open.
        case oblici::cuslov: openCases.push_back(i); break;
        case oblici::krajc: close(pop(openCases), i); break;
        default:
            if (isLoopEnd(b->oblik))
                close(loopHeadOf(list, i), i);
            break;
        }
    }
    // Heads can be judged only now, since an end may come anywhere later in the list.
    for (std::int64_t i = 0; i < n; ++i) {
        const TBlok *b = blockAt(list, i);
        if (b && isStructureHead(b->oblik) && !closed[static_cast<std::size_t>(i)])
            found.emplace_back(Unclosed::Kind::openStructure, i);
    }
    // The first pass added ends and the second added heads, so sorting by index brings both back
    // into list order.
    std::sort(found.begin(), found.end(),
              [](const auto &a, const auto &b) { return a.second < b.second; });
    return found;
}

} // namespace

// The index must be that of an existing diagram, as at() throws otherwise. The first block alone
// decides the label.
std::string diagramLabel(const Editor &editor, std::int64_t d)
{
    const BlockList &list = *editor.diagrams.at(static_cast<std::size_t>(d));
    const TBlok *first = blockAt(list, 0);
    if (!first)
        return "prazan dijagram";
    if (first->oblik == oblici::popr)
        return "procedura" + quotedText(*first);
    if (first->oblik == oblici::pofu)
        return "funkcija" + quotedText(*first);
    return "glavni program";
}

std::vector<Unclosed> findUnclosed(const Editor &editor)
{
    std::vector<Unclosed> all;
    for (std::size_t d = 0; d < editor.diagrams.size(); ++d) {
        const BlockList &list = *editor.diagrams[d];
        const auto di = static_cast<std::int64_t>(d);
        const std::string where = "dijagram " + std::to_string(d) + " (" + diagramLabel(editor, di) + ")";
        for (const auto &[kind, i] : unmatched(list)) {
            // unmatched reports only indexes where it saw a block, so the pointer is not null
            // here.
            const TBlok &b = *blockAt(list, i);
            // A while head "x > 0" at index 3 of diagram 0 reads: dijagram 0 (glavni program):
            // nije zatvorena struktura while petlja (blok 3 "x > 0").
            const std::string block = " (blok " + std::to_string(i) + quotedText(b) + ")";
            all.push_back({kind, di, i,
                           where
                               + (kind == Unclosed::Kind::openStructure
                                      ? ": nije zatvorena struktura "
                                      : ": kraj strukture ")
                               + structureName(b.oblik)
                               + (kind == Unclosed::Kind::openStructure ? "" : " bez pocetka")
                               + block});
        }
        // One END anywhere in the list is enough, and an empty list has none.
        const bool hasEnd = std::any_of(list.begin(), list.end(), [](const auto &b) {
            return b && b->oblik == oblici::krajp;
        });
        if (!hasEnd)
            all.push_back({Unclosed::Kind::noEnd, di, -1, where + ": nema END"});
    }
    return all;
}

std::string unclosedMessage(const std::vector<Unclosed> &found)
{
    std::string text = "Algoritam nije zavrsen:";
    for (std::size_t k = 0; k < found.size() && k < unclosedShown; ++k)
        text += "\n" + found[k].text;
    // With 15 found, 12 are listed and the last line says 3 more; with exactly 12 there is no such
    // line.
    if (found.size() > unclosedShown)
        text += "\n... i jos " + std::to_string(found.size() - unclosedShown);
    return text;
}

// The answer to the box is not used, so it informs without holding the caller back.
void warnUnclosed(Editor &editor)
{
    const std::vector<Unclosed> found = findUnclosed(editor);
    if (!found.empty())
        editor.ui.message(unclosedMessage(found), MessageKind::information, Buttons::ok);
}

} // namespace tok
