/*
 * Runs the commands that start, open, save, quit and close a document against a scripted user
 * interface. A test first queues the answers to message boxes and the paths that file dialogs will
 * return, where std::nullopt means a cancelled dialog, and only then calls the command. Commands
 * that would drop unsaved work ask first, and "yes" leads through a save that must succeed before
 * they go on. The tests then look at the files written, at the boxes shown and at the caption,
 * path and modified flag, which together decide what the next save does.
 */
#include "document/documentcommands.h"

#include "document/diagramfile.h"
#include "document/newdocument.h"
#include "fixtures.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tok::test {
namespace {

using namespace tkv;

// A file named on the command line, which a stopped command must not reach.
CommandResult openSomeFile(Editor &editor) { return openNamedFile(editor, "/nonexistent/x.tkv"); }

// A session with unsaved work: a statement in the main program and one
// procedure, made through the menu and the dialog.
struct CommandsTest : ::testing::Test {
    TempDir dir;
    Session s;
    // These two refer into `s`, so `s` has to be declared before them.
    Editor &editor = s.editor;
    FakeUi &ui = s.ui;

    void makeChanges()
    {
        ASSERT_TRUE(s.command(MenuCommand::prvi, {"a := 1"}));
        s.newSubDiagram(false, 400, 300, {"P"});
        ASSERT_TRUE(editor.modified);
        ASSERT_EQ(editor.diagrams.size(), 2u);
    }

    // A file holding START and `n` statements.
    std::string fileWithStatements(const std::string &name, int n)
    {
        // Built in an editor of its own, so the session's document, selection and queued answers
        // stay untouched.
        FakeUi u;
        Editor e{u};
        std::vector<RecordSpec> blocks{{oblici::krug, 1, -1, 1, false, {"START"}}};
        // START takes position 1, so statement i stands at i + 2. With `n` = 2 the file holds
        // START, s0 and s1, three records.
        for (int i = 0; i < n; ++i)
            blocks.push_back({oblici::prav, 1, -1, i + 2, false, {"s" + std::to_string(i)}});
        addDiagram(e, blocks);
        const std::string path = dir.file(name);
        EXPECT_TRUE(writeDiagramFile(e, path).ok());
        return path;
    }

    // There is one record for each block, so the result can be compared with blockCount()
    // directly.
    std::size_t recordsIn(const std::string &path) { return readBytes(path).size() / recordSize; }

