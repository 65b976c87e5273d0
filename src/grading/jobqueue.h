#pragma once
// Processes started at most so many at once, the rest waiting their turn:
// the grader's share of the machine's cores.
#include <QObject>

#include <deque>
#include <functional>

namespace tok {

class JobQueue : public QObject {
    Q_OBJECT
public:
    explicit JobQueue(int capacity, QObject *parent = nullptr);

    // A job starts its process when its turn comes and calls done() once
    // that process has ended (at once, when it could not start). An urgent
    // job goes before those waiting: the tests of a program already
    // compiled go before the next compile, so that its folder goes soon.
    using Job = std::function<void()>;
    void post(Job job, bool urgent = false);
    void done();

    int capacity() const { return capacity_; }

private:
    void next();

    int capacity_;
    int running_ = 0;
    bool starting_ = false;
    std::deque<Job> waiting_;
};

} // namespace tok
