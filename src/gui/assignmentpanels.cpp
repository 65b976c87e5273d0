/*
 * Builds the two docks a student sees beside the diagrams and fills them from grading data passed
 * in from outside. In the results dock, filling the list stores on each line a block id and a test
 * index, and one handler later turns those back into a pair of outputs and a block to show. That
 * handler indexes the dock's own copy of the result, so copy and list have to be replaced
 * together. Strings arrive as std::string in UTF-8 and are converted on the way to the widgets.
 */
#include "gui/assignmentpanels.h"

#include "grading/assignment.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBrowser>

namespace tok {
namespace {

// What a line carries: a block id, 0 for none, and an index into result_.tests, -1 for none.
constexpr int blockRole = Qt::UserRole;
constexpr int testRole = Qt::UserRole + 1;

QString q(const std::string &s) { return QString::fromStdString(s); }

// The two outcomes that break out share the red after the switch. showResult borrows these colours
// for its status lines too.
QColor colourOf(TestOutcome o)
{
    switch (o) {
    case TestOutcome::passed: return QColor(0xd9, 0xf2, 0xd9);
    case TestOutcome::timedOut: return QColor(0xfb, 0xe8, 0xc8);
    case TestOutcome::notRun: return QColor(0xe8, 0xe8, 0xe8);
    case TestOutcome::wrongOutput:
    case TestOutcome::runtimeError: break;
    }
    return QColor(0xf8, 0xd7, 0xd7);
}

// The line of the first difference in yellow, its character in red; a text
// that ended before it gets the mark just past its end.
void markDifference(QPlainTextEdit *edit, const TextPlace &at)
{
    QList<QTextEdit::ExtraSelection> marks;
    const QTextBlock line = edit->document()->findBlockByNumber(at.line - 1);
    if (line.isValid()) {
        QTextEdit::ExtraSelection whole;
        whole.cursor = QTextCursor(line);
        whole.format.setBackground(QColor(0xff, 0xe0, 0x8a));
        whole.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks << whole;
        QTextEdit::ExtraSelection ch;
        ch.cursor = QTextCursor(line);
        ch.cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, at.column - 1);
        ch.cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
        ch.format.setBackground(QColor(0xe0, 0x30, 0x30));
        ch.format.setForeground(Qt::white);
        marks << ch;
        edit->setTextCursor(ch.cursor);
        edit->ensureCursorVisible();
    }
    edit->setExtraSelections(marks);
}

} // namespace

TaskDock::TaskDock(QWidget *parent) : QDockWidget(QStringLiteral("Zadatak"), parent)
{
    // QMainWindow::saveState and restoreState know a dock by its object name, so a changed name
    // loses its stored position.
    setObjectName(QStringLiteral("Zadatak"));
    tekstZadatka = new QTextBrowser(this);
    tekstZadatka->setObjectName(QStringLiteral("tekstZadatka"));
    setWidget(tekstZadatka);
}

void TaskDock::showAssignment(const Assignment &a)
{
    tekstZadatka->clear();
    // Text goes in through a cursor as plain text, so markup characters in a task appear as typed.
    // Each insertion names its format, or the body would inherit the title's bold.
    QTextCursor c(tekstZadatka->document());
    QTextCharFormat title;
    QFont big = tekstZadatka->font();
    big.setBold(true);
    // The interface's font has a size in pixels, not points.
    if (big.pixelSize() > 0)
        big.setPixelSize(big.pixelSize() * 13 / 10);
    else
        big.setPointSizeF(big.pointSizeF() * 1.3);
    title.setFont(big);
    c.insertText(q(a.title) + QLatin1Char('\n'), title);
    c.insertText(q(a.text), QTextCharFormat());
    // Hidden tests are left out of the number shown: three tests with one hidden give 2.
    int visible = 0;
    for (const TestCase &t : a.tests)
        visible += t.hidden ? 0 : 1;
    c.insertText(QStringLiteral("\nTestova: %1 (Alatke > Proveri zadatak).").arg(visible), QTextCharFormat());
    // Brings a long task back to its title after the insertions.
    tekstZadatka->moveCursor(QTextCursor::Start);
    show();
    raise();
}

ResultsPanel::ResultsPanel(QWidget *parent) : QDockWidget(QStringLiteral("Rezultati zadatka"), parent)
{
    setObjectName(QStringLiteral("RezultatiZadatka"));
    auto *body = new QWidget(this);
    auto *grid = new QGridLayout(body);
    testovi = new QListWidget(body);
    testovi->setObjectName(QStringLiteral("testovi"));
    razlika = new QLabel(body);
    razlika->setObjectName(QStringLiteral("razlika"));
    ocekivano = new QPlainTextEdit(body);
    ocekivano->setObjectName(QStringLiteral("ocekivano"));
    dobijeno = new QPlainTextEdit(body);
    dobijeno->setObjectName(QStringLiteral("dobijeno"));
    // Unwrapped lines in a fixed-width font keep rows and columns comparable between the two
    // outputs.
    for (QPlainTextEdit *e : {ocekivano, dobijeno}) {
        e->setReadOnly(true);
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
        e->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    grid->addWidget(testovi, 0, 0, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ocekivani izlaz"), body), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Izlaz programa"), body), 0, 2);
    grid->addWidget(ocekivano, 1, 1);
    grid->addWidget(dobijeno, 1, 2);
    grid->addWidget(razlika, 2, 1, 1, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 3);
    setWidget(body);
    // The current item also changes by keyboard; itemClicked adds a click on the line already
    // current, which changes nothing. A click on another line therefore reaches chosen twice, so
    // it must bear repeating.
    connect(testovi, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) { chosen(item); });
    connect(testovi, &QListWidget::itemClicked, this, &ResultsPanel::chosen);
    connect(testovi, &QListWidget::itemActivated, this, &ResultsPanel::chosen);
}

