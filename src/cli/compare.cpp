/*
 * Holds two commands over document structures: one sets a student's document against a solution,
 * the other ranks the pairs of a class by likeness. The first stops at an unreadable file, since
 * nothing is left to compare; the second skips it and remembers it in the exit status. For a
 * class, folders are first spread into files, and the pair numbers from the ranking are turned
 * back into paths through a list kept in step with the loaded documents.
 */
#include "cli/compare.h"

#include "cli/loading.h"
#include "cli/output.h"

#include "compare/comparison.h"
#include "compare/comparisonjson.h"
#include "compare/differencetext.h"
#include "compare/similarity.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>

namespace tok::cli {

namespace {

// Apart from exitDiffer's 1, so a script can tell a real difference from a comparison that never
// took place.
constexpr int exitUnreadable = 2;

// A whole number from 1 up, or 0 when `text` is none.
std::size_t positive(const std::string &text)
{
    // Nine digits at most keep the value within 999999999, so stoul can't overflow. Signs and
    // spaces are refused, and "0" gives 0 just like bad text.
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return static_cast<std::size_t>(std::stoul(text));
}

std::string topError(const std::string &v) { return positive(v) ? std::string() : "posle --top treba broj veci od 0"; }
std::string jobsError(const std::string &v) { return positive(v) ? std::string() : "posle --jobs treba broj veci od 0"; }

// The files a class is given as: each file as it stands, each folder's
// ".tkv" files at any depth in name order; a file given twice once.
std::vector<std::string> classFiles(const std::vector<std::string> &given, int *status)
{
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    // Keys are canonical paths, so a.tkv and ./a.tkv count as one file, while the list keeps the
    // spelling that came first.
    std::set<fs::path> seen;
    auto take = [&](const fs::path &p) {
        std::error_code ec;
        const fs::path key = fs::weakly_canonical(p, ec);
        if (seen.insert(ec ? p : key).second)
            files.push_back(p.string());
    };
    for (const std::string &g : given) {
        std::error_code ec;
        // A path that doesn't exist lands here too and is passed on as a file, so it is left to
        // the loading to report it.
        if (!fs::is_directory(g, ec)) {
            take(g);
            continue;
        }
        std::vector<fs::path> found;
        fs::recursive_directory_iterator it(g, fs::directory_options::skip_permission_denied, ec), end;
        if (ec) {
            fileError(g, ec.message());
            *status = exitFailed;
            continue;
        }
        for (; it != end; it.increment(ec)) {
            if (ec) {
                fileError(g, ec.message());
                *status = exitFailed;
                break;
            }
            std::string ext = it->path().extension().string();
            // tolower is undefined for most negative values, which a plain char may hold, hence
            // unsigned char. "A.TKV" is matched like "a.tkv".
            std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
            if (ext == ".tkv" && !it->is_directory(ec))
                found.push_back(it->path());
        }
        // A directory is walked in no set order; sorting makes the same folder give the same list
        // each time.
        std::sort(found.begin(), found.end());
        for (const fs::path &p : found)
            take(p);
    }
    return files;
}

// One CSV field as RFC 4180 quotes it.
std::string csvField(const std::string &s)
{
    if (s.find_first_of(",\"\r\n") == std::string::npos)
        return s;
    // A quote inside is doubled: a,"b" comes out as "a,""b""".
    std::string out = "\"";
    for (char c : s)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

bool writeText(const std::string &path, const std::string &text)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) {
        fileError(path, std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Kept now because fclose may change errno. fclose stands first in the test below so that the
    // file is closed even after a failed write, and because buffered bytes may fail only there.
    const int error = errno;
    if (std::fclose(f) != 0 || !written) {
        fileError(path, std::strerror(written ? errno : error));
        return false;
    }
    return true;
}

} // namespace

int compareCommand(const Arguments &line)
{
    const std::vector<std::string> &files = line.files;
    const bool json = line.has("--json");
    LoadedDocument solution(files[0]);
    LoadedDocument student(files[1]);
    for (const LoadedDocument *d : {&solution, &student})
        if (!d->ok) {
            std::fprintf(stderr, "tokovnik-cli: %s\n", d->error.c_str());
            return exitUnreadable;
        }
    const compare::Comparison c = compare::compareDocuments(solution.editor, student.editor);
    // Asked before any result is printed, so a pair too large to compare gives no partial answer,
    // with --json as well.
    if (c.tooLarge) {
        auto size = [](const Editor &e, std::int64_t d) {
            return compare::blockCount(static_cast<int>(tok::count(*e.diagrams[static_cast<std::size_t>(d)])));
        };
        fileError(files[0] + ", " + files[1],
                  "preveliki za poredjenje: " + compare::diagramName(solution.editor, c.tooLarge->first) + " resenja ("
                      + size(solution.editor, c.tooLarge->first) + ") i "
                      + compare::diagramName(student.editor, c.tooLarge->second) + " rada ("
                      + size(student.editor, c.tooLarge->second) + ")");
        return exitUnreadable;
    }
    if (json) {
        std::printf("%s\n", compare::comparisonJson(c, solution.editor, student.editor).c_str());
    } else {
        if (!c.renamed.empty()) {
            std::string names;
            for (const compare::NamePair &n : c.renamed)
                names += (names.empty() ? "" : ", ") + n.student + " = " + n.solution;
            std::printf("Imena ucenika koja su u resenju drugacija: %s\n", names.c_str());
        }
        for (const compare::Difference &d : c.differences)
            std::printf("%s\n", d.sentence.c_str());
        if (c.same())
            std::printf("Strukture su iste.\n");
        else
            std::printf("Razlika: %zu; slicnost %.3f.\n", c.differences.size(), c.similarity);
    }
    if (std::fflush(stdout) != 0)
        return exitUnreadable;
    return c.same() ? exitOk : exitDiffer;
}

std::vector<ValueOption> similarOptions()
{
    return {{"--top", "posle --top treba broj veci od 0", topError},
            {"--csv", "posle --csv treba ime datoteke"},
            {"--jobs", "posle --jobs treba broj veci od 0", jobsError}};
}

int similarCommand(const Arguments &line)
{
    // Without --top this is 0, which means no limit below.
    const std::size_t top = positive(line.value("--top"));
    const std::string csv = line.value("--csv");
    // hardware_concurrency may return 0 when it can't tell, so at least one job is forced.
    const unsigned jobs = line.value("--jobs").empty() ? std::max(1u, std::thread::hardware_concurrency())
                                                       : static_cast<unsigned>(positive(line.value("--jobs")));
    const std::vector<std::string> &given = line.files;
    int status = exitOk;
    const std::vector<std::string> files = classFiles(given, &status);
    compare::ClassComparison group;
    std::vector<std::string> names;
    for (const std::string &file : files) {
        // Lives for one turn of the loop only, so the group must not hold on to the editor after
        // add() returns.
        const auto doc = std::make_unique<LoadedDocument>(file);
        if (!doc->ok) {
            std::fprintf(stderr, "tokovnik-cli: %s\n", doc->error.c_str());
            status = exitFailed;
            continue;
        }
        // add() and push_back go together: the numbers in a pair are used as indexes into `names`,
        // so a file skipped above must enter neither.
        group.add(doc->editor);
        names.push_back(file);
    }
    // The cut below relies on the most alike pairs coming first.
    std::vector<compare::SimilarPair> pairs = group.rank(jobs);
    if (top > 0 && pairs.size() > top)
        pairs.resize(top);
    std::string table = "similarity,file1,file2\n";
    for (const compare::SimilarPair &p : pairs) {
        char value[16];
        std::snprintf(value, sizeof value, "%.3f", p.similarity);
        const std::string &a = names[p.first];
        const std::string &b = names[p.second];
        std::printf("%s %s %s\n", value, a.c_str(), b.c_str());
        table += std::string(value) + "," + csvField(a) + "," + csvField(b) + "\n";
        if (p.partial)
            fileError(a + ", " + b, "neki dijagrami su preveliki za poredjenje i racunaju se kao razliciti");
    }
    if (std::fflush(stdout) != 0)
        status = exitFailed;
    if (!csv.empty() && !writeText(csv, table))
        status = exitFailed;
    return status;
}

} // namespace tok::cli
