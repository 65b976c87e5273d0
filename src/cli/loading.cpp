#include "cli/loading.h"

#include "document/diagramfile.h"
#include "document/documentcommands.h"

namespace tok::cli {

bool openDocument(Editor &editor, const std::string &path, std::string *error)
{
    const FileResult result = readDiagramFile(editor, path);
    if (!result.ok()) {
        if (error)
            *error = fileErrorText(result, path);
        return false;
    }
    if (editor.diagrams.empty()) {
        if (error)
            *error = "datoteka nema nijedan dijagram";
        return false;
    }
    editor.caption = captionPrefix + documentNameOf(path);
    editor.documentPath = path;
    editor.modified = false;
    if (result.cleanedLines > 0)
        editor.ui.message(cleanedLinesText(result.cleanedLines), MessageKind::information, Buttons::ok);
    return true;
}

} // namespace tok::cli
