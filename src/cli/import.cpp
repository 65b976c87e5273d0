/*
 * Turns a Pascal source into a saved document in a fixed order: parse the arguments, read the
 * source, build the diagrams in an Editor, write the document, then write the declarations if
 * asked. A step that reports failure ends the command, so later steps can rely on what came
 * before. Failures past the command line are reported against the file they concern.
 */
#include "cli/import.h"

#include "cli/cliui.h"
#include "cli/output.h"

#include "document/diagramfile.h"
#include "document/documentcommands.h"
#include "pascal/pascalimport.h"

#include <QFile>

#include <optional>

namespace tok::cli {
namespace {

struct ImportOptions {
    std::string source, document, declarations;
};

// On a wrong command line returns nullopt with the exit code in `status`; otherwise `status` is
// left alone.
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
            // The next argument is taken whatever it looks like, and a repeated option keeps the
            // last name.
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
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fileError(path, f.errorString().toStdString());
        return false;
    }
    QByteArray bytes;
    for (const std::string &line : lines)
        bytes.append(line.data(), static_cast<qsizetype>(line.size())).append('\n');
    // QFile buffers writes, so a full disk may show up only at the flush.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        fileError(path, f.errorString().toStdString());
        return false;
    }
    return true;
}

} // namespace

int importCommand(const std::vector<std::string> &args)
{
    int status = exitOk;
    const std::optional<ImportOptions> o = parse(args, &status);
    if (!o)
        return status;
    QFile in(QString::fromStdString(o->source));
    if (!in.open(QIODevice::ReadOnly)) {
        fileError(o->source, in.errorString().toStdString());
        return exitFailed;
    }
    const QByteArray text = in.readAll();
    CliUi ui;
    ui.file = o->source;
    Editor editor(ui);
    const PascalImport imported =
        importPascal(editor, std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                     documentNameOf(o->source));
    // Tested before anything is written, so a refused program leaves existing output files as they
    // were.
    if (!imported.done()) {
        fileError(o->source, importRefusalText(*imported.refusal));
        return exitNotImported;
    }
    const FileResult saved = writeDiagramFile(editor, o->document);
    if (!saved.ok()) {
        fileError(o->document, fileErrorText(saved, o->document));
        return exitFailed;
    }
    // The document is already saved by now, so a failure here still leaves the .tkv file in place.
    if (!o->declarations.empty() && !writeLines(o->declarations, imported.declarations))
        return exitFailed;
    std::printf("%s -> %s\n", o->source.c_str(), o->document.c_str());
    return exitOk;
}

} // namespace tok::cli
