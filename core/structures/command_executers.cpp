#include "core/structures/command_executers.h"

using namespace engine;

void CommandExecuter::OnUpdate()
{
    if (!_currentCommand) {
        Queue().StartNext(_currentCommand, _currentcommandIndex);
        return;
    }
    _currentCommand->Update();
    if (_currentCommand->IsFinished())
        _currentCommand = nullptr;
}

void CommandExecuterStatic::AddCommand(std::shared_ptr<Command> command)
{
    PerRun<CommandQueue<Command>>().buffer.emplace_back(std::move(command));
}

CommandQueue<Command>& CommandExecuterStatic::Queue()
{
    return PerRun<CommandQueue<Command>>();
}

void CommandDataDrivenExecuter::Describe(Type<CommandDataDrivenExecuter>& type)
{
    type.Base<SceneSingleton>()
        .Operation("AddCommand", &CommandDataDrivenExecuter::AddCommand)
        .Operation("Stop", &CommandDataDrivenExecuter::Stop);
}

void CommandDataDrivenExecuter::Stop()
{
    if (const AssetRef<CommandSO> command = std::exchange(_currentCommand, nullptr)) {
        command->Stop();
        command->CleanUp();
    }
    _queue.buffer.clear();
}

void CommandDataDrivenExecuter::OnUpdate()
{
    while (UpdateCurrent() && _queue.StartNext(_currentCommand, _currentcommandIndex))
        if (_currentCommand && !_currentCommand->IsFinished())
            return;
}

bool CommandDataDrivenExecuter::UpdateCurrent()
{
    // The update may stop the executer, which has then cleaned up already.
    if (const AssetRef<CommandSO> command = _currentCommand)
        command->Update();
    if (_currentCommand && _currentCommand->IsFinished())
        std::exchange(_currentCommand, nullptr)->CleanUp();
    return !_currentCommand;
}
