// Golden scenarios: each folder under tests/data holds a command sequence
// that runs through tok::apply as a user's gestures would, the document and
// the Pascal it must end in, and for a complete program the input and the
// output of the compiled program. The line language is in tests/data/README.md.
//
// TOKOVNIK_UPDATE_GOLDEN=1  writes the expected files instead of comparing.
// TOKOVNIK_SCENARIO_TKV=DIR writes each final document to DIR/<name>.tkv,
//                           for tokovnik-cli to draw.
#include "document/diagramfile.h"
#include "editing/history.h"
#include "pascal/algorithmcheck.h"
#include "pascal/pascalfile.h"
#include "pascal/pascalimport.h"
#include "pascal/translator.h"
#include "pascal/unclosed.h"

#include "support/documentdump.h"
#include "support/session.h"
#include "support/undostate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tok::test {
namespace {

namespace fs = std::filesystem;

// Initialised before anything else in this file that runs during static initialisation; the
// fixture and scenarioNames() both build their paths from it.
const fs::path dataFolder = TOKOVNIK_TEST_DATA;

bool updating()
{
    const char *v = std::getenv("TOKOVNIK_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

// An absent or unreadable file gives nullopt, while an empty one gives an empty string. The tests
// rely on the difference: without input.txt a program is not run, with an empty one it runs on no
// input. Binary mode keeps the bytes as they are for the golden comparison.
std::optional<std::string> readText(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const fs::path &p, const std::string &text)
{
    std::ofstream out(p, std::ios::binary);
    out << text;
    // A stream buffers, so a full disk may show only at the flush. Checking after it catches a
    // failed open as well as a failed write.
    if (!out.flush())
        ADD_FAILURE() << "cannot write " << p;
}

// getline drops the newline, so "a" and "a\n" both give one line. That is why firstDifference can
// find no differing line in two unequal texts.
std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

// The space-separated word of `line` around byte `at`.
std::string wordAt(const std::string &line, std::size_t at)
{
    at = std::min(at, line.size());
    // The search for the space before the word starts at at - 1, so that a position on a space
    // belongs to the word ending there. In "0.1 prav L10 T20" with at = 10, the space found is 8,
    // the word begins at 9 and ends before the space at 12, which gives "L10". A space at position
    // 0 with at = 0 is not before the word, hence the test from >= at.
    const std::size_t from = line.rfind(' ', at == 0 ? 0 : at - 1);
    const std::size_t begin = from == std::string::npos || from >= at ? 0 : from + 1;
    const std::size_t end = std::min(line.find(' ', at), line.size());
    return line.substr(begin, end - begin);
}

// Where two texts first differ, line by line, as a reader wants to see it; in
// a long dump line, also the first word that differs.
std::string firstDifference(const std::string &expected, const std::string &actual)
{
    const std::vector<std::string> e = splitLines(expected), a = splitLines(actual);
    // Running to the longer of the two texts reports a missing or surplus tail as "<end>" against
    // a real line.
    for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
        const bool he = i < e.size(), ha = i < a.size();
        if (he && ha && e[i] == a[i])
            continue;
        std::string out = "first difference at line " + std::to_string(i + 1) + ":\n  expected: "
            + (he ? e[i] : "<end>") + "\n  actual:   " + (ha ? a[i] : "<end>");
        if (he && ha) {
            // This form of mismatch takes both ends, so a line that is a prefix of the other is
            // not read past its end; the position is then its length, which wordAt accepts.
            const std::size_t at = static_cast<std::size_t>(
                std::mismatch(e[i].begin(), e[i].end(), a[i].begin(), a[i].end()).first - e[i].begin());
            out += "\n  word:     " + wordAt(e[i], at) + " -> " + wordAt(a[i], at);
        }
        return out;
    }
    return "the texts differ only in their final newline";
}

// Compares `actual` with the golden file, or replaces the file when updating.
void golden(const fs::path &file, const std::string &actual)
{
    // Updating comes before any reading, so a scenario with no expected files yet can create them.
    // The failures below are non-fatal: a test goes on to compare its other golden files after one
    // differs.
    if (updating()) {
        writeText(file, actual);
        return;
    }
    const std::optional<std::string> expected = readText(file);
    if (!expected) {
        ADD_FAILURE() << file << " is missing; TOKOVNIK_UPDATE_GOLDEN=1 writes it";
        return;
    }
    if (*expected != actual)
        ADD_FAILURE() << file.filename().string() << " of " << file.parent_path().filename().string()
                      << " differs, " << firstDifference(*expected, actual);
}

// ---- the line language ----

// A line of commands.txt that cannot be run as written.
struct ScriptError {
    std::string what;
};

// The flag keeps text apart from syntax: a quoted "refused", "+" or "3" is always block or dialog
// text, never a keyword or an index.
struct Token {
    std::string text;
    bool quoted = false;
};

// Words and "quoted strings" (with \" and \\); # outside quotes starts a comment.
std::vector<Token> tokenize(const std::string &line)
{
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Counting the carriage return as space lets a commands.txt with CRLF line ends read the
        // same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t{"", true};
            // The loop has no end condition of its own: it leaves at the closing quote or throws
            // at the end of the line. A backslash takes the next character as it is, so "a\"b"
            // reads as a"b. An empty pair of quotes still yields a token, which is how an empty
            // dialog line is written.
            for (++i;; ++i) {
                if (i >= line.size())
                    throw ScriptError{"unterminated string"};
                if (line[i] == '"')
                    break;
                if (line[i] == '\\' && i + 1 < line.size())
                    ++i;
                t.text += line[i];
            }
            ++i;
            out.push_back(std::move(t));
        } else {
            Token t;
            // A quote or # ends a bare word even without a space before it, so ab"c" is two
            // tokens, the word ab and the string c.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r'
                   && line[i] != '"' && line[i] != '#')
                t.text += line[i++];
            out.push_back(std::move(t));
        }
    }
    return out;
}

