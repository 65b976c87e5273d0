/*
 * Builds the pieces of text the difference sentences are put together from. A block becomes the
 * name of its kind with its shortened text in quotes, and a place puts words such as "posle bloka"
 * around that and adds the procedure or function it lies in. Block numbers and diagram numbers are
 * resolved here, and one that leads nowhere gives a fallback word. A repeat loop gets special
 * care, since its text sits in its closing block.
 */
#include "compare/differencetext.h"

#include "model/blockname.h"
#include "model/blocktext.h"
#include "model/structure.h"

namespace tok::compare {

namespace {

// A text as the user typed it, on one line and not too long to read in a sentence.
std::string shownText(const TBlok &b)
{
    // These kinds hold statements, so their lines are joined by "; "; the lines of other kinds run
    // on with a space.
    const bool statements = b.oblik == oblici::prav || b.oblik == oblici::ulaz || b.oblik == oblici::izlaz
                         || b.oblik == oblici::func;
    std::string s;
    for (const std::string &line : typedLines(b)) {
        if (!s.empty())
            s += statements ? "; " : " ";
        s += line;
    }
    constexpr std::size_t longest = 60;
    if (s.size() > longest) {
        // The limit counts bytes. If a two-byte letter fills positions 59 and 60, position 60
        // holds a continuation byte, so the cut moves back to 59 and the whole letter goes. The
        // dots come on top of the 60.
        std::size_t cut = longest;
        // Whole UTF-8 characters only.
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
            --cut;
        s = s.substr(0, cut) + "...";
    }
    return s;
}

// A block as the rest of the program names one (model/blockname.h): the
// block menu's name of its kind, then its text quoted.
std::string quotedWithKind(const TBlok *textBlock, oblici kind)
{
    // The kind is passed apart from the text block because they can differ: a repeat loop is named
    // by its head's kind but quotes its end. A null block, or a kind that shows no text, leaves
    // the bare name.
    const std::string name = kindMenuName(kind);
    if (!textBlock || !carriesText(textBlock->oblik) || textBlock->oblik == oblici::krug)
        return name;
    std::string quoted = name + " \"";
    // Quotes and backslashes are escaped after the shortening, so the cut cannot split an escape,
    // and the added backslashes do not count towards the limit.
    for (char c : shownText(*textBlock)) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// A heading by its first typed line: the routine's name and parameters.
std::string headingText(const TBlok &head)
{
    const std::vector<std::string> typed = typedLines(head);
    return typed.empty() ? std::string() : typed.front();
}

// Gives null for a negative or too large diagram number, which the callers turn into their
// fallback words.
const BlockList *listOf(const Editor &document, std::int64_t diagram)
{
    return diagram >= 0 && diagram < static_cast<std::int64_t>(document.diagrams.size())
             ? document.diagrams[static_cast<std::size_t>(diagram)].get()
             : nullptr;
}

} // namespace

std::string nodeDescription(const BlockList &list, const TreeNode &node)
{
    const TBlok *head = blockAt(list, node.block);
    switch (node.role) {
    case TreeNode::Role::yesBranch: return "grana \"Da\" bloka " + quotedWithKind(head, node.kind);
    case TreeNode::Role::noBranch: return "grana \"Ne\" bloka " + quotedWithKind(head, node.kind);
    case TreeNode::Role::block: break;
    }
    if (node.kind == oblici::rpetlja) {
        // The text comes from the until block; when the node has none, the loop is named by its
        // kind alone.
        const TBlok *until = blockAt(list, node.textBlock);
        return until ? quotedWithKind(until, oblici::rpetlja) : kindMenuName(oblici::rpetlja);
    }
    return quotedWithKind(head, node.kind);
}

std::string blockDescription(const BlockList &list, std::int64_t block)
{
    const TBlok *b = blockAt(list, block);
    if (!b)
        return "?";
    // A repeat loop by its until condition, as its node reads.
    if (b->oblik == oblici::rpetlja)
        for (std::int64_t e = block + 1; e < count(list); ++e)
            if (blockAt(list, e)->oblik == oblici::krajr && loopHeadOf(list, e) == block)
                return quotedWithKind(blockAt(list, e), oblici::rpetlja);
    return quotedWithKind(b, b->oblik);
}

std::string placeDescription(const Editor &document, const BlockRef &place)
{
    const BlockList *list = listOf(document, place.diagram);
    // A node without any anchor on the other side arrives here as a reference to no block.
    if (!list || !place.exists())
        return "nigde";
    const std::string block = blockDescription(*list, place.block);
    const TBlok *b = blockAt(*list, place.block);
    std::string s;
    switch (place.relation) {
    case BlockRef::Relation::self: s = block; break;
    case BlockRef::Relation::after:
        // After a structure head means after the whole structure, not inside it, so the wording
        // says "strukture".
        s = (b && isStructureHead(b->oblik) ? "posle strukture "
             : b && b->oblik == oblici::ctelo ? "posle grane "
                                              : "posle bloka ")
          + block;
        break;
    case BlockRef::Relation::firstInYes: s = "na pocetku grane \"Da\" bloka " + block; break;
    case BlockRef::Relation::firstInNo: s = "na pocetku grane \"Ne\" bloka " + block; break;
    case BlockRef::Relation::firstIn:
        if (b && isStartKind(b->oblik))
            s = "na pocetku, posle bloka " + block;
        else if (b && b->oblik == oblici::ctelo)
            s = "na pocetku grane " + block;
        else
            s = "na pocetku tela bloka " + block;
        break;
    }
    // Diagram 0 is the main program and gets no addition. In the others block 0 is the heading,
    // and one that is not a function's is worded as a procedure.
    if (place.diagram > 0) {
        const TBlok *head = blockAt(*list, 0);
        const bool function = head && head->oblik == oblici::pofu;
        s += std::string(function ? ", u funkciji \"" : ", u proceduri \"")
           + (head ? headingText(*head) : std::string()) + "\"";
    }
    return s;
}

std::string blockCount(int n)
{
    // The last digit picks the form, except for 11 to 14: 21 gives "blok" and 22 "bloka", but 11
    // and 12 give "blokova", as do 0 and 5.
    const int last = n % 10;
    const int lastTwo = n % 100;
    const char *word = last == 1 && lastTwo != 11 ? "blok"
                     : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "bloka"
                                                                                 : "blokova";
    return std::to_string(n) + " " + word;
}

std::string diagramName(const Editor &document, std::int64_t diagram)
{
    const BlockList *list = listOf(document, diagram);
    const TBlok *head = list ? blockAt(*list, 0) : nullptr;
    // A number out of range, or a first block that is no routine heading, is also called the main
    // program.
    if (diagram == 0 || !head || (head->oblik != oblici::popr && head->oblik != oblici::pofu))
        return "glavni program";
    return std::string(head->oblik == oblici::pofu ? "funkcija \"" : "procedura \"") + headingText(*head) + "\"";
}

} // namespace tok::compare
