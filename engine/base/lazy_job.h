#pragma once

#include "engine/base/jobs.h"

namespace engine {

/// Work that may be needed soon, late or never. It is done once, by whichever thread gets to it first: a worker that it
/// was offered to, or the one that asks for the result. What has not begun when this goes is not done at all.
template <class Result>
class LazyJob {
public:
    template <class Work>
    explicit LazyJob(Work work)
        : _result(std::make_shared<const SharedResult>(std::async(std::launch::deferred, std::move(work))))
    {
    }

    /// May be called again when the work has become more urgent.
    void Offer(Jobs::Urgency urgency) const
    {
        const auto work = [wanted = std::weak_ptr(_result)] {
            if (const auto result = wanted.lock())
                SharedResult(*result).wait();
        };
        Jobs::Get().Run(work, urgency);
    }

    /// Throws what the work threw.
    const Result& Get() const { return _result->get(); }

private:
    using SharedResult = std::shared_future<Result>;

    std::shared_ptr<const SharedResult> _result;
};

} // namespace engine
