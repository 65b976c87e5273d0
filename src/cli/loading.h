#pragma once
// Opening a file as the editor's "Otvori" does, without a window.
#include "cli/cliui.h"
#include "model/editor.h"

#include <optional>
#include <string>
#include <vector>

namespace tok::cli {

// Reads `path` into `editor` and names the document after it. On failure
// returns false with the reason in `error`; the editor is then unchanged.
bool openDocument(Editor &editor, const std::string &path, std::string *error);

// The lines of a text file, without their line ends: the main program's
// declarations given to run, trace and check. None when it cannot be read;
// `error` then says why, with the file's name.
std::optional<std::vector<std::string>> readLines(const std::string &path, std::string *error);

// One document of a batch, read on construction; its messages name its file.
struct LoadedDocument {
    explicit LoadedDocument(const std::string &path) : file(path)
    {
        ui.file = path;
        ok = openDocument(editor, path, &error);
    }
    LoadedDocument(const LoadedDocument &) = delete;
    LoadedDocument &operator=(const LoadedDocument &) = delete;

    std::string file;
    CliUi ui;
    Editor editor{ui};
    bool ok = false;
    std::string error; // why it did not open
};

} // namespace tok::cli
