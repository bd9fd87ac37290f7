#include "engine/base/jobs.h"

#include <algorithm>

namespace engine {

Jobs::Jobs()
{
    // More workers would only add to the memory that half-decoded pictures hold at once.
    constexpr unsigned kMostWorkers = 8;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers);
    for (unsigned i = 0; i < count; ++i)
        _workers.emplace_back([this] { Work(); });
}

Jobs::~Jobs()
{
    const std::scoped_lock lock(_mutex);
    _stopping = true;
    _changed.notify_all();
}

size_t Jobs::UnfinishedCount() const
{
    const std::scoped_lock lock(_mutex);
    return _unfinished;
}

void Jobs::WaitUntilIdle() const
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished == 0; });
}

void Jobs::Enqueue(Job job)
{
    const std::scoped_lock lock(_mutex);
    _unfinished += job.urgency == Urgency::Awaited ? 1 : 0;
    const auto isLessUrgent = [&job](const Job& other) { return other.urgency > job.urgency; };
    const auto place = std::find_if(_queue.begin(), _queue.end(), isLessUrgent);
    _queue.insert(place, std::move(job));
    _changed.notify_all();
}

void Jobs::Work()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping)
            return;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        job.work();
        job.work = nullptr;
        lock.lock();
        _unfinished -= job.urgency == Urgency::Awaited ? 1 : 0;
        _changed.notify_all();
    }
}

} // namespace engine
