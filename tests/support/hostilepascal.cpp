/*
 * Pairs each program with the position its refusal should report, through a table of file name,
 * writer callback and expected place. One loop then opens each file, runs its callback and records
 * the pair. The places are computed from the import's own limit constants, so a program's text and
 * its place must change together.
 */
#include "support/hostilepascal.h"

#include "pascal/importlexer.h"
#include "pascal/importparser.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace tok::test {
namespace {

std::string place(std::size_t line, std::size_t column)
{
    return "red " + std::to_string(line) + ", kolona " + std::to_string(column);
}

// A million levels of `opener` one a line after the main program's begin
// (and `before`), each closed by `closer`.
std::function<void(std::FILE *)> nested(std::string before, std::string opener, std::string inner,
                                        std::string closer)
{
    // Captures by copy, since the callback runs after this function has returned and its
    // parameters are gone.
    return [=](std::FILE *f) {
        std::fprintf(f, "program p;\nbegin\n%s", before.c_str());
        for (int k = 0; k < 1000000; ++k)
            std::fprintf(f, "%s\n", opener.c_str());
        std::fprintf(f, "%s\n", inner.c_str());
        // An empty closer, as for if and while, skips this loop: their nesting needs no end.
        for (int k = 0; k < 1000000 && !closer.empty(); ++k)
            std::fprintf(f, "%s\n", closer.c_str());
        std::fputs("end.\n", f);
    };
}

// What is written of the files that are larger than that: the rest is a
// hole, which the import never reads.
constexpr std::size_t written = std::min<std::size_t>(maxPascalBytes + (64 << 10), std::size_t{64} << 20);

} // namespace

std::vector<HostileProgram> writeHostilePrograms(const std::string &folder)
{
    struct Made {
        const char *name;
        std::function<void(std::FILE *)> write;
        std::string at;
    };
    // The opener one past the limit stands on line 2 + levels (+1 after "x :=").
    const std::string deep = place(3 + maxPascalNesting, 1);
    const std::string line = "  x := x + 1; { jos jedan red }\n";
    // Rounds up, so the whole lines cover at least `written` bytes.
    const std::size_t lines = written / line.size() + 1;
    const Made made[] = {
        {"begin.pas", nested("", "begin", "x := 1", "end"), deep},
        {"if.pas", nested("", "if a then", "x := 1", ""), deep},
        {"while.pas", nested("", "while a do", "x := 1", ""), deep},
        {"repeat.pas", nested("", "repeat", "x := 1", "until a"), deep},
        {"case.pas", nested("", "case a of 1:", "x := 1", "; 2: end"), deep},
        {"zagrade.pas", nested("x :=\n", "(", "1", ")"), place(4 + maxPascalNesting, 1)},
        {"red.pas",
         [](std::FILE *f) {
             std::fputs("program p;\nbegin\n  x := ", f);
             const std::string letters(written, 'a');
             std::fwrite(letters.data(), 1, letters.size(), f);
             // The extension reads as zero bytes. `written` is at most 64 MB, so resizing to 100
             // MB grows the file and never cuts it.
             std::fflush(f);
             (void)::ftruncate(::fileno(f), off_t{100} << 20);
         },
         place(3, maxPascalLineLength + 1)},
        {"veliki.pas",
         [&](std::FILE *f) {
             std::fputs("begin\n", f);
             for (std::size_t k = 0; k < lines; ++k)
                 std::fputs(line.c_str(), f);
             std::fflush(f);
             (void)::ftruncate(::fileno(f), off_t{1} << 30);
         },
         place(2 + (maxPascalBytes - 6) / line.size(), 1 + (maxPascalBytes - 6) % line.size())},
    };
    std::vector<HostileProgram> out;
    for (const Made &m : made) {
        const std::string path = folder + "/" + m.name;
        // A file that can't be opened is left out of the result, which may then be shorter than
        // the table.
        if (std::FILE *f = std::fopen(path.c_str(), "wb")) {
            m.write(f);
            std::fclose(f);
            out.push_back({path, m.at});
        }
    }
    return out;
}

} // namespace tok::test