// The position of a name is the value of its MenuCommand, because menuCommand() casts the index.
// Entries must stay in the order of that enum.
constexpr std::array<const char *, menuCommandCount> menuNames = {
    "prvi", "unos", "iznos", "elseuslov", "kraj_elseuslova", "da", "ne", "Pomeri",
    "uslov", "kraj_uslova", "cc", "nbl", "kc", "wpo", "wkr", "fpo", "fkr", "rpo", "rkr",
    "pf", "brisi", "kp",
};

const std::pair<Refusal, const char *> refusalNames[] = {
    {Refusal::none, "none"},
    {Refusal::textPending, "textPending"},
    {Refusal::noTextPending, "noTextPending"},
    {Refusal::noSelection, "noSelection"},
    {Refusal::staleBlock, "staleBlock"},
    {Refusal::noSuchEntry, "noSuchEntry"},
    {Refusal::endBlock, "endBlock"},
    {Refusal::noSuchKey, "noSuchKey"},
    {Refusal::noFurtherBlock, "noFurtherBlock"},
    {Refusal::tooManyLines, "tooManyLines"},
    {Refusal::unstorableText, "unstorableText"},
    {Refusal::controlCharacters, "controlCharacters"},
    {Refusal::caseNotLast, "caseNotLast"},
    {Refusal::caseStillOpen, "caseStillOpen"},
    {Refusal::ifInEmptyBranch, "ifInEmptyBranch"},
    {Refusal::nothingToClose, "nothingToClose"},
    {Refusal::alreadyClosed, "alreadyClosed"},
    {Refusal::innerStillOpen, "innerStillOpen"},
    {Refusal::notBranchEnd, "notBranchEnd"},
    {Refusal::emptyBranch, "emptyBranch"},
    {Refusal::notLastBranch, "notLastBranch"},
    {Refusal::tooFewBranches, "tooFewBranches"},
    {Refusal::rightAfterOpener, "rightAfterOpener"},
    {Refusal::notACondition, "notACondition"},
    {Refusal::notCaseSelector, "notCaseSelector"},
    {Refusal::caseSelectorOnly, "caseSelectorOnly"},
    {Refusal::diagramEnded, "diagramEnded"},
    {Refusal::notTopLevel, "notTopLevel"},
    {Refusal::cannotDelete, "cannotDelete"},
    {Refusal::caseNeedsTwoBranches, "caseNeedsTwoBranches"},
    {Refusal::noBranchEmpty, "noBranchEmpty"},
    {Refusal::unfinishedCase, "unfinishedCase"},
    {Refusal::cancelled, "cancelled"},
    {Refusal::notDraggable, "notDraggable"},
    {Refusal::fileFailed, "fileFailed"},
    {Refusal::damaged, "damaged"},
};

