/*
 * Answers font queries from fontconfig's catalogue, which loads in the background from the first
 * call on; a search made earlier waits for it. Both searches share one routine: a test sifts the
 * installed fonts, then fontconfig ranks what is left. A catalogue that fails to load and a test
 * that no font passes both give an empty result.
 */
#include "engine/text/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <memory>
#include <span>

namespace engine {
namespace {

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

const std::shared_future<Config>& catalogue() {
    // The static keeps the future alive. A future from std::async that is thrown away would wait
    // for its thread in the destructor, and warmSystemFonts would block.
    static const std::shared_future<Config> loading =
        std::async(std::launch::async, [] { return Config(FcInitLoadConfigAndFonts(), FcConfigDestroy); });
    return loading;
}

const FcChar8* fcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

bool hasFlag(const FcPattern* font, const char* flag) {
    FcBool value = FcFalse;
    return FcPatternGetBool(font, flag, 0, &value) == FcResultMatch && value;
}

bool isOfFamily(const FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    // A font can list several family names, so they are tried in turn until the index runs past
    // the last.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, fcText(family)) == 0) return true;
    }
    return false;
}

bool hasCharacter(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

std::optional<FontFile> fileOf(const FcPattern* font) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    // The path belongs to the pattern, so it is copied before the pattern goes. A font without an
    // index keeps face 0.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(font, FC_INDEX, 0, &file.index);
    return file;
}

template <class Test>
std::optional<FontFile> bestFont(const std::string& family, bool bold, Test suits) {
    FcConfig* config = catalogue().get().get();
    FcFontSet* installed = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
    if (!installed) return std::nullopt;

    // Sifting first leaves fontconfig a handful of fonts to rank, however many the machine has.
    const FontSet candidates(FcFontSetCreate(), FcFontSetDestroy);
    for (FcPattern* font : std::span(installed->fonts, installed->nfont)) {
        if (!suits(font) || !hasFlag(font, FC_OUTLINE) || hasFlag(font, FC_COLOR)) continue;
        // The set releases its patterns when it is destroyed. This extra reference pays for that,
        // and the catalogue keeps its own.
        FcPatternReference(font);
        FcFontSetAdd(candidates.get(), font);
    }
    if (candidates->nfont == 0) return std::nullopt;

    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Matching expects both substitutions, in this order: first the rules of the configuration,
    // which also turn "sans-serif" into real families, then defaults for whatever is still unset.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcFontSet* sets[] = {candidates.get()};
    FcResult result = FcResultNoMatch;
    // The match is the nearest candidate, not an exact one: a family without a bold face still
    // yields its closest weight.
    const Pattern best(FcFontSetMatch(config, sets, 1, wanted.get(), &result), FcPatternDestroy);
    return best ? fileOf(best.get()) : std::nullopt;
}

}  // namespace

void warmSystemFonts() {
    catalogue();
}

std::optional<FontFile> findFontFamily(const std::string& family, bool bold) {
    return bestFont(family, bold, [&](const FcPattern* font) { return isOfFamily(font, family); });
}

std::optional<FontFile> findFontWith(char32_t character, bool bold) {
    return bestFont("sans-serif", bold, [&](const FcPattern* font) { return hasCharacter(font, character); });
}

}  // namespace engine
