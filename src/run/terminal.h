#pragma once
// A pseudo-terminal for a program run under gdb: gdb gives the program the
// terminal's other end as its input and output, so the program's text
// never mixes with gdb's own, and what the user types reaches the program.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

namespace tok {

class PseudoTerminal : public QObject {
    Q_OBJECT
public:
    explicit PseudoTerminal(QObject *parent = nullptr);
    ~PseudoTerminal() override;

    // Opens a terminal that neither echoes what is typed nor turns line ends
    // into CR LF. False when the system has none to give.
    bool open();
    void close();
    // The name of the program's end, for gdb's -inferior-tty-set.
    const QString &programSide() const { return slaveName_; }
    void write(const QByteArray &bytes);

signals:
    void output(const QByteArray &bytes);

private:
    void readAvailable();

    int master_ = -1;
    // Held open, so that the terminal stays while no program has it and
    // reading never fails meanwhile.
    int slave_ = -1;
    QString slaveName_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace tok