std::string nameOf(Refusal r)
{
    for (const auto &[value, name] : refusalNames)
        if (value == r)
            return name;
    // A value without a table entry is still reported, by its number.
    return "refusal " + std::to_string(int(r));
}

// Runs one line at a time against a Session it only refers to, so selection, open dialog and
// queued messages carry over from line to line. Each line is split by tokenize(), turned into
// commands by run() and then checked for its refusal and its messages. Anything that does not go
// as written is thrown as a ScriptError, which the fixture turns into a test failure with the
// line's number.
class Script {
public:
    explicit Script(Session &s) : s_(s) {}

    void line(const std::string &text)
    {
        std::vector<Token> t = tokenize(text);
        if (t.empty())
            return;

        Refusal wanted = Refusal::none;
        // An ending such as refused noSelection names the outcome the line must have; it is cut
        // off so that run() sees only the command. In key up refused noFurtherBlock, four tokens
        // shrink to key up. At least three are needed, so that a verb remains.
        if (t.size() >= 3 && !t[t.size() - 2].quoted && t[t.size() - 2].text == "refused") {
            wanted = refusal(t.back());
            t.resize(t.size() - 2);
        }
        // Taken after the resize above, since it refers into the vector.
        const std::string &verb = word(t, 0);
        if (verb == "expect") {
            if (t.size() != 3 || !t[1].quoted)
                throw ScriptError{"expect \"message\" ok|cancel|yes|no"};
            // Only queues the message and returns before the check for messages left over, so
            // several expect lines may precede the command that shows them, in the order they will
            // appear.
            s_.ui.expectMessage(t[1].text, answer(t[2]));
            return;
        }
        const CommandResult r = run(verb, t);
        if (r.refusal != wanted)
            throw ScriptError{wanted == Refusal::none
                                  ? "refused: " + nameOf(r.refusal)
                                  : "expected the refusal " + nameOf(wanted) + ", got "
                                        + nameOf(r.refusal)};
        // Expectations last for one command. What is left over was not shown; the queue is cleared
        // before the throw so that it cannot affect a later command.
        if (!s_.ui.expected.empty()) {
            const std::string missing = s_.ui.expected.front().text;
            s_.ui.expected.clear();
            throw ScriptError{"the message \"" + missing + "\" was not shown"};
        }
    }

private:
    Session &s_;

    CommandResult run(const std::string &verb, const std::vector<Token> &t)
    {
        if (verb == "menu") {
            const MenuCommand c = menuCommand(word(t, 1));
            TBlok *sel = s_.editor.selectedBlock();
            if (!sel)
                throw ScriptError{"no block is selected"};
            // No noMore() is needed here: withDialog() reads the rest of the line through lines(),
            // which rejects any unquoted word. The command line for a key works the same way.
            return withDialog(s_.apply(command::MenuChoice{c, sel->serial}), t, 2);
        }
        if (verb == "key") {
            const auto [key, mods] = keyOf(word(t, 1));
            return withDialog(s_.apply(command::KeyDown{key, mods}), t, 2);
        }
        if (verb == "select") {
            // block() moves `next` past the one or two tokens that name the block, so the rest of
            // the line starts wherever it stopped.
            std::size_t next = 1;
            const BlockId b = block(t, next).serial;
            noMore(t, next);
            return s_.apply(command::Select{b});
        }
        if (verb == "edit") {
            std::size_t next = 1;
            const BlockId b = block(t, next).serial;
            return withDialog(s_.apply(command::EditText{b}), t, next);
        }
        // With nothing after it, ok confirms the dialog with no lines at all.
        if (verb == "ok")
            return s_.apply(lines(t, 1));
        if (verb == "cancel") {
            noMore(t, 1);
            // Only the refusal `cancelled` is turned into success. Any other one goes back to
            // line(), where a script can still expect it by name.
            const CommandResult r = s_.apply(command::CancelText{});
            // Otkazi always refuses what the dialog was asked for; that is its purpose.
            return r.refusal == Refusal::cancelled ? CommandResult{} : r;
        }
        if (verb == "procedura" || verb == "funkcija") {
            const std::int64_t x = number(t, 1), y = number(t, 2);
            // NewHeading carries only the kind, so the position is given by the background press
            // before it. If the press is refused, that refusal is the result of the line and no
            // heading is attempted.
            const CommandResult press = s_.apply(command::BackgroundPress{x, y});
            if (!press.done())
                return press;
            const oblici kind = verb == "procedura" ? oblici::popr : oblici::pofu;
            return withDialog(s_.apply(command::NewHeading{kind}), t, 3);
        }
        if (verb == "drop") {
            noMore(t, 4);
            const std::int64_t d = number(t, 1);
            // The range is checked before list(d) is used. The diagram is named by its index, but
            // the command takes the serial of its first block.
            if (d < 0 || d >= static_cast<std::int64_t>(s_.editor.diagrams.size()))
                throw ScriptError{"no diagram " + t[1].text};
            return s_.apply(command::Drop{s_.list(d).front()->serial, number(t, 2), number(t, 3)});
        }
        if (verb == "obnovi") {
            noMore(t, 1);
            return s_.apply(command::Relayout{});
        }
        if (verb == "novi") {
            noMore(t, 1);
            return s_.apply(command::NewDocument{});
        }
        throw ScriptError{"unknown command " + verb};
    }

