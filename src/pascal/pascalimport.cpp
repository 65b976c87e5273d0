#include "pascal/pascalimport.h"

#include "document/cp1250.h"
#include "document/documentcommands.h"
#include "document/wholefile.h"
#include "editing/apply.h"
#include "editing/texthandover.h"
#include "layout/moving.h"
#include "pascal/importparser.h"

#include <algorithm>

namespace tok {
namespace {

using Kind = PascalStatement::Kind;

// A command the editor refused where the checks before found nothing: the
// rules of the block menu and the program disagree at this statement.
struct BuildFailed {
    SourcePlace at;
};

// The user interface of a trial build aside: text measured and the window
// sized as the editor's own, nothing shown.
class TrialUi : public UserInterface {
public:
    explicit TrialUi(UserInterface &real) : real_(real) {}
    int textWidth(const std::string &utf8, BlockFont font) override { return real_.textWidth(utf8, font); }
    Answer message(const std::string &, MessageKind, Buttons) override
    {
        // Every message the build could meet is a refusal the checks
        // missed; the answer that changes the least.
        ++messages;
        return Answer::cancel;
    }
    void showTextDialog(const std::vector<std::string> &) override {}
    void changed(const Changes &) override {}
    std::int64_t clientWidth() override { return real_.clientWidth(); }
    std::int64_t clientHeight() override { return real_.clientHeight(); }
    std::int64_t scrollX() override { return 0; }
    std::int64_t scrollY() override { return 0; }
    void setScroll(std::int64_t, std::int64_t) override {}
    int messages = 0;

private:
    UserInterface &real_;
};

// Where the diagrams stand once built: side by side from the left, the main
// program first, each its own width apart.
constexpr std::int64_t diagramMargin = 20;
constexpr std::int64_t diagramGap = 40;

class Importer {
public:
    // `messages`, when given, counts the boxes shown so far: any is a step
    // the editor did not take as the program asks.
    explicit Importer(Editor &editor, const int *messages = nullptr) : e_(editor), messages_(messages) {}

    // The text of a block as the dialog hands it over: each typed line as
    // the memo wraps it, six lines at most, every character one a file keeps.
    std::optional<ImportRefusal> textOf(const std::vector<std::string> &typed, SourcePlace at, BlockText &out) const
    {
        out = {};
        std::string all;
        for (const std::string &line : typed) {
            const BlockText shown = wrapLikeMemo(line, e_.ui);
            out.lines.insert(out.lines.end(), shown.lines.begin(), shown.lines.end());
            out.wrapped.insert(out.wrapped.end(), shown.wrapped.begin(), shown.wrapped.end());
            out.wrapped.back() = false;
            all += line;
            if (out.lines.size() > static_cast<std::size_t>(maxBlockLines))
                return ImportRefusal{at, "ovo ne staje u blok: blok moze da sadrzi najvise 6 linija"};
        }
        if (const std::vector<std::string> bad = Cp1250().unstorable(all); !bad.empty()) {
            std::string list;
            for (const std::string &c : bad)
                list += (list.empty() ? "" : ", ") + c;
            return ImportRefusal{at, "znakovi koje datoteka ne moze da sacuva: " + list};
        }
        return std::nullopt;
    }

    // Everything the build will type, checked before anything is built.
    std::optional<ImportRefusal> check(const ParsedPascal &program) const
    {
        BlockText text;
        for (const PascalRoutine &r : program.routines)
            if (auto why = textOf({r.heading}, r.at, text))
                return why;
        for (const PascalRoutine &r : program.routines)
            if (auto why = checkList(r.body))
                return why;
        return checkList(program.main);
    }

    void build(const ParsedPascal &program, const std::string &name)
    {
        step(command::NewDocument{}, {});
        const BlockId start = selected();
        sequence(program.main);
        menu(MenuCommand::kp, {});
        std::vector<BlockId> firsts = {start};
        // The translation puts the newest diagram first: the last routine
        // of the program is made first.
        for (auto r = program.routines.rbegin(); r != program.routines.rend(); ++r) {
            step(command::BackgroundPress{0, 0}, r->at);
            step(command::NewHeading{r->function ? oblici::pofu : oblici::popr}, r->at);
            confirm(textFor({r->heading}, r->at), r->at);
            firsts.insert(firsts.begin() + 1, selected());
            sequence(r->body);
            menu(MenuCommand::kp, r->at);
        }
        step(command::Relayout{}, {});
        arrange(firsts);
        e_.caption = captionPrefix + name;
        // The name is the last change, and no command of the editor's makes it.
        Changes named = Changes::document();
        named.caption = true;
        e_.ui.changed(named);
        step(command::Select{start}, {});
    }

private:
    Editor &e_;
    const int *messages_;

