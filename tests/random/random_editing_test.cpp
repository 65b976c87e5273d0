// Random command sequences through the core, as a user could give them, with
// the store's invariants checked after every command and the document's
// stability after every sequence.
//
// No command loses work either: a command that changes what a save writes
// sets `modified`, a save that clears it wrote the document, and a document
// with unsaved changes is replaced only after No to the prompt or once it is
// in a file.
//
// Undo and redo come among the commands, and so do copy, cut and paste. Each brings back the state it
// names exactly: every field, node, segment and the selection as they were
// before the step it undoes, or right after the step it redoes. At the end of
// a sequence every step is undone, which gives the document as the history
// began, and redone, which gives the newest step's.
//
// TOKOVNIK_RANDOM_SEED=N       runs only sequence N and prints its commands.
// TOKOVNIK_RANDOM_SEQUENCES=N  sequences per shard (default 500, ten shards).
// TOKOVNIK_RANDOM_COMMANDS=N   commands per sequence (default 200).
// TOKOVNIK_RANDOM_FROM=DIR     sequences start from the documents in DIR.
// TOKOVNIK_RANDOM_DUMPS=DIR    writes the document after every command to
//                              DIR/SEED.txt, to compare two builds' results.
#include "fuzz/driver.h"
#include "fuzz/invariants.h"
#include "fuzz/historywatch.h"

#include "document/diagramfile.h"
#include "document/documentcommands.h"
#include "editing/clipboard.h"
#include "layout/moving.h"
#include "pascal/translator.h"
#include "support/documentdump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tok::test {
namespace {

std::int64_t envNumber(const char *name, std::int64_t fallback)
{
    const char *v = std::getenv(name);
    return v && *v ? std::strtoll(v, nullptr, 10) : fallback;
}

constexpr int shards = 10;
const int commandsPerSequence = static_cast<int>(envNumber("TOKOVNIK_RANDOM_COMMANDS", 200));

// splitmix64: the same numbers on every platform and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    std::int64_t below(std::int64_t n) { return n <= 0 ? 0 : static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};


class Sequence {
public:
    Sequence(std::uint64_t seed, bool verbose, const std::string &folder)
        : rng_(seed), verbose_(verbose), folder_(folder)
    {
        ui().onChange = [this](const Changes &) { history_.noticed(); };
        ui().answer = [this](const std::string &text, MessageKind, Buttons b) {
            Answer a = Answer::ok;
            switch (b) {
            case Buttons::ok: a = Answer::ok; break;
            case Buttons::okCancel: a = rng_.chance(75) ? Answer::ok : Answer::cancel; break;
            case Buttons::yesNo: a = rng_.chance(50) ? Answer::yes : Answer::no; break;
            case Buttons::yesNoCancel: {
                const std::int64_t r = rng_.below(3);
                a = r == 0 ? Answer::yes : r == 1 ? Answer::no : Answer::cancel;
                break;
            }
            }
            log("  box \"" + text + "\" -> " + std::to_string(int(a)));
            if (text == savePromptMessage)
                promptAnswer_ = a;
            return a;
        };
        ui().savePath = [this]() -> std::optional<std::string> {
            if (rng_.chance(15)) {
                log("  save dialog cancelled");
                return std::nullopt;
            }
            // Now and then a folder that is not there: the write fails.
            const std::string p = rng_.chance(10) ? folder_ + "/missing/doc.tkv"
                                                  : folder_ + "/doc" + std::to_string(rng_.below(3)) + ".tkv";
            log("  save as " + p);
            return p;
        };
        ui().openPath = [this]() -> std::optional<std::string> {
            if (rng_.chance(10)) {
                log("  open dialog cancelled");
                return std::nullopt;
            }
            const std::string p = folder_ + "/doc" + std::to_string(rng_.below(4)) + ".tkv";
            log("  open " + p);
            return p;
        };
    }

    // Starts from a document read from `bytes` instead of the start-up one.
    bool open(const std::vector<std::uint8_t> &bytes)
    {
        return readDiagramBytes(ed(), bytes).ok();
    }

