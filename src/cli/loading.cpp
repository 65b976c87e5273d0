/*
 * Fills an editor from a document file, or a list from the lines of a text file, and hands a
 * failure back as text, leaving the report to the caller.
 */
#include "cli/loading.h"

#include "document/diagramfile.h"
#include "document/documentcommands.h"
#include "document/wholefile.h"

namespace tok::cli {

bool openDocument(Editor &editor, const std::string &path, std::string *error)
{
    const FileResult result = readDiagramFile(editor, path);
    // A null error is allowed here: the caller then learns only that the opening failed.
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

std::optional<std::vector<std::string>> readLines(const std::string &path, std::string *error)
{
    std::string why;
    const std::optional<std::string> text = readWholeFile(path, &why);
    // Unlike in openDocument, error must not be null.
    if (!text) {
        *error = path + ": ne moze da se procita: " + why;
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Stopping at the text's size means a final line feed adds no empty line: "a\r\n\nb\n" gives
    // "a", "" and "b", and an empty file gives no lines.
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos)
            end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace tok::cli
