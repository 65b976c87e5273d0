/*
 * Builds the table as a chain of stops: each one completes the row before it, adds its own and
 * requests the next step, until the session finishes.
 */
#include "run/tracetable.h"

namespace tok {

TraceTable::TraceTable(QObject *parent) : QObject(parent)
{
    connect(&session_, &DebugSession::stopped, this, [this](const Stop &stop) {
        // At the first stop no row waits, so its changes are dropped.
        if (open_)
            for (const Variable &v : stop.variables)
                if (v.changed)
                    rows_.back().changed.push_back(v);
        rows_.push_back({stop.block, stop.line, {}});
        open_ = true;
        session_.step();
    });
    connect(&session_, &DebugSession::finished, this, &TraceTable::finished);
}

bool TraceTable::start(const std::vector<std::string> &lines, std::vector<BlockId> lineBlocks, int timeLimitMs)
{
    rows_.clear();
    open_ = false;
    return session_.start(lines, std::move(lineBlocks), DebugSession::Mode::step, {}, timeLimitMs);
}

} // namespace tok
