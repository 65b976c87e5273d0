/*
 * Writes an editor's state as text that tests can compare. A first pass gives each block's nest
 * node a name made from the block's position, and the second prints the blocks field by field as
 * blockFields directs, using those names where a field refers to a node. The selection and flags
 * come first, the connector segments last.
 */
#include "support/documentdump.h"

#include "model/blockfields.h"

#include <sstream>
#include <unordered_map>

namespace tok::test {

std::string dumpDocument(const Editor &e)
{
    // Maps a node to "diagram.block", such as "0.3" for the fourth block of the first diagram.
    // Addresses differ from run to run, positions do not. It has to be complete before printing
    // starts, since a block may refer to a node whose block comes later.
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
            o << d << '.' << i;
            for (const BlockField &f : blockFields) {
                // Fields without a label stay out of the dump, and those kept on the node are read
                // only when the block has one.
                if (!f.label || (f.onNode && !b.nest))
                    continue;
                switch (f.type) {
                case FieldType::number: case FieldType::flag: case FieldType::font: case FieldType::serial:
                    o << ' ' << f.label << f.get(b);
                    break;
                case FieldType::kind:
                    o << ' ' << f.label << kindName(static_cast<oblici>(f.get(b)));
                    break;
                // The brackets make an empty line visible as [] and show spaces at either end.
                case FieldType::lines:
                    for (const auto &l : b.lines)
                        o << " [" << l << ']';
                    break;
                case FieldType::wraps:
                    // Only blocks with wraps say so, so that older expectations hold.
                    if (f.get(b) != 0) {
                        o << ' ' << f.label;
                        for (std::size_t k = 0; k < b.wrapped.size(); ++k)
                            if (b.wrapped[k])
                                o << ' ' << k;
                    }
                    break;
                // Prints "-" for null, the owner's position when a block holds the node, and
                // otherwise "free" with the node's pos.
                case FieldType::node: {
                    const NestNode *n = nodeAt(f.get(b));
                    const auto p = n ? owner.find(n) : owner.end();
                    o << ' ' << f.label << ' '
                      << (!n ? std::string("-") : p != owner.end() ? p->second : "free" + std::to_string(n->pos));
                    break;
                }
                }
            }
            o << '\n';
        }
    }
    for (const Segment &s : e.connectors)
        o << "seg " << s.left << ' ' << s.top << ' ' << s.width << ' ' << s.height << '\n';
    return o.str();
}

} // namespace tok::test
