#include "diagramfile.h"

#include "document/descriptor.h"
#include "document/systemerror.h"
#include "layout/connectors.h"
#include "model/controlcharacters.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <new>
#include <string_view>
#include <vector>

namespace tok {

namespace {

FileResult failure(FileStatus status, int err)
{
    FileResult r;
    r.status = status;
    r.errorNumber = err;
    r.systemText = systemErrorText(err);
    return r;
}

FileResult refusal(FileRefusal why, std::int64_t record)
{
    FileResult r;
    r.status = FileStatus::refused;
    r.refusal = why;
    r.badRecord = record;
    return r;
}

FileRefusal refusalOf(RecordFault f)
{
    switch (f) {
    case RecordFault::notStartKind: return FileRefusal::notStartKind;
    case RecordFault::kindOutOfRange: return FileRefusal::kindOutOfRange;
    case RecordFault::brredOutOfRange: return FileRefusal::brredOutOfRange;
    case RecordFault::lineTooLong: return FileRefusal::lineTooLong;
    case RecordFault::none: break;
    }
    return FileRefusal::none;
}

// Reads the rest of the file in bounded steps, checking every record as it
// arrives: a large file that is no document is refused at its first bad
// record, not after it was read whole.
// Room for the whole file (`size` bytes) is taken only once the first record
// has passed.
FileResult readRecords(int fd, std::size_t size, std::vector<std::uint8_t> &out)
{
    std::uint8_t chunk[64 * recordSize];
    std::size_t checked = 0;
    bool reserved = false;
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0)
            return {};
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failure(FileStatus::cannotOpen, errno);
        }
        out.insert(out.end(), chunk, chunk + n);
        for (; checked + recordSize <= out.size(); checked += recordSize) {
            const std::int64_t k = static_cast<std::int64_t>(checked / recordSize);
            if (k >= maxDocumentRecords)
                return refusal(FileRefusal::tooLarge, k);
            const RecordFault f = checkRecord(out.data() + checked, k == 0);
            if (f != RecordFault::none)
                return refusal(refusalOf(f), k);
        }
        if (!reserved && checked > 0) {
            out.reserve(size);
            reserved = true;
        }
    }
}

// A document read from a file, not yet in any editor.
struct LoadedDocument {
    std::vector<std::unique_ptr<BlockList>> diagrams;
    NodePool nodes;
};

// The if-then-else conditions open while reading one diagram, by depth:
// a condition is open from its record until its join.
class OpenConditions {
public:
    void clear() { open_.clear(); }

    NestNode *at(std::int64_t depth) const
    {
        const auto it = open_.find(depth);
        return it == open_.end() ? nullptr : it->second;
    }

    void open(std::int64_t depth, NestNode *node)
    {
        // Anything deeper belonged to structures before this one.
        open_.erase(open_.upper_bound(depth), open_.end());
        open_[depth] = node;
    }

    void close(std::int64_t depth) { open_.erase(open_.lower_bound(depth), open_.end()); }

private:
    std::map<std::int64_t, NestNode *> open_;
};

// The parent of a block at depth `hy`: the condition open one level up. Not
// pushNestNode's rule for joins: a join at depth d already asks for d - 1.
NestNode *parentFor(const OpenConditions &open, std::int64_t hy)
{
    return hy > 1 ? open.at(hy - 1) : nullptr;
}

// What the file does not keep, the reader works out (here, and `refy` and
// `serial` as `fill` puts the block in); the rest comes from the record.
constexpr auto derivedOnReading = std::to_array<std::string_view>({
    "refy", "prip", "selektovan", "font", "draggable", "hasMenu", "editOnDoubleClick",
    "nest", "kind", "parent", "serial"});
constexpr bool isStored(const BlockField &f) { return f.stored(); }
constexpr auto storedFields = fieldsWhere<isStored>();
static_assert(namesEveryField(namesOf(storedFields), derivedOnReading),
              "a field the file does not keep needs its rule in buildDocument");

