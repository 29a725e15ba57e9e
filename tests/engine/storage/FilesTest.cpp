/*
 * Checks how saves and assets are kept, against a fake host whose folders are real directories on
 * disk. The fixture holds one Files over that host and two maps that differ only in the gem count,
 * so a read tells which write came last. Tests put bytes or directories straight into those
 * folders to imitate damage, then compare what Files returns with what it leaves on disk.
 */
#include "engine/storage/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/storage/KeyValueStore.h"
#include "support/FakeHost.h"

namespace engine {
namespace {

class Storage : public testing::Test {
protected:
    ino_t inodeOf(std::string_view name) const {
        struct stat status {};
        ::stat(host.saves.path(name).c_str(), &status);
        return status.st_ino;
    }

    // The callback sets a local by reference, so this works only while saves are written before
    // writeSave returns, not in background mode.
    static bool write(Files& files, std::string_view name, const Value::Map& map) {
        bool worked = false;
        files.writeSave(name, map, [&](bool written) { worked = written; });
        return worked;
    }

    support::FakeHost host;
    // Built from host, so it must be declared after it.
    Files files{host};
    const Value::Map first{{"gems", "5"}};
    const Value::Map second{{"gems", "6"}};
};

TEST_F(Storage, BackgroundSavesAreWrittenInOrderBeforeAReadAndBeforeTheEnd) {
    {
        // The inner scope matters: its end destroys this Files, and the queued writes must be on
        // disk before the other Files reads them.
        Files hurried(host);
        hurried.writeSavesInBackground();
        // Turn 9 comes last and is odd, so the final map here is second; the later loop swaps the
        // two and ends on first.
        for (int turn = 0; turn < 10; ++turn) hurried.writeSave("save", turn % 2 ? second : first);
        EXPECT_EQ(hurried.readSave("save"), second);
        for (int turn = 0; turn < 10; ++turn) hurried.writeSave("save", turn % 2 ? first : second);
    }
    EXPECT_EQ(files.readSave("save"), first);
}

TEST_F(Storage, NoNameReachesOutsideItsFolder) {
    host.assets.write("secret", "x");
    host.assets.write("inner/picture", "y");
    // Narrowing the folder leaves "secret" as a real file one level up, so a refusal cannot be put
    // down to a missing file.
    host.assetsPath = host.assets.path("inner");
    Files inner(host);
    EXPECT_EQ(inner.readAsset("picture"), "y");
    // The explicit length of 9 keeps the zero byte; cut there, the name would become "picture",
    // which exists.
    for (const std::string& name : {std::string("../secret"), host.assets.path("secret"), std::string(),
                                    std::string("picture\0x", 9)}) {
        EXPECT_FALSE(inner.readAsset(name)) << name;
        EXPECT_FALSE(write(inner, name, first)) << name;
    }
}

TEST_F(Storage, AMissingAssetIsReportedOnceAndABrokenOneIsEmpty) {
    host.assets.write("broken.plist", "<plist><dict>");
    EXPECT_TRUE(files.readAssetMap("broken.plist").empty());
    EXPECT_FALSE(files.readAsset("gone"));
    EXPECT_FALSE(files.findAsset("gone"));
    EXPECT_EQ(host.missing, std::vector<std::string>{"gone"});
}

TEST_F(Storage, UnchangedContentIsNotWrittenAgain) {
    files.writeSave("save", first);
    const ino_t written = inodeOf("save");
    // Skipping the write still counts as success.
    EXPECT_TRUE(write(files, "save", first));
    EXPECT_EQ(inodeOf("save"), written);
    files.writeSave("save", second);
    EXPECT_EQ(files.readSave("save"), second);
}

TEST_F(Storage, AFailedWriteLeavesTheOldFile) {
    files.writeSave("save", first);
    // A directory under this name keeps the new content from being written there.
    std::filesystem::create_directory(host.saves.path("save.tmp"));
    EXPECT_FALSE(write(files, "save", second));
    EXPECT_EQ(files.readSave("save"), first);
}

TEST_F(Storage, AKillLeavesTheOldFileOrTheNewOne) {
    files.writeSave("save", first);
    // The delay before the kill grows from 500 to 5430 microseconds, so it strikes at different
    // moments of a write.
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // Only the child, where fork returned 0, enters this loop, and it stays there until
        // killed.
        while (writer == 0) {
            files.writeSave("save", second);
            files.writeSave("save", first);
        }
        ::usleep(500 + 170 * round);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        const Value::Map left = files.readSave("save");
        ASSERT_TRUE(left == first || left == second);
    }
}

TEST_F(Storage, ADamagedSaveIsMovedAsideButNeverOverAnEarlierOne) {
    for (const char* damage : {"one", "two"}) {
        host.saves.write("save", damage);
        EXPECT_TRUE(files.readSave("save").empty());
        EXPECT_FALSE(files.hasSave("save"));
    }
    EXPECT_EQ(host.saves.read("save.damaged"), "one");
    EXPECT_EQ(host.saves.read("save.damaged.2"), "two");
}

TEST_F(Storage, KeyValuesOutliveTheRun) {
    KeyValueStore(files).write("TimeNo6", 1'700'000'000);
    // A separate store writes the second key, so it must keep the first one.
    KeyValueStore(files).write("other", -1);
    const KeyValueStore store(files);
    EXPECT_EQ(store.read("TimeNo6"), 1'700'000'000);
    EXPECT_EQ(store.read("other"), -1);
    EXPECT_EQ(store.read("absent", 9), 9);
}

}  // namespace
}  // namespace engine