    // Runs the sequence; returns the first broken rule, or "" when none broke.
    std::string run(std::FILE *dumps = nullptr)
    {
        history_.noticed();
        history_.markSaved();
        for (int step = 0; step < commandsPerSequence; ++step) {
            if (rng_.chance(8))
                undoOrRedo(rng_.chance(70));
            else if (rng_.chance(5))
                clipboardCommand();
            else
                oneCommand();
            if (dumps)
                std::fputs(dumpDocument(ed()).c_str(), dumps);
            // The state the next gesture starts from, even where no notice
            // told of it: a new procedure's dialog answered Otkazi leaves the
            // selection unmarked as the dialog's opening did, whose notice
            // came while the dialog waited.
            history_.noticed();
            std::string why = checkAfterCommand();
            if (!why.empty())
                return "after command " + std::to_string(step) + ": " + why;
        }
        log("blocks at the end: " + std::to_string(ed().blockCount()));
        std::string why = history_.walkTheWholeHistory();
        return why.empty() ? checkAfterSequence() : why;
    }

    const std::vector<std::string> &trace() const { return trace_; }

private:
    fuzz::AnsweringUi &ui() { return d_.ui; }
    Editor &ed() { return d_.editor; }

    void log(const std::string &s)
    {
        trace_.push_back(s);
        if (verbose_)
            std::cout << s << '\n';
    }

    std::string randomLine()
    {
        static const char *const words[] = {"a", "i := i + 1", "x > 0", "n", "s := s + a[i]",
                                            "crtaj(n)", "k", "'zdravo'", "j := 1 to n",
                                            "čćšđž", "日本", "", " ", "a;", "b;;"};
        if (rng_.chance(5))
            return std::string(static_cast<std::size_t>(20 + rng_.below(30)), 'w');
        return words[rng_.below(std::size(words))];
    }

    // The "Tekst" dialog is modal for the main window: it is answered at once.
    void answerDialog(int shownBefore)
    {
        if (ui().dialogShows == shownBefore)
            return;
        for (;;) {
            const std::int64_t r = rng_.below(100);
            if (r < 8) {
                log("  Otkazi");
                apply(ed(), command::CancelText{});
                if (handOver_)
                    log("  (no block selected)");
                return;
            }
            std::vector<std::string> lines;
            std::vector<bool> wrapped; // where the memo would have wrapped
            const std::int64_t n = r < 14 ? 7 : rng_.below(7);
            for (std::int64_t i = 0; i < n; ++i) {
                lines.push_back(randomLine());
                wrapped.push_back(rng_.chance(25));
            }
            log("  OK with " + std::to_string(n) + " lines");
            apply(ed(), command::ConfirmText{lines, wrapped});
            if (!ed().pending) {
                if (handOver_ && ed().selectedBlock() && ed().selectedBlock()->selektovan)
                    handOver_ = false;
                return;
            }
        }
    }

    TBlok *randomBlock(std::int64_t &diagram, std::int64_t &index)
    {
        diagram = rng_.below(static_cast<std::int64_t>(ed().diagrams.size()));
        BlockList &l = ed().diagram(diagram);
        index = rng_.below(count(l));
        return blockAt(l, index);
    }

    void click(TBlok *b, std::int64_t d, std::int64_t i)
    {
        log("click " + std::to_string(d) + "." + std::to_string(i));
        apply(ed(), command::Select{b->serial});
        handOver_ = false;
    }

    void menuCommand()
    {
        // A right click on a block (the selected one, most often) opens the menu.
        std::int64_t d = ed().koja_lista, i = ed().koje_mesto;
        TBlok *b = ed().selectedBlock();
        if (!b || handOver_ || rng_.chance(25))
            b = randomBlock(d, i);
        click(b, d, i);
        if (b->oblik == oblici::krajp)
            return;
        // The user picks among the entries the menu offers.
        const BlockMenu menu = adjustBlockMenu(*b);
        std::vector<MenuCommand> offered;
        for (int k = 0; k < menuCommandCount; ++k)
            if (menu.isEnabled(static_cast<MenuCommand>(k)))
                offered.push_back(static_cast<MenuCommand>(k));
        if (offered.empty())
            return;
        const MenuCommand c = offered[static_cast<std::size_t>(rng_.below(static_cast<std::int64_t>(offered.size())))];
        log("menu " + std::to_string(int(c)));
        const int shows = ui().dialogShows;
        apply(ed(), command::MenuChoice{c, b->serial});
        answerDialog(shows);
    }

