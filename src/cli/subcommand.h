#pragma once
// What every command of the batch tool shares: the options it knows, how
// many files it takes, a usage error for whatever else its line holds, and
// then its own work with what the line said.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tok::cli {

// An option followed by its value ("--scale 2").
struct ValueOption {
    std::string name;
    // The usage error when the line ends before the value.
    std::string missing;
    // The usage error for a value the command cannot take; empty for a good
    // one. None takes any.
    std::string (*check)(const std::string &value) = nullptr;
    // The usage error when the option comes twice; with none, the last counts.
    std::string repeated = {};
};

// A command line as its command reads it.
struct Arguments {
    std::vector<std::string> files;
    // The options given with their values, and the flags given.
    std::map<std::string, std::string> values;
    std::vector<std::string> flags;

    bool has(const std::string &flag) const;
    // The value given to `option`; empty when it was not given.
    std::string value(const std::string &option) const;
};

struct Subcommand {
    std::string name;
    std::vector<ValueOption> options;
    // Options that stand alone ("--obnovi").
    std::vector<std::string> flags;
    // How many files it takes, and the usage error for any other number.
    std::size_t leastFiles, mostFiles;
    std::string filesWanted;
    int (*run)(const Arguments &);
};

// Reads `args` by the rules of `command` and runs it. A usage error names the
// command ("image: nepoznata opcija --x") and gives exitUsage.
int runSubcommand(const Subcommand &command, const std::vector<std::string> &args);

} // namespace tok::cli
