/*
 * Shows a running program's output and sends the user's typed lines and stop requests out as
 * signals; it holds no process itself. The flag running_ steers it: begin() sets it and opens the
 * input, end() clears it and closes the input. While it is false, typed lines, stop requests and
 * showStatus() texts are dropped. Output bytes pass through the decoder in append(), the echo of
 * typed input goes straight to appendText(), and both land in one text. begin() belongs before a
 * run's first append(), since it clears that text.
 */
#include "gui/consolewindow.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tok {

ConsoleWindow::ConsoleWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Konzola"));
    setWindowTitle(QStringLiteral("Konzola"));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    setFont(f);

    izlaz = new QPlainTextEdit(this);
    izlaz->setObjectName(QStringLiteral("izlaz"));
    izlaz->setReadOnly(true);
    izlaz->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A program lines its output up in columns.
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setPixelSize(12);
    izlaz->setFont(mono);
    ulaz = new QLineEdit(this);
    ulaz->setObjectName(QStringLiteral("ulaz"));
    ulaz->setFont(mono);
    ulaz->setPlaceholderText(QStringLiteral("Ulaz programa, pa Enter"));
    connect(ulaz, &QLineEdit::returnPressed, this, &ConsoleWindow::sendInput);
    Zaustavi1 = new QPushButton(QStringLiteral("Zaustavi"), this);
    Zaustavi1->setObjectName(QStringLiteral("Zaustavi1"));
    connect(Zaustavi1, &QPushButton::clicked, this, [this] {
        if (running_)
            emit stopRequested();
    });
    stanje = new QLabel(this);
    stanje->setObjectName(QStringLiteral("stanje"));

    auto *row = new QHBoxLayout;
    row->addWidget(ulaz, 1);
    row->addWidget(Zaustavi1);
    auto *column = new QVBoxLayout(this);
    column->addWidget(izlaz, 1);
    column->addLayout(row);
    column->addWidget(stanje);

    resize(480, 320);
    // Starts idle by the same path a finished program takes: input and button disabled, status
    // empty.
    end(QString());
}

void ConsoleWindow::begin()
{
    // Half a character left from the last run would otherwise be joined to this run's first bytes.
    decoder_.resetState();
    izlaz->clear();
    running_ = true;
    ulaz->setEnabled(true);
    Zaustavi1->setEnabled(true);
    stanje->setText(QStringLiteral("Program radi."));
    show();
    raise();
    activateWindow();
    ulaz->setFocus();
}

// An incomplete character waits in the decoder: C4 adds nothing, and 8D in the next piece then
// adds one letter.
void ConsoleWindow::append(const QByteArray &bytes) { appendText(decoder_.decode(bytes)); }

void ConsoleWindow::appendText(const QString &text)
{
    // At the end of the text, whatever the user selected meanwhile.
    QTextCursor c(izlaz->document());
    c.movePosition(QTextCursor::End);
    c.insertText(text);
    izlaz->verticalScrollBar()->setValue(izlaz->verticalScrollBar()->maximum());
}

void ConsoleWindow::end(const QString &status)
{
    running_ = false;
    ulaz->setEnabled(false);
    Zaustavi1->setEnabled(false);
    stanje->setText(status);
}

void ConsoleWindow::showStatus(const QString &status)
{
    // A late status must not overwrite the text that says how the program ended.
    if (running_)
        stanje->setText(status);
}

void ConsoleWindow::sendInput()
{
    if (!running_)
        return;
    const QString line = ulaz->text();
    ulaz->clear();
    // The typed line shows in the output, as on a terminal.
    appendText(line + QLatin1Char('\n'));
    emit inputLine(line.toUtf8() + '\n');
}

void ConsoleWindow::closeEvent(QCloseEvent *event)
{
    // Only asks for the stop; running_ stays set until end() is called, and the window closes
    // without waiting for that.
    if (running_)
        emit stopRequested();
    event->accept();
}

} // namespace tok
