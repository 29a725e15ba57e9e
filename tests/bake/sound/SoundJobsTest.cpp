/*
 * Plans sound jobs from scores, voices and tables written into a temporary folder, then makes the
 * files and checks their length, their sameness and the reasons given for bad sources. The bad
 * sources here still get a job, and the failure comes out of its make. The last test calls chirp
 * directly and measures its samples.
 */
#include <gmock/gmock.h>

#include <map>

#include "bake/sound/Chirps.h"
#include "bake/sound/ScoreJobs.h"
#include "bake/sound/VoiceJobs.h"
#include "engine/audio/Mp3Clip.h"
#include "support/TempFolder.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

const std::string kTuneHeader = "X:1\nT:Test\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n";

class SoundJobs : public testing::Test {
protected:
    // Should two jobs share an output, the later one replaces the earlier here.
    std::map<std::string, Job> plan() const {
        Jobs jobs;
        addScoreJobs(content.path(), jobs);
        addVoiceJobs(content.path(), jobs);
        std::map<std::string, Job> byOutput;
        for (const Job& job : jobs) byOutput[job.output] = job;
        return byOutput;
    }

    support::TempFolder content;
};

TEST_F(SoundJobs, ALoopLastsExactlyItsBarsAndBakesTheSameEveryTime) {
    // At 120 quarter notes a minute each lasts 0.5 s, so two bars of two last 2 s, with the
    // closing rest counted in.
    content.write("music/tune.abc", kTuneHeader + "%%MIDI program 10\nc e | g z |\n");
    // Copied, because the map that plan() returns is gone after this statement.
    const Job job = plan().at("tune.mp3");
    const Result<Bytes> file = job.make();
    ASSERT_TRUE(file) << file.failure().reason;

    // The margin is shorter than one MP3 frame, so a frame of padding would already be too long.
    EXPECT_NEAR(engine::Mp3Clip::parse(*file)->seconds(), 2, 0.004);
    EXPECT_TRUE(*job.make() == *file);
    EXPECT_FALSE(engine::Mp3Clip::parse(file->substr(0, file->size() / 2))) << "half a file must not pass";
}

TEST_F(SoundJobs, ABadScoreNamesItsFileAndTheReason) {
    const std::pair<std::string, const char*> cases[] = {
        {kTuneHeader + "%%MIDI program 10\nc e | g e c | c2 |\n", "time units"},
        {kTuneHeader + "%%MIDI program 10\nz2 |\n", "silent"},
        {kTuneHeader + "%%loudness soft\nc e |\n", "%%loudness"},
        {"a shopping list\n", "tune"},
    };
    for (const auto& [score, reason] : cases) {
        content.write("sound/bad.abc", score);
        const Job job = plan().at("bad.mp3");
        const Result<Bytes> file = job.make();
        ASSERT_FALSE(file) << score;
        EXPECT_THAT(job.source, HasSubstr("bad.abc"));
        EXPECT_THAT(file.failure().reason, HasSubstr(reason));
    }
}

TEST_F(SoundJobs, EachSpokenLineGetsTheVoiceOfItsSpeakerAsPortrayed) {
    content.write("sound/voices.txt",
                  "# A comment\nquin 72 9 1 0.3 2 0 0 -26\nquin02 81 9 1 0.3 2 0 0 -26\n");
    // The first and third texts have the same letters, but the first row also names quin02, whose
    // numbers start with 81 and not 72, so their clips must differ. The effect gets no file, hence
    // no 0402, as file names count lines from 1. For moth there is no voice, which shows only when
    // its clip is made.
    content.write("tables/db_end_chara",
                  "0\t4\t0\tquin\tR\t0\t0\tquin02\tsad\t0\n0\t4\t1\tquin\tN\t0\t0\t0\t0\t0\n"
                  "0\t4\t2\tquin\tN\t0\t0\t0\t0\t0\n0\t4\t3\tmoth\tN\t0\t0\t0\t0\t0\n");
    content.write("tables/db_end_en",
                  "0\t4\t0\tHello,\n0\t4\t0\tyou.\n0\t4\t1\t<<effect>>\n0\t4\t2\tHello,you.\n0\t4\t3\tHi.\n");

    const auto jobs = plan();
    ASSERT_THAT(jobs,
                ElementsAre(Key("voice_END_0401.mp3"), Key("voice_END_0403.mp3"), Key("voice_END_0404.mp3")));
    EXPECT_TRUE(*jobs.at("voice_END_0401.mp3").make() != *jobs.at("voice_END_0403.mp3").make());
    EXPECT_THAT(jobs.at("voice_END_0404.mp3").make().failure().reason, HasSubstr("moth"));
}

TEST(Chirps, FollowTheLengthAndPunctuationOfTheLine) {
    const Timbre timbre{.note = 72, .pace = 9, .chatter = 1.3, .loudness = -26};
    const auto frames = [&](std::string_view line) { return chirp(line, timbre).frames(); };
    // Counts the changes of sign in the last 0.05 s, where more means a higher pitch: a tone of
    // 1000 Hz would give about 100.
    const auto closingPitch = [&](std::string_view line) {
        const std::vector<float> samples = chirp(line, timbre).samples;
        int crossings = 0;
        for (std::size_t i = 1; i < framesIn(0.05); ++i) {
            crossings += (samples.rbegin()[i] < 0) != (samples.rbegin()[i + 1] < 0);
        }
        return crossings;
    };
    std::string speech;
    // This makes 760 characters, and the clip must still stay under 2 s.
    for (int i = 0; i < 40; ++i) speech += "And another thing, ";

    EXPECT_GT(frames("...!"), 0u);
    EXPECT_LT(frames("Mip."), frames("A star is in my crockery."));
    EXPECT_LT(frames("A star is in my crockery."), frames(speech));
    EXPECT_LT(frames(speech), framesIn(2));
    EXPECT_GT(closingPitch("It is tea?"), closingPitch("It is tea."));
    EXPECT_GT(closingPitch("It is tea."), closingPitch("It is tea..."));
}

}  // namespace
}  // namespace bake
