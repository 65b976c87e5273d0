#pragma once
// "Stampaj" and "Pregled stampe": the print dialog, Qt's preview and the
// job on the printer chosen, of the pages render/printpages.h lays out.
#include "model/editor.h"

#include <QString>

class QPrinter;
class QWidget;

namespace tok {

// Sets the paper and margins every job starts from (A4, 15 mm), and the
// document's name as the job's.
void preparePrinter(QPrinter &printer, const Editor &editor);

// One job of every page on `printer`. Returns false with the reason in
// `error` when the job cannot be started or the PDF cannot be put in place.
bool printDocument(const Editor &editor, QPrinter &printer, QString *error);

// The print dialog `Print1` on `printer`; true when the user chose to print.
bool runPrintDialog(QPrinter &printer, QWidget *parent);

// The menu commands: dialog, then the job; a failure is shown in a box.
void Stampaj1Click(const Editor &editor, QWidget *parent);
// Qt's print preview of the same pages, printing from it as "Stampaj" does.
void PregledStampe1Click(const Editor &editor, QWidget *parent);

} // namespace tok
