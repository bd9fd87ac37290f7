/*
 * Puts obstacles under the names that saving uses beside its files, and checks that progress still
 * survives a restart. Each round enters a level, leaves obstacles for some of the files, changes
 * the lamp and the music volume, quits, starts again and compares. Some obstacles are links to a
 * folder outside the data folder, whose single file shows whether anything was written through
 * them. The obstacles pile up from round to round within one test.
 */
#include "game/frontend/global_game_settings.h"
#include "tests/game/flow/flow_fixture.h"
#include "tests/reliability/trial.h"

#include <fstream>

namespace test {
namespace {

namespace fs = std::filesystem;

/// Things that another program, a crash or a careless hand may leave in the data folder.
class HostileFolders : public FlowTest {
protected:
    HostileFolders() { std::ofstream(elsewhere) << "not the game's"; }

    // Runs before the base class goes, so the stage and its folder are still there. Links are not
    // followed, which leaves the folder outside as it is.
    ~HostileFolders() override
    {
        // Or else only the superuser could remove the folder.
        for (const fs::directory_entry& entry : fs::directory_iterator(stage.DataFolder()))
            if (fs::is_directory(entry.symlink_status()))
                fs::permissions(entry.path(), fs::perms::owner_all);
    }

    fs::path PathOf(const std::string& name) const { return stage.DataFolder() / name; }

    /// A folder that holds a file, and that nobody may enter.
    void LockedFolder(const std::string& name) const
    {
        fs::create_directories(PathOf(name));
        // The file has to be written before the permissions go, as nobody can create it
        // afterwards.
        std::ofstream(PathOf(name) / "inside") << "kept";
        fs::permissions(PathOf(name), fs::perms::none);
    }

    void LeaveInTheWayOf(const std::string& file)
    {
        // Functions rather than finished obstacles, so that only the one picked below is carried
        // out.
        const std::function<void()> leftovers[] = {
            [&] { fs::create_directories(PathOf(file + ".new")); },
            [&] { LockedFolder(file + ".new"); },
            [&] { fs::create_symlink(elsewhere, PathOf(file + ".new")); },
            [&] { LockedFolder(file + ".previous"); },
            [&] {
                LockedFolder(file + ".previous");
                LockedFolder(file + ".previous.aside1");
            },
            [&] { fs::create_symlink(elsewhere, PathOf(file + ".previous")); },
            [&] { fs::create_symlink(outside.Path(), PathOf(file + ".previous")); },
            [&] {
                // A file cut off in the middle of its JSON, and readable only, like the remains of
                // a write that was stopped.
                std::ofstream(PathOf(file + ".new.Cut0ff")) << R"({"version": 1, "val)";
                fs::permissions(PathOf(file + ".new.Cut0ff"), fs::perms::owner_read);
            },
        };
        // What an earlier round left there stays, under another name.
        for (const std::string& name : {file + ".new", file + ".previous"})
            if (fs::exists(fs::symlink_status(PathOf(name))))
                fs::rename(PathOf(name), PathOf(fmt::format("{}.{}", name, ++_spares)));
        // Everything above only prepares, and here one obstacle is made. The names must be free by
        // now: a link cannot be created over an existing entry.
        Trial::PickFrom(leftovers, dice)();
    }

    /// The lock is held, so this is for the next run to find.
    void ReplaceTheLock() const
    {
        fs::remove(PathOf("lock"));
        LockedFolder("lock");
    }

    void ExpectNothingOutsideTouched() const
    {
        // Exactly one file with its first content: this fails if a file is added, removed or
        // overwritten.
        EXPECT_THAT(ReadFiles(outside.Path()), ElementsAre(Pair("elsewhere", "not the game's")));
    }

    // Declared before the path that is built from it, because members are initialized in this
    // order. The constructor then writes the file.
    const TemporaryFolder outside;
    const fs::path elsewhere = outside.Path() / "elsewhere";
    RandomGenerator dice = Trial::Dice();

private:
    int _spares = 0;
};

TEST_F(HostileFolders, SavesGetThroughWhateverIsLeftAndNothingIsLost)
{
    for (int round = Trial::Rounds(8, 2'000); round > 0 && !HasFailure(); --round) {
        const int level = dice.Range(0, 6);
        EnterLevel(level);
        const std::string scene = World::Get().ActiveSceneName();
        for (const std::string& file : {std::string("Global.ksv"), scene + ".ksv", std::string("preferences.json")})
            if (dice.Range(0, 3) != 0)
                LeaveInTheWayOf(file);
        if (dice.Range(0, 4) == 0)
            ReplaceTheLock();

        // Changed only after the obstacles are in place, so these values have to get past them to
        // be found again.
        const bool isLampOn = dice.Range(0, 2) == 0;
        Stage::Object("Lamp").SetActive(isLampOn);
        const float volume = dice.Range(0.0F, 1.0F);
        GlobalGameSettings::Instance().SetMusicVolume(volume);
        stage.Step();
        // Sometimes the level is left first, so that both leaving and quitting meet the obstacles.
        if (dice.Range(0, 2) == 0)
            LeaveForTheMenu();
        QuitAndStart();

        // Comes first, as the checks of the level and the lamp look at the game that it continues.
        EXPECT_EQ(Continue(), scene);
        EXPECT_EQ(Game().CurrentLevelIndex, level);
        EXPECT_EQ(IsLampOn(), isLampOn);
        // Compared exactly, so the volume must come back from its file without any rounding.
        EXPECT_EQ(GlobalGameSettings::Instance().MusicVolume(), volume);
        EXPECT_THAT(stage.Log().TakeErrors(), IsEmpty());
        ExpectNothingOutsideTouched();
    }
}

} // namespace
} // namespace test
