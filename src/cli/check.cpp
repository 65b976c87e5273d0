#include "cli/check.h"

#include "cli/loading.h"
#include "cli/output.h"

#include "document/wholefile.h"
#include "model/blockname.h"
#include "pascal/algorithmcheck.h"
#include "pascal/unclosed.h"

#include <cstdio>
#include <optional>
#include <sstream>

namespace tok::cli {

int checkDocuments(const CheckOptions &options)
{
    std::vector<std::string> declarations;
    if (!options.declarations.empty()) {
        std::string error;
        const std::optional<std::string> text = readWholeFile(options.declarations, &error);
        if (!text) {
            fileError(options.declarations, "ne moze da se procita: " + error);
            return exitFailed;
        }
        std::istringstream lines(*text);
        for (std::string l; std::getline(lines, l);)
            declarations.push_back(!l.empty() && l.back() == '\r' ? l.substr(0, l.size() - 1) : l);
    }
    int status = exitOk;
    for (const std::string &file : options.files) {
        LoadedDocument doc(file);
        if (!doc.ok) {
            std::printf("%s: ne otvara se: %s\n", file.c_str(), doc.error.c_str());
            status = exitFailed;
            continue;
        }
        const std::vector<Unclosed> problems = findUnclosed(doc.editor);
        std::printf("%s: otvara se; %s\n", file.c_str(),
                    problems.empty() ? "sve strukture su zatvorene, svaki dijagram ima END"
                                     : "ima nezatvorenih delova:");
        for (const Unclosed &p : problems)
            std::printf("%s: %s\n", file.c_str(), p.text.c_str());
        const std::vector<Finding> findings = checkAlgorithm(doc.editor, declarations);
        for (const Finding &f : findings)
            std::printf("%s: %s: Upozorenje: %s\n", file.c_str(), blockLabel(doc.editor, f.diagram, f.index).c_str(),
                        f.text.c_str());
        if (!problems.empty() || (options.strict && !findings.empty()))
            status = exitFailed;
    }
    return std::fflush(stdout) == 0 ? status : exitFailed;
}

} // namespace tok::cli
