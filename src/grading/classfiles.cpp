/*
 * Turns the names a teacher gives into one sorted list of files, and cuts that list into parts.
 * classFiles() expands each folder and drops duplicates; because the list is sorted, shardOf()
 * gives each machine the same cut as long as they all see the same files. readShard() reads the
 * "K/N" text and checks the range that shardOf() relies on, since shardOf() checks nothing itself.
 */
#include "grading/classfiles.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace tok {

std::vector<std::string> classFiles(const std::vector<std::string> &named, std::string *error)
{
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const std::string &name : named) {
        std::error_code ec;
        if (fs::is_directory(name, ec)) {
            fs::recursive_directory_iterator it(name, fs::directory_options::skip_permission_denied, ec), end;
            // The error-code forms don't throw, so a failed step shows in ec: it ends the loop,
            // and the check below turns it into a message and an empty list.
            for (; !ec && it != end; it.increment(ec)) {
                std::string ext = it->path().extension().string();
                // Lower case lets "A.TKV" match as well.
                std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
                if (ext == ".tkv" && !it->is_directory(ec))
                    files.push_back(it->path().string());
            }
            if (ec) {
                *error = name + ": folder ne moze da se procita: " + ec.message();
                return {};
            }
        } else if (fs::exists(fs::symlink_status(name, ec)) || fs::exists(name, ec)) {
            files.push_back(name);
        } else {
            *error = name + ": nema takve datoteke ili foldera";
            return {};
        }
    }
    // unique() drops only neighbours that are equal, so the sort must come first.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

std::vector<std::string> shardOf(const std::vector<std::string> &files, int k, int n)
{
    const std::size_t m = files.size();
    // Multiplying before dividing spreads the remainder: 10 files in 3 parts are cut at 0, 3, 6
    // and 10. Each part ends where the next begins, so no file is lost or repeated.
    const std::size_t from = m * static_cast<std::size_t>(k - 1) / static_cast<std::size_t>(n);
    const std::size_t to = m * static_cast<std::size_t>(k) / static_cast<std::size_t>(n);
    return {files.begin() + static_cast<std::ptrdiff_t>(from), files.begin() + static_cast<std::ptrdiff_t>(to)};
}

bool readShard(const std::string &text, int *k, int *n)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos)
        return false;
    const char *b = text.data();
    const auto a = std::from_chars(b, b + slash, *k);
    const auto c = std::from_chars(b + slash + 1, b + text.size(), *n);
    // Both numbers must fill their side of the slash: "1/3x" stops short of the end and "/3" has
    // no first number, so both give false.
    return a.ec == std::errc() && a.ptr == b + slash && c.ec == std::errc() && c.ptr == b + text.size() && *n >= 1
        && *n <= 100000 && *k >= 1 && *k <= *n;
}

} // namespace tok