    void key()
    {
        static const Key arrows[] = {Key::Up, Key::Down, Key::Left, Key::Right};
        static const char letters[] = "BCDEFIKNPRTUWAZ";
        Key k;
        Modifiers m;
        const std::int64_t r = rng_.below(10);
        if (r < 5) {
            k = arrows[rng_.below(4)];
        } else if (r < 6) {
            k = Key::Space;
        } else {
            k = letterKey(letters[rng_.below(sizeof letters - 1)]);
            m.ctrl = rng_.chance(50);
            m.shift = !m.ctrl || rng_.chance(5);
        }
        log("key " + std::to_string(int(k)) + (m.ctrl ? " ctrl" : "") + (m.shift ? " shift" : ""));
        const int shows = ui().dialogShows;
        apply(ed(), command::KeyDown{k, m});
        answerDialog(shows);
    }

    void oneCommand()
    {
        const std::vector<std::uint8_t> before = encodeDiagramBytes(ed());
        const bool replaces = randomCommand();
        if (workFault_.empty() && !replaces && !ed().modified && encodeDiagramBytes(ed()) != before)
            workFault_ = "the command changed what a save writes but left modified False";
    }

    // Gives one command; returns whether it was one that replaces the
    // document ("Otvori", "Novi").
    bool randomCommand()
    {
        const std::int64_t r = rng_.below(1000);
        if (r < 450) {
            menuCommand();
        } else if (r < 750) {
            key();
        } else if (r < 850) {
            std::int64_t d, i;
            TBlok *b = randomBlock(d, i);
            click(b, d, i);
        } else if (r < 880) {
            const std::int64_t x = rng_.below(1500), y = rng_.below(1000);
            const bool function = rng_.chance(50);
            log(std::string(function ? "Funkcija" : "Procedura") + " at " + std::to_string(x) + ","
                + std::to_string(y));
            apply(ed(), command::BackgroundPress{x, y});
            const int shows = ui().dialogShows;
            handOver_ = true;
            apply(ed(), command::NewHeading{function ? oblici::pofu : oblici::popr});
            answerDialog(shows);
        } else if (r < 900) {
            const std::int64_t d = rng_.below(static_cast<std::int64_t>(ed().diagrams.size()));
            const std::int64_t x = rng_.below(1500) - 100, y = rng_.below(1200) - 100;
            TBlok &first = *ed().diagram(d).front();
            log("drag " + std::to_string(d) + " to " + std::to_string(x) + "," + std::to_string(y));
            if (FormDragOver(&first))
                apply(ed(), command::Drop{first.serial, x, y});
        } else if (r < 930) {
            log("Obnovi");
            apply(ed(), command::Relayout{});
        } else if (r < 950) {
            log("Alg >> Pas");
            (void)translateToPascal(ed());
        } else if (r < 965) {
            log("Snimi");
            const bool was = ed().modified;
            const CommandResult done = apply(ed(), command::Save{});
            workFault_ = savedWhereItSays(was);
            history_.saved(done);
        } else if (r < 975) {
            log("Snimi kao");
            const bool was = ed().modified;
            const CommandResult done = apply(ed(), command::SaveAs{});
            workFault_ = savedWhereItSays(was);
            history_.saved(done);
        } else if (r < 985) {
            log("Otvori");
            const Before before = remember();
            const CommandResult done = apply(ed(), command::OpenDocument{});
            workFault_ = lostWork(before);
            history_.saved(done);
            endHandOverIfReplaced();
            return true;
        } else {
            log("Novi");
            const Before before = remember();
            const CommandResult done = apply(ed(), command::NewDocument{});
            workFault_ = lostWork(before);
            history_.saved(done);
            endHandOverIfReplaced();
            return true;
        }
        return false;
    }

    // Only a document that was replaced ends the hand-over, and a new document
    // always has its first block selected. (A block's address cannot tell:
    // the new START may take the old one's memory.)
    void endHandOverIfReplaced()
    {
        if (!handOver_)
            return;
        for (auto &l : ed().diagrams)
            for (auto &b : *l)
                if (b->selektovan)
                    handOver_ = false;
    }

