#pragma once
// A block's line is one line of the drawing, of the file and of the Pascal
// text: a line end, a tab or any other control character in it would split
// the translation or draw as nothing. Whatever brings text into a block (the
// "Tekst" dialog, a file, the clipboard, the Pascal import) asks here.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

// The control characters of `utf8` (U+0000..U+001F, U+007F, U+0080..U+009F),
// each once, in the order they first appear, named as a user reads them:
// "tab", "kraj reda (LF)", "U+0007".
std::vector<std::string> controlCharacters(std::string_view utf8);

// The byte offset of the first control character of `utf8`, or npos.
std::size_t firstControlCharacter(std::string_view utf8);

// Each control character becomes one space; how many did.
std::size_t replaceControlCharacters(std::string &utf8);

} // namespace tok
