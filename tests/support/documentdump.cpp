/*
 * Turns an editor's state into text in a fixed order: one line of session state, one line per
 * block, then one per connector segment. A first pass gives every block's nest node a
 * diagram.index label, so that the second can print parent links as labels instead of addresses,
 * which would change from run to run. The golden files hold this text and the scenario tests cut
 * it at its first line and its first "seg " line, so a change in wording or order touches both.
 */
#include "support/documentdump.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

namespace tok::test {

std::string dumpDocument(const Editor &e)
{
    // Blocks without a node share the null key, which is harmless because only non-null parents
    // are looked up.
    std::unordered_map<const NestNode *, std::string> owner;
    for (std::size_t d = 0; d < e.diagrams.size(); ++d)
        for (std::size_t i = 0; i < e.diagrams[d]->size(); ++i)
            owner[(*e.diagrams[d])[i]->nest] = std::to_string(d) + "." + std::to_string(i);
    std::ostringstream o;
    o << "sel " << e.koja_lista << ' ' << e.koje_mesto << " last " << e.lastDiagramIndex
      << " modified " << e.modified << " daChecked " << e.daChecked << '\n';
    for (std::size_t d = 0; d < e.diagrams.size(); ++d) {
        for (std::size_t i = 0; i < e.diagrams[d]->size(); ++i) {
            const TBlok &b = *(*e.diagrams[d])[i];
            o << d << '.' << i << ' ' << kindName(b.oblik) << " L" << b.Left << " T" << b.Top
              << " W" << b.Width << " H" << b.Height << " refy" << b.refy << " endp" << b.endp
              << " brred" << b.brred << " hy" << b.hy << " gde" << b.gde << " prip" << b.prip
              << " chy" << b.chy << " cgde" << b.cgde << " pomak" << b.pomak << " sel"
              << b.selektovan << " font" << int(b.font) << " drag" << b.draggable << " menu"
              << b.hasMenu << " dbl" << b.editOnDoubleClick;
            // Prints the stored lines, including those beyond the block's line count.
            for (const auto &l : b.lines)
                o << " [" << l << ']';
            // Only blocks with wraps say so, so that older expectations hold.
            if (std::find(b.wrapped.begin(), b.wrapped.end(), true) != b.wrapped.end()) {
                o << " wraps";
                for (std::size_t k = 0; k < b.wrapped.size(); ++k)
                    if (b.wrapped[k])
                        o << ' ' << k;
            }
            if (b.nest) {
                const auto p = b.nest->parent ? owner.find(b.nest->parent) : owner.end();
                // The parent is "-" for none, a label such as 1.0 when a block owns the node, and
                // otherwise "free" with the node's own pos.
                o << " pos" << b.nest->pos << " kind" << kindName(b.nest->kind) << " yes"
                  << b.nest->yesBranch << " parent "
                  << (!b.nest->parent ? std::string("-")
                      : p != owner.end() ? p->second : "free" + std::to_string(b.nest->parent->pos));
            }
            o << '\n';
        }
    }
    for (const Segment &s : e.connectors)
        o << "seg " << s.left << ' ' << s.top << ' ' << s.width << ' ' << s.height << '\n';
    return o.str();
}

} // namespace tok::test
