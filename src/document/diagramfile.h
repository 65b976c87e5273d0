#pragma once
// Reading and writing a whole document as a ".tkv" diagram file: one 256-byte
// record per block, diagram after diagram, no header.
//
// Both functions leave the editor as it was when they fail: the reader builds
// the document aside and swaps it in only once the whole file has been read;
// the writer writes a temporary file beside the target and renames it over
// the target only once every record is on disk.
#include "blockrecordcodec.h"
#include "document/atomicfile.h"
#include "model/editor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tok {

enum class FileStatus : std::uint8_t {
    ok,
    cannotOpen,   // open or read of the file failed
    refused,      // the bytes cannot come from this editor
    cannotSave,   // the write failed or was refused (`written` says how)
    noConversion, // the system lacks the Windows-1250 conversion
    outOfMemory,  // the document read does not fit in memory
};

enum class FileRefusal : std::uint8_t {
    none,
    tooLarge, // more records than any document of this editor
    noRecords,
    notStartKind,
    kindOutOfRange,
    brredOutOfRange,
    lineTooLong,
};

// The outcome of a read or a write. A failed system call leaves its errno and
// reason (systemErrorText); a refusal names the first bad record.
struct FileResult {
    FileStatus status = FileStatus::ok;
    int errorNumber = 0;
    std::string systemText;
    FileRefusal refusal = FileRefusal::none;
    std::int64_t badRecord = -1; // 0-based
    int cutLines = 0;            // lines a write cut to 32 characters
    int cleanedLines = 0;        // lines read whose control characters became spaces
    WriteResult written;         // how a write failed

    bool ok() const { return status == FileStatus::ok; }
};

// The most records a file may hold (256 MiB): fifty times the largest
// document the editor is made for, refused before anything is read.
inline constexpr std::int64_t maxDocumentRecords = std::int64_t{1} << 20;

// Scrolls the view to its origin, then writes every block of every diagram.
// Lines over 32 characters are cut; the result counts them. Leaves
// `modified` to the caller.
FileResult writeDiagramFile(Editor &editor, const std::string &path);

// Replaces the editor's document (diagrams, nodes, connectors, selection,
// lastDiagramIndex) by the file's. Caption, documentPath and `modified` are
// the caller's. The size and the first record are checked before the rest
// is read, and each record as it arrives; a document that does not fit in
// memory is reported, with the open one as it was.
FileResult readDiagramFile(Editor &editor, const std::string &path);

// The two halves of the file functions that do not touch the disk: the
// records of the whole document, and a document read from such bytes. An
// empty result from the encoder means the Windows-1250 conversion is missing.
std::vector<std::uint8_t> encodeDiagramBytes(const Editor &editor, int *cutLines = nullptr);
FileResult readDiagramBytes(Editor &editor, const std::vector<std::uint8_t> &bytes);

// The text of the box that shows a failed result: it names `path`, says what
// failed, then why: the system's text, or the first bad record.
std::string fileErrorText(const FileResult &result, const std::string &path);

// The information shown after a write that cut `lines` text lines.
std::string cutLinesText(int lines);

// The information shown after a read whose control characters (a line end,
// a tab) became spaces in `lines` text lines: a block's line is one line.
std::string cleanedLinesText(int lines);

} // namespace tok