    // A gesture that may open the "Tekst" dialog: quoted lines after it are
    // typed there and confirmed; with none, an open dialog waits for ok or cancel.
    CommandResult withDialog(const CommandResult &first, const std::vector<Token> &t, std::size_t from)
    {
        // By now the gesture has already been applied, as it is evaluated to form the argument
        // `first`. A refused gesture returns as it is, even with lines given, so that line() can
        // compare the refusal.
        const command::ConfirmText typed = lines(t, from);
        if (typed.lines.empty() || !first.done())
            return first;
        // Lines for a dialog that never opened are a mistake in the script, and passing them on
        // would blame the wrong command.
        if (!s_.editor.pending)
            throw ScriptError{"the text dialog did not open for the lines given"};
        return s_.apply(typed);
    }

    // Missing and quoted tokens are both refused, so a verb, key or number cannot be given in
    // quotes. The position in the message counts from 1, with the verb as the first.
    static const std::string &word(const std::vector<Token> &t, std::size_t i)
    {
        if (i >= t.size() || t[i].quoted)
            throw ScriptError{"a word is missing at position " + std::to_string(i + 1)};
        return t[i].text;
    }

    static void noMore(const std::vector<Token> &t, std::size_t n)
    {
        if (t.size() > n)
            throw ScriptError{"unexpected \"" + t[n].text + "\""};
    }

    // Quoted lines; a + between two of them says that the memo wrapped the
    // first onto the second.
    static command::ConfirmText lines(const std::vector<Token> &t, std::size_t from)
    {
        // `lines` and `wrapped` grow together and stay equally long. "a" + "b" "c" gives the lines
        // a, b, c with wrapped true, false, false: the + sets the flag of the line before it and
        // adds nothing itself. A + at the start or end, or doubled, falls through to the error
        // below.
        command::ConfirmText out;
        for (std::size_t i = from; i < t.size(); ++i) {
            if (!t[i].quoted && t[i].text == "+" && !out.lines.empty() && i + 1 < t.size()
                && t[i + 1].quoted && !out.wrapped.back()) {
                out.wrapped.back() = true;
                continue;
            }
            if (!t[i].quoted)
                throw ScriptError{"dialog lines are quoted: " + t[i].text};
            out.lines.push_back(t[i].text);
            out.wrapped.push_back(false);
        }
        return out;
    }

    static std::int64_t number(const std::string &w)
    {
        // stoll stops at the first character it cannot use, so `used` must equal the whole length:
        // 12x stops after 2 and is refused, -40 is accepted. Its exceptions for no digits and for
        // overflow end in the same message.
        std::size_t used = 0;
        try {
            const long long v = std::stoll(w, &used);
            if (used == w.size())
                return v;
        } catch (const std::exception &) {
        }
        throw ScriptError{"not a number: " + w};
    }

    static std::int64_t number(const std::vector<Token> &t, std::size_t i) { return number(word(t, i)); }

