#pragma once
// The trace table of a run: the program stepped under gdb from its first
// block to its end, one row per step with the variables that step changed.
#include "run/debugsession.h"

#include <QObject>

#include <string>
#include <vector>

namespace tok {

struct TraceRow {
    BlockId block = 0;
    int line = 0;
    // What changed from this stop to the next: what running the block did.
    std::vector<Variable> changed;
};

class TraceTable : public QObject {
    Q_OBJECT
public:
    explicit TraceTable(QObject *parent = nullptr);

    // As DebugSession::start, stepping to the end.
    bool start(const std::vector<std::string> &lines, std::vector<BlockId> lineBlocks, int timeLimitMs = 0);
    DebugSession &session() { return session_; }
    const std::vector<TraceRow> &rows() const { return rows_; }

signals:
    void finished(bool ran);

private:
    DebugSession session_;
    std::vector<TraceRow> rows_;
    bool open_ = false; // the last row waits for the next stop's changes
};

} // namespace tok
