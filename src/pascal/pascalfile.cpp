/*
 * Builds the whole file as one text in memory and hands it to a single atomic write, passing a
 * failure back as a message.
 */
#include "pascal/pascalfile.h"

#include "document/atomicfile.h"

namespace tok {

std::string pascalFileName(const Editor &editor) { return editor.documentName() + ".pas"; }

PascalFileResult writePascalFile(const std::string &path, const std::vector<std::string> &lines)
{
    std::string text;
    // Two extra bytes per line for CR LF: "a" and "bc" need 7.
    std::size_t size = 0;
    for (const std::string &l : lines)
        size += l.size() + 2;
    text.reserve(size);
    for (const std::string &l : lines)
        text.append(l).append("\r\n");
    const WriteResult written = writeFileAtomically(path, text);
    if (!written.ok())
        return {false, writeErrorText(written, path)};
    return {true, {}};
}

} // namespace tok
