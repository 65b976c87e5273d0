/*
 * Reads the arguments in one pass that stops at the first error; after "--" even a name with a
 * leading dash counts as a file.
 */
#include "app/arguments.h"

namespace tok::app {

const char *const usageText =
    "Upotreba: tokovnik [DATOTEKA.tkv]\n"
    "  Pokrece editor; sa DATOTEKOM je otvara kao \"Otvori\".\n"
    "  tokovnik -- DATOTEKA   kad ime datoteke pocinje crticom\n"
    "  tokovnik --help        ovaj tekst\n";

Arguments parseArguments(const std::vector<std::string> &args)
{
    Arguments a;
    bool options = true;
    for (const std::string &arg : args) {
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            // The loop goes on, so "--help -x" still ends with an error.
            a.help = true;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            // A lone "-" has size 1 and is taken as a file name.
            a.error = "nepoznata opcija " + arg;
            return a;
        } else if (!a.file.empty()) {
            a.error = "samo jedna datoteka se otvara";
            return a;
        } else if (arg.empty()) {
            a.error = "prazno ime datoteke";
            return a;
        } else {
            a.file = arg;
        }
    }
    return a;
}

} // namespace tok::app
