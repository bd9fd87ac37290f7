#include "engine/base/jobs.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace engine {
namespace {

/// More workers would only add to the memory that half-decoded pictures hold at once.
constexpr unsigned kMostWorkers = 8;

} // namespace

Jobs::Jobs(bool holdsBackground) : _holdsBackground(holdsBackground)
{
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, kMostWorkers);
    // Room for all beforehand, so that what can fail once a worker runs is only the start of the next.
    _workers.reserve(count);
    try {
        for (unsigned i = 0; i < count; ++i)
            _workers.emplace_back([this, takesBackground = i < count / 2] { Work(takesBackground); });
    } catch (const std::system_error& failure) {
        // The destructor does not run for a constructor that throws, and the workers that did start must end.
        Stop();
        throw std::runtime_error(fmt::format("cannot start {} worker threads: {}", count, failure.what()));
    } catch (...) {
        // A thread's start also takes memory, which may run out just the same.
        Stop();
        throw;
    }
}

Jobs::~Jobs()
{
    Stop();
}

void Jobs::Stop()
{
    const std::scoped_lock lock(_mutex);
    _stopping = true;
    _changed.notify_all();
}

void Jobs::HoldBackground(bool held)
{
    const std::scoped_lock lock(_mutex);
    if (std::exchange(_holdsBackground, held) != held)
        _changed.notify_all();
}

void Jobs::WaitUntilIdle() const
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished == 0; });
}

void Jobs::Enqueue(std::function<void()> job, Urgency urgency)
{
    const std::scoped_lock lock(_mutex);
    (urgency == Urgency::Awaited ? _awaited : _background).push_back(std::move(job));
    ++_unfinished;
    // A scene queues hundreds of pictures while they are held, and waking the workers for each adds up.
    if (urgency == Urgency::Awaited || !_holdsBackground)
        _changed.notify_all();
}

void Jobs::Work(bool takesBackground)
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [&] {
            return _stopping || !_awaited.empty() || (takesBackground && !_holdsBackground && !_background.empty());
        });
        if (_stopping)
            return;
        Queue& queue = _awaited.empty() ? _background : _awaited;
        auto job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        if (--_unfinished == 0)
            _changed.notify_all();
    }
}

} // namespace engine