    std::optional<ImportRefusal> checkList(const std::vector<PascalStatement> &list) const
    {
        BlockText text;
        for (const PascalStatement &s : list) {
            if (auto why = textOf(s.text, s.at, text))
                return why;
            for (const auto *inner : {&s.body, &s.otherwise})
                if (auto why = checkList(*inner))
                    return why;
            for (const PascalCaseBranch &b : s.branches) {
                if (auto why = textOf(b.labels, b.at, text))
                    return why;
                if (auto why = checkList(b.body))
                    return why;
            }
        }
        return std::nullopt;
    }

    BlockText textFor(const std::vector<std::string> &typed, SourcePlace at) const
    {
        BlockText text;
        if (textOf(typed, at, text))
            throw BuildFailed{at};
        return text;
    }

    BlockId selected()
    {
        const TBlok *b = e_.selectedBlock();
        return b ? b->serial : 0;
    }

    // The statements nest as deep as the program, a few frames of these
    // functions a level: each command is made and applied in a frame of its
    // own, outside the frames of the recursion.
    [[gnu::noinline]] CommandResult step(const Command &c, SourcePlace at)
    {
        const CommandResult r = apply(e_, c);
        if (!r.done() || (messages_ && *messages_ > 0))
            throw BuildFailed{at};
        return r;
    }

    void confirm(const BlockText &text, SourcePlace at) { step(command::ConfirmText{text.lines, text.wrapped}, at); }

    // A block menu entry on the selected block, with the typed lines its
    // dialog asks for, as the memo wraps them.
    [[gnu::noinline]] void menu(MenuCommand entry, SourcePlace at, const std::vector<std::string> &typed)
    {
        step(command::MenuChoice{entry, selected()}, at);
        if (e_.pending)
            confirm(textFor(typed, at), at);
    }

    void menu(MenuCommand entry, SourcePlace at)
    {
        static const std::vector<std::string> noText;
        menu(entry, at, noText);
    }

    [[gnu::noinline]] void select(BlockId block, SourcePlace at) { step(command::Select{block}, at); }

    void sequence(const std::vector<PascalStatement> &list)
    {
        for (const PascalStatement &s : list)
            statement(s);
    }

    // A body the editor needs a block in (a loop's, a branch's): an empty
    // one holds a statement without text, which the translation leaves out.
    void body(const std::vector<PascalStatement> &list, SourcePlace at)
    {
        if (list.empty())
            menu(MenuCommand::prvi, at);
        sequence(list);
    }

    // A case goes only after its diagram's last block, which the block
    // after the condition is not when the case goes first into a "Ne"
    // branch: there it follows an empty statement, which goes again once
    // the case stands.
    bool needsStepping(const PascalStatement &s)
    {
        return s.kind == Kind::caseOf && e_.selectedBlock()
            && e_.koje_mesto != count(e_.diagram(e_.koja_lista)) - 1;
    }

    void statement(const PascalStatement &s)
    {
        if (needsStepping(s)) {
            menu(MenuCommand::prvi, s.at);
            const BlockId stepping = selected();
            structure(s);
            const BlockId last = selected();
            select(stepping, s.at);
            menu(MenuCommand::brisi, s.at);
            select(last, s.at);
            return;
        }
        structure(s);
    }

    void structure(const PascalStatement &s)
    {
        const SourcePlace at = s.at;
        switch (s.kind) {
        case Kind::statement: menu(MenuCommand::prvi, at, s.text); break;
        case Kind::input: menu(MenuCommand::unos, at, s.text); break;
        case Kind::output: menu(MenuCommand::iznos, at, s.text); break;
        case Kind::call: menu(MenuCommand::pf, at, s.text); break;
        case Kind::ifThen:
            menu(MenuCommand::uslov, at, s.text);
            body(s.body, at);
            menu(MenuCommand::kraj_uslova, at);
            break;
        case Kind::ifThenElse: {
            menu(MenuCommand::elseuslov, at, s.text);
            const BlockId head = selected();
            menu(MenuCommand::da, at);
            body(s.body, at);
            select(head, at);
            menu(MenuCommand::ne, at);
            body(s.otherwise, at);
            menu(MenuCommand::kraj_elseuslova, at);
            // The "Da" mark again, as for every new condition.
            const BlockId join = selected();
            select(head, at);
            menu(MenuCommand::da, at);
            select(join, at);
            break;
        }
        case Kind::caseOf: {
            menu(MenuCommand::cc, at, s.text);
            const BlockId selector = selected();
            for (const PascalCaseBranch &b : s.branches) {
                select(selector, b.at);
                menu(MenuCommand::nbl, b.at, b.labels);
                body(b.body, b.at);
            }
            menu(MenuCommand::kc, at);
            break;
        }
        case Kind::whileDo:
            menu(MenuCommand::wpo, at, s.text);
            body(s.body, at);
            menu(MenuCommand::wkr, at);
            break;
        case Kind::forDo:
            menu(MenuCommand::fpo, at, s.text);
            body(s.body, at);
            menu(MenuCommand::fkr, at);
            break;
        case Kind::repeatUntil:
            menu(MenuCommand::rpo, at);
            body(s.body, at);
            menu(MenuCommand::rkr, at, s.text);
            break;
        }
    }

