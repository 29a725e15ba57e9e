/*
 * Turns the stored language number into a file suffix and a typesetter tag, and maps the device's
 * locale to a language. The table is indexed by the enum's numbers, so both must keep one order.
 * The choice in force is read from the save store at each call. File names and tags fall back to
 * English for a language that is switched off, while the stored choice stays as it was.
 */
#include "game/data/Localisation.h"

#include <array>
#include <utility>

#include "engine/text/Typesetter.h"
#include "game/Prelude.h"
#include "game/data/Constants.h"
#include "game/data/GameDM.h"
#include "game/data/ParamLoader.h"
#include "game/data/Services.h"

namespace game {
namespace {

using enum LOCALIZE_LANG;

struct Language {
    LOCALIZE_LANG id;
    std::string_view tag;
    std::string_view fileSuffix;
    bool enabled;
};

// In the order of their numbers.
constexpr std::array kLanguages{
    Language{Japanese, "ja", "_jp", true},
    Language{English, "en", "_en", true},
    Language{SimplifiedChinese, "zh-Hans", "_zh-Hans", LANG_ZH_HANS_ENABLED},
    Language{TraditionalChinese, "zh-Hant", "_zh-Hant", LANG_ZH_HANT_ENABLED},
    Language{Korean, "ko", "_kr", LANG_KR_ENABLED},
    Language{French, "fr", "_fr", LANG_FR_ENABLED},
    Language{Italian, "it", "_it", LANG_IT_ENABLED},
    Language{Spanish, "es", "_es", LANG_ES_ENABLED},
    Language{Thai, "th", "_th", LANG_TH_ENABLED},
};

// Indexes without a check, so the id must be one of the enum's named values.
const Language& describe(LOCALIZE_LANG id) {
    return kLanguages[static_cast<std::size_t>(id)];
}

const Language& languageOfTables() {
    const Language& language = describe(getLocaLizedLanguageWithDB());
    return language.enabled ? language : describe(English);
}

}  // namespace

// A stored number outside the table, such as -1 or 9, gives Simplified Chinese. While there is no
// save store, the key's fallback stands in for the stored number.
LOCALIZE_LANG getLocaLizedLanguageWithDB() {
    const int stored = hasSaveStore() ? gdm().getLanguage() : keys::kLanguage.fallback;
    return stored >= 0 && stored < std::ssize(kLanguages) ? kLanguages[stored].id : SimplifiedChinese;
}

std::string getLocalizedFileName(std::string_view base) {
    std::string name = std::string(base).append(languageOfTables().fileSuffix);
    logLine("ローカライズファイル名:%s", name);
    return name;
}

std::string_view languageTag() {
    return languageOfTables().tag;
}

std::optional<LOCALIZE_LANG> parseLanguageTag(std::string_view tag) {
    for (const Language& language : kLanguages) {
        if (language.enabled && language.tag == tag) return language.id;
    }
    return std::nullopt;
}

// The number is stored first, because the font lookup and languageTag both read it back from the
// save store.
void chooseLanguage(LOCALIZE_LANG language) {
    gdm().setLanguage(static_cast<int>(language));
    gdm().saveGameData();
    ParamLoader::updateFontname();
    engine::typesetter().setLanguage(languageTag());
}

bool postsGoToWeibo() {
    return WEIBO_ZHS_ENABLED && getLocaLizedLanguageWithDB() == LOCALIZE_LANG::SimplifiedChinese;
}

LOCALIZE_LANG getLocaLizedLanguage() {
    return getLocaLizedLanguage_android();
}

LOCALIZE_LANG getLocaLizedLanguage_android() {
    const DeviceLocale locale = host().locale();
    // The table's Chinese tags carry a script, so a bare "zh" would match none of them below; the
    // region decides instead.
    if (locale.language == "zh") return locale.region == "CN" ? SimplifiedChinese : TraditionalChinese;
    // Switched-off languages match here too; languageOfTables later gives them the English files.
    for (const Language& language : kLanguages) {
        if (language.tag == locale.language) return language.id;
    }
    return English;
}

LOCALIZE_LANG getLocaLizedLanguage_ios() {
    constexpr std::pair<std::string_view, LOCALIZE_LANG> kClues[] = {
        {"en", English},
        {"Hans", SimplifiedChinese},
        {"Hant", TraditionalChinese},
        {"zh-HK", TraditionalChinese},
        {"ja", Japanese},
        {"ko", Korean},
        {"fr", French},
        {"it", Italian},
        {"es", Spanish},
        {"th", Thai},
    };
    const std::string name = host().locale().name;
    // The first clue found anywhere in the name wins: "zh-Hant-TW" passes "en" and "Hans" and
    // stops at "Hant".
    for (const auto& [clue, language] : kClues) {
        if (name.find(clue) != std::string::npos) return language;
    }
    return English;
}

}  // namespace game
