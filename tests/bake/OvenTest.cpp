/*
 * Bakes small text jobs into a temporary folder and checks what runJobs writes, removes, remembers
 * and reports. A job's text serves as both its content and its key, and each call of make raises a
 * counter, so a test can tell work done anew from work taken out of the cache. Runs within one
 * test build on what the earlier ones left in the assets and cache folders.
 */
#include "bake/Oven.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "bake/Disk.h"
#include "support/TempFolder.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Baking : public testing::Test {
protected:
    // The job keeps a pointer to the fixture for counting, so it must not outlive it.
    Job job(const std::string& output, const std::string& text) {
        return {.output = output, .source = text + ".source", .key = text, .make = [this, text] {
                    ++made;
                    return text;
                }};
    }

    // Joining does not raise the counter, so `made` tells of the pieces alone.
    static Job joined(const std::string& output, const Job& left, const Job& right) {
        return {.output = output,
                .key = left.key + '+' + right.key,
                .pieces = {left, right},
                .assemble = [](const std::vector<Bytes>& pieces) { return pieces[0] + pieces[1]; }};
    }

    Report run(const Jobs& jobs, const char* assets = "assets") {
        return runJobs(jobs, {folder.path(assets), folder.path("cache"), 3});
    }

    support::TempFolder folder;
    std::atomic<int> made = 0;
};

TEST_F(Baking, MakesOnlyWhatChangedAndRemembersEarlierVersions) {
    EXPECT_EQ(run({job("a", "one"), job("deep/b", "two")}).written, 2);
    EXPECT_EQ(run({job("a", "one"), job("deep/b", "two")}).written, 0);
    EXPECT_EQ(run({job("a", "uno"), job("deep/b", "two")}).written, 1);
    EXPECT_EQ(folder.read("assets/a"), "uno");

    // Going back to an earlier key must find its result in the cache: one, two and uno make 3, and
    // this run adds nothing.
    run({job("a", "one"), job("deep/b", "two")});
    EXPECT_EQ(folder.read("assets/a"), "one");
    EXPECT_EQ(made, 3);
}

TEST_F(Baking, OneChangedPieceLeavesTheOthersAlone) {
    run({joined("word", job("", "star"), job("", "dust"))});
    run({joined("word", job("", "star"), job("", "light"))});
    EXPECT_EQ(folder.read("assets/word"), "starlight");
    EXPECT_EQ(made, 3);
}

TEST_F(Baking, RemovesItsOwnLeftoversAndNothingElse) {
    run({job("a", "one"), job("deep/b", "two")});
    folder.write("assets/notes", "not baked");

    // The 1 is deep/b; its emptied folder goes too, without being counted.
    EXPECT_EQ(run({job("a", "one")}).removed, 1);
    EXPECT_FALSE(folder.has("assets/deep"));
    EXPECT_TRUE(folder.has("assets/a"));
    EXPECT_TRUE(folder.has("assets/notes"));
}

TEST_F(Baking, MendsSpoiltOutputsEvenFromASpoiltCache) {
    const Jobs jobs{job("a", "one"), job("b", "two")};
    run(jobs);
    folder.write("assets/a", "scribbled over");
    std::filesystem::remove(folder.path("assets/b"));
    // With the cache spoilt as well, the right bytes can come only from calling make again.
    for (const Path& entry : filesUnder(folder.path("cache")))
        ASSERT_TRUE(publishFile(entry, Bytes(40, 'x')));

    EXPECT_THAT(run(jobs).problems, IsEmpty());
    EXPECT_EQ(folder.read("assets/a"), "one");
    EXPECT_EQ(folder.read("assets/b"), "two");
}

TEST_F(Baking, ReportsEveryFailureEveryTimeAndBakesTheRest) {
    // Two jobs claim the output a: the first keeps it and the second becomes a problem. The second
    // attempt shows that a failure is not remembered as work done.
    const Jobs jobs{joined("word", job("", "star"), failedJob("", "dust.source", {"too dusty"})),
                    job("a", "one"), job("a", "two")};
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(run(jobs).problems,
                    ElementsAre("dust.source: too dusty", "two.source: a is already made from one.source"));
    }
    EXPECT_EQ(folder.read("assets/a"), "one");
    EXPECT_FALSE(folder.has("assets/word"));
}

TEST_F(Baking, ReportsAFolderThatCannotBeWritten) {
    folder.write("assets", "a file in the way");
    EXPECT_THAT(run({job("a", "one")}).problems, ElementsAre(testing::HasSubstr("cannot write")));
}

TEST_F(Baking, BakersThatShareACacheMakeEachThingOnce) {
    Jobs jobs;
    for (int i = 0; i < 50; ++i) jobs.push_back(job(std::to_string(i), std::to_string(i * i)));
    {
        // The thread is joined at the end of this block, so `made` is read only after both bakes
        // are over.
        const std::jthread other([&] { EXPECT_EQ(run(jobs, "theirs").written, 50); });
        EXPECT_EQ(run(jobs, "ours").written, 50);
    }
    EXPECT_EQ(made, 50);
    EXPECT_EQ(folder.read("theirs/7"), "49");
}

}  // namespace
}  // namespace bake
