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

    /// The future carries the result, or what the job threw.
    template <class Work>
    auto Run(Work work) -> std::future<decltype(work())>
    {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        Enqueue([task] { (*task)(); });
        return result;
    }

    /// Jobs that are waiting or running.
    size_t UnfinishedCount() const;
    void WaitUntilIdle() const;

private:
    void Enqueue(std::function<void()> job);
    void Work();

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    size_t _unfinished = 0;
    bool _stopping = false;
    std::vector<std::jthread> _workers;
};

template <class T>
bool IsReady(const std::future<T>& future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace engine
