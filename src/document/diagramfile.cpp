#include "diagramfile.h"

#include "layout/connectors.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace tok {

namespace {

FileResult failure(FileStatus status, int err)
{
    FileResult r;
    r.status = status;
    r.errorNumber = err;
    r.systemText = std::strerror(err);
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

// Owns a file descriptor; closing it is the caller's to test where it matters.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    int release() { const int fd = fd_; fd_ = -1; return fd; }

private:
    int fd_;
};

bool readAll(int fd, std::vector<std::uint8_t> &out, int &err)
{
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
}

bool writeAll(int fd, const std::vector<std::uint8_t> &bytes, int &err)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes `bytes` to a fresh file beside `path` and renames it over `path`, so
// that `path` holds either its old bytes or all of the new ones.
FileResult replaceFile(const std::string &path, const std::vector<std::uint8_t> &bytes)
{
    std::string target = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Replace the file the link names, not the link.
        if (char *real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    const std::string folder = folderOf(target);
    std::string temp = folder + "/.tokovnik-XXXXXX";
    Descriptor fd(::mkstemp(temp.data()));
    if (fd.get() < 0)
        return failure(FileStatus::cannotCreate, errno);

    // mkstemp makes the file private; give it the old file's mode, or the
    // mode a plain create would have given.
    mode_t mode;
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    (void)::fchmod(fd.get(), mode);

    int err = 0;
    FileStatus status = FileStatus::ok;
    if (!writeAll(fd.get(), bytes, err) || ::fsync(fd.get()) != 0) {
        if (!err)
            err = errno;
        status = FileStatus::cannotWrite;
    }
    if (::close(fd.release()) != 0 && status == FileStatus::ok) {
        err = errno;
        status = FileStatus::cannotWrite;
    }
    if (status == FileStatus::ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        status = FileStatus::cannotReplace;
    }
    if (status != FileStatus::ok) {
        ::unlink(temp.c_str());
        return failure(status, err);
    }
    // Make the rename itself durable; the data is already safe either way.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        (void)::fsync(dir.get());
    return {};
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

void buildDocument(const std::vector<std::uint8_t> &bytes, std::int64_t records, Cp1250 &text,
                   LoadedDocument &doc)
{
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
        b.oblik = r.oblik;
        b.gde = r.gde;
        b.cgde = r.cgde;
        b.chy = r.chy;
        b.hy = r.hy;
        b.brred = r.brred;
        if (carriesText(r.oblik)) {
            b.lines = r.lines;
            b.editOnDoubleClick = true;
        }
        b.Left = r.Left;
        b.Top = r.Top;
        b.Width = r.Width;
        b.Height = r.Height;

        b.nest = doc.nodes.make(parentFor(open, r.hy), r.pos, r.oblik, r.yesBranch);
        if (r.oblik == oblici::uslov)
            open.open(r.hy, b.nest);
        else if (r.oblik == oblici::krajif)
            open.close(r.hy);

        b.hasMenu = r.oblik != oblici::krajp;
        b.pomak = r.pomak;
        b.endp = r.endp;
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
}

// Puts the read document into the editor. The connectors are placed as each
// block is appended, so that every pass sees the list as it stood then.
void install(Editor &editor, LoadedDocument &doc)
{
    editor.connectors.clear();
    editor.diagrams.clear();
    // The history points into the chain nodes it replaces.
    editor.history.reset();
    editor.nodes = std::move(doc.nodes);
    for (auto &loaded : doc.diagrams) {
        editor.diagrams.push_back(std::make_unique<BlockList>());
        BlockList &list = *editor.diagrams.back();
        editor.currentDiagram = &list;
        list.reserve(loaded->size());
        for (auto &b : *loaded) {
            editor.currentBlock = b.get();
            editor.adopt(*b);
            // A file's Height is only what its writer drew; the kind and the
            // lines decide it here, before any connector is placed by it.
            updateBlockHeight(*b);
            list.push_back(std::move(b));
            if (list.size() > 1)
                placeConnectors(editor, true, count(list) - 1);
        }
    }
    editor.lastDiagramIndex = static_cast<std::int64_t>(editor.diagrams.size()) - 1;
    editor.koja_lista = 0;
    editor.koje_mesto = 0;
}

} // namespace

std::vector<std::uint8_t> encodeDiagramBytes(Editor &editor, int *cutLines)
{
    Cp1250 text;
    std::vector<std::uint8_t> bytes;
    if (!text.ok())
        return bytes;
    bytes.reserve(static_cast<std::size_t>(editor.blockCount()) * recordSize);
    int cut = 0;
    for (const auto &list : editor.diagrams)
        for (const auto &b : *list)
            if (b) {
                const RecordBytes rec = encodeRecord(recordOf(*b), text, &cut);
                bytes.insert(bytes.end(), rec.begin(), rec.end());
            }
    if (cutLines)
        *cutLines = cut;
    return bytes;
}

FileResult writeDiagramFile(Editor &editor, const std::string &path)
{
    editor.ui.setScroll(0, 0);
    {
        Cp1250 text;
        if (!text.ok())
            return failure(FileStatus::noConversion, errno);
    }
    int cut = 0;
    const std::vector<std::uint8_t> bytes = encodeDiagramBytes(editor, &cut);
    FileResult result = replaceFile(path, bytes);
    result.cutLines = cut;
    return result;
}

FileResult readDiagramBytes(Editor &editor, const std::vector<std::uint8_t> &bytes)
{
    const std::int64_t records = static_cast<std::int64_t>(bytes.size() / recordSize);
    if (records == 0)
        return refusal(FileRefusal::noRecords, 0);
    for (std::int64_t k = 0; k < records; ++k) {
        const RecordFault f = checkRecord(bytes.data() + k * recordSize, k == 0);
        if (f != RecordFault::none)
            return refusal(refusalOf(f), k);
    }
    Cp1250 text;
    if (!text.ok())
        return failure(FileStatus::noConversion, errno);
    LoadedDocument doc;
    buildDocument(bytes, records, text, doc);
    install(editor, doc);
    return {};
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
        int err = 0;
        if (!readAll(fd.get(), bytes, err))
            return failure(FileStatus::cannotOpen, err);
    }
    return readDiagramBytes(editor, bytes);
}

std::string fileErrorText(const FileResult &result, const std::string &path)
{
    if (result.status != FileStatus::refused)
        return result.systemText;
    if (result.refusal == FileRefusal::noRecords)
        return "Datoteka \"" + path + "\" ne sadrzi nijedan blok algoritma.";
    return "Datoteka \"" + path + "\" nije algoritam Tokovnika: zapis "
        + std::to_string(result.badRecord + 1) + " nije ispravan.";
}

std::string cutLinesText(int lines)
{
    return "Broj linija teksta skracenih na 32 znaka: " + std::to_string(lines);
}

} // namespace tok
