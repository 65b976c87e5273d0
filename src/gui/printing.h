#pragma once
// "Stampaj": every block and connector segment on one page, one window pixel
// per printer device pixel, where the window shows them.
#include "model/editor.h"

#include <QString>

class QPainter;
class QPrinter;
class QWidget;

namespace tok {

// Draws the page: every block of every diagram, then every segment as a line,
// shifted by the scroll offset so that the page shows window coordinates.
void paintPrintPage(const Editor &editor, QPainter &painter, std::int64_t scrollX, std::int64_t scrollY);

// One job of one page on `printer`, at the current scroll offset. Returns
// false with the reason in `error` when the job cannot be started.
bool printDocument(const Editor &editor, QPrinter &printer, QString *error);

// The print dialog `Print1` on `printer`; true when the user chose to print.
bool runPrintDialog(QPrinter &printer, QWidget *parent);

// The menu command: dialog, then the job; a failure is shown in a box.
void Stampaj1Click(const Editor &editor, QWidget *parent);

} // namespace tok
