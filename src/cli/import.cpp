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

int importCommand(const std::vector<std::string> &args)
{
    int status = exitOk;
    const std::optional<ImportOptions> o = parse(args, &status);
    if (!o)
        return status;
    std::string error;
    const std::optional<std::string> text = readWholeFile(o->source, &error);
    if (!text) {
        fileError(o->source, "ne moze da se procita: " + error);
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
    const FileResult saved = writeDiagramFile(editor, o->document);
    if (!saved.ok()) {
        fileError(o->document, fileErrorText(saved, o->document));
        return exitFailed;
    }
    if (!o->declarations.empty() && !writeLines(o->declarations, imported.declarations))
        return exitFailed;
    std::printf("%s -> %s\n", o->source.c_str(), o->document.c_str());
    return exitOk;
}

} // namespace tok::cli