void ResultsPanel::showRunning()
{
    testovi->clear();
    ocekivano->clear();
    dobijeno->clear();
    razlika->setText(QStringLiteral("Proverava se..."));
    show();
    raise();
}

void ResultsPanel::showResult(const StudentResult &r, const std::function<BlockId(const BlockNote &)> &blockOf)
{
    result_ = r;
    // Keeps chosen from running while the list is half filled; it is called once by hand at the
    // end.
    const QSignalBlocker quiet(testovi);
    testovi->clear();
    razlika->clear();
    // The list owns the item from its construction. An invalid colour, passed as {}, leaves the
    // normal background.
    const auto add = [&](const QString &text, BlockId block, int test, QColor colour) {
        auto *item = new QListWidgetItem(text, testovi);
        item->setToolTip(text);
        item->setData(blockRole, QVariant::fromValue<qulonglong>(block));
        item->setData(testRole, test);
        if (colour.isValid())
            item->setBackground(colour);
    };
    if (r.status == StudentStatus::unfinished)
        add(QStringLiteral("Dijagram nije zavrsen; testovi nisu pokrenuti."), 0, -1, colourOf(TestOutcome::timedOut));
    if (r.status == StudentStatus::notCompiled)
        add(QStringLiteral("Program se ne prevodi; testovi nisu pokrenuti."), 0, -1, colourOf(TestOutcome::wrongOutput));
    if (!r.detail.empty())
        add(q(r.detail), 0, -1, {});
    // Blocks are looked up now, while filling; a later click uses the stored id.
    for (const std::vector<BlockNote> *notes : {&r.unfinished, &r.compilerMessages})
        for (const BlockNote &n : *notes)
            add(n.place.empty() ? q(n.text) : q(n.place + ": " + n.text), blockOf(n), -1, {});
    // A row in the list, not a test index: with one message line above, a failure in the second
    // test is row 2. Any outcome but passed counts, notRun included.
    int firstFailed = -1;
    for (std::size_t i = 0; i < r.tests.size(); ++i) {
        const TestResult &t = r.tests[i];
        QString text = q(t.name + ": " + outcomeWords(t.outcome));
        if (!t.detail.empty())
            text += QStringLiteral(" (") + q(t.error.place.empty() ? t.detail : t.error.place + ": " + t.detail)
                + QLatin1Char(')');
        add(text, blockOf(t.error), static_cast<int>(i), colourOf(t.outcome));
        if (firstFailed < 0 && t.outcome != TestOutcome::passed)
            firstFailed = testovi->count() - 1;
    }
    // Added whatever the status, so the list has at least one line and row 0 exists for the
    // selection below.
    add(QStringLiteral("Poeni: %1 od %2").arg(r.points).arg(r.maxPoints), 0, -1, {});
    testovi->setCurrentRow(firstFailed >= 0 ? firstFailed : 0);
    chosen(testovi->currentItem());
    show();
    raise();
}

void ResultsPanel::showTest(const TestResult &t)
{
    ocekivano->setPlainText(q(t.expected));
    // The note on cut output follows the text, so it shifts no line or column of the difference.
    dobijeno->setPlainText(q(t.actual) + (t.actualCut ? QStringLiteral("\n(izlaz je skracen)") : QString()));
    // Marks of the test shown before would otherwise stay, since only wrong output sets new ones.
    ocekivano->setExtraSelections({});
    dobijeno->setExtraSelections({});
    if (t.outcome != TestOutcome::wrongOutput) {
        // Trimming comes first so that a final line break leaves no stray separator: "3\n4\n"
        // reads "3 / 4".
        razlika->setText(QStringLiteral("Ulaz testa: ") + q(t.input).trimmed().replace(QLatin1Char('\n'), QStringLiteral(" / ")));
        return;
    }
    markDifference(ocekivano, t.match.expected);
    markDifference(dobijeno, t.match.actual);
    razlika->setText(QStringLiteral("Prva razlika: red %1, kolona %2 (ocekivano) i red %3, kolona %4 (program).")
                         .arg(t.match.expected.line)
                         .arg(t.match.expected.column)
                         .arg(t.match.actual.line)
                         .arg(t.match.actual.column));
}

void ResultsPanel::chosen(QListWidgetItem *item)
{
    // Qt reports a null current item when the list has none.
    if (!item)
        return;
    const int test = item->data(testRole).toInt();
    // A line without a test leaves the outputs as they are.
    if (test >= 0 && test < static_cast<int>(result_.tests.size()))
        showTest(result_.tests[static_cast<std::size_t>(test)]);
    const BlockId b = static_cast<BlockId>(item->data(blockRole).toULongLong());
    if (b && onShowBlock)
        onShowBlock(b);
}

} // namespace tok
