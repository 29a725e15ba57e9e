/*
 * Gathers the jobs for all content into one list, runs them, and adds the verdict on the atlas
 * budget to their report.
 */
#include "bake/Bake.h"

#include "bake/Disk.h"
#include "bake/SystemFonts.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/sound/ScoreJobs.h"
#include "bake/sound/VoiceJobs.h"

namespace bake {
namespace {

// Outputs are named relative to the given folder, so tables/a/b becomes a/b. The three copied
// folders thus share one root, and their files need different names.
void addCopyJobs(const Path& folder, Jobs& jobs) {
    for (const Path& file : filesUnder(folder))
        jobs.push_back(copyJob(file.lexically_relative(folder), file));
}

// Every kind of content adds its jobs here. They start in this order, so the slowest come first.
Jobs planJobs(const Path& content, const engine::TextureKey& key) {
    Jobs jobs;
    addScoreJobs(content, jobs);
    addPictureJobs(content / "art", key, jobs);
    addVoiceJobs(content, jobs);
    addSystemFontJobs(jobs);
    for (const char* folder : {"tables", "particles", "fonts"}) addCopyJobs(content / folder, jobs);
    return jobs;
}

}  // namespace

Report bakeContent(const Path& content, const engine::TextureKey& key, const OvenSettings& settings) {
    Report report = runJobs(planJobs(content, key), settings);
    // Checked after the jobs have run, as it looks at the baked folder. Going over budget is one
    // more problem in the report, beside those of the jobs.
    if (const auto budget = checkAtlasBudget(settings.assets); !budget) {
        report.problems.insert((content / "art/atlas").string() + ": " + budget.failure().reason);
    }
    return report;
}

}  // namespace bake
