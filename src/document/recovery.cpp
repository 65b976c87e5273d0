/*
 * Keeps unsaved work in one file in the recovery folder and offers it back at start-up.
 * writeRecoveryCopy joins header, caption, path and records into one string for a single atomic
 * write; readCopy takes them apart in the same order. recoverDocument touches the editor's caption
 * and path only after the header was accepted, the user said Yes and the records were decoded. An
 * empty recoveryFolder turns writing, removing and recovering into no-ops.
 */
#include "document/recovery.h"

#include "document/diagramfile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace tok {

namespace {

// The copy is a header line with the lengths of the caption and the path,
// then the two, then the document's records.
constexpr const char *magic = "TOKOVNIK-NESACUVANO 1";

struct Copy {
    std::string caption;
    std::string path;
    std::vector<std::uint8_t> bytes;
};

bool readCopy(const std::string &file, Copy &copy)
{
    std::ifstream in(file, std::ios::binary);
    std::string header;
    if (!in || !std::getline(in, header))
        return false;
    std::istringstream fields(header);
    std::string word, number;
    std::size_t captionLength = 0, pathLength = 0;
    // The magic holds a space, so it arrives as two words and is joined again for the comparison.
    // A caption of 12 bytes and a path of 20 give the header "TOKOVNIK-NESACUVANO 1 12 20".
    if (!(fields >> word >> number >> captionLength >> pathLength) || word + " " + number != magic)
        return false;
    // Checked before the resizes, so that a damaged header cannot ask for a huge allocation; 65536
    // itself still passes.
    if (captionLength > 65536 || pathLength > 65536)
        return false;
    copy.caption.resize(captionLength);
    copy.path.resize(pathLength);
    if (!in.read(copy.caption.data(), static_cast<std::streamsize>(captionLength))
        || !in.read(copy.path.data(), static_cast<std::streamsize>(pathLength)))
        return false;
    // The records have no stored length: they are whatever follows the path, so a copy cut short
    // here shows only when they are decoded.
    copy.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

std::string recoveryQuestion(const std::string &documentName)
{
    return "Pronadjena je nesacuvana verzija dokumenta \"" + documentName
        + "\", sacuvana pre nego sto je program prekinut. Da li zelite da je otvorite?";
}

std::string recoveryCopyPath(const std::string &folder) { return folder + "/" + recoveryFileName; }

WriteResult writeRecoveryCopy(const Editor &editor)
{
    if (editor.recoveryFolder.empty())
        return {};
    const std::vector<std::uint8_t> records = encodeDiagramBytes(editor);
    std::string bytes = std::string(magic) + " " + std::to_string(editor.caption.size()) + " "
        + std::to_string(editor.documentPath.size()) + "\n" + editor.caption + editor.documentPath;
    bytes.append(reinterpret_cast<const char *>(records.data()), records.size());
    return writeFileAtomically(recoveryCopyPath(editor.recoveryFolder), bytes);
}

void removeRecoveryCopy(const Editor &editor)
{
    // A missing file makes unlink fail, which is ignored: "Izlaz" may remove the copy twice.
    if (!editor.recoveryFolder.empty())
        ::unlink(recoveryCopyPath(editor.recoveryFolder).c_str());
}

CommandResult recoverDocument(Editor &editor)
{
    if (editor.recoveryFolder.empty())
        return {};
    const std::string file = recoveryCopyPath(editor.recoveryFolder);
    if (::access(file.c_str(), F_OK) != 0)
        return {};
    Copy copy;
    const bool read = readCopy(file, copy);
    // The prefix must stand at position 0, since the name below is cut out by the prefix's length.
    if (!read || copy.caption.rfind(captionPrefix, 0) != 0) {
        removeRecoveryCopy(editor);
        return {};
    }
    const std::string name = copy.caption.substr(std::string(captionPrefix).size());
    if (editor.ui.message(recoveryQuestion(name), MessageKind::confirmation, Buttons::yesNo) != Answer::yes) {
        removeRecoveryCopy(editor);
        return CommandResult::refused(Refusal::cancelled);
    }
    if (!readDiagramBytes(editor, copy.bytes).ok()) {
        removeRecoveryCopy(editor);
        return CommandResult::refused(Refusal::fileFailed);
    }
    editor.caption = copy.caption;
    editor.documentPath = copy.path;
    // The work is still in no saved file, so it counts as modified and its copy stays on disk
    // until a save or a deliberate discard removes it.
    editor.modified = true;
    Changes changes = Changes::document();
    changes.caption = true;
    return {changes, Refusal::none};
}

} // namespace tok
