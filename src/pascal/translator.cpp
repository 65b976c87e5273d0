#include "pascal/translator.h"

#include "model/blocktext.h"
#include "model/structure.h"
#include "pascal/programname.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace tok {

namespace {

// Block texts are UTF-8 while the code window counts characters, so every
// "first/last character" below steps over a whole UTF-8 sequence.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t afterFirstChars(std::string_view s, int chars)
{
    std::size_t at = 0;
    for (int c = 0; c < chars && at < s.size(); ++c) {
        ++at;
        while (at < s.size() && isContinuation(s[at]))
            ++at;
    }
    return at;
}

void dropLastChar(std::string &s)
{
    if (s.empty())
        return;
    std::size_t at = s.size() - 1;
    while (at > 0 && isContinuation(s[at]) && s.size() - at < 4)
        --at;
    // A stray continuation byte without its lead goes alone.
    if (isContinuation(s[at]) || static_cast<unsigned char>(s[at]) < 0xC0)
        at = s.size() - 1;
    s.erase(at);
}

// The first character goes whatever it is, then only spaces: a line at
// column 0 loses a letter and so never matches a keyword.
std::string_view trimmed(std::string_view s)
{
    s.remove_prefix(afterFirstChars(s, 1));
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

} // namespace

std::optional<Affixes> affixesOf(oblici kind)
{
    switch (kind) {
    case oblici::prav: case oblici::func: return Affixes{"", ";"};
    case oblici::ulaz: return Affixes{"readln(", ");"};
    case oblici::izlaz: return Affixes{"writeln(", ");"};
    case oblici::uslov: case oblici::dauslov: return Affixes{"if ", " then"};
    case oblici::wpetlja: return Affixes{"while ", " do"};
    case oblici::fpetlja: return Affixes{"for ", " do"};
    case oblici::cuslov: return Affixes{"case ", " of"};
    case oblici::ctelo: return Affixes{"", ":"};
    case oblici::krajr: return Affixes{"until ", ";"};
    case oblici::popr: return Affixes{"procedure ", ";"};
    case oblici::pofu: return Affixes{"function ", ";"};
    default: return std::nullopt;
    }
}

namespace {

std::string join(std::string_view a, std::string_view b, std::string_view c = {})
{
    std::string s;
    s.reserve(a.size() + b.size() + c.size());
    s.append(a).append(b).append(c);
    return s;
}

class Emitter {
public:
    Translation out;

    void startDiagram()
    {
        indent_.clear();
        current_ = 0;
    }

    // A line of no block: the program line.
    void programLine(std::string text)
    {
        out.lines.push_back(std::move(text));
        out.blocks.push_back(0);
    }

    void block(const TBlok &b)
    {
        // What closes the branch before belongs to the block before, which
        // it ends; a program stepped line by line then never lights the
        // first block of the "Ne" branch, or the next case label, as the
        // branch before jumps past it.
        if (opensNoBranch(b)) {
            outdent();
            atIndent("end;");
            atIndent("else");
            atIndent("begin");
            indent();
        }
        if (b.oblik == oblici::ctelo && b.chy != 1) {
            outdent();
            atIndent("end;");
        }
        current_ = b.serial;

        const Affixes a = affixesOf(b.oblik).value_or(Affixes{});
        // A line the text dialog wrapped goes on in the next one: the text as
        // typed, with its prefix and suffix once.
        const std::vector<std::string> typed = typedLines(b);
        switch (b.oblik) {
        case oblici::prav: case oblici::ulaz: case oblici::izlaz: case oblici::func:
            for (const std::string &line : typed)
                atIndent(join(a.prefix, line, a.suffix));
            break;
        case oblici::krug:
            bodyBegins();
            break;
        case oblici::popr: case oblici::pofu:
            heading(typed, a);
            bodyBegins();
            break;
        case oblici::uslov: case oblici::dauslov: case oblici::wpetlja: case oblici::fpetlja:
        case oblici::cuslov: case oblici::ctelo: case oblici::krajr:
            structureHead(b, typed, a);
            break;
        case oblici::rpetlja:
            atIndent("repeat");
            indent();
            break;
        case oblici::krajif: case oblici::krajw: case oblici::krajf: case oblici::krajda:
            outdent();
            atIndent("end;");
            break;
        case oblici::krajc:
            outdent();
            atIndent("end;"); // the last branch
            atIndent("end;"); // the case itself
            break;
        case oblici::krajp:
            put("end;");
            break;
        default: // a kind no editor makes (a damaged file): nothing to say
            break;
        }
    }

private:
    std::string indent_;
    // Every line goes out with the block being emitted.
    BlockId current_ = 0;

    void put(std::string text)
    {
        out.lines.push_back(std::move(text));
        out.blocks.push_back(current_);
    }
    void indent() { indent_ += "  "; }
    void outdent()
    {
        if (indent_.size() > 2)
            indent_.resize(indent_.size() - 2);
    }
    void atIndent(std::string_view text) { put(join(indent_, text)); }

    // A head without lines has an empty text, whatever its slots still hold.
    static std::string_view firstLine(const std::vector<std::string> &typed)
    {
        return typed.empty() ? std::string_view() : std::string_view(typed[0]);
    }

    void bodyBegins()
    {
        put("begin");
        indent_ = "  ";
    }

