#pragma once

#include "core/foundation/scene_singleton.h"
#include "core/structures/commands.h"

/// Runs the commands of a queue one after another. In each frame it either starts one or updates one.
class CommandExecuter : public engine::Component {
public:
    int CurrentCommandIndex() const { return _currentcommandIndex; }

protected:
    virtual CommandQueue<Command>& Queue() = 0;

    void OnUpdate() override;

private:
    engine::AssetRef<Command> _currentCommand;
    int _currentcommandIndex = 0;
};

/// Has a queue of its own.
class CommandExecuterNonStatic : public CommandExecuter {
public:
    void AddCommand(std::shared_ptr<Command> command) { _queue.buffer.emplace_back(std::move(command)); }

protected:
    CommandQueue<Command>& Queue() override { return _queue; }

private:
    CommandQueue<Command> _queue;
};

/// All of these share one queue, which each empties when it is created.
class CommandExecuterStatic : public CommandExecuter {
public:
    static void AddCommand(std::shared_ptr<Command> command);

protected:
    CommandQueue<Command>& Queue() override;

    void OnCreated() override { Queue() = {}; }
};

/// Runs command assets one after another, and loses no frame between them.
class CommandDataDrivenExecuter : public SceneSingleton<CommandDataDrivenExecuter> {
public:
    static void Describe(engine::Type<CommandDataDrivenExecuter>& type);

    void AddCommand(engine::AssetRef<CommandSO> command) { _queue.buffer.push_back(std::move(command)); }
    /// Stops the current command and drops those that wait.
    void Stop();

    int CurrentCommandIndex() const { return _currentcommandIndex; }

protected:
    /// It neither registers nor persists: `instance` finds it when first asked.
    void OnCreated() override {}
    void OnUpdate() override;

private:
    /// True when no command is left current.
    bool UpdateCurrent();

    CommandQueue<CommandSO> _queue;
    engine::AssetRef<CommandSO> _currentCommand;
    int _currentcommandIndex = 0;
};
