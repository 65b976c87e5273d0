#include "cli/import.h"

#include "cli/cliui.h"
#include "cli/output.h"

#include "document/diagramfile.h"
#include "document/documentcommands.h"
#include "pascal/pascalimport.h"

#include <QFile>

namespace tok::cli {
namespace {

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
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        fileError(path, f.errorString().toStdString());
        return false;
    }
    return true;
}

} // namespace

int importCommand(const Arguments &line)
{
    const std::string &source = line.files[0], &document = line.files[1];
    const std::string declarations = line.value("--declarations");
    QFile in(QString::fromStdString(source));
    if (!in.open(QIODevice::ReadOnly)) {
        fileError(source, in.errorString().toStdString());
        return exitFailed;
    }
    const QByteArray text = in.readAll();
    CliUi ui;
    ui.file = source;
    Editor editor(ui);
    const PascalImport imported =
        importPascal(editor, std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                     documentNameOf(source));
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