    // 3 (diagram 0), 1.0 (diagram 1, index 0), "text" (the one block whose
    // first line that is) or KIND "text" (the one such block of that kind).
    // Leaves `i` after the tokens it read.
    TBlok &block(const std::vector<Token> &t, std::size_t &i)
    {
        if (i >= t.size())
            throw ScriptError{"a block is missing"};
        std::optional<oblici> kind;
        // A kind is looked for only when a word stands directly before a quoted token. In edit 3
        // "x" a word that matches no kind leaves `kind` empty, is read as an index below, and "x"
        // remains for the dialog.
        for (int k = 0; k < kindCount && !t[i].quoted && i + 1 < t.size() && t[i + 1].quoted; ++k)
            if (t[i].text == kindName(static_cast<oblici>(k)))
                kind = static_cast<oblici>(k);
        if (kind)
            ++i;
        if (t[i].quoted) {
            const std::string &text = t[i++].text;
            TBlok *found = nullptr;
            // Every diagram is searched to the end, even after a match, so that a text shared by
            // two blocks is an error instead of silently meaning the first. The whole first line
            // must match; blocks without text are passed over.
            for (auto &d : s_.editor.diagrams)
                for (auto &b : *d)
                    if (b->lineCount() > 0 && b->lines[0] == text && (!kind || b->oblik == *kind)) {
                        if (found)
                            throw ScriptError{"two blocks read \"" + text + "\""};
                        found = b.get();
                    }
            if (!found)
                throw ScriptError{"no block reads \"" + text + "\""};
            return *found;
        }
        const std::string &w = t[i++].text;
        const std::size_t dot = w.find('.');
        // 1.0 splits at the dot into diagram 1 and index 0; a plain 3 has no dot and means index 3
        // of diagram 0.
        const std::int64_t d = dot == std::string::npos ? 0 : number(w.substr(0, dot));
        const std::int64_t index = number(dot == std::string::npos ? w : w.substr(dot + 1));
        // The order matters: list(d) is reached only once d is known to be a valid diagram.
        if (d < 0 || d >= static_cast<std::int64_t>(s_.editor.diagrams.size()) || index < 0
            || index >= count(s_.list(d)))
            throw ScriptError{"no block " + w};
        return s_.at(index, d);
    }

    static MenuCommand menuCommand(const std::string &w)
    {
        for (std::size_t i = 0; i < menuNames.size(); ++i)
            if (w == menuNames[i])
                return static_cast<MenuCommand>(i);
        throw ScriptError{"no menu entry " + w};
    }

    static Refusal refusal(const Token &t)
    {
        for (const auto &[value, name] : refusalNames)
            if (t.text == name)
                return value;
        throw ScriptError{"no refusal " + t.text};
    }

    static Answer answer(const Token &t)
    {
        if (t.text == "ok") return Answer::ok;
        if (t.text == "cancel") return Answer::cancel;
        if (t.text == "yes") return Answer::yes;
        if (t.text == "no") return Answer::no;
        throw ScriptError{"no answer " + t.text};
    }

    // up, down, left, right, space, or ctrl+X / shift+X for a letter X.
    static std::pair<Key, Modifiers> keyOf(const std::string &w)
    {
        Modifiers m;
        std::string rest = w;
        // Prefixes are taken off the front until none is left, in either order: ctrl+shift+Z sets
        // both flags and leaves Z. Letters must be capitals, so ctrl+z is refused as no key.
        for (;;) {
            if (rest.rfind("ctrl+", 0) == 0) {
                m.ctrl = true;
                rest.erase(0, 5);
            } else if (rest.rfind("shift+", 0) == 0) {
                m.shift = true;
                rest.erase(0, 6);
            } else {
                break;
            }
        }
        if (rest == "up") return {Key::Up, m};
        if (rest == "down") return {Key::Down, m};
        if (rest == "left") return {Key::Left, m};
        if (rest == "right") return {Key::Right, m};
        if (rest == "space") return {Key::Space, m};
        if (rest.size() == 1 && rest[0] >= 'A' && rest[0] <= 'Z')
            return {letterKey(rest[0]), m};
        throw ScriptError{"no key " + w};
    }
};

// ---- Free Pascal ----

std::string quoted(const fs::path &p) { return "'" + p.string() + "'"; }