// Returns the lines whose control characters became spaces.
int buildDocument(const std::vector<std::uint8_t> &bytes, std::int64_t records, Cp1250 &text,
                  LoadedDocument &doc)
{
    int cleaned = 0;
    OpenConditions open;
    for (std::int64_t k = 0; k < records; ++k) {
        const BlockRecord r = decodeRecord(bytes.data() + k * recordSize, text);
        auto block = std::make_unique<TBlok>();
        TBlok &b = *block;
        const TBlok *previous = nullptr;
        if (isStartKind(r.oblik)) {
            doc.diagrams.push_back(std::make_unique<BlockList>());
            open.clear();
        } else {
            previous = doc.diagrams.back()->back().get();
        }
        // The node first: the record's pos and yesBranch are the node's.
        b.nest = doc.nodes.make(parentFor(open, r.hy), r.pos, r.oblik, r.yesBranch);
        setStoredFields(b, r);
        // Another writer's line end or tab: a block's line is one line.
        for (std::string &line : b.lines)
            cleaned += replaceControlCharacters(line) > 0;
        if (r.oblik == oblici::uslov)
            open.open(r.hy, b.nest);
        else if (r.oblik == oblici::krajif)
            open.close(r.hy);

        b.editOnDoubleClick = carriesText(r.oblik);
        b.hasMenu = r.oblik != oblici::krajp;
        b.font = BlockFont::interfaceFont;
        const std::int64_t diagramIndex = static_cast<std::int64_t>(doc.diagrams.size()) - 1;
        if (!previous) {
            b.draggable = true;
            b.prip = diagramIndex;
            b.selektovan = diagramIndex == 0;
        } else {
            b.prip = previous->prip;
        }
        doc.diagrams.back()->push_back(std::move(block));
    }
    return cleaned;
}

void fill(Editor &editor, LoadedDocument &doc)
{
    for (auto &loaded : doc.diagrams) {
        editor.diagrams.push_back(std::make_unique<BlockList>());
        BlockList &list = *editor.diagrams.back();
        list.reserve(loaded->size());
        // The incremental pass after each block, which keeps what the
        // earlier ones found.
        AppendingConnectors connectors(editor, list);
        for (auto &b : *loaded) {
            editor.adopt(*b);
            // A file's Height is only what its writer drew; the kind and the
            // lines decide it here, before any connector is placed by it.
            updateBlockHeight(*b);
            list.push_back(std::move(b));
            connectors.appended();
        }
    }
    editor.lastDiagramIndex = static_cast<std::int64_t>(editor.diagrams.size()) - 1;
    editor.setSelection(0, 0);
}

// Puts the read document into the editor. The connectors are placed as each
// block is appended, so that every pass sees the list as it stood then. When
// memory runs out on the way, the open document is put back and the
// failure goes on to the caller.
void install(Editor &editor, LoadedDocument &doc)
{
    // The pool first: the only one of the three whose move may allocate.
    NodePool oldNodes = std::move(editor.nodes);
    std::vector<std::unique_ptr<BlockList>> oldDiagrams = std::move(editor.diagrams);
    std::vector<Segment> oldConnectors = std::move(editor.connectors);
    const std::int64_t oldList = editor.koja_lista, oldPlace = editor.koje_mesto, oldLast = editor.lastDiagramIndex;
    try {
        editor.diagrams.clear();
        editor.connectors.clear();
        editor.nodes = std::move(doc.nodes);
        fill(editor, doc);
    } catch (const std::bad_alloc &) {
        editor.diagrams = std::move(oldDiagrams);
        editor.connectors = std::move(oldConnectors);
        editor.nodes = std::move(oldNodes);
        editor.lastDiagramIndex = oldLast;
        editor.setSelection(oldList, oldPlace);
        throw;
    }
    // The history points into the chain nodes the document had.
    editor.history.reset();
}

} // namespace

namespace {

// Every block of every diagram as one record each, handed on in pieces of a
// few hundred records; false when `take` refused one.
bool encodeDiagram(const Editor &editor, Cp1250 &text, const std::function<bool(std::string_view)> &take,
                   int *cutLines)
{
    constexpr std::size_t piece = 256;
    std::vector<std::uint8_t> bytes(piece * recordSize);
    std::size_t filled = 0;
    auto handOn = [&] {
        const bool taken = take(std::string_view(reinterpret_cast<const char *>(bytes.data()), filled * recordSize));
        std::fill(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(filled * recordSize), 0);
        filled = 0;
        return taken;
    };
    int cut = 0;
    BlockRecord record;
    for (const auto &list : editor.diagrams)
        for (const auto &b : *list) {
            if (!b)
                continue;
            recordOf(*b, record);
            encodeRecordTo(record, text, bytes.data() + filled * recordSize, &cut);
            if (++filled == piece && !handOn())
                return false;
        }
    if (cutLines)
        *cutLines = cut;
    return filled == 0 || handOn();
}

} // namespace

std::vector<std::uint8_t> encodeDiagramBytes(const Editor &editor, int *cutLines)
{
    Cp1250 text;
    std::vector<std::uint8_t> bytes;
    if (!text.ok())
        return bytes;
    bytes.reserve(static_cast<std::size_t>(editor.blockCount()) * recordSize);
    encodeDiagram(editor, text, [&](std::string_view s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return true;
    }, cutLines);
    return bytes;
}

