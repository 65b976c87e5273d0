/*
 * Turns the algorithm checker's results into list entries and shows them in a dock whose rows lead
 * back to blocks. checkMessages puts the findUnclosed entries first and then those of
 * findingMessages. showMessages stores each entry's block serial in its row, and chosen reads it
 * back and passes it to onShowBlock.
 */
#include "gui/checkpanel.h"

#include "model/blockname.h"
#include "pascal/algorithmcheck.h"
#include "pascal/unclosed.h"

#include <QListWidget>

namespace tok {
namespace {

constexpr int blockRole = Qt::UserRole;

} // namespace

std::vector<CodeMessage> findingMessages(const Editor &editor, const std::vector<std::string> &declarations,
                                         const std::function<int(BlockId)> &lineOf)
{
    std::vector<CodeMessage> out;
    for (const Finding &f : checkAlgorithm(editor, declarations)) {
        const int line = lineOf ? lineOf(f.block) : 0;
        QString text = QString::fromStdString(blockLabel(editor, f.diagram, f.index) + ": Upozorenje: " + f.text);
        if (line > 0)
            text = QStringLiteral("red %1, ").arg(line) + text;
        out.push_back({line, 0, text, f.block});
    }
    return out;
}

std::vector<CodeMessage> checkMessages(const Editor &editor, const std::vector<std::string> &declarations)
{
    std::vector<CodeMessage> out;
    for (const Unclosed &u : findUnclosed(editor)) {
        // A negative u.block names no block, so the entry carries 0, which chosen ignores.
        const TBlok *b = u.block >= 0 ? blockAt(*editor.diagrams.at(static_cast<std::size_t>(u.diagram)), u.block)
                                      : nullptr;
        out.push_back({0, 0, QStringLiteral("Greska: ") + QString::fromStdString(u.text), b ? b->serial : 0});
    }
    for (CodeMessage &m : findingMessages(editor, declarations))
        out.push_back(std::move(m));
    // The result therefore has at least one entry, and this one has neither line nor block.
    if (out.empty())
        out.push_back({0, 0, QStringLiteral("Algoritam je proveren: nema upozorenja."), 0});
    return out;
}

CheckPanel::CheckPanel(QWidget *parent) : QDockWidget(QStringLiteral("Provera algoritma"), parent)
{
    setObjectName(QStringLiteral("ProveraAlgoritma"));
    nalazi = new QListWidget(this);
    nalazi->setObjectName(QStringLiteral("nalazi"));
    setWidget(nalazi);
    connect(nalazi, &QListWidget::itemClicked, this, &CheckPanel::chosen);
    // Depending on the platform, one click or double click can raise both signals, so onShowBlock
    // must stand being called twice for the same block.
    connect(nalazi, &QListWidget::itemActivated, this, &CheckPanel::chosen);
}

void CheckPanel::showMessages(const std::vector<CodeMessage> &messages)
{
    nalazi->clear();
    for (const CodeMessage &m : messages) {
        auto *item = new QListWidgetItem(m.text, nalazi);
        item->setToolTip(m.text);
        item->setData(blockRole, QVariant::fromValue<qulonglong>(m.block));
    }
    show();
    raise();
}

void CheckPanel::chosen(QListWidgetItem *item)
{
    const BlockId b = item ? static_cast<BlockId>(item->data(blockRole).toULongLong()) : 0;
    if (b && onShowBlock)
        onShowBlock(b);
}

} // namespace tok
