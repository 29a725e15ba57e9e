// Which language the game speaks, and which tables belong to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The numbers are stored in saves.
enum class LOCALIZE_LANG {
    Japanese = 0,
    English = 1,
    SimplifiedChinese = 2,
    TraditionalChinese = 3,
    Korean = 4,
    French = 5,
    Italian = 6,
    Spanish = 7,
    Thai = 8,
};

// The language in force: the stored one, or Simplified Chinese when none has been chosen.
LOCALIZE_LANG getLocaLizedLanguageWithDB();
// "db_text" becomes "db_text_en". A language that is switched off uses the English tables.
std::string getLocalizedFileName(std::string_view base);
// The language of those tables, as the typesetter names it: "ja", "en", "zh-Hans", "zh-Hant" or "ko".
std::string_view languageTag();
// The language that such a tag names, for --language. Nothing for one that the game does not speak.
std::optional<LOCALIZE_LANG> parseLanguageTag(std::string_view tag);

// Stores and saves the player's choice, and switches the font. Tables already read keep their language.
void chooseLanguage(LOCALIZE_LANG language);
// Rather than to Twitter.
bool postsGoToWeibo();

// The device's language; English when the game has no number for it.
LOCALIZE_LANG getLocaLizedLanguage();
LOCALIZE_LANG getLocaLizedLanguage_android();
LOCALIZE_LANG getLocaLizedLanguage_ios();

}  // namespace game
