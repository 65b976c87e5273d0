/*
 * Builds documents directly in an Editor without going through the editing commands, and turns an
 * Editor back into text for comparison. addDiagram appends one list of blocks along with their
 * nodes in editor.nodes; buildRichDocument empties the editor and calls it three times. describe
 * reads the same fields back, naming parents by position so that two editors can be compared. The
 * remaining helpers move raw bytes to and from disk and manage a temporary folder.
 */
#include "fixtures.h"

#include "model/diagramstore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tok::test::tkv {

TempDir::TempDir()
{
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
    // path is stored only afterwards. If it fails, the throw leaves no object behind and the
    // destructor does not run.
    std::string t = "/tmp/tokovnik-doc-XXXXXX";
    if (!::mkdtemp(t.data()))
        throw std::runtime_error("mkdtemp");
    path_ = t;
}

TempDir::~TempDir()
{
    // With an error code, a failed removal is ignored; an exception leaving a destructor would end
    // the process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> TempDir::entries() const
{
    std::vector<std::string> names;
    // Lists one level only, in no guaranteed order, so a comparison against several names would
    // have to sort first.
    for (const auto &e : std::filesystem::directory_iterator(path_))
        names.push_back(e.path().filename().string());
    return names;
}

std::vector<std::uint8_t> readBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators keep whitespace bytes. A file that cannot be opened yields an empty
    // vector, just as an empty file does.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void addDiagram(Editor &editor, const std::vector<RecordSpec> &blocks)
{
    // Taken before the push, so it is the index of the new diagram.
    const std::int64_t d = static_cast<std::int64_t>(editor.diagrams.size());
    editor.diagrams.push_back(std::make_unique<BlockList>());
    BlockList &list = *editor.diagrams.back();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const RecordSpec &s = blocks[i];
        std::unique_ptr<TBlok> b = editor.newBlock();
        b->oblik = s.kind;
        // In diagram 1, block 2 gets Left 300 - 34 + 1000 = 1266, Top 82 + 5 = 87 and Width 100 +
        // 160 = 260.
        b->Left = 300 - 17 * static_cast<std::int64_t>(i) + 1000 * d;
        b->Top = 41 * static_cast<std::int64_t>(i) + 5 * d;
        b->Width = 100 + 80 * static_cast<std::int64_t>(i % 3);
        b->hy = s.hy;
        b->gde = s.gde;
        b->cgde = s.cgde;
        b->chy = s.chy;
        b->prip = d;
        b->pomak = static_cast<std::int64_t>(i % 2) * 30;
        // These cycles ignore the kind of block: block 5 gets pomak 30 and endp true, block 6 gets
        // 0 and false.
        b->endp = i % 4 == 1;
        b->brred = static_cast<std::int64_t>(s.lines.size());
        for (std::size_t k = 0; k < s.lines.size(); ++k)
            b->lines[k] = s.lines[k];
        // The parent must come earlier in the list, since a block is added only at the end of its
        // own pass. Any negative index means no parent.
        NestNode *parent = s.parent >= 0 ? list.at(static_cast<std::size_t>(s.parent))->nest : nullptr;
        // Height is not assigned here but left to this call, made once the kind, width and lines
        // are in place.
        updateBlockHeight(*b);
        b->nest = editor.nodes.make(parent, s.pos, s.kind, s.yes);
        b->draggable = i == 0;
        b->hasMenu = s.kind != oblici::krajp;
        b->editOnDoubleClick = carriesText(s.kind);
        b->selektovan = d == 0 && i == 0;
        list.push_back(std::move(b));
    }
    editor.lastDiagramIndex = static_cast<std::int64_t>(editor.diagrams.size()) - 1;
}

