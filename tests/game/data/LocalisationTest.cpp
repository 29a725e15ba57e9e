/*
 * Checks how a language is chosen, from the number in the save store, from a tag or from the
 * device's locale, and how that choice sets the table file's suffix and the tag used for text.
 */
#include "game/data/Localisation.h"

#include "game/data/DataTest.h"

namespace game {
namespace {

using enum LOCALIZE_LANG;
using Localisation = DataTest;

TEST_F(Localisation, TheStoredNumberChoosesTheTablesAndTheGlyphs) {
    // French and Thai are kept as languages but use the English tables and tag. The numbers -1,
    // which is the stored default, and 9 name no language and end in Simplified Chinese here.
    const struct {
        int stored;
        LOCALIZE_LANG language;
        std::string_view file;
        std::string_view tag;
    } cases[] = {{-1, SimplifiedChinese, "t_zh-Hans", "zh-Hans"},
                 {0, Japanese, "t_jp", "ja"},
                 {3, TraditionalChinese, "t_zh-Hant", "zh-Hant"},
                 {4, Korean, "t_kr", "ko"},
                 {5, French, "t_en", "en"},
                 {8, Thai, "t_en", "en"},
                 {9, SimplifiedChinese, "t_zh-Hans", "zh-Hans"}};
    launch();
    for (const auto& [stored, language, file, tag] : cases) {
        gdm().setLanguage(stored);
        EXPECT_EQ(getLocaLizedLanguageWithDB(), language) << stored;
        EXPECT_EQ(getLocalizedFileName("t"), file);
        EXPECT_EQ(languageTag(), tag);
    }
}

TEST_F(Localisation, OnlyTheLanguagesThatTheGameSpeaksCanBeAskedFor) {
    EXPECT_EQ(parseLanguageTag("ko"), Korean);
    EXPECT_EQ(parseLanguageTag("zh-Hant"), TraditionalChinese);
    // "kr" is the suffix of the Korean tables, not a tag, and "zh" does not say which script.
    for (const char* tag : {"fr", "zh", "kr", ""}) EXPECT_FALSE(parseLanguageTag(tag)) << tag;
}

TEST_F(Localisation, TheDevicesLanguageIsRecognised) {
    // "zh-HK" names no script, so the region has to decide. German falls back to English.
    const std::pair<engine::DeviceLocale, LOCALIZE_LANG> cases[] = {
        {{"zh", "CN", "zh-Hans-CN"}, SimplifiedChinese},
        {{"zh", "HK", "zh-HK"}, TraditionalChinese},
        {{"th", "TH", "th-TH"}, Thai},
        {{"de", "DE", "de-DE"}, English}};
    for (const auto& [locale, language] : cases) {
        host.deviceLocale = locale;
        EXPECT_EQ(getLocaLizedLanguage(), language) << locale.name;
        EXPECT_EQ(getLocaLizedLanguage_ios(), language) << locale.name;
    }
}

}  // namespace
}  // namespace game
