#pragma once
// "Konzola": the running program's output as it comes, a line for its input,
// "Zaustavi", and how it ended. Closing the window ends the program too.
#include <QStringDecoder>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tok {

class ConsoleWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConsoleWindow(QWidget *parent = nullptr);

    // A program starts: the window is cleared, shown and raised, its input open.
    void begin();
    void append(const QByteArray &bytes);
    // The program ended; `status` says how.
    void end(const QString &status);
    // Where a running program is (stopped at a block, running on).
    void showStatus(const QString &status);
    bool programRunning() const { return running_; }

    QPlainTextEdit *izlaz = nullptr;
    QLineEdit *ulaz = nullptr;
    QPushButton *Zaustavi1 = nullptr;
    QLabel *stanje = nullptr;

signals:
    // A line typed into the input, with its line end.
    void inputLine(const QByteArray &bytes);
    void stopRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void sendInput();
    void appendText(const QString &text);

    // Output comes in pieces that may split a character.
    QStringDecoder decoder_{QStringDecoder::Utf8};
    bool running_ = false;
};

} // namespace tok