    // Each diagram dragged to its place, as a person moves it by its first
    // block, so that the document does not depend on the window's width.
    void arrange(const std::vector<BlockId> &firsts)
    {
        std::int64_t x = diagramMargin;
        for (const BlockId id : firsts) {
            const BlockPlace at = e_.find(id);
            if (!at.found())
                continue;
            const BlockList &list = e_.diagram(at.diagram);
            std::int64_t left = 0, right = 0;
            bool any = false;
            for (const auto &b : list) {
                if (!b)
                    continue;
                left = any ? std::min(left, b->Left) : b->Left;
                right = any ? std::max(right, b->Left + b->Width) : b->Left + b->Width;
                any = true;
            }
            const TBlok &first = *list.front();
            const std::int64_t dx = x - left;
            step(command::Drop{id, first.Left + dx + dropOffset, diagramMargin + dropOffset}, {});
            x += right - left + diagramGap;
        }
    }
};

} // namespace

std::optional<std::string> readPascalFile(const std::string &path, std::string *error)
{
    // One byte past the limit, for the import to name where the file crosses it.
    return readRegularFile(path, maxPascalBytes + 1, error);
}

std::string importRefusalText(const ImportRefusal &refusal)
{
    return "red " + std::to_string(refusal.at.line) + ", kolona " + std::to_string(refusal.at.column) + ": "
        + refusal.reason;
}

PascalImport importPascal(Editor &editor, std::string_view text, const std::string &name)
{
    PascalImport out;
    ParsedPascal program = parsePascal(text);
    Importer importer(editor);
    if (!program.refusal)
        program.refusal = importer.check(program);
    if (program.refusal) {
        out.refusal = program.refusal;
        return out;
    }
    // Built aside first: where the editor's rules refuse a step, the
    // document stays as it was.
    {
        TrialUi ui(editor.ui);
        Editor trial(ui);
        try {
            Importer(trial, &ui.messages).build(program, name);
        } catch (const BuildFailed &failed) {
            out.refusal = ImportRefusal{failed.at, "editor ne ume ovde da nacrta program"};
            return out;
        }
    }
    // What stands now was settled by the caller: the new document asks nothing.
    editor.modified = false;
    try {
        importer.build(program, name);
    } catch (const BuildFailed &failed) {
        // Only what was built goes: a document of half a program is no import.
        if (editor.pending)
            apply(editor, command::CancelText{});
        editor.modified = false;
        apply(editor, command::NewDocument{});
        out.refusal = ImportRefusal{failed.at, "editor ne ume ovde da nacrta program"};
        return out;
    }
    // A new document, as "Novi" makes one: its history starts here, not
    // with the commands that built it.
    editor.history.reset();
    out.declarations = std::move(program.declarations);
    return out;
}

ImportCommand UveziPascal1Click(Editor &editor)
{
    ImportCommand out;
    if (!settleChanges(editor).done()) {
        out.cancelled = true;
        return out;
    }
    const std::optional<std::string> path = editor.ui.askPascalPath();
    if (!path) {
        out.cancelled = true;
        return out;
    }
    std::string error;
    const std::optional<std::string> text = readPascalFile(*path, &error);
    if (!text) {
        editor.ui.message("Datoteka " + *path + " ne moze da se procita: " + error, MessageKind::critical,
                          Buttons::ok);
        out.import.refusal = ImportRefusal{{0, 0}, error};
        return out;
    }
    out.import = importPascal(editor, *text, documentNameOf(*path));
    if (out.import.refusal)
        editor.ui.message("Program ne moze da se uveze, " + importRefusalText(*out.import.refusal),
                          MessageKind::warning, Buttons::ok);
    return out;
}

} // namespace tok
