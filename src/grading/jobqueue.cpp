#include "grading/jobqueue.h"

#include <algorithm>

namespace tok {

JobQueue::JobQueue(int capacity, QObject *parent) : QObject(parent), capacity_(std::max(1, capacity)) {}

void JobQueue::post(Job job, bool urgent)
{
    if (urgent)
        waiting_.push_front(std::move(job));
    else
        waiting_.push_back(std::move(job));
    next();
}

void JobQueue::done()
{
    --running_;
    next();
}

void JobQueue::next()
{
    // A job that ends while it starts calls done() from here: the loop
    // below takes the next, without a call deeper for each.
    if (starting_)
        return;
    starting_ = true;
    while (running_ < capacity_ && !waiting_.empty()) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        ++running_;
        job();
    }
    starting_ = false;
}

} // namespace tok
