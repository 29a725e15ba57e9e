#include "bake/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <set>

namespace bake {
namespace {

struct SystemFont {
    const char* asset;
    const char* pattern;
    const char* package;
};

constexpr SystemFont kFonts[] = {
    {"GenEiLateGoT-M.ttf", "Quicksand:style=Bold:variable=false", "fonts-quicksand"},
    {"NotoSansCJK-Regular.ttc", "Noto Sans CJK JP:style=Regular:variable=false", "fonts-noto-cjk"},
};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Listing, unlike matching, never offers another font in place of a missing one.
std::set<Path> filesOf(const char* description) {
    const Owned<FcPattern> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(description)),
                                   FcPatternDestroy);
    const Owned<FcObjectSet> wanted(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    const Owned<FcFontSet> fonts(FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);

    std::set<Path> files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
            files.emplace(reinterpret_cast<const char*>(file));
        }
    }
    return files;
}

}  // namespace

void addSystemFontJobs(Jobs& jobs) {
    for (const SystemFont& font : kFonts) {
        const std::set<Path> files = filesOf(font.pattern);
        const Failure missing{std::string("the font is not installed; it comes with ") + font.package};
        jobs.push_back(files.empty() ? failedJob(font.asset, font.asset, missing)
                                     : copyJob(font.asset, *files.begin()));
    }
}

}  // namespace bake
