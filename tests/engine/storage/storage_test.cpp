/*
 * Checks that saved games and preferences survive restarts, damaged files, failed writes and files
 * at the size limit. SavePair and LoadPair pass two numbers through one group of a.ksv, while
 * Bytes looks at a file on disk without asking the store. A value expected right after
 * stage.Restart() has to come from disk; before it, memory may still supply it. FileOf and
 * kContents build files close to the largest readable size for the tests of size and speed.
 * TakeErrors empties the log, so each check sees only the errors since the one before.
 */
#include "engine/storage/durable_file.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "tests/support/stage.h"

#include <cfloat>
#include <ctime>
#include <fstream>

namespace test {
namespace {

namespace fs = std::filesystem;

class Storage : public Test {
protected:
    // Fetched at each call, so that no test holds a reference to the store across a restart.
    static SaveStore& Store() { return SaveStore::Get(); }

    // Both values get the same number, so a group that was written or read only in part shows up
    // as an unequal pair.
    static void SavePair(int number)
    {
        Store().WriteGroup("a.ksv", [number] {
            Store().Save("first", number);
            Store().Save("second", number);
        });
    }

    // The default of -1 is never saved by a test, so it can only mean that the value was not
    // found.
    static std::pair<int, int> LoadPair()
    {
        std::pair<int, int> pair;
        Store().ReadGroup("a.ksv", [&pair] { pair = {Store().Load("first", -1), Store().Load("second", -1)}; });
        return pair;
    }

    fs::path PathOf(const std::string& name) const { return stage.DataFolder() / name; }
    std::string Bytes(const std::string& name) const { return DurableFile::Read(PathOf(name)); }

