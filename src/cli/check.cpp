/*
 * Checks the documents one after another and prints what it finds on stdout, going on after one
 * that fails so that a batch hears about each file. A document has to open before it is searched
 * for unclosed parts and then for warnings. The status starts as exitOk and can only turn to
 * exitFailed, never back.
 */
#include "cli/check.h"

#include "cli/loading.h"
#include "cli/output.h"

#include "model/blockname.h"
#include "pascal/algorithmcheck.h"
#include "pascal/unclosed.h"

#include <cstdio>
#include <optional>

namespace tok::cli {

int checkDocuments(const CheckOptions &options)
{
    std::vector<std::string> declarations;
    if (!options.declarations.empty()) {
        std::string error;
        std::optional<std::vector<std::string>> lines = readLines(options.declarations, &error);
        if (!lines) {
            report(error);
            return exitFailed;
        }
        declarations = std::move(*lines);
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
        // Warnings are printed either way; only `strict` lets them change the status.
        if (!problems.empty() || (options.strict && !findings.empty()))
            status = exitFailed;
    }
    // printf may only have filled a buffer, so a full disk can first show here; a lost report must
    // not end as success.
    return std::fflush(stdout) == 0 ? status : exitFailed;
}

} // namespace tok::cli
