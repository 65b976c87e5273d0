#include "gui/runcontrol.h"

#include "gui/codewindow.h"
#include "gui/consolewindow.h"

#include <QAction>
#include <QMessageBox>

namespace tok {

QString blockName(Editor &editor, BlockId id)
{
    const BlockPlace at = editor.find(id);
    if (!at.found())
        return {};
    const TBlok &b = *editor.diagram(at.diagram).at(static_cast<std::size_t>(at.index));
    QString name = QStringLiteral("blok %1").arg(at.index);
    if (at.diagram > 0)
        name = QStringLiteral("dijagram %1, ").arg(at.diagram) + name;
    QString what = QString::fromUtf8(kindName(b.oblik));
    if (b.lineCount() > 0)
        what += QStringLiteral(" \"%1\"").arg(QString::fromStdString(b.lines[0]));
    return name + QStringLiteral(" (") + what + QLatin1Char(')');
}

RunControl::RunControl(Editor &editor, TForm4 &code, ConsoleWindow &console)
    : editor_(editor), code_(code), console_(console)
{
    connect(code_.Pokreni1, &QAction::triggered, this, &RunControl::Pokreni1Click);
    connect(&session_, &RunSession::compiled, this, &RunControl::compiled);
    connect(&session_, &RunSession::output, &console_, [this](const QByteArray &b, bool) { console_.append(b); });
    connect(&session_, &RunSession::finished, this, &RunControl::finished);
    connect(&console_, &ConsoleWindow::inputLine, &session_, &RunSession::write);
    connect(&console_, &ConsoleWindow::stopRequested, &session_, &RunSession::stop);
}

void RunControl::Pokreni1Click()
{
    if (freePascalPath().isEmpty()) {
        QMessageBox::information(&code_, QStringLiteral("Tokovnik"), QString::fromUtf8(fpcMissingMessage));
        return;
    }
    if (!session_.start(code_.memoLines())) {
        code_.showMessages({{0, 0, session_.build().failure()}});
        return;
    }
    code_.showMessages({{0, 0, QStringLiteral("Prevodi se...")}});
}

QString RunControl::placeOf(int line) const
{
    if (line <= 0 || line > static_cast<int>(code_.codeLines().size()))
        return {};
    QString place = QStringLiteral("red %1").arg(line);
    if (const BlockId b = code_.blockOfLine(line - 1))
        place += QStringLiteral(", ") + blockName(editor_, b);
    return place + QStringLiteral(": ");
}

void RunControl::compiled(bool succeeded)
{
    const PascalBuild &build = session_.build();
    std::vector<CodeMessage> list;
    for (const CompilerMessage &m : build.messages())
        list.push_back({m.line, m.column,
                        placeOf(m.line) + QString::fromStdString(m.kind + ": " + m.text)});
    if (!build.failure().isEmpty())
        list.push_back({0, 0, build.failure()});
    if (succeeded)
        list.insert(list.begin(), {0, 0, QStringLiteral("Program je preveden.")});
    else if (list.empty())
        list.push_back({0, 0, build.compilerOutput().trimmed()});
    code_.showMessages(list);
    if (succeeded)
        console_.begin();
}

void RunControl::finished(bool ran)
{
    if (!ran)
        return;
    const RunEnd &end = session_.program().end();
    QString status = describeEnd(end);
    if (end.error && end.error->line > 0) {
        const QString place = placeOf(end.error->line);
        code_.addMessage({end.error->line, 0,
                          place + QStringLiteral("Greska pri izvrsavanju %1").arg(end.error->code)});
        if (const BlockId b = code_.blockOfLine(end.error->line - 1)) {
            status.chop(1); // its full stop
            status += QStringLiteral(", ") + blockName(editor_, b) + QLatin1Char('.');
        }
    }
    console_.end(status);
}

} // namespace tok