    Stage stage;
};

TEST_F(Storage, ValuesComeBackExactlyAfterARestart)
{
    // 2^53 + 1 is the first whole number that a double cannot hold, so it would come back changed
    // if integers passed through one.
    const std::vector<int64_t> ids{INT64_MIN, INT64_MAX, (int64_t{1} << 53) + 1};
    const std::vector<float> floats{0.4F, 1.0F / 3, 7.038531e-26F, FLT_MAX, FLT_TRUE_MIN, -1000};
    Store().WriteGroup("a.ksv", [&] {
        Store().Save("ids", ids);
        Store().Save("floats", floats);
        // JSON has no notation for these two: NaN is expected back as 0 and infinity as FLT_MAX,
        // while the sound third component stays 1.
        Store().Save("lost", Vec3(NAN, INFINITY, 1));
        Store().Save("text", "\"é\"\n");
    });
    stage.Restart();

    // Outside a group, Select names the file that the following loads read.
    Store().Select("a.ksv");
    EXPECT_EQ(Store().Load("ids", std::vector<int64_t>()), ids);
    EXPECT_EQ(Store().Load("floats", std::vector<float>()), floats);
    EXPECT_EQ(Store().Load("lost", Vec3()), Vec3(0, FLT_MAX, 1));
    EXPECT_EQ(Store().Load("text", std::string()), "\"é\"\n");
    EXPECT_EQ(Store().Load("absent", 7), 7);
}

TEST_F(Storage, AGroupIsOneWriteOrNoneAndDeletingTakesThePreviousVersionToo)
{
    SavePair(1);
    const std::string first = Bytes("a.ksv");
    SavePair(2);
    // Saving equal values again must not count as a new version, or the previous file would now
    // hold 2 instead of 1.
    SavePair(2);
    EXPECT_EQ(Bytes("a.ksv.previous"), first);

    // The exception leaves the group after one of two saves. It must reach the caller, and the 3
    // must vanish, so that the pair is still 2 and 2.
    const auto failHalfway = [] {
        Store().Save("first", 3);
        throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(Store().WriteGroup("a.ksv", failHalfway), std::runtime_error);
    EXPECT_THAT(LoadPair(), Pair(2, 2));

    Store().DeleteFile("a.ksv");
    EXPECT_FALSE(Store().FileExists("a.ksv"));
    // The previous version has to go as well, or a deleted game could come back from it.
    EXPECT_THAT(ReadFiles(stage.DataFolder()), ElementsAre(Key("lock")));
}

TEST_F(Storage, AnUnusableFileIsSetAsideForItsPreviousVersionOrTheDefaults)
{
    // Beside broken JSON there are well-formed files of the wrong shape or version, a value of the
    // wrong type, and 4294967296, which is 2^32 and does not fit an int. One bad value condemns
    // the whole file: a 9 in the result would mean that part of it had been used.
    const std::string cases[] = {
        "",
        R"({"version": 1, "values": {"first": 9, "sec)",
        "\xff\xfe garbage",
        std::string(100'000, '['),
        "[1, 2]",
        R"({"version": 1, "values": 3})",
        R"({"version": 2, "values": {"first": 9, "second": 9}})",
        R"({"version": 1, "values": {"first": 9, "second": "nine"}})",
        R"({"version": 1, "values": {"first": 9, "second": 4294967296}})",
        std::string(R"({"version": 1, "values": {"first": 9, "second": 9}})") + '\0' + "garbage",
    };
    // Runs on across the cases, since the files set aside stay in the folder: ten cases, damaged
    // twice each, end at aside20.
    int setAside = 0;
    for (const std::string& damaged : cases) {
        SavePair(1);
        SavePair(2);
        // After the two saves the file holds 2 and its previous version 1. The first damage
        // therefore yields 1; the second finds no previous version left and yields the default,
        // with no file remaining.
        for (const int expected : {1, -1}) {
            // The temporary stream closes at the end of the statement, so the damage is on disk
            // before LoadPair reads. The store must notice it although it wrote the file itself a
            // moment ago.
            std::ofstream(PathOf("a.ksv")) << damaged;
            EXPECT_THAT(LoadPair(), Pair(expected, expected)) << damaged;
            EXPECT_EQ(Store().FileExists("a.ksv"), expected == 1);
            EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("a.ksv")));
            EXPECT_EQ(Bytes(fmt::format("a.ksv.aside{}", ++setAside)), damaged);
        }
    }
}

TEST_F(Storage, AFailedWriteKeepsTheOldFileAndPlayGoesOnFromMemory)
{
    SavePair(1);
    const std::string old = Bytes("a.ksv");
    // Unlike a read-only folder, a file in the folder's place stops the superuser too.
    const fs::path away = stage.DataFolder().string() + ".away";
    fs::rename(stage.DataFolder(), away);
    std::ofstream(stage.DataFolder()) << "in the way";
    SavePair(2);
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("a.ksv")));
    // The file has to go first, as a folder cannot be renamed onto it.
    fs::remove(stage.DataFolder());
    fs::rename(away, stage.DataFolder());
    EXPECT_EQ(Bytes("a.ksv"), old);
    // The disk still holds 1, so this 2 comes from memory.
    EXPECT_THAT(LoadPair(), Pair(2, 2));

    // The values equal those in memory, yet they must be written now: a failed write may not be
    // remembered as done. The restart proves that they reached the disk.
    SavePair(2);
    stage.Restart();
    EXPECT_THAT(LoadPair(), Pair(2, 2));
}

TEST_F(Storage, SavesGetThroughWhateverIsLeftInTheWayAndWriteNothingOutsideTheFolder)
{
    const TemporaryFolder outside;
    // The links below lead here or to its folder. A save that followed one would change this file
    // or add another beside it, which the last check would show.
    const fs::path elsewhere = outside.Path() / "elsewhere";
    std::ofstream(elsewhere) << "not the game's";
    const std::function<void()> leftovers[] = {
        [&] { fs::create_directories(PathOf("a.ksv.new")); },
        [&] { fs::create_directories(PathOf("a.ksv.new/deep")); },
        [&] { fs::create_symlink(elsewhere, PathOf("a.ksv.new")); },
        [&] {
            fs::create_directories(PathOf("a.ksv.previous/deep"));
            fs::create_directories(PathOf("a.ksv.previous.aside1/deep"));
        },
        [&] { fs::create_symlink(elsewhere, PathOf("a.ksv.previous")); },
        [&] { fs::create_symlink(outside.Path(), PathOf("a.ksv.previous")); },
        [&] { std::ofstream(PathOf("a.ksv.new.Cut0ff")) << R"({"version": 1, "val)"; },
    };
    for (const auto& leaveBehind : leftovers) {
        // remove_all deletes a link itself and not its target, so clearing the folder leaves the
        // outside one alone.
        for (const auto& entry : fs::directory_iterator(stage.DataFolder()))
            if (entry.path().filename() != "lock")
                fs::remove_all(entry.path());
        SavePair(1);
        leaveBehind();
        // Two saves follow, so that the obstacle is met both when a new file is written and when
        // the old one becomes the previous version. Afterwards the previous version must hold 2
        // and the current one 3.
        SavePair(2);
        SavePair(3);
        EXPECT_THAT(stage.Log().TakeErrors(), IsEmpty());
        EXPECT_THAT(Bytes("a.ksv.previous"), HasSubstr(R"("first":2)"));
        EXPECT_FALSE(fs::exists(PathOf("a.ksv.new.Cut0ff")));
        stage.Restart();
        EXPECT_THAT(LoadPair(), Pair(3, 3));
    }
    EXPECT_THAT(ReadFiles(outside.Path()), ElementsAre(Pair("elsewhere", "not the game's")));
}

