#pragma once
// "Pokreni" on the windows: the code window's text as it stands is compiled
// and run, the compiler's messages go into the code window's list, the
// program runs in "Konzola". The document, `modified` and the ".pas" file
// are never touched.
#include "model/editor.h"
#include "run/runsession.h"

#include <QObject>

namespace tok {

class ConsoleWindow;
class TForm4;

// "blok 2 (prav "s := n * 2")" for the message list and the console.
QString blockName(Editor &editor, BlockId block);

class RunControl : public QObject {
    Q_OBJECT
public:
    RunControl(Editor &editor, TForm4 &code, ConsoleWindow &console);

    // "Pokreni" (F9): without fpc an information box names its package.
    void Pokreni1Click();

    RunSession &session() { return session_; }

private:
    void compiled(bool succeeded);
    void finished(bool ran);
    // "red 4 (blok 2 ...): " for a line of the code window.
    QString placeOf(int line) const;

    Editor &editor_;
    TForm4 &code_;
    ConsoleWindow &console_;
    RunSession session_;
};

} // namespace tok
