#include "engine/base/jobs.h"

#include <algorithm>

namespace engine {

Jobs::Jobs()
{
    // More workers would only add to the memory that half-decoded pictures hold at once.
    constexpr unsigned kMostWorkers = 4;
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

void Jobs::Enqueue(std::function<void()> job)
{
    const std::scoped_lock lock(_mutex);
    _queue.push_back(std::move(job));
    ++_unfinished;
    _changed.notify_all();
}

void Jobs::Work()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping)
            return;
        auto job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        --_unfinished;
        _changed.notify_all();
    }
}

} // namespace engine