/// A save file of one kind of content, its members made by `member` from their numbers until the next would take
/// the file over `size` bytes. The spaces are as an earlier version of the game wrote them.
std::string FileOf(size_t size, const std::function<std::string(int)>& member)
{
    constexpr std::string_view kStart = R"({"version": 1, "values": {)";
    constexpr std::string_view kEnd = "}}";
    std::string text(kStart);
    for (int number = 0;; ++number) {
        const std::string next = (number > 0 ? ", " : "") + member(number);
        // The closing braces are counted before a member is added, so the text never outgrows the
        // size. The loop ends only here.
        if (text.size() + next.size() + kEnd.size() > size)
            return text += kEnd;
        text += next;
    }
}

std::string Times(int count, std::string_view piece)
{
    return fmt::format("{}", fmt::join(std::vector(count, piece), ""));
}

/// Whatever can be read must be small enough to be written back, and no kind of content may cost more than its size.
const std::pair<const char*, std::function<std::string(int)>> kContents[] = {
    {"many small members", [](int number) { return fmt::format(R"("{}": 1)", number); }},
    {"a few huge ones", [](int number) { return fmt::format(R"("{}": "{}")", number, std::string(100'000, 'x')); }},
    {"long keys", [](int number) { return fmt::format(R"("{}{}": true)", number, std::string(5'000, 'k')); }},
    {"deep values", [](int number) { return fmt::format(R"("{}": {}0{})", number, Times(30, "[0,"), Times(30, "]")); }},
    {"escapes", [](int number) { return fmt::format(R"("{}\n": "{}")", number, Times(50, R"(\"\\\n\u0001)")); }},
    {"other scripts", [](int number) { return fmt::format(R"("{}é": "{}")", number, Times(50, "é漢🙂")); }},
    {"numbers of every form",
     [](int number) { return fmt::format(R"("{}": [1e5, -0.0, 5E-324, 18446744073709551616, 1E+2])", number); }},
};

/// Leaves room for the key that is saved in play.
constexpr size_t kNearlyFull = DurableFile::kLargestFile - 100;

TEST_F(Storage, AFileAsLargeAsCanBeReadIsKeptWholeAndWrittenBackSmallEnoughToBeReadAgain)
{
    for (const auto& [content, member] : kContents) {
        const std::string text = FileOf(kNearlyFull, member);
        std::ofstream(PathOf("a.ksv")) << text;
        SavePair(1);
        EXPECT_LE(Bytes("a.ksv").size(), DurableFile::kLargestFile) << content;

        // Makes LoadPair read the file just written instead of what the store remembers.
        stage.Restart();
        EXPECT_THAT(LoadPair(), Pair(1, 1)) << content;
        // The expectation is built from the original text, so a member lost or altered on the way
        // through the store makes the two differ.
        Json expected = Json::Parse(text).Get<Json>("values");
        expected.Set("first", 1).Set("second", 1);
        EXPECT_EQ(Json::Parse(Bytes("a.ksv")).Get<Json>("values"), expected) << content;
        EXPECT_THAT(stage.Log().TakeErrors(), IsEmpty()) << content;
    }
}

TEST_F(Storage, ReadingKeepingAndWritingAFileCostsTimeInProportionToItsSize)
{
    // The time that the processor gives the test, and not what others running beside it or the disk take.
    const auto secondsFor = [this](const std::string& text) {
        double fewest = INFINITY;
        // Disturbances only add time, so the fewest seconds of three rounds come closest to the
        // real cost. Each round puts the file back first, so that the store has it to read again.
        for (int round = 0; round < 3; ++round) {
            std::ofstream(PathOf("a.ksv")) << text;
            timespec start{};
            timespec end{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
            SavePair(round);
            LoadPair();
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
            // The difference in nanoseconds may be negative: from 1.9 s to 2.1 s it is 1 - 0.8 =
            // 0.2.
            fewest = std::min(fewest, static_cast<double>(end.tv_sec - start.tv_sec) +
                                          static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9);
        }
        return fewest;
    };
    for (const auto& [content, member] : kContents) {
        const std::string small = FileOf(kNearlyFull / 8, member);
        const std::string large = FileOf(kNearlyFull, member);
        const double growth = secondsFor(large) / secondsFor(small);
        // Taken from the texts themselves, because FileOf stops at a whole member and members of
        // 100,000 bytes make the ratio differ from eight.
        const double sizes = static_cast<double>(large.size()) / static_cast<double>(small.size());
        // About eight if the time grows as the size does, and 64 if it grows as its square, as when each member
        // was looked up among all the others.
        EXPECT_LT(growth, 2.5 * sizes) << content << ": " << sizes << " times the size";
    }
}

TEST_F(Storage, AFileThatWouldGrowTooLargeToReadIsNotWrittenAndPlayGoesOnFromMemory)
{
    // Fills the limit by itself, so with its key and quotes around it no file can hold it.
    const std::string huge(DurableFile::kLargestFile, 'x');
    SavePair(1);
    Preferences::Get().SetInt("volume", 1);
    stage.Step();
    const Files before = ReadFiles(stage.DataFolder());

    Store().WriteGroup("a.ksv", [&huge] {
        Store().Save("first", 2);
        Store().Save("huge", huge);
    });
    Preferences::Get().SetString("huge", huge);
    // Preferences are not written at every change, so time must pass before their refusal is
    // logged, after that of the store.
    stage.StepFor(1);
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr("a.ksv"), HasSubstr("too large")),
                                                      AllOf(HasSubstr("preferences.json"), HasSubstr("too large"))));
    EXPECT_EQ(ReadFiles(stage.DataFolder()), before);
    EXPECT_EQ(LoadPair().first, 2);
    EXPECT_EQ(Preferences::Get().GetString("huge"), huge);

    // With memory gone the old values return. The 2 is lost along with the huge text, since the
    // group was refused as a whole.
    stage.Restart();
    EXPECT_THAT(LoadPair(), Pair(1, 1));
    EXPECT_EQ(Preferences::Get().GetInt("volume"), 1);
}

TEST_F(Storage, NamesCannotLeaveTheFolder)
{
    using namespace std::string_literals;
    // The s suffix keeps the null character inside the last name; a plain literal would end there
    // and only repeat the case "..".
    for (const std::string& name : {"../a"s, "/tmp/a"s, "b/a"s, ".."s, ""s, "..\0a"s})
        EXPECT_THROW(Store().DeleteFile(name), std::invalid_argument) << name;
    EXPECT_FALSE(Store().FileExists(".ksv"));
}

TEST_F(Storage, ADraggedSliderIsWrittenSeldomAndItsLastValueSurvives)
{
    // A set counts equal contents once, so its size is the number of different versions seen over
    // the 50 frames.
    std::set<std::string> versions;
    for (int frame = 1; frame <= 50; ++frame) {
        Preferences::Get().SetFloat("volume", static_cast<float>(frame) / 100);
        stage.Step();
        versions.insert(Bytes("preferences.json"));
    }
    EXPECT_THAT(versions, SizeIs(2));
    stage.Restart();
    EXPECT_EQ(Preferences::Get().GetFloat("volume"), 0.5F);

    fs::remove(PathOf("preferences.json"));
    // Setting the value it already has must not cause a write, which the missing file makes
    // visible.
    Preferences::Get().SetFloat("volume", 0.5F);
    stage.StepFor(1);
    EXPECT_FALSE(fs::exists(PathOf("preferences.json")));
}

} // namespace
} // namespace test