    struct Before {
        bool modified;
        std::vector<std::uint8_t> bytes;
    };

    Before remember()
    {
        promptAnswer_.reset();
        return {ed().modified, encodeDiagramBytes(ed())};
    }

    static std::vector<std::uint8_t> fileBytes(const std::string &path)
    {
        std::vector<std::uint8_t> bytes;
        if (FILE *f = std::fopen(path.c_str(), "rb")) {
            int c;
            while ((c = std::fgetc(f)) != EOF)
                bytes.push_back(static_cast<std::uint8_t>(c));
            std::fclose(f);
        }
        return bytes;
    }

    // A save that cleared `modified` put the document in its file.
    std::string savedWhereItSays(bool wasModified)
    {
        if (!wasModified || ed().modified)
            return "";
        if (fileBytes(ed().documentPath) != encodeDiagramBytes(ed()))
            return "a save cleared modified, but " + ed().documentPath + " does not hold the document";
        return "";
    }

    // Unsaved changes leave only when the user said No to the prompt, or when
    // they are in a file.
    std::string lostWork(const Before &before)
    {
        if (!before.modified || promptAnswer_ == Answer::no || encodeDiagramBytes(ed()) == before.bytes)
            return "";
        for (int k = 0; k < 3; ++k)
            if (fileBytes(folder_ + "/doc" + std::to_string(k) + ".tkv") == before.bytes)
                return "";
        return std::string("unsaved changes replaced ")
            + (promptAnswer_ ? "after the prompt was answered " + std::to_string(int(*promptAnswer_))
                             : "without a prompt");
    }

    // "Kopiraj", "Iseci" or "Nalepi" on the selected block, or a paste after
    // a press on the background (which a copied diagram goes to).
    void clipboardCommand()
    {
        const std::int64_t r = rng_.below(10);
        if (r < 4) {
            log("Kopiraj");
            copySelected(ed());
        } else if (r < 6) {
            log("Iseci");
            apply(ed(), command::Cut{});
        } else {
            if (rng_.chance(30)) {
                const std::int64_t x = rng_.below(1500), y = rng_.below(1000);
                log("press at " + std::to_string(x) + "," + std::to_string(y));
                apply(ed(), command::BackgroundPress{x, y});
            }
            const CommandResult r = apply(ed(), command::Paste{});
            log("Nalepi" + std::string(r.done() ? "" : " refused " + std::to_string(int(r.refusal))));
        }
    }

    void undoOrRedo(bool undo)
    {
        log(undo ? "Ponisti" : "Ponovi");
        workFault_ = history_.step(undo);
        // Undo brings back the hand-over's state too, in which no block is marked.
        handOver_ = true;
        for (auto &l : ed().diagrams)
            for (auto &b : *l)
                if (b->selektovan)
                    handOver_ = false;
    }

    std::string checkAfterCommand()
    {
        if (!workFault_.empty())
            return workFault_;
        std::string why = fuzz::storeFault(ed(), handOver_);
        if (why.empty())
            why = fuzz::poolFault(ed());
        return why.empty() ? fuzz::layoutFault(ed()) : why;
    }

    std::string checkAfterSequence()
    {
        Editor &e = ed();
        apply(e, command::Relayout{});
        const std::string once = dumpDocument(e);
        apply(e, command::Relayout{});
        const std::string twice = dumpDocument(e);
        if (once != twice)
            return "a second Obnovi changes the document:\n" + firstDifference(once, twice);

        const std::vector<std::uint8_t> written = encodeDiagramBytes(e);
        if (const std::string why = fuzz::readingFault(written); !why.empty())
            return why;
        fuzz::Driver back;
        const FileResult r = readDiagramBytes(back.editor, written);
        if (!r.ok())
            return "the written document is refused: " + fileErrorText(r, "memory");
        if (encodeDiagramBytes(back.editor) != written)
            return "write, read and write give other bytes";
        const std::vector<std::string> pas = translateToPascal(e);
        if (pas.empty())
            return "the translation is empty";
        return "";
    }

