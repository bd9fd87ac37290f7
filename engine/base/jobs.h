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
    Jobs();
    /// Finishes the jobs that are running and drops the rest.
    ~Jobs();

    enum class Urgency {
        /// Goes first, and holds up a scene that is loading.
        Awaited,
        Background,
    };

    /// The future carries the result, or what the job threw.
    template <class Work>
    auto Run(Work work, Urgency urgency = Urgency::Awaited) -> std::future<decltype(work())>
    {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        Enqueue({[task] { (*task)(); }, urgency});
        return result;
    }

    // These two leave background jobs out of account.

    /// Jobs that are waiting or running.
    size_t UnfinishedCount() const;
    void WaitUntilIdle() const;

private:
    struct Job {
        std::function<void()> work;
        Urgency urgency{};
    };

    void Enqueue(Job job);
    void Work();

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::deque<Job> _queue;
    size_t _unfinished = 0;
    bool _stopping = false;
    std::vector<std::jthread> _workers;
};

template <class Future>
bool IsReady(const Future& future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace engine