    void expectNewDocument()
    {
        ASSERT_EQ(editor.diagrams.size(), 1u);
        ASSERT_EQ(editor.diagram(0).size(), 1u);
        EXPECT_EQ(editor.caption, "Tokovnik - Primer");
        EXPECT_FALSE(editor.modified);
    }
};

TEST_F(CommandsTest, ChangePromptYesSavesThenGoesOn)
{
    makeChanges();
    // Counted before the command, because afterwards only START is left to count.
    const std::int64_t blocks = editor.blockCount();
    ui.expectMessage("Snimi promene u algoritmu", Answer::yes);
    ui.savePaths.push_back(dir.file("rad.tkv"));
    Novi1Click(editor);
    // A single box: the save asked for its name in a dialog and had nothing further to report.
    ASSERT_EQ(ui.shownBoxes.size(), 1u);
    EXPECT_EQ(ui.shownBoxes[0], std::make_pair(MessageKind::confirmation, Buttons::yesNoCancel));
    EXPECT_EQ(recordsIn(dir.file("rad.tkv")), static_cast<std::size_t>(blocks));
    expectNewDocument();
}

TEST_F(CommandsTest, ChangePromptNoGoesOnWithoutSaving)
{
    makeChanges();
    ui.expectMessage("Snimi promene u algoritmu", Answer::no);
    Novi1Click(editor);
    EXPECT_TRUE(dir.entries().empty());
    expectNewDocument();
}

TEST_F(CommandsTest, ChangePromptCancelChangesNothing)
{
    makeChanges();
    const std::string before = describe(editor);
    // The list compiles only if all four have the same type, which is why openSomeFile wraps
    // openNamedFile and fixes its path.
    for (auto command : {Novi1Click, Otvori1Click, Izlaz1Click, openSomeFile}) {
        ui.expectMessage("Snimi promene u algoritmu", Answer::cancel);
        command(editor);
        EXPECT_EQ(describe(editor), before);
    }
    EXPECT_FALSE(ui.quitCalled);
}

TEST_F(CommandsTest, YesWhoseSaveIsCancelledStopsTheCommand)
{
    makeChanges();
    const std::string before = describe(editor);
    for (auto command : {Novi1Click, Otvori1Click, Izlaz1Click, openSomeFile}) {
        ui.expectMessage("Snimi promene u algoritmu", Answer::yes);
        // The document is still called Primer, so "yes" leads to the dialog for a name, and this
        // cancels it.
        ui.savePaths.push_back(std::nullopt);
        command(editor); // Otvori must not reach its own dialog: none is scripted
        EXPECT_EQ(describe(editor), before);
        // An empty queue proves that the save dialog was really opened, and that the command did
        // not stop earlier for another reason.
        EXPECT_TRUE(ui.savePaths.empty());
    }
    EXPECT_FALSE(ui.quitCalled);
}

TEST_F(CommandsTest, YesWhoseWriteFailsStopsTheCommand)
{
    makeChanges();
    // With a name other than Primer and a path set, saving goes straight to that path. Its folder
    // does not exist, so the write itself fails without any dialog.
    editor.caption = "Tokovnik - Rad";
    editor.documentPath = dir.file("missing/rad.tkv");
    ui.expectMessage("Snimi promene u algoritmu", Answer::yes);
    // Expected after the prompt: first the question, then the error, and no quitting after either.
    ui.expectMessage("Datoteka \"" + editor.documentPath + "\" ne moze da se snimi: nema takve datoteke ili foldera");
    Izlaz1Click(editor);
    EXPECT_FALSE(ui.quitCalled);
    EXPECT_TRUE(editor.modified);
}

TEST_F(CommandsTest, OpenNamesTheDocumentAfterTheFileAndSnimiWritesThatExactFile)
{
    const std::string path = fileWithStatements("algo.tkv", 2);
    ui.openPaths.push_back(path);
    Otvori1Click(editor);
    EXPECT_EQ(editor.caption, "Tokovnik - Algo");
    EXPECT_EQ(editor.documentPath, path);
    EXPECT_FALSE(editor.modified);
    ASSERT_EQ(editor.blockCount(), 3);

    s.select(2);
    // Added to START and two statements, this makes the four records expected in the file below.
    ASSERT_TRUE(s.command(MenuCommand::prvi, {"b := 2"}));
    ASSERT_TRUE(Snimi1Click(editor).done());
    EXPECT_FALSE(editor.modified);
    EXPECT_EQ(recordsIn(path), 4u);
    // The caption shows "Algo" with a capital, but the file must be found by its path: a name
    // rebuilt from the caption would leave a second file, here or in the current directory.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"algo.tkv"});
    EXPECT_FALSE(std::filesystem::exists("Algo.tkv"));
}

TEST_F(CommandsTest, AFileNamedPrimerStillGoesThroughSnimiKao)
{
    const std::string path = fileWithStatements("primer.tkv", 1);
    ui.openPaths.push_back(path);
    Otvori1Click(editor);
    // The same caption as that of a new document, so Snimi treats it as unnamed and asks, although
    // a path is known.
    EXPECT_EQ(editor.caption, "Tokovnik - Primer");
    ui.savePaths.push_back(dir.file("drugi.tkv"));
    ASSERT_TRUE(Snimi1Click(editor).done());
    EXPECT_EQ(editor.caption, "Tokovnik - Drugi");
    EXPECT_EQ(editor.documentPath, dir.file("drugi.tkv"));
    EXPECT_EQ(recordsIn(dir.file("drugi.tkv")), 2u);
}

TEST_F(CommandsTest, SnimiOfANewDocumentAsksForAName)
{
    makeChanges();
    ui.savePaths.push_back(std::nullopt);
    // A cancelled dialog counts as not done, so the document must keep its changes and its old
    // name.
    EXPECT_FALSE(Snimi1Click(editor).done());
    EXPECT_EQ(editor.caption, "Tokovnik - Primer");
    EXPECT_TRUE(editor.modified);
    EXPECT_TRUE(dir.entries().empty());
}

TEST_F(CommandsTest, SnimiAlwaysWrites)
{
    const std::string path = fileWithStatements("stalno.tkv", 1);
    ui.openPaths.push_back(path);
    Otvori1Click(editor);
    // Deletes the file behind the editor's back. Nothing is modified, so a save that skipped
    // unchanged documents would leave it missing.
    std::filesystem::remove(path);
    ASSERT_FALSE(editor.modified);
    ASSERT_TRUE(Snimi1Click(editor).done());
    EXPECT_EQ(recordsIn(path), 2u);
}

TEST_F(CommandsTest, LinesCutOnSavingAreCountedInAnInformationBox)
{
    editor.diagram(0)[0]->lines[0] = std::string(40, 'S');
    // Two lines are over 32 characters, START's 40 and the 33 here, while "kratko" fits. That
    // gives the 2 in the message.
    ASSERT_TRUE(s.command(MenuCommand::prvi, {std::string(33, 'x'), "kratko"}));
    ui.savePaths.push_back(dir.file("dugo.tkv"));
    ui.expectMessage("Broj linija teksta skracenih na 32 znaka: 2");
    ASSERT_TRUE(Snimikao1Click(editor).done());
    EXPECT_EQ(ui.shownBoxes.back(), std::make_pair(MessageKind::information, Buttons::ok));
    // Cutting lines is not a failure: the save counts as complete and the flag is cleared.
    EXPECT_FALSE(editor.modified);
    EXPECT_EQ(recordsIn(dir.file("dugo.tkv")), 2u);
}

TEST_F(CommandsTest, CloseAsksWithYesAndNoOnly)
{
    makeChanges();
    ui.expectMessage("Snimi promene u algoritmu", Answer::no);
    EXPECT_TRUE(FormClose(editor).done());
    EXPECT_EQ(ui.shownBoxes.back(), std::make_pair(MessageKind::confirmation, Buttons::yesNo));
    EXPECT_TRUE(dir.entries().empty());

    // The question comes again because "no" on closing leaves the modified flag set, unlike "no"
    // before Otvori, which clears it.
    ui.expectMessage("Snimi promene u algoritmu", Answer::yes);
    ui.savePaths.push_back(std::nullopt);
    EXPECT_FALSE(FormClose(editor).done()); // nothing saved: the window stays open
    EXPECT_TRUE(editor.modified);

    ui.expectMessage("Snimi promene u algoritmu", Answer::yes);
    ui.savePaths.push_back(dir.file("kraj.tkv"));
    EXPECT_TRUE(FormClose(editor).done());
    EXPECT_FALSE(editor.modified);
    EXPECT_TRUE(std::filesystem::exists(dir.file("kraj.tkv")));

    EXPECT_TRUE(FormClose(editor).done()); // nothing unsaved: no question
}

TEST_F(CommandsTest, NoviAfterProceduresLeavesStartAloneInItsStartUpPlace)
{
    s.newSubDiagram(false, 400, 300, {"P"});
    s.newSubDiagram(true, 600, 500, {"F: integer"});
    s.select(0, 1);
    ASSERT_TRUE(s.command(MenuCommand::prvi, {"p := 1"}));
    // A plain pointer to the block, compared later: Novi must reuse this very object, so it may
    // not be destroyed on the way.
    TBlok *start = editor.diagram(0)[0].get();
    start->Left = 7;
    start->Top = 300;
    editor.caption = "Tokovnik - Staro";
    editor.documentPath = "/x/staro.tkv";
    // With nothing marked as modified, Novi shows no prompt, and none is queued.
    editor.modified = false;
    // An odd width shows the rounding: 1001 / 2 is 500 in whole numbers, so START must stand at
    // 500 - 70 = 430.
    ui.width = 1001;

    Novi1Click(editor);
    expectNewDocument();
    EXPECT_EQ(editor.diagram(0)[0].get(), start);
    EXPECT_EQ(start->Left, 1001 / 2 - 70);
    EXPECT_EQ(start->Top, 0);
    EXPECT_TRUE(start->selektovan);
    EXPECT_FALSE(start->endp);
    EXPECT_EQ(start->lines[0], "START");
    // The nesting data has to be in its start-up state too, or blocks added later would build on
    // the old document's position and parent.
    ASSERT_NE(start->nest, nullptr);
    EXPECT_EQ(start->nest->pos, 1);
    EXPECT_EQ(start->nest->kind, oblici::krug);
    EXPECT_EQ(start->nest->parent, nullptr);
    EXPECT_EQ(editor.koja_lista, 0);
    EXPECT_EQ(editor.koje_mesto, 0);
    EXPECT_EQ(editor.lastDiagramIndex, 0);
    EXPECT_TRUE(editor.connectors.empty());
    EXPECT_TRUE(editor.documentPath.empty());
    // And the new document is a working one.
    ASSERT_TRUE(s.command(MenuCommand::prvi, {"q := 2"}));
    EXPECT_EQ(editor.blockCount(), 2);
}

TEST_F(CommandsTest, OtvoriNoThenCancelledDialogKeepsTheDiagramsAndClearsModified)
{
    makeChanges();
    const std::int64_t blocks = editor.blockCount();
    ui.expectMessage("Snimi promene u algoritmu", Answer::no);
    ui.openPaths.push_back(std::nullopt);
    Otvori1Click(editor);
    EXPECT_EQ(editor.blockCount(), blocks);
    // The flag goes down with the answer "no", before the dialog opens, and cancelling the dialog
    // does not raise it again.
    EXPECT_FALSE(editor.modified);
    Izlaz1Click(editor); // asks nothing now
    EXPECT_TRUE(ui.quitCalled);
}

TEST_F(CommandsTest, AFailedOpenLeavesTheDocumentItsNameAndItsChanges)
{
    makeChanges();
    editor.caption = "Tokovnik - Rad";
    editor.documentPath = dir.file("rad.tkv");
    const std::string before = describe(editor);
    const std::string bad = dir.file("los.tkv");
    // 512 bytes are two whole records, so the size is acceptable and the refusal must come from
    // the kind in the first one.
    writeBytes(bad, std::vector<std::uint8_t>(512, 0)); // starts with a statement
    ui.expectMessage("Snimi promene u algoritmu", Answer::no);
    ui.openPaths.push_back(bad);
    ui.expectMessage("Datoteka \"" + bad + "\" nije algoritam Tokovnika: zapis 1 nije ispravan.");
    Otvori1Click(editor);
    EXPECT_EQ(describe(editor), before);
    // Here "no" was answered as well, but an open that fails must leave the flag set, whereas a
    // cancelled dialog leaves it cleared.
    EXPECT_TRUE(editor.modified);
    // Snimi still writes the document it names.
    ASSERT_TRUE(Snimi1Click(editor).done());
    EXPECT_EQ(recordsIn(dir.file("rad.tkv")), static_cast<std::size_t>(editor.blockCount()));
}

TEST_F(CommandsTest, AFailedSaveAsKeepsTheOldNamePathAndFolder)
{
    makeChanges();
    const std::string work = dir.file("rad.tkv");
    ui.savePaths.push_back(work);
    ASSERT_TRUE(Snimikao1Click(editor).done());
    // The full path of the saved file is handed over when the folder is entered, so the list holds
    // that path and not the folder's name.
    EXPECT_EQ(ui.enteredFolders, std::vector<std::string>{work});
    ASSERT_TRUE(s.command(MenuCommand::prvi, {"b := 2"}));

    const std::string bad = dir.file("nema/drugi.tkv");
    ui.savePaths.push_back(bad);
    ui.expectMessage("Datoteka \"" + bad + "\" ne moze da se snimi: nema takve datoteke ili foldera");
    // The write has to succeed before the new name is taken over. Otherwise the next Snimi would
    // go to a path that cannot be written.
    EXPECT_EQ(Snimikao1Click(editor).refusal, Refusal::fileFailed);
    EXPECT_EQ(editor.caption, "Tokovnik - Rad");
    EXPECT_EQ(editor.documentPath, work);
    // A second entry would mean that the current directory was changed for a save that failed.
    EXPECT_EQ(ui.enteredFolders, std::vector<std::string>{work});
    EXPECT_TRUE(editor.modified);

    // The next Snimi writes the document's own file.
    ASSERT_TRUE(Snimi1Click(editor).done());
    EXPECT_EQ(recordsIn(work), static_cast<std::size_t>(editor.blockCount()));
    // Saving must not create the missing folder on its own.
    EXPECT_FALSE(std::filesystem::exists(dir.file("nema")));
}

TEST_F(CommandsTest, OpenReplacesTheDocument)
{
    makeChanges();
    const std::string path = fileWithStatements("novi.tkv", 3);
    ui.expectMessage("Snimi promene u algoritmu", Answer::no);
    ui.openPaths.push_back(path);
    Otvori1Click(editor);
    EXPECT_EQ(editor.diagrams.size(), 1u);
    // START and three statements. The old document's main program and procedure P are gone.
    EXPECT_EQ(editor.blockCount(), 4);
    EXPECT_EQ(editor.lastDiagramIndex, 0);
    EXPECT_FALSE(editor.modified);
    EXPECT_EQ(editor.selectedBlock(), editor.diagram(0)[0].get());
}

// Another writer's file may hold a line end or a tab in a line: the block
// gets spaces there, so that the translation keeps one line for each line of
// a block, and the user is told how many lines changed.
TEST_F(CommandsTest, ControlCharactersOfAFileBecomeSpacesAndTheUserIsTold)
{
    FakeUi u;
    Editor e{u};
    // ";;" and ",;" only hold the place for control characters. They are as long as what replaces
    // them, so the stored line lengths stay right.
    addDiagram(e, {{oblici::krug, 1, -1, 1, false, {"START"}},
                   {oblici::prav, 1, -1, 2, false, {"end.;;begin writeln(1)", "a := 1"}},
                   {oblici::izlaz, 1, -1, 3, false, {"'x',;y"}}});
    const std::string path = dir.file("tuđi.tkv");
    ASSERT_TRUE(writeDiagramFile(e, path).ok());
    std::vector<std::uint8_t> bytes = readBytes(path);
    // Overwrites the first match in place. `to` must be as long as `from`, since the bytes after
    // it do not move.
    auto patch = [&](const std::string &from, const std::string &to) {
        const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
        ASSERT_NE(at, bytes.end()) << from;
        std::copy(to.begin(), to.end(), at);
    };
    patch(";;", "\r\n");
    patch(",;", "\t\x01");
    writeBytes(path, bytes);

    // Counts lines and not characters: four characters are replaced, but in two lines.
    ui.expectMessage(cleanedLinesText(2));
    EXPECT_TRUE(openNamedFile(editor, path).done());
    EXPECT_TRUE(ui.expected.empty());
    // Each control character becomes its own space, so the two of the line end leave two spaces
    // and the line keeps its length.
    EXPECT_EQ(editor.diagram(0)[1]->lines[0], "end.  begin writeln(1)");
    EXPECT_EQ(editor.diagram(0)[1]->lines[1], "a := 1");
    EXPECT_EQ(editor.diagram(0)[2]->lines[0], "'x'  y");
    // The text now differs from the file, yet the document counts as unchanged, so closing it
    // would ask nothing.
    EXPECT_FALSE(editor.modified);
}

// The command line and "Skorasnje datoteke" open as "Otvori" does, without
// its dialog: the same prompt, the same reading, the same error boxes.
TEST_F(CommandsTest, ANamedFileOpensAsOtvoriWithoutTheDialog)
{
    makeChanges();
    const std::string path = fileWithStatements("zadatak.tkv", 2);
    ui.expectMessage("Snimi promene u algoritmu", Answer::no);
    const CommandResult r = openNamedFile(editor, path);
    EXPECT_TRUE(r.done());
    EXPECT_TRUE(r.changed.caption);
    EXPECT_EQ(r.changed.scope, Changes::Scope::document);
    EXPECT_EQ(editor.caption, "Tokovnik - Zadatak");
    EXPECT_EQ(editor.documentPath, path);
    EXPECT_FALSE(editor.modified);
    EXPECT_EQ(editor.diagrams.size(), 1u);
    EXPECT_EQ(editor.blockCount(), 3);
    EXPECT_EQ(editor.selectedBlock(), editor.diagram(0)[0].get());
    // "Snimi PAS" and printing write beside it, as after the dialog.
    EXPECT_EQ(ui.enteredFolders, std::vector<std::string>{path});
}

TEST_F(CommandsTest, ANamedFileThatFailsLeavesTheDocumentAsItWas)
{
    const std::string before = describe(editor);
    const std::string bad = dir.file("los.tkv");
    writeBytes(bad, std::vector<std::uint8_t>(512, 0));
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {dir.file("nema.tkv"), "Datoteka \"" + dir.file("nema.tkv") + "\" ne moze da se otvori: nema takve datoteke ili foldera"},
        {bad, "Datoteka \"" + bad + "\" nije algoritam Tokovnika: zapis 1 nije ispravan."},
        {dir.path(), "Datoteka \"" + dir.path() + "\" ne moze da se otvori: to je folder"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        ui.expectMessage(c.message);
        EXPECT_EQ(openNamedFile(editor, c.path).refusal, Refusal::fileFailed);
        // An empty queue shows that the error box really appeared; comparing the document alone
        // would not tell.
        EXPECT_TRUE(ui.expected.empty());
        EXPECT_EQ(describe(editor), before);
        EXPECT_EQ(editor.caption, "Tokovnik - Primer");
        EXPECT_TRUE(editor.documentPath.empty());
        // The current directory stays where it was.
        EXPECT_TRUE(ui.enteredFolders.empty());
    }
}

TEST_F(CommandsTest, IzlazWithoutChangesQuitsAtOnce)
{
    // The session is fresh and unmodified, so no answer is queued and no question may come.
    Izlaz1Click(editor);
    EXPECT_TRUE(ui.quitCalled);
    EXPECT_TRUE(ui.shownMessages.empty());
}

TEST_F(CommandsTest, PathsOfAnyLengthWork)
{
    std::string folder = dir.path();
    // Six folders of 61 characters with their slash give 366, and the file name adds 155, so the
    // path passes 500 while no single name is longer than 154.
    for (int i = 0; i < 6; ++i)
        folder += "/" + std::string(60, static_cast<char>('a' + i));
    std::filesystem::create_directories(folder);
    const std::string name = std::string(150, 'z') + ".tkv";
    const std::string path = folder + "/" + name;
    ASSERT_GT(path.size(), 500u);
    makeChanges();
    ui.savePaths.push_back(path);
    ASSERT_TRUE(Snimikao1Click(editor).done());
    EXPECT_EQ(editor.caption, "Tokovnik - Z" + std::string(149, 'z'));
    ui.openPaths.push_back(path);
    // The save before has cleared the modified flag, so opening goes ahead without the prompt.
    Otvori1Click(editor);
    EXPECT_EQ(editor.diagrams.size(), 2u);
    EXPECT_TRUE(Snimi1Click(editor).done());
}

// "Ne" chosen in one document does not carry over: the first if-then-else of
// a new or opened document fills its "Da" branch, as after start-up. A
// cancelled "Otvori" keeps the document, and the choice with it.
TEST_F(CommandsTest, NoviAndOtvoriStartTheBranchChoiceAtDa)
{
    const std::string path = fileWithStatements("drugi.tkv", 0);
    struct Case {
        const char *what;
        std::optional<std::string> openPath; // "Otvori" of this file; none: "Novi"
    };
    const Case cases[] = {{"Novi", std::nullopt}, {"Otvori", path}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from the start-up state, since the case before has left its own
        // document and branch choice in the shared session.
        FormCreate(editor);
        ASSERT_TRUE(s.command(MenuCommand::elseuslov, {"a > 0"}));
        ASSERT_TRUE(s.command(MenuCommand::ne));
        ASSERT_FALSE(editor.daChecked);
        // Clears the flag by hand so that neither command stops to ask about the changes just
        // made.
        editor.modified = false;
        if (c.openPath) {
            ui.openPaths.push_back(c.openPath);
            ASSERT_TRUE(s.apply(command::OpenDocument{}).done());
        } else {
            ASSERT_TRUE(s.apply(command::NewDocument{}).done());
        }
        EXPECT_TRUE(editor.daChecked);
        // START is selected so that the new condition is put right after it, as block 1, which the
        // position check below relies on.
        s.select(0);
        ASSERT_TRUE(s.command(MenuCommand::elseuslov, {"b > 0"}));
        ASSERT_TRUE(s.command(MenuCommand::prvi, {"x := 1"}));
        const TBlok &x = *editor.diagram(0).back();
        ASSERT_NE(x.nest, nullptr);
        EXPECT_TRUE(x.nest->yesBranch);
        // The statement is centred 100 to the right of the condition's centre, which is the side
        // of the "Da" branch; the flag and the drawing must agree.
        EXPECT_EQ(x.Left, editor.diagram(0)[1]->centerX() + 100 - x.Width / 2);
    }

    // The document stays when the dialog is cancelled, and so does its choice.
    FormCreate(editor);
    ASSERT_TRUE(s.command(MenuCommand::elseuslov, {"a > 0"}));
    ASSERT_TRUE(s.command(MenuCommand::ne));
    editor.modified = false;
    ui.openPaths.push_back(std::nullopt);
    // The result is not checked, since a cancelled dialog opens nothing; what counts is that the
    // choice made before survives.
    s.apply(command::OpenDocument{});
    EXPECT_FALSE(editor.daChecked);
}

TEST(DocumentName, IsTheFileNameWithoutItsExtensionFirstLetterUpper)
{
    // Only the part from the last dot on is dropped, so "zbir.pas.tkv" gives "Zbir.pas". A first
    // character outside a..z, such as a digit or "č", stays as it is, and a path ending in a slash
    // leaves no name at all.
    const std::pair<const char *, const char *> cases[] = {
        {"/home/ana/algo.tkv", "Algo"},
        {"primer.tkv", "Primer"},
        {"/x/Primer.tkv", "Primer"},
        {"/x/1abc.tkv", "1abc"},
        {"/x/čvor.tkv", "čvor"},     // only a..z are raised
        {"/x/zbir.pas.tkv", "Zbir.pas"},
        {"/x/moj rad.TKV", "Moj rad"},
        {"/x/ab", "Ab"},             // no extension: the whole name
        {"/x.y/abcš", "Abcš"},       // the folder's dot is no extension
        {"/x/.skriven", ".skriven"}, // a leading dot starts no extension
        {"/dir/", ""},
    };
    for (const auto &[path, name] : cases)
        EXPECT_EQ(documentNameOf(path), name) << path;
}

} // namespace
} // namespace tok::test
