#include "cli/import.h"

#include "cli/cliui.h"
#include "cli/output.h"

#include "document/atomicfile.h"
#include "document/diagramfile.h"
#include "document/documentcommands.h"
#include "document/wholefile.h"
#include "pascal/pascalimport.h"

#include <optional>

namespace tok::cli {
namespace {

bool writeLines(const std::string &path, const std::vector<std::string> &lines)
{
    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + '\n';
    const WriteResult written = writeFileAtomically(path, bytes);
    if (!written.ok())
        report(writeErrorText(written, path));
    return written.ok();
}

} // namespace

int importCommand(const Arguments &line)
{
    const std::string &source = line.files[0], &document = line.files[1];
    const std::string declarations = line.value("--declarations");
    std::string error;
    const std::optional<std::string> text = readWholeFile(source, &error);
    if (!text) {
        fileError(source, "ne moze da se procita: " + error);
        return exitFailed;
    }
    CliUi ui;
    ui.file = source;
    Editor editor(ui);
    const PascalImport imported =
        importPascal(editor, *text, documentNameOf(source));
    if (!imported.done()) {
        fileError(source, importRefusalText(*imported.refusal));
        return exitNotImported;
    }
    const FileResult saved = writeDiagramFile(editor, document);
    if (!saved.ok()) {
        fileError(document, fileErrorText(saved, document));
        return exitFailed;
    }
    if (!declarations.empty() && !writeLines(declarations, imported.declarations))
        return exitFailed;
    std::printf("%s -> %s\n", source.c_str(), document.c_str());
    return exitOk;
}

} // namespace tok::cli