    void heading(const std::vector<std::string> &typed, const Affixes &a)
    {
        const std::size_t n = typed.size();
        if (n <= 1) {
            put(join(a.prefix, firstLine(typed), ";"));
            return;
        }
        // A heading of several lines is the user's own layout of a parameter
        // list: it is copied as typed, with no ";" anywhere.
        put(join(a.prefix, typed[0]));
        for (std::size_t k = 1; k < n; ++k)
            put(typed[k]);
    }

    void structureHead(const TBlok &b, const std::vector<std::string> &typed, const Affixes &a)
    {
        if (b.oblik == oblici::krajr)
            outdent();

        const std::size_t n = typed.size();
        if (n <= 1) {
            atIndent(join(a.prefix, firstLine(typed), a.suffix));
        } else {
            atIndent(join(a.prefix, typed[0]));
            // An until condition continues behind "until ".
            const std::string more = b.oblik == oblici::krajr ? indent_ + "      " : indent_;
            for (std::size_t k = 1; k < n; ++k)
                put(join(more, typed[k]));
            out.lines.back().append(a.suffix);
        }

        if (b.oblik != oblici::cuslov && b.oblik != oblici::krajr) {
            atIndent("begin");
            indent();
        }
    }
};

void finalFullStop(std::vector<std::string> &lines)
{
    if (lines.empty())
        return;
    dropLastChar(lines.back());
    lines.back() += '.';
}

// Every "begin" / one line / "end" group becomes that line, moved two columns
// left, and the text below moves up two lines; the line count stays, so the
// text ends in two more empty lines per group. The text is written once from
// the old lines at a growing offset rather than shifted on every group. Each
// line keeps its block as it moves; the empty lines at the end have none.
void mergeSingleStatements(Translation &t)
{
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(t.lines.size());
    if (n - 4 < 1)
        return;
    std::vector<std::string> old = std::move(t.lines);
    std::vector<BlockId> oldBlocks = std::move(t.blocks);
    t.lines.assign(static_cast<std::size_t>(n), std::string());
    t.blocks.assign(static_cast<std::size_t>(n), 0);

    std::ptrdiff_t shift = 0;
    static const std::string empty;
    // Where line k of the text as it stands now comes from, for every k not
    // yet written; n and beyond is an empty line.
    auto source = [&](std::ptrdiff_t k) { return k + shift; };
    auto now = [&](std::ptrdiff_t k) -> const std::string & {
        const std::ptrdiff_t at = source(k);
        return at < n ? old[static_cast<std::size_t>(at)] : empty;
    };
    auto take = [&](std::ptrdiff_t to, std::ptrdiff_t from, std::size_t dropChars) {
        const std::size_t i = static_cast<std::size_t>(to);
        if (from >= n)
            return;
        std::string &line = old[static_cast<std::size_t>(from)];
        t.lines[i] = dropChars ? line.substr(dropChars) : std::move(line);
        t.blocks[i] = oldBlocks[static_cast<std::size_t>(from)];
    };

    take(0, 0, 0);
    for (std::ptrdiff_t i = 1; i <= n - 4; ++i) {
        const std::string_view end = trimmed(now(i + 2));
        if (trimmed(now(i)) == "begin" && (end == "end" || end == "end;")) {
            const std::string &single = now(i + 1);
            take(i, source(i + 1), afterFirstChars(single, 2));
            shift += 2;
        } else {
            take(i, source(i), 0);
        }
    }
    for (std::ptrdiff_t k = n - 3; k < n; ++k)
        take(k, source(k), 0);
}

void noSemicolonBeforeElse(std::vector<std::string> &lines)
{
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(lines.size());
    for (std::ptrdiff_t i = 3; i <= n - 3; ++i)
        if (trimmed(lines[static_cast<std::size_t>(i)]) == "else")
            dropLastChar(lines[static_cast<std::size_t>(i - 1)]);
}

} // namespace

Translation emitTranslation(const Editor &editor)
{
    Emitter e;
    e.programLine("program " + programNameOf(editor.documentName()) + "(input,output);");

    // Procedures and functions come first, the newest first; the main
    // program, entry 0, last.
    for (std::size_t d = editor.diagrams.size(); d-- > 0;) {
        BlockList *list = editor.diagrams[d].get();
        if (!list)
            continue;
        e.startDiagram();
        for (const auto &b : *list) {
            if (!b)
                continue;
            e.block(*b);
        }
    }
    return std::move(e.out);
}

void finishTranslation(Translation &t)
{
    finalFullStop(t.lines);
    mergeSingleStatements(t);
    noSemicolonBeforeElse(t.lines);
}

Translation translateWithBlocks(const Editor &editor)
{
    Translation t = emitTranslation(editor);
    finishTranslation(t);
    return t;
}

std::vector<std::string> emitPascal(const Editor &editor) { return emitTranslation(editor).lines; }

void finishPascal(std::vector<std::string> &lines)
{
    std::vector<BlockId> none(lines.size(), 0);
    Translation t{std::move(lines), std::move(none)};
    finishTranslation(t);
    lines = std::move(t.lines);
}

std::vector<std::string> blockPascal(const TBlok &block)
{
    Emitter e;
    e.block(block);
    return std::move(e.out.lines);
}

std::vector<std::string> translateToPascal(const Editor &editor) { return translateWithBlocks(editor).lines; }

} // namespace tok
