// Every row of the block field table reaches the history, the file and the
// dump just as its attributes say, whichever row it is: a consumer that kept
// a list of fields of its own would miss a row here, and a wrong attribute
// shows as well.
#include "document/blockrecordcodec.h"
#include "editing/blockvalue.h"
#include "model/blockfields.h"
#include "support/documentdump.h"
#include "support/fakeui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tok::test {
namespace {

// A statement of three lines in a branch, alone in a document, every flag
// false, and a spare node with the same fields as its own.
struct OneBlock {
    FakeUi ui;
    Editor editor{ui};
    TBlok *block = nullptr;
    NestNode *spare = nullptr;

    OneBlock()
    {
        auto b = std::make_unique<TBlok>();
        b->oblik = oblici::prav;
        b->Left = 430;
        b->Top = 100;
        b->Width = 100;
        b->brred = 3;
        b->lines = {"a", "b", "c"};
        b->hy = 2;
        updateBlockHeight(*b);
        NestNode *condition = editor.nodes.make(nullptr, 1, oblici::uslov, false);
        b->nest = editor.nodes.make(condition, 2, oblici::prav, false);
        spare = editor.nodes.make(condition, 2, oblici::prav, false);
        editor.adopt(*b);
        block = b.get();
        editor.diagrams.push_back(std::make_unique<BlockList>());
        editor.diagrams[0]->push_back(std::move(b));
    }
};

// The field as text, the lines included.
std::string textOf(const BlockField &f, const TBlok &b)
{
    if (f.type != FieldType::lines)
        return std::to_string(f.get(b));
    std::string s;
    for (const std::string &line : b.lines)
        s += '[' + line + ']';
    return s;
}

// Gives the field a value it did not have, one that a record can hold and
// that a block made afresh does not have either.
void change(const BlockField &f, TBlok &b, const NestNode *spare)
{
    const std::int64_t now = f.get ? f.get(b) : 0;
    switch (f.type) {
    case FieldType::number: f.set(b, now == 2 ? 1 : 2); return;
    case FieldType::flag: f.set(b, !now); return;
    case FieldType::kind: f.set(b, static_cast<std::int64_t>(now == 1 ? oblici::izlaz : oblici::ulaz)); return;
    case FieldType::font: f.set(b, !now); return;
    case FieldType::node: f.set(b, nodeNumber(spare)); return;
    case FieldType::serial: f.set(b, now + 1); return;
    case FieldType::wraps: f.set(b, now == 1 ? 2 : 1); return;
    case FieldType::lines: b.lines[1] = "changed"; return;
    }
}

TEST(BlockFields, UndoBringsBackExactlyTheRowsItKeeps)
{
    for (const BlockField &f : blockFields) {
        OneBlock doc;
        TBlok &b = *doc.block;
        const TBlok before = b;
        const NestNode node = *b.nest;
        const std::string was = textOf(f, b);
        change(f, b, doc.spare);
        const std::string changed = textOf(f, b);
        ASSERT_NE(changed, was) << f.name;
        const BlockValue value = valueOf(b);
        // Back as it was, the node too, so that only what the value holds
        // can bring the change back.
        b = before;
        *b.nest = node;
        const std::unique_ptr<TBlok> made = makeBlock(value);
        EXPECT_EQ(textOf(f, *made) == changed, f.kept()) << f.name;
    }
}

TEST(BlockFields, TheFileKeepsExactlyTheRowsThatHaveAPlaceInTheRecord)
{
    Cp1250 text;
    ASSERT_TRUE(text.ok());
    for (const BlockField &f : blockFields) {
        OneBlock doc;
        TBlok &b = *doc.block;
        change(f, b, doc.spare);
        const RecordBytes bytes = encodeRecord(recordOf(b), text);
        TBlok read;
        NestNode node;
        read.nest = &node;
        setStoredFields(read, decodeRecord(bytes.data(), text));
        EXPECT_EQ(textOf(f, read) == textOf(f, b), f.stored()) << f.name;
    }
}

TEST(BlockFields, TheDumpShowsEveryRowWithALabel)
{
    for (const BlockField &f : blockFields) {
        OneBlock doc;
        const std::string before = dumpDocument(doc.editor);
        change(f, *doc.block, doc.spare);
        EXPECT_EQ(dumpDocument(doc.editor) != before, f.label != nullptr) << f.name;
    }
}

} // namespace
} // namespace tok::test
