#pragma once
// The batch tool's exit codes and its kinds of error line, shared by its commands.
#include <cstdio>
#include <string>

namespace tok::cli {

constexpr int exitOk = 0;
constexpr int exitFailed = 1; // a file could not be read or written
constexpr int exitUsage = 2;  // the command line itself is wrong

inline int usageError(const std::string &text)
{
    std::fprintf(stderr, "tokovnik-cli: %s\n(tokovnik-cli --help opisuje komande)\n", text.c_str());
    return exitUsage;
}

inline void fileError(const std::string &file, const std::string &text)
{
    std::fprintf(stderr, "tokovnik-cli: %s: %s\n", file.c_str(), text.c_str());
}

// A message of the core's, which names its file itself.
inline void report(const std::string &text) { std::fprintf(stderr, "tokovnik-cli: %s\n", text.c_str()); }

// Arguments that look like options but are not known to the command.
inline bool isOption(const std::string &a) { return a.size() > 1 && a[0] == '-'; }

} // namespace tok::cli
