#pragma once
// "Promenljive": the variables of the current procedure or function and of
// the main program at a stop, each value that the step changed standing out.
#include "run/debugsession.h"

#include <QDockWidget>

class QTreeWidget;

namespace tok {

class VariablesPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit VariablesPanel(QWidget *parent = nullptr);

    void showStop(const Stop &stop);
    void clear();

    QTreeWidget *lista = nullptr;
};

} // namespace tok