void buildRichDocument(Editor &editor)
{
    using o = oblici;
    // Blocks point to nodes, so the blocks go first and none is left holding a pointer to a
    // cleared node.
    editor.diagrams.clear();
    editor.connectors.clear();
    editor.nodes.clear();
    // Row 3, for example, has hy 3, parent 2, pos 1 and the yes branch. parent, gde and cgde refer
    // to rows by index, so inserting a row means renumbering the references to all rows after it,
    // such as 15 and 18.
    addDiagram(editor, {
        {o::krug, 1, -1, 1, false, {"START"}},
        {o::uslov, 1, -1, 2, false, {"a > 0"}},           // 1
        {o::uslov, 2, 1, 1, true, {"b > 0", "and c"}},    // 2: nested, in the yes branch
        {o::prav, 3, 2, 1, true, {"x := 1"}},
        {o::prav, 3, 2, 1, false, {"y := 2"}},
        {o::krajif, 2, 1, 2, true},                       // 5: the join of 2 belongs to 1
        {o::ulaz, 2, 1, 1, false, {"z"}},                 // no branch of 1 after a join
        {o::krajif, 1, -1, 3},
        {o::uslov, 1, -1, 4, false, {"c"}},               // 8: empty yes branch
        {o::izlaz, 2, 8, 1, false, {"'ne'", "w"}},
        {o::krajif, 1, -1, 5},
        {o::uslov, 1, -1, 6, false, {"e"}},               // 11
        {o::uslov, 2, 11, 1, true, {"f"}},                // 12: put at the head of a branch
        {o::prav, 2, 11, 2, true, {"g := 3"}},            // follows 12 at its depth: parent 11
        {o::krajif, 1, -1, 7},
        {o::wpetlja, 1, -1, 8, false, {"i < 10"}},        // 15
        {o::prav, 1, -1, 9, false, {"i := i + 1"}, 15},
        {o::krajw, 1, -1, 10},
        {o::cuslov, 1, -1, 11, false, {"k"}},             // 18
        {o::ctelo, 1, -1, 12, false, {"1"}, -1, 18, 1},
        {o::prav, 1, -1, 13, false, {"p := 1"}, -1, 18, 1},
        {o::ctelo, 1, -1, 14, false, {"2"}, -1, 18, 2},
        {o::func, 1, -1, 15, false, {"P(k)"}, -1, 18, 2},
        {o::krajc, 1, -1, 16},
        {o::krajp, 1, -1, 17, false, {"END"}},
    });
    // Indexes start again at 0 in each diagram: the 1 in the izlaz row is the rpetlja row just
    // above it.
    addDiagram(editor, {
        {o::popr, 1, -1, 1, false, {"P(a: integer)"}},
        {o::rpetlja, 1, -1, 2},
        {o::izlaz, 1, -1, 3, false, {"a"}, 1},
        {o::krajr, 1, -1, 4, false, {"a > 5"}},
        {o::krajp, 1, -1, 5},
    });
    addDiagram(editor, {
        {o::pofu, 1, -1, 1, false, {"F(x: real): real"}},
        {o::fpetlja, 1, -1, 2, false, {"i := 1 to 3"}},
        {o::dauslov, 1, -1, 3, false, {"x > 1"}, 1},
        {o::prav, 1, -1, 4, false, {"F := x"}, 2},
        {o::krajda, 1, -1, 5, false, {}, 1},
        {o::krajf, 1, -1, 6},
    });
    // Selects the same block that addDiagram marked with selektovan, so the two records of the
    // selection agree.
    editor.setSelection(0, 0);
}

std::string describe(const Editor &editor, bool exact)
{
    // Filled for all diagrams before anything is printed, so a parent can be looked up wherever it
    // stands. Block 2 of the first diagram becomes "0/2".
    std::map<const NestNode *, std::string> where;
    for (std::size_t d = 0; d < editor.diagrams.size(); ++d)
        for (std::size_t i = 0; i < editor.diagrams[d]->size(); ++i)
            where[(*editor.diagrams[d])[i]->nest] = std::to_string(d) + "/" + std::to_string(i);
    std::ostringstream s;
    if (exact)
        s << "caption " << editor.caption << " path " << editor.documentPath << " modified "
          << editor.modified << " nodes " << editor.nodes.size() << "\n";
    // Printed in both forms, so even an inexact comparison needs the same block selected in both
    // editors.
    s << " last " << editor.lastDiagramIndex << " sel " << editor.koja_lista
      << "," << editor.koje_mesto << "\n";
    for (std::size_t d = 0; d < editor.diagrams.size(); ++d)
        for (const auto &b : *editor.diagrams[d]) {
            s << d << ": " << static_cast<int>(b->oblik);
            if (exact)
                s << " @" << b.get();
            s << " " << b->Left << ","
              << b->Top << "," << b->Width << "," << b->Height << " hy" << b->hy << " gde" << b->gde
              << " cgde" << b->cgde << " chy" << b->chy << " prip" << b->prip << " pomak" << b->pomak
              << " endp" << b->endp << " sel" << b->selektovan << " drag" << b->draggable << " menu"
              << b->hasMenu << " dbl" << b->editOnDoubleClick << " font" << static_cast<int>(b->font) << " brred" << b->brred;
            // Text is printed just for kinds that carry it, while brred is printed for every
            // block.
            for (int k = 0; carriesText(b->oblik) && k < b->lineCount(); ++k)
                s << " [" << b->lines[static_cast<std::size_t>(k)] << "]";
            // A parent of "-" means none; a parent node that no block holds prints as an empty
            // string.
            if (b->nest)
                s << " pos" << b->nest->pos << " yes" << b->nest->yesBranch << " kind"
                  << static_cast<int>(b->nest->kind) << " parent"
                  << (b->nest->parent ? where[b->nest->parent] : std::string("-"));
            s << "\n";
        }
    for (const Segment &g : editor.connectors)
        if (exact)
            s << "seg " << g.left << "," << g.top << "," << g.width << "," << g.height << "\n";
    return s.str();
}

} // namespace tok::test::tkv