bool haveFpc()
{
    // CMake leaves "<var>-NOTFOUND" where it found no fpc.
    const std::string fpc = TOKOVNIK_FPC;
    return !fpc.empty() && !fpc.ends_with("NOTFOUND");
}

// Compiles `code` in a private folder and runs it on `input`. Returns the
// program's output, or nothing after a failure it reported.
std::optional<std::string> compileAndRun(const std::string &name, const std::vector<std::string> &code,
                                         const std::string &input)
{
    // The process id and the scenario's name keep test processes that run side by side out of each
    // other's folders. A folder left by an earlier process with the same id is removed first.
    const fs::path dir = fs::temp_directory_path()
        / ("tokovnik-scenario-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Removes the folder on every way out, including the early failures. Whatever the caller or a
    // failure text needs is read into a string before that.
    struct Cleanup {
        fs::path dir;
        ~Cleanup() { fs::remove_all(dir); }
    } cleanup{dir};

    const fs::path source = dir / "program.pas", log = dir / "fpc.log";
    const PascalFileResult written = writePascalFile(source.string(), code);
    if (!written.saved) {
        ADD_FAILURE() << "cannot write " << source << ": " << written.error;
        return std::nullopt;
    }
    // -FE puts the compiled program into the private folder, and the log catches both output
    // streams, so that the compiler's messages can be shown if it fails. The quotes keep a path
    // with spaces in one piece for the shell.
    const std::string compile = std::string("'") + TOKOVNIK_FPC + "' -v0 -FE" + quoted(dir) + " "
        + quoted(source) + " > " + quoted(log) + " 2>&1";
    // The exit status alone is not relied on: the program must also exist before it is run.
    if (std::system(compile.c_str()) != 0 || !fs::exists(dir / "program")) {
        ADD_FAILURE() << "fpc did not compile the translation:\n" << readText(log).value_or("");
        return std::nullopt;
    }
    const fs::path in = dir / "input.txt", out = dir / "output.txt";
    writeText(in, input);
    const std::string runIt = quoted(dir / "program") + " < " + quoted(in) + " > " + quoted(out) + " 2>&1";
    const int rc = std::system(runIt.c_str());
    std::string output = readText(out).value_or("");
    // A failing run is part of the output and not a test failure here, so expected.out can hold
    // one. On Linux system() returns the wait status, with the exit code in the second byte: exit
    // code 201 is written as 201 * 256 = 51456.
    if (rc != 0)
        output += "[exit " + std::to_string(rc) + "]\n";
    return output;
}

// ---- the scenarios ----

std::vector<std::string> scenarioNames()
{
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields no names instead of an
    // exception while the tests are being registered.
    for (const auto &e : fs::directory_iterator(dataFolder, ec))
        if (e.is_directory() && fs::exists(e.path() / "commands.txt"))
            names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting gives the tests a stable order.
    std::sort(names.begin(), names.end());
    return names;
}

// Each line gets a newline, the last one too: {a, b} becomes "a\nb\n", and no lines give an empty
// text.
std::string joined(const std::vector<std::string> &lines)
{
    std::string s;
    for (const std::string &l : lines)
        s += l + "\n";
    return s;
}

// What a file keeps of a document: the blocks of its dump once everything a
// file does not hold is made alike. Blocks read from a file draw with the
// interface font, and only a block's lines in use are written. The
// selection, `modified` and the "Da"/"Ne" mark (the dump's first line) are
// the session's, and the reader places connectors block by block as they
// come in, not as the commands left them.
std::string fileStructure(Editor &e)
{
    // This changes the document itself, not a copy, so a caller must be finished with the original
    // state before calling it.
    for (auto &d : e.diagrams)
        for (auto &b : *d) {
            b->font = BlockFont::interfaceFont;
            b->selektovan = false;
            for (std::size_t k = static_cast<std::size_t>(b->lineCount()); k < b->lines.size(); ++k)
                b->lines[k].clear();
        }
    std::string d = dumpDocument(e);
    // Relies on the layout of dumpDocument: exactly one line of session state first, connector
    // lines last. Cutting at seg + 1 keeps the newline that ends the last block line.
    d.erase(0, d.find('\n') + 1);
    if (const std::size_t seg = d.find("\nseg "); seg != std::string::npos)
        d.erase(seg + 1);
    return d;
}

// Each test gets its own Session and runs the scenario's commands from the start, so the three
// tests below do not depend on each other or on their order.
class Scenario : public ::testing::TestWithParam<std::string> {
protected:
    const fs::path folder = dataFolder / GetParam();
    Session s;

    // Runs commands.txt; a fatal failure when a line fails.
    void runCommands()
    {
        // An ASSERT or FAIL leaves only this function. The tests therefore call it inside
        // ASSERT_NO_FATAL_FAILURE, or they would go on with a half-built document.
        const std::optional<std::string> commands = readText(folder / "commands.txt");
        ASSERT_TRUE(commands) << "cannot read " << folder / "commands.txt";
        Script script(s);
        int number = 0;
        for (const std::string &text : splitLines(*commands)) {
            // Blank lines and comments count too, so the number is the one an editor shows.
            ++number;
            const std::string where = "commands.txt:" + std::to_string(number) + ": " + text;
            // Adds the script line to every failure raised while it runs, including those the fake
            // user interface reports about unexpected messages, which know nothing of the script.
            SCOPED_TRACE(where);
            try {
                script.line(text);
            } catch (const ScriptError &e) {
                FAIL() << e.what;
            }
            ASSERT_FALSE(HasFatalFailure());
        }
        // An open dialog means the last text was neither confirmed nor cancelled, so the document
        // is not in a final state worth comparing.
        ASSERT_FALSE(s.editor.pending) << "the text dialog is still open after the last command";
    }
};

TEST_P(Scenario, EndsInTheGoldenDocumentAndPascal)
{
    ASSERT_NO_FATAL_FAILURE(runCommands());
    golden(folder / "expected.dump", dumpDocument(s.editor));
    const std::vector<std::string> pascal = translateToPascal(s.editor);
    golden(folder / "expected.pas", joined(pascal));

    // Comes before the checks for input and compiler, so that scenarios without a program to run
    // write their document as well.
    if (const char *dir = std::getenv("TOKOVNIK_SCENARIO_TKV"); dir && *dir) {
        const fs::path tkv = fs::path(dir) / (GetParam() + ".tkv");
        EXPECT_TRUE(writeDiagramFile(s.editor, tkv.string()).ok()) << tkv;
    }

    // No input.txt marks a scenario that is not run as a program; it passes on its dump and its
    // Pascal alone.
    const std::optional<std::string> input = readText(folder / "input.txt");
    if (!input)
        return;
    // The skip comes after both golden comparisons, which have been made even where no compiler
    // was found.
    if (!haveFpc()) {
        GTEST_SKIP() << "Free Pascal (fpc) was not found when the tests were configured; "
                        "the program is not compiled";
    }
    // Without a value the failure has already been reported, and expected.out is neither compared
    // nor overwritten.
    if (const std::optional<std::string> output = compileAndRun(GetParam(), pascal, *input))
        golden(folder / "expected.out", *output);
}

// The reader rebuilds every block's chain node and parent from the records
// alone: they must be the ones the commands left.
TEST_P(Scenario, ComesBackFromItsFile)
{
    ASSERT_NO_FATAL_FAILURE(runCommands());
    int cut = 0;
    const std::vector<std::uint8_t> bytes = encodeDiagramBytes(s.editor, &cut);
    // A shortened line would come back different and look like a fault of the reader, so it stops
    // the test here with its own reason.
    ASSERT_EQ(cut, 0) << "a line is longer than a file keeps; shorten it in commands.txt";
    // Declared before the editor that uses it, so it is destroyed after it.
    FakeUi ui;
    Editor back{ui};
    ASSERT_TRUE(readDiagramBytes(back, bytes).ok());
    // Compared on its own because fileStructure() drops the first line of the dump, where this
    // value stands.
    EXPECT_EQ(back.lastDiagramIndex, s.editor.lastDiagramIndex);
    // Has to follow the encoding above, since fileStructure() alters s.editor.
    const std::string made = fileStructure(s.editor), read = fileStructure(back);
    // EXPECT_TRUE instead of EXPECT_EQ keeps two whole dumps out of the failure text and shows
    // only the first differing line.
    EXPECT_TRUE(made == read) << "the document read back differs, " << firstDifference(made, read);
}

// "Ponisti" as often as it is enabled takes the document back to where its
// history began (where the session started, or its last "Novi"), with the
// selection the first step's gesture began from; "Ponovi" as often brings
// back the last command's document, block for block and node for node.
TEST_P(Scenario, UndoesToItsStartAndRedoesToItsEnd)
{
    const std::optional<std::string> commands = readText(folder / "commands.txt");
    ASSERT_TRUE(commands) << "cannot read " << folder / "commands.txt";
    const auto steps = [this] { return historyOf(s.editor) ? historyOf(s.editor)->undoCount() : std::size_t(0); };
    Script script(s);
    std::string start = undoState(s.editor), gesture = start;
    for (const std::string &text : splitLines(*commands)) {
        // A step begins with its gesture: the dialog's answer continues the
        // command that opened it.
        if (!s.editor.pending)
            gesture = undoState(s.editor);
        const std::size_t before = steps();
        try {
            script.line(text);
        } catch (const ScriptError &e) {
            FAIL() << text << ": " << e.what;
        }
        if (steps() == 0 && !s.editor.pending)
            start = undoState(s.editor);
        else if (before == 0 && steps() > 0)
            start = gesture;
    }
    const std::string end = undoState(s.editor);
    const std::size_t made = steps();

    for (std::size_t i = 0; i < made; ++i)
        ASSERT_TRUE(s.apply(command::Undo{}).done()) << "undo " << i + 1 << " of " << made;
    EXPECT_FALSE(s.apply(command::Undo{}).done()) << "a step more to undo";
    EXPECT_TRUE(undoState(s.editor) == start) << "undone to a state other than the start,\n"
                                              << firstDifferentLine(start, undoState(s.editor));

    for (std::size_t i = 0; i < made; ++i)
        ASSERT_TRUE(s.apply(command::Redo{}).done()) << "redo " << i + 1 << " of " << made;
    EXPECT_FALSE(s.apply(command::Redo{}).done()) << "a step more to redo";
    EXPECT_TRUE(undoState(s.editor) == end) << "redone to a state other than the end,\n"
                                            << firstDifferentLine(end, undoState(s.editor));
    if (!updating()) {
        EXPECT_EQ(readText(folder / "expected.dump").value_or(""), dumpDocument(s.editor));
    }
}

// A document whose translation is a whole program: every structure closed,
// every diagram ended, every head and heading with its text ("while  do" is
// no Pascal).
bool wholeProgram(const Editor &e)
{
    if (!findUnclosed(e).empty())
        return false;
    for (const auto &d : e.diagrams)
        for (const auto &b : *d)
            if (affixesOf(b->oblik) && b->oblik != oblici::prav && b->oblik != oblici::ulaz
                && b->oblik != oblici::izlaz && b->oblik != oblici::func && b->lineCount() == 0)
                return false;
    return true;
}

// "Uvezi Pascal..." of the scenario's program gives diagrams whose
// translation is that program again.
TEST_P(Scenario, ImportOfItsPascalTranslatesBack)
{
    ASSERT_NO_FATAL_FAILURE(runCommands());
    if (!wholeProgram(s.editor))
        GTEST_SKIP() << "not a whole program: a structure or diagram is not closed, or a head has no text";
    std::vector<std::string> pascal = translateToPascal(s.editor);
    Session back;
    // Imports into a fresh session, so nothing of the original diagrams can help the result.
    const PascalImport imported = importPascal(back.editor, joined(pascal), s.editor.documentName());
    ASSERT_TRUE(imported.done()) << importRefusalText(*imported.refusal);
    // Compares the two translations and not the documents: the imported diagrams need not be laid
    // out as the commands left them.
    EXPECT_EQ(joined(translateToPascal(back.editor)), joined(pascal));
}

// A complete program, one that runs on its input, has nothing for
// "Proveri algoritam" to find.
TEST_P(Scenario, ACompleteProgramHasNoFinding)
{
    if (!readText(folder / "input.txt"))
        GTEST_SKIP() << "no complete program: it has no input.txt";
    ASSERT_NO_FATAL_FAILURE(runCommands());
    for (const Finding &f : checkAlgorithm(s.editor, {}))
        ADD_FAILURE() << f.text;
}

// The folder name becomes the end of the test's name, so it must be unique and may hold only
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Golden, Scenario, ::testing::ValuesIn(scenarioNames()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

} // namespace
} // namespace tok::test