FileResult writeDiagramFile(Editor &editor, const std::string &path)
{
    editor.ui.setScroll(0, 0);
    Cp1250 text;
    if (!text.ok())
        return failure(FileStatus::noConversion, errno);
    int cut = 0;
    FileResult result;
    // Encoded piece by piece straight into the new file.
    result.written = writeFileAtomically(path, [&](const ByteSink &sink) {
        return encodeDiagram(editor, text, sink, &cut);
    });
    if (!result.written.ok()) {
        result.status = FileStatus::cannotSave;
        result.errorNumber = result.written.errorNumber;
        result.systemText = result.written.systemText;
    }
    result.cutLines = cut;
    return result;
}

FileResult readDiagramBytes(Editor &editor, const std::vector<std::uint8_t> &bytes)
{
    const std::int64_t records = static_cast<std::int64_t>(bytes.size() / recordSize);
    if (records == 0)
        return refusal(FileRefusal::noRecords, 0);
    if (records > maxDocumentRecords)
        return refusal(FileRefusal::tooLarge, maxDocumentRecords);
    for (std::int64_t k = 0; k < records; ++k) {
        const RecordFault f = checkRecord(bytes.data() + k * recordSize, k == 0);
        if (f != RecordFault::none)
            return refusal(refusalOf(f), k);
    }
    Cp1250 text;
    if (!text.ok())
        return failure(FileStatus::noConversion, errno);
    FileResult result;
    try {
        LoadedDocument doc;
        result.cleanedLines = buildDocument(bytes, records, text, doc);
        install(editor, doc);
    } catch (const std::bad_alloc &) {
        return failure(FileStatus::outOfMemory, ENOMEM);
    }
    return result;
}

FileResult readDiagramFile(Editor &editor, const std::string &path)
{
    std::vector<std::uint8_t> bytes;
    {
        // Non-blocking, so that a FIFO chosen by mistake cannot hang the editor.
        Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (fd.get() < 0)
            return failure(FileStatus::cannotOpen, errno);
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0)
            return failure(FileStatus::cannotOpen, errno);
        if (S_ISDIR(st.st_mode))
            return failure(FileStatus::cannotOpen, EISDIR);
        // A device or a pipe has no end to read to.
        if (!S_ISREG(st.st_mode))
            return failure(FileStatus::cannotOpen, EINVAL);
        if (st.st_size / recordSize > maxDocumentRecords)
            return refusal(FileRefusal::tooLarge, maxDocumentRecords);
        try {
            const FileResult read = readRecords(fd.get(), static_cast<std::size_t>(st.st_size), bytes);
            if (!read.ok())
                return read;
        } catch (const std::bad_alloc &) {
            return failure(FileStatus::outOfMemory, ENOMEM);
        }
    }
    return readDiagramBytes(editor, bytes);
}

std::string fileErrorText(const FileResult &result, const std::string &path)
{
    const std::string file = "Datoteka \"" + path + "\"";
    switch (result.status) {
    case FileStatus::ok: return {};
    case FileStatus::cannotOpen: return file + " ne moze da se otvori: " + result.systemText;
    case FileStatus::cannotSave: return writeErrorText(result.written, path);
    case FileStatus::noConversion:
        return file + ": sistem nema konverziju teksta u Windows-1250: " + result.systemText;
    case FileStatus::outOfMemory:
        return file + " ne moze da se otvori: nema dovoljno memorije za ceo dokument.";
    case FileStatus::refused: break;
    }
    if (result.refusal == FileRefusal::tooLarge)
        return file + " ne moze da se otvori: ima vise od " + std::to_string(maxDocumentRecords)
            + " blokova, nije algoritam Tokovnika.";
    if (result.refusal == FileRefusal::noRecords)
        return "Datoteka \"" + path + "\" ne sadrzi nijedan blok algoritma.";
    return "Datoteka \"" + path + "\" nije algoritam Tokovnika: zapis "
        + std::to_string(result.badRecord + 1) + " nije ispravan.";
}

std::string cutLinesText(int lines)
{
    return "Broj linija teksta skracenih na 32 znaka: " + std::to_string(lines);
}

std::string cleanedLinesText(int lines)
{
    return "Broj linija teksta u kojima su kontrolni znakovi (kraj reda, tab) zamenjeni razmacima: "
        + std::to_string(lines);
}

} // namespace tok
