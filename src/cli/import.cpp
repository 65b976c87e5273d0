#include "cli/import.h"

#include "cli/cliui.h"
#include "cli/output.h"

#include "document/diagramfile.h"
#include "document/documentcommands.h"
#include "pascal/pascalimport.h"

#include <cerrno>
#include <cstring>
#include <optional>

namespace tok::cli {
namespace {

struct ImportOptions {
    std::string source, document, declarations;
};

std::optional<ImportOptions> parse(const std::vector<std::string> &args, int *status)
{
    ImportOptions o;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--declarations") {
            if (i + 1 >= args.size()) {
                *status = usageError("import: posle --declarations treba ime datoteke");
                return std::nullopt;
            }
            o.declarations = args[++i];
        } else if (isOption(args[i])) {
            *status = usageError("import: nepoznata opcija " + args[i]);
            return std::nullopt;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) {
        *status = usageError("import: treba tacno jedna datoteka .pas i jedno ime datoteke .tkv");
        return std::nullopt;
    }
    o.source = files[0];
    o.document = files[1];
    return o;
}

// The main program's declarations, one a line, as `run --declarations` reads them.
std::string declarationBytes(const std::vector<std::string> &lines)
{
    std::string bytes;
    for (const std::string &line : lines)
        bytes.append(line).append("\n");
    return bytes;
}

} // namespace

int importCommand(const std::vector<std::string> &args)
{
    int status = exitOk;
    const std::optional<ImportOptions> o = parse(args, &status);
    if (!o)
        return status;
    std::string error;
    const std::optional<std::string> text = readPascalFile(o->source, &error);
    if (!text) {
        fileError(o->source, error);
        return exitFailed;
    }
    CliUi ui;
    ui.file = o->source;
    Editor editor(ui);
    const PascalImport imported =
        importPascal(editor, *text, documentNameOf(o->source));
    if (!imported.done()) {
        fileError(o->source, importRefusalText(*imported.refusal));
        return exitNotImported;
    }
    const std::vector<std::uint8_t> records = encodeDiagramBytes(editor);
    if (records.empty()) {
        FileResult none;
        none.status = FileStatus::noConversion;
        none.systemText = std::strerror(errno);
        fileError(o->document, fileErrorText(none, o->document));
        return exitFailed;
    }
    const std::string declarations = declarationBytes(imported.declarations);
    std::vector<FileBytes> files = {
        {o->document, std::string_view(reinterpret_cast<const char *>(records.data()), records.size())}};
    if (!o->declarations.empty())
        files.push_back({o->declarations, declarations});
    // The document and its declarations together, or neither: a failure
    // leaves both files as they were.
    std::string failedPath;
    if (const WriteResult written = writeFilesAtomically(files, &failedPath); !written.ok()) {
        fileError(failedPath, writeErrorText(written, failedPath));
        return exitFailed;
    }
    std::printf("%s -> %s\n", o->source.c_str(), o->document.c_str());
    return exitOk;
}

} // namespace tok::cli
