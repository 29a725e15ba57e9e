/*
 * Lists a job for each ABC score and holds the recipe that turns one into an MP3. The text is read
 * while listing, because the level and the key both depend on it; playing, mastering and encoding
 * wait until the job's make is called. A score that cannot be read or has a bad level becomes a
 * failed job, and the others are still listed.
 */
#include "bake/sound/ScoreJobs.h"

#include <sstream>

#include "bake/Digest.h"
#include "bake/Disk.h"
#include "bake/sound/Mp3Encoder.h"
#include "bake/sound/Orchestra.h"
#include "engine/storage/Files.h"

namespace bake {
namespace {

// Raise this when the same scores should give other bytes.
constexpr int kScoreRecipe = 1;

struct Kind {
    const char* folder;
    bool loops;
    double usualLoudness;
};
// Music is made louder than effects because the game plays it at a fifth of its level, 14 dB down.
constexpr Kind kKinds[] = {{"music", true, -18}, {"sound", false, -28}};

Result<double> loudnessOf(const std::string& text, const Kind& kind) {
    // The newline ties the directive to the start of a line, so it is not found on the very first
    // line of a score. The first match counts.
    constexpr std::string_view kDirective = "\n%%loudness";
    const std::size_t found = text.find(kDirective);
    if (found == text.npos) return kind.usualLoudness;
    double lufs = 0;
    std::istringstream(text.substr(found + kDirective.size())) >> lufs;
    // Text that is not a number leaves lufs at 0, so this one test also catches a missing or
    // unreadable level.
    if (lufs >= 0) return Failure{"%%loudness needs a negative number of LUFS"};
    return lufs;
}

Result<Bytes> bakeScore(const Path& score, bool loops, double loudness) {
    Result<Performance> performance = perform(score);
    if (!performance) return performance.failure();
    Recording& sound = performance->sound;
    if (loops) {
        sound.foldIntoLoop(performance->lastFrame);
    } else {
        sound.trim();
    }
    // Levelling comes last, since folding adds the tail's energy to the start and trimming takes
    // samples away.
    sound.setLoudness(loudness);
    return encodeMp3(sound);
}

Job scoreJob(const Path& score, const Kind& kind) {
    // Only the stem names the output, so scores in the two folders need different stems.
    const std::string output = score.stem().string() + ".mp3";
    const Result<std::string> text = engine::readFile(score);
    const Result<double> loudness = text ? loudnessOf(*text, kind) : text.failure();
    if (!loudness) return failedJob(output, score, loudness.failure());
    // The key covers what the result depends on, with the folder standing for whether it loops.
    // The lambda holds copies because it outlives this function's locals.
    return {.output = output,
            .source = score,
            .key = digestOf("score", kScoreRecipe, kind.folder, *loudness, *text),
            .make = [score, loops = kind.loops, lufs = *loudness] { return bakeScore(score, loops, lufs); }};
}

}  // namespace

void addScoreJobs(const Path& content, Jobs& jobs) {
    for (const Kind& kind : kKinds) {
        for (const Path& score : filesUnder(content / kind.folder, ".abc"))
            jobs.push_back(scoreJob(score, kind));
    }
}

}  // namespace bake
