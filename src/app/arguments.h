#pragma once
// The editor's command line: `tokovnik [--help] [--] [FILE.tkv]`. It is read
// before Qt starts, and Qt gets none of it, so that no file name is ever
// taken for one of Qt's own options.
#include <string>
#include <vector>

namespace tok::app {

struct Arguments {
    std::string file;  // empty: start with the new document
    bool help = false; // --help, -h
    std::string error; // not empty: the command line is wrong, and why
};

// `args` without the program's name.
Arguments parseArguments(const std::vector<std::string> &args);

// The usage text, ended by a newline.
extern const char *const usageText;

} // namespace tok::app
