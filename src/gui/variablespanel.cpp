/*
 * Shows a stop's variables as a two-level tree, rebuilt from nothing at each stop, so no row or
 * highlight outlives the stop it belongs to. Scopes form the upper level in the order the stop
 * lists them; nothing is sorted here.
 */
#include "gui/variablespanel.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace tok {

VariablesPanel::VariablesPanel(QWidget *parent) : QDockWidget(QStringLiteral("Promenljive"), parent)
{
    setObjectName(QStringLiteral("Promenljive"));
    lista = new QTreeWidget(this);
    lista->setObjectName(QStringLiteral("lista"));
    lista->setColumnCount(2);
    lista->setHeaderLabels({QStringLiteral("Promenljiva"), QStringLiteral("Vrednost")});
    lista->setRootIsDecorated(false);
    lista->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lista->setMinimumWidth(180);
    setWidget(lista);
}

void VariablesPanel::clear() { lista->clear(); }

void VariablesPanel::showStop(const Stop &stop)
{
    lista->clear();
    QTreeWidgetItem *group = nullptr;
    std::string scope = "\n"; // no scope is called that
    for (const Variable &v : stop.variables) {
        // Only the previous variable's scope is compared, so a scope's variables must be adjacent
        // to share a group: "f", "f", "" gives two groups, but "f", "", "f" gives three.
        if (v.scope != scope || !group) {
            scope = v.scope;
            group = new QTreeWidgetItem(lista, {scope.empty() ? QStringLiteral("glavni program")
                                                              : QString::fromStdString(scope)});
            group->setFirstColumnSpanned(true);
            QFont f = group->font(0);
            f.setItalic(true);
            group->setFont(0, f);
            group->setExpanded(true);
        }
        auto *item = new QTreeWidgetItem(group, {QString::fromStdString(v.name), QString::fromStdString(v.value)});
        if (v.changed) {
            QFont f = item->font(1);
            f.setBold(true);
            for (int c = 0; c < 2; ++c) {
                item->setFont(c, f);
                item->setBackground(c, QColor(255, 230, 120));
            }
        }
    }
    // Top rows have no expand arrow, so the groups are opened for their variables to be seen.
    lista->expandAll();
}

} // namespace tok
