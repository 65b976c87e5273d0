/*
 * Sorts a command's arguments into files, flags and option values by the rules of its Subcommand,
 * then calls its run function with the result. The first argument that breaks a rule ends the
 * reading with a usage error, so run gets only a line that passed.
 */
#include "cli/subcommand.h"

#include "cli/output.h"

#include <algorithm>

namespace tok::cli {

bool Arguments::has(const std::string &flag) const
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// An option given with an empty value looks the same here as one not given.
std::string Arguments::value(const std::string &option) const
{
    const auto v = values.find(option);
    return v == values.end() ? std::string() : v->second;
}

int runSubcommand(const Subcommand &command, const std::vector<std::string> &args)
{
    const auto usage = [&](const std::string &text) { return usageError(command.name + ": " + text); };
    Arguments line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        const auto option = std::find_if(command.options.begin(), command.options.end(),
                                         [&](const ValueOption &o) { return o.name == a; });
        if (option != command.options.end()) {
            if (i + 1 >= args.size())
                return usage(option->missing);
            if (line.values.count(a) && !option->repeated.empty())
                return usage(option->repeated);
            // The next argument is taken whatever it looks like, so "--timeout -5" brings -5 to
            // the check and not to the unknown options.
            const std::string &value = args[++i];
            if (option->check)
                if (const std::string why = option->check(value); !why.empty())
                    return usage(why);
            line.values[a] = value;
        } else if (std::find(command.flags.begin(), command.flags.end(), a) != command.flags.end()) {
            line.flags.push_back(a);
        } else if (isOption(a)) {
            return usage("nepoznata opcija " + a);
        } else {
            // A lone "-" lands here as well, since isOption wants more than one character.
            line.files.push_back(a);
        }
    }
    if (line.files.size() < command.leastFiles || line.files.size() > command.mostFiles)
        return usage(command.filesWanted);
    return command.run(line);
}

} // namespace tok::cli
