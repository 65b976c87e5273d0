#pragma once
// Block lists as rows of their structure fields, for table comparisons in the
// editing tests, and the checks every edited diagram must pass.
#include "support/session.h"

#include "layout/placeblocks.h"
#include "model/oblici.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tok::test {

// One block: kind, first text line, hy, pos, branch, the index of the block
// that owns its parent node (-1 for none), gde, cgde, chy.
struct Row {
    oblici kind = oblici::prav;
    std::string text;
    std::int64_t hy = 0;
    std::int64_t pos = 0;
    bool yes = false;
    std::int64_t parent = -1;
    std::int64_t gde = -1;
    std::int64_t cgde = -1;
    std::int64_t chy = 0;
    bool operator==(const Row &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const Row &r)
{
    return os << "{" << kindName(r.kind) << " '" << r.text << "' hy " << r.hy << " pos " << r.pos
              << (r.yes ? " Da" : " Ne") << " parent " << r.parent << " gde " << r.gde << " cgde "
              << r.cgde << " chy " << r.chy << "}";
}

inline std::vector<Row> rows(Session &s, std::int64_t diagram = 0)
{
    BlockList &L = s.list(diagram);
    std::map<const NestNode *, std::int64_t> owner;
    for (std::int64_t i = 0; i < count(L); ++i)
        owner[L[static_cast<std::size_t>(i)]->nest] = i;
    std::vector<Row> out;
    for (auto &b : L) {
        Row r;
        r.kind = b->oblik;
        r.text = b->brred > 0 ? b->lines[0] : "";
        r.hy = b->hy;
        r.pos = b->nest->pos;
        r.yes = b->nest->yesBranch;
        if (b->nest->parent) {
            auto it = owner.find(b->nest->parent);
            r.parent = it == owner.end() ? -2 : it->second;
        }
        r.gde = b->gde;
        r.cgde = b->cgde;
        r.chy = b->chy;
        out.push_back(r);
    }
    return out;
}

// Texts of a diagram's blocks in list order; the end blocks show their kind.
inline std::vector<std::string> texts(Session &s, std::int64_t diagram = 0)
{
    std::vector<std::string> out;
    for (auto &b : s.list(diagram))
        out.push_back(carriesText(b->oblik) ? (b->brred > 0 ? b->lines[0] : "") : kindName(b->oblik));
    return out;
}

// What must hold after every command: one selected block, named by the
// selection indexes; every block in the list of its `prip`; every stored index
// names a block of the right kind before it.
inline void expectWellFormed(Session &s)
{
    Editor &e = s.editor;
    int selected = 0;
    for (std::size_t d = 0; d < e.diagrams.size(); ++d) {
        BlockList &L = *e.diagrams[d];
        for (std::int64_t i = 0; i < count(L); ++i) {
            TBlok *b = L[static_cast<std::size_t>(i)].get();
            ASSERT_NE(b, nullptr) << "empty entry " << i;
            ASSERT_NE(b->nest, nullptr);
            EXPECT_EQ(b->prip, static_cast<std::int64_t>(d)) << "block " << i;
            if (b->selektovan) {
                ++selected;
                EXPECT_EQ(e.koja_lista, static_cast<std::int64_t>(d));
                EXPECT_EQ(e.koje_mesto, i);
            }
            if (b->gde != -1) {
                ASSERT_TRUE(b->gde >= 0 && b->gde < i) << "gde of block " << i;
                EXPECT_TRUE(isLoopHead(L[static_cast<std::size_t>(b->gde)]->oblik)) << "gde of block " << i;
            }
            if (b->cgde != -1) {
                ASSERT_TRUE(b->cgde >= 0 && b->cgde < i) << "cgde of block " << i;
                EXPECT_EQ(L[static_cast<std::size_t>(b->cgde)]->oblik, oblici::cuslov) << "cgde of block " << i;
            }
        }
    }
    EXPECT_EQ(selected, 1);
}

// The fields an insertion gives are the ones the layout would give: laying
// every diagram out again changes none of them.
// Sequence positions and Tops are set by the layout alone where an insertion
// calls for none, so they are compared only where the insertion promises them.
inline void expectLayoutAgrees(Session &s, bool withPos = true)
{
    auto snapshot = [&s, withPos](std::int64_t d) {
        auto r = rows(s, d);
        std::vector<std::int64_t> tops;
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (!withPos)
                r[i].pos = 0;
            else
                tops.push_back(s.at(static_cast<std::int64_t>(i), d).Top);
        }
        return std::make_pair(r, tops);
    };
    for (std::size_t d = 0; d < s.editor.diagrams.size(); ++d) {
        const auto before = snapshot(static_cast<std::int64_t>(d));
        placeBlocks(s.editor, *s.editor.diagrams[d]);
        const auto after = snapshot(static_cast<std::int64_t>(d));
        EXPECT_EQ(after.first, before.first) << "diagram " << d;
        EXPECT_EQ(after.second, before.second) << "Tops of diagram " << d;
    }
}

// Selects the block with this text and runs a command there, which must be enabled.
inline void on(Session &s, const std::string &text, MenuCommand c, std::vector<std::string> lines = {})
{
    s.select(s.indexOfText(text));
    ASSERT_TRUE(s.command(c, std::move(lines))) << "disabled on '" << text << "'";
}

// Runs a command on the selected block, which must have it enabled.
inline void run(Session &s, MenuCommand c, std::vector<std::string> lines = {})
{
    ASSERT_TRUE(s.command(c, std::move(lines))) << "disabled";
}

} // namespace tok::test