    static std::string firstDifference(const std::string &a, const std::string &b)
    {
        std::istringstream x(a), y(b);
        std::string l, m;
        while (true) {
            const bool gx = static_cast<bool>(std::getline(x, l));
            const bool gy = static_cast<bool>(std::getline(y, m));
            if (!gx && !gy)
                return "(no line differs)";
            if (!gx || !gy || l != m)
                return "  first: " + (gx ? l : "<end>") + "\n  again: " + (gy ? m : "<end>");
        }
    }

    Random rng_;
    bool verbose_;
    std::string folder_;
    fuzz::Driver d_;
    fuzz::HistoryWatch history_{d_.editor};
    bool handOver_ = false;
    std::optional<Answer> promptAnswer_;
    std::string workFault_;
    std::vector<std::string> trace_;
};

std::string tempFolder()
{
    // Every save syncs its file; memory-backed storage keeps that cheap.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string t = (base / "tokovnik-random-XXXXXX").string();
    if (!::mkdtemp(t.data()))
        return ".";
    return t;
}

// TOKOVNIK_RANDOM_FROM=DIR: every sequence starts from one of the files
// there (a fuzzer's corpus, say) instead of the start-up document.
const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> &startFiles()
{
    static const auto files = [] {
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> out;
        const char *dir = std::getenv("TOKOVNIK_RANDOM_FROM");
        if (!dir || !*dir)
            return out;
        for (const auto &e : std::filesystem::directory_iterator(dir)) {
            std::FILE *f = std::fopen(e.path().c_str(), "rb");
            if (!f)
                continue;
            std::vector<std::uint8_t> bytes;
            int c;
            while ((c = std::fgetc(f)) != EOF)
                bytes.push_back(static_cast<std::uint8_t>(c));
            std::fclose(f);
            out.emplace_back(e.path().string(), std::move(bytes));
        }
        std::sort(out.begin(), out.end());
        return out;
    }();
    return files;
}

void runSeeds(std::uint64_t first, std::uint64_t n, bool verbose)
{
    const std::string folder = tempFolder();
    for (std::uint64_t seed = first; seed < first + n; ++seed) {
        // Files written by one sequence are not the next one's to open.
        for (int k = 0; k < 4; ++k)
            std::filesystem::remove(folder + "/doc" + std::to_string(k) + ".tkv");
        Sequence s(seed, verbose, folder);
        if (!startFiles().empty()) {
            const auto &f = startFiles()[seed % startFiles().size()];
            if (verbose)
                std::cout << "from " << f.first << '\n';
            if (!s.open(f.second))
                continue;
        }
        std::FILE *dumps = nullptr;
        if (const char *dir = std::getenv("TOKOVNIK_RANDOM_DUMPS"); dir && *dir)
            dumps = std::fopen((std::string(dir) + "/" + std::to_string(seed) + ".txt").c_str(), "w");
        const std::string why = s.run(dumps);
        if (dumps)
            std::fclose(dumps);
        if (!why.empty()) {
            std::ostringstream tail;
            const auto &t = s.trace();
            for (std::size_t i = t.size() > 30 ? t.size() - 30 : 0; i < t.size(); ++i)
                tail << "    " << t[i] << '\n';
            ADD_FAILURE() << "seed " << seed << " " << why << "\n  last commands:\n" << tail.str()
                          << "  replay: TOKOVNIK_RANDOM_SEED=" << seed << " " << ::testing::internal::GetArgvs()[0]
                          << " --gtest_filter='*'";
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

class RandomEditing : public ::testing::TestWithParam<int> {};

TEST_P(RandomEditing, EveryCommandKeepsTheStoreAndEverySequenceTheDocument)
{
    const std::int64_t one = envNumber("TOKOVNIK_RANDOM_SEED", -1);
    if (one >= 0) {
        if (GetParam() == 0)
            runSeeds(static_cast<std::uint64_t>(one), 1, true);
        return;
    }
    const std::int64_t perShard = envNumber("TOKOVNIK_RANDOM_SEQUENCES", 500);
    runSeeds(static_cast<std::uint64_t>(GetParam()) * static_cast<std::uint64_t>(perShard),
             static_cast<std::uint64_t>(perShard), false);
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomEditing, ::testing::Range(0, shards));

} // namespace
} // namespace tok::test
