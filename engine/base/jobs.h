#pragma once

#include "engine/base/service.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Worker threads for reading and decoding content. A job must not touch objects, handles or other services.
class Jobs : public Service<Jobs> {
public:
    /// Throws, with one line that says so, when the workers cannot all be started.
    explicit Jobs(bool holdsBackground = false);
    /// Finishes the jobs that are running and drops the rest.
    ~Jobs();

    enum class Urgency {
        /// Somebody waits for it, or soon will.
        Awaited,
        /// Takes no more than half of the workers, and only those that have nothing else to do.
        Background,
    };

    /// The future carries the result, or what the job threw.
    template <class Work>
    auto Run(Work work, Urgency urgency = Urgency::Awaited) -> std::future<decltype(work())>
    {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        Enqueue([task] { (*task)(); }, urgency);
        return result;
    }

    /// While held, no background job begins, so that all cores are there for what the player is waiting for.
    void HoldBackground(bool held);
    /// Not while background jobs are held.
    void WaitUntilIdle() const;

private:
    using Queue = std::deque<std::function<void()>>;

    void Enqueue(std::function<void()> job, Urgency urgency);
    /// Tells the workers to end after the job in hand. They are joined as `_workers` goes.
    void Stop();
    void Work(bool takesBackground);

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    Queue _awaited;
    Queue _background;
    size_t _unfinished = 0;
    bool _holdsBackground;
    bool _stopping = false;
    std::vector<std::jthread> _workers;
};

template <class Future>
bool IsReady(const Future& future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace engine
