#include "core/structures/command_executers.h"
#include "tests/support/stage.h"

namespace test {
namespace {

/// Writes down what is done to it, and is finished after so many updates.
template <class Kind>
struct Noting : Kind {
    Noting(std::string& journal, int updates) : notes(journal), updatesLeft(updates) {}

    void Start() override { notes += 's'; }
    bool IsFinished() const override { return updatesLeft <= 0; }

    void Update() override
    {
        notes += 'u';
        --updatesLeft;
    }

    std::string& notes;
    int updatesLeft;
};

struct NotingAsset : Noting<CommandSO> {
    using Noting::Noting;
    void CleanUp() override { notes += 'c'; }
    void Stop() override { notes += 'x'; }
};

class Executers : public Test {
protected:
    Executers()
    {
        Stage::Load("All: {CommandExecuterNonStatic: , CommandExecuterStatic: , CommandDataDrivenExecuter: }");
    }

    /// What happens in the next frames, with a bar after each.
    std::string Play(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            stage.Step();
            notes += '|';
        }
        return std::exchange(notes, "");
    }

    std::string notes;
    Stage stage;
};

TEST_F(Executers, APlainOneTakesOneStepInEachFrame)
{
    for (const int updates : {0, 2})
        Stage::Get<CommandExecuterNonStatic>("All").AddCommand(std::make_shared<Noting<Command>>(notes, updates));
    EXPECT_EQ(Play(6), "s|u|s|u|u||");

    for (const int updates : {0, 0})
        CommandExecuterStatic::AddCommand(std::make_shared<Noting<Command>>(notes, updates));
    EXPECT_EQ(Play(1), "s|");
    Stage::Object("All").AddComponent<CommandExecuterStatic>();
    EXPECT_EQ(Play(2), "u||") << "a new one empties the shared queue";
}

TEST_F(Executers, TheDataDrivenOneLosesNoFrameAndCanBeStopped)
{
    EXPECT_TRUE(CommandDataDrivenExecuter::InstanceIsNull());
    CommandDataDrivenExecuter& executer = *CommandDataDrivenExecuter::instance();
    for (const int updates : {0, 1, 9, 0})
        executer.AddCommand(MakeAsset<NotingAsset>(notes, updates));
    EXPECT_EQ(Play(3), "sucs|ucs|u|");

    executer.Stop();
    executer.AddCommand(MakeAsset<NotingAsset>(notes, 1));
    EXPECT_EQ(Play(3), "xcs|uc||");
}

TEST_F(Executers, ALongRunOfInstantCommandsEndsInOneFrameOrWhereOneStopsIt)
{
    constexpr int kLongRun = 300000;
    CommandDataDrivenExecuter& executer = *CommandDataDrivenExecuter::instance();
    const auto action = MakeAsset<ActionCommandSO>();
    action->SetAction([&executer] {
        if (executer.CurrentCommandIndex() == kLongRun)
            executer.Stop();
    });
    for (int i = 0; i < kLongRun + 5; ++i)
        executer.AddCommand(action);
    stage.Step();
    EXPECT_EQ(executer.CurrentCommandIndex(), kLongRun + 1);
}

} // namespace
} // namespace test
