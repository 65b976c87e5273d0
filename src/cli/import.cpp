/*
 * Turns a Pascal source into a diagram document by building it in an editor without a window and
 * then encoding that editor to bytes. Files are touched last: reading, importing and encoding must
 * each succeed before the one write, so an earlier failure leaves the outputs alone. The exit code
 * tells a program that cannot be drawn (exitNotImported) from a file that failed (exitFailed).
 */
#include "cli/import.h"

#include "cli/cliui.h"
#include "cli/output.h"

#include "document/atomicfile.h"
#include "document/diagramfile.h"
#include "document/documentcommands.h"
#include "document/systemerror.h"
#include "pascal/pascalimport.h"

#include <cerrno>
#include <optional>

namespace tok::cli {
namespace {

// The main program's declarations, one a line, as `run --declarations` reads them.
std::string declarationBytes(const std::vector<std::string> &lines)
{
    // The last line gets its line feed too, and readLines makes no empty line of it: "var" and "x:
    // real;" come back as the same two lines.
    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + '\n';
    return bytes;
}

} // namespace

int importCommand(const Arguments &line)
{
    const std::string &source = line.files[0], &document = line.files[1];
    const std::string declarationsFile = line.value("--declarations");
    std::string error;
    const std::optional<std::string> text = readPascalFile(source, &error);
    if (!text) {
        fileError(source, "ne moze da se procita: " + error);
        return exitFailed;
    }
    CliUi ui;
    ui.file = source;
    Editor editor(ui);
    const PascalImport imported = importPascal(editor, *text, documentNameOf(source));
    if (!imported.done()) {
        fileError(source, importRefusalText(*imported.refusal));
        return exitNotImported;
    }
    const std::vector<std::uint8_t> records = encodeDiagramBytes(editor);
    if (records.empty()) {
        // errno must still hold the encoder's reason when it is read below, so no call that could
        // change it may come between.
        FileResult none;
        none.status = FileStatus::noConversion;
        none.systemText = systemErrorText(errno);
        fileError(document, fileErrorText(none, document));
        return exitFailed;
    }
    const std::string declarations = declarationBytes(imported.declarations);
    // The entries hold views, so records and declarations have to stay alive and unchanged until
    // the write returns.
    std::vector<FileBytes> files = {
        {document, std::string_view(reinterpret_cast<const char *>(records.data()), records.size())}};
    if (!declarationsFile.empty())
        files.push_back({declarationsFile, declarations});
    // The document and its declarations together, or neither: a failure
    // leaves both files as they were.
    std::string failedPath;
    if (const WriteResult written = writeFilesAtomically(files, &failedPath); !written.ok()) {
        report(writeErrorText(written, failedPath));
        return exitFailed;
    }
    std::printf("%s -> %s\n", source.c_str(), document.c_str());
    return exitOk;
}

} // namespace tok::cli
