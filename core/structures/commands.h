#pragma once

#include "engine/scene/asset.h"

#include <deque>
#include <functional>
#include <vector>

/// A piece of work that an executer starts, and then updates in each frame until it is finished.
class Command {
public:
    virtual ~Command() = default;

    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual bool IsFinished() const { return true; }
};

/// The same as an asset, for `CommandDataDrivenExecuter`.
class CommandSO : public engine::DataAsset {
public:
    virtual void Start() = 0;
    virtual void Update() {}
    virtual bool IsFinished() const { return true; }
    /// After it has finished or was stopped.
    virtual void CleanUp() {}
    virtual void Stop() {}
};

/// Calls a function, and is finished.
class ActionCommandSO : public CommandSO {
public:
    void SetAction(std::function<void()> action) { _action = std::move(action); }

    void Start() override
    {
        if (_action)
            _action();
    }

private:
    std::function<void()> _action;
};

/// The commands that wait, and all that were ever started.
template <class T>
struct CommandQueue {
    std::deque<engine::AssetRef<T>> buffer;
    std::vector<engine::AssetRef<T>> history;

    /// Makes the next command the current one and starts it; false when none waits.
    bool StartNext(engine::AssetRef<T>& current, int& startedCount)
    {
        if (buffer.empty())
            return false;
        // A reference of our own, because starting may stop the executer and so drop the current command.
        const engine::AssetRef<T> next = buffer.front();
        buffer.pop_front();
        current = next;
        next->Start();
        history.push_back(next);
        ++startedCount;
        return true;
    }
};
