/*
 * Turns a fixed table of fonts into copy jobs, looking each one up by family and weight on this
 * machine and giving it the asset name from the table.
 */
#include "bake/SystemFonts.h"

#include "engine/text/SystemFonts.h"

namespace bake {
namespace {

struct SystemFont {
    const char* asset;
    const char* family;
    bool bold;
    const char* package;
};

constexpr SystemFont kFonts[] = {
    {"GenEiLateGoT-M.ttf", "Quicksand", true, "fonts-quicksand"},
    {"NotoSansCJK-Regular.ttc", "Noto Sans CJK JP", false, "fonts-noto-cjk"},
};

}  // namespace

void addSystemFontJobs(Jobs& jobs) {
    for (const SystemFont& font : kFonts) {
        const auto file = engine::findFontFamily(font.family, font.bold);
        const Failure missing{std::string("the font is not installed; it comes with ") + font.package};
        // A font that is not found still claims its asset name, so a copy from an earlier bake
        // stays.
        jobs.push_back(file ? copyJob(font.asset, file->path) : failedJob(font.asset, font.asset, missing));
    }
}

}  // namespace bake
