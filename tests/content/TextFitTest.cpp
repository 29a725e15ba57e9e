// In every language, every text has all its glyphs and fits the place where the game shows it.
#include <set>

#include "content/Content.h"
#include "engine/core/Format.h"
#include "engine/storage/Files.h"
#include "engine/text/SystemFonts.h"
#include "engine/text/Typesetter.h"
#include "game/data/Constants.h"
#include "game/data/Placeholder.h"
#include "game/data/TableKeys.h"
#include "support/FakeHost.h"

namespace content {
namespace {

using enum game::KEY_TEXT;

struct Place {
    float fontSize;
    engine::Size room;
    bool wraps;
};

// A label with dimensions of its own, at which it wraps.
constexpr Place box(float fontSize, float width, float height) {
    return {fontSize, {width, height}, true};
}

// A label that breaks only where its text does, with the room that its picture and its neighbours leave.
constexpr Place label(float fontSize, float width, int lines = 1) {
    return {fontSize, {width, lines * fontSize * engine::TextStyle::kLineHeight}, false};
}

constexpr float kPopupWidth = 660;  // Inside the frame.

constexpr Place kSpeakerName = label(30, 460);
constexpr Place kSpokenLine = box(25, 420, 224);
constexpr Place kQuestion = box(game::FONT_SIZE_QA_QUESTION, 640, 160);
constexpr Place kAnswer = label(game::FONT_SIZE_QA_ANSWER, 610, 2);
constexpr Place kAnswerBesideStamp = label(game::FONT_SIZE_QA_ANSWER, 480, 2);
constexpr Place kAnswerToConfirm = label(35, kPopupWidth);

struct InterfacePlace {
    Place place;
    std::vector<game::KEY_TEXT> texts;
    const char* shownAs = "%s";  // With the longest that the game puts next to the text.
    const char* filling = "";    // The longest that it puts in the text's placeholder.
};

const InterfacePlace kInterface[] = {
    // Buttons: small, large, and those of the curtain and the data book
    {label(game::SIZE_BTN_FONT, 216),
     {BonusTimePlay, BonusTimeGetGems, LikeItemUse, LikeItemBuy, HateItemUse, HateItemBuy, ShopBuy, ShopWatch,
      ForkYes, ForkNo, EmotionHintItems}},
    {label(game::SIZE_BTN_FONT, 450, 2),
     {ReviewAccept, ReviewNotNow, PlayAgainAfterFirstEnding, PlayAgain, MoreGames, WatchVideo,
      SpecialFoodRefillWithGems, SpecialFoodRefillWithVideo, TalkRefillWithGems, TalkRefillWithVideo}},
    {label(game::SIZE_BTN_FONT, 490),
     {TalkAgain, TalkEnd, OpeningTitle, ForkTitle, Ending1Title, Ending2Title, Ending3Title, Ending4Title,
      Ending5Title}},

    // Popups' titles, clear of the close button
    {label(40, 600), {ItemTitle, DataBookTitle, SettingsTitle}},
    {label(32, 600), {ShopTitle}},

    // The guide's balloon; under the refill offers an icon takes its lower part
    {box(30, 420, 230), {ReviewRequest, EndingHint, VideoOffer, ShareOffer}},
    {box(30, 420, 130), {SpecialFoodOffer, TalkOffer}},
    {box(25, 420, 275), {EmotionHint}},
    {box(25, 570, 95), {EmotionHintDrinks}},

    // Offers, rewards and messages
    {label(22, kPopupWidth), {VideoNote}},
    {label(24, 90), {CountdownPrefix, CountdownUnit}},
    {label(35, kPopupWidth), {VideoThanks}},
    {box(35, 600, 150), {GemsReceived, SpecialFoodRefilled, TalkRefilled, TalkUnlocked}},
    {label(35, kPopupWidth, 5), {SpecialFoodAlreadyFull, TalkAlreadyFull}},
    {box(27, 630, 150), {UpdateInfoUpper}},
    {box(24, 630, 90), {UpdateInfoLower}},

    // Items
    {label(30, 640), {BonusTimeHeading, DrinkHeading}},
    {label(25, 640), {BonusTimeExplanation, DrinkExplanation}},
    {label(30, 380), {GemName, LikeItemName, HateItemName}},
    {label(22, 410), {LikeItemEffect, HateItemEffect}},
    {label(30, 240), {GemUnit, LikeItemUnit, HateItemUnit}, "9,999 %s"},
    {label(24, 450), {BonusTimeShake, BonusTimeShakeNote}},

    // Shop
    {label(30, 178), {GemUnit}, "360 %s"},
    {box(28, 280, 100), {ShopVideoReady}},
    {box(28, 280, 100), {ShopVideoWait}, "%s 0:00:00"},
    {label(20, 130), {ShopVideoBalloon, ShopSecondPackBalloon, ShopLastPackBalloon}},

    // Settings, left of the sliders
    {label(30, 260), {SettingsMusic, SettingsSounds, SettingsVoices, SettingsNotifications}},

    // Talks and the fork
    {label(26, 150), {TalksLeft}, "%s", "3"},
    {kSpokenLine, {TalkOffer}},
    {label(30, kPopupWidth), {ForkConfirm}},

    // After an ending
    {box(30, 615, 90), {EndingReward}},
    {label(30, kPopupWidth, 2), {EndingRewardItems}},
    {label(30, 520), {StrokesOpening}},
    {label(40, kPopupWidth), {StrokesCount}, "%s", "9,999,999"},
    {label(30, 550), {StrokesClosing}},
    {label(30, kPopupWidth), {StrokesShareNote}},

    // The host shows these in its own way, so they only have to be there
    {box(20, 1000, 1000), {ShopTooManyGems, SpecialFoodReminder, PostGeneral, PostStrokes}},
};

class TextFit : public testing::TestWithParam<Language> {
protected:
    TextFit() { typesetter.setLanguage(GetParam().tag); }

    std::string localised(const std::string& table) const { return table + GetParam().suffix; }

    void expectFit(const Row& row, const std::string& text, const Place& place) {
        const engine::TextLayout layout = typesetter.layOut(
            text, {.font = font.text,
                   .source = fontIsAsset ? engine::FontSource::Asset : engine::FontSource::System,
                   .size = place.fontSize,
                   .box = place.wraps ? place.room : engine::Size{}});
        if (layout.missingGlyphs > 0) fault(row, "no font has some character of: " + text);

        constexpr float kRounding = 0.01f;
        const auto [width, height] = layout.textSize;
        if (width <= place.room.width + kRounding && height <= place.room.height + kRounding) return;
        fault(row, engine::formatted("takes %.0f x %.0f at size %.0f, where there is %.0f x %.0f: %s", width,
                                     height, place.fontSize, place.room.width, place.room.height, text));
    }

    struct HostWithTheAssets : support::FakeHost {
        HostWithTheAssets() { assetsPath = VELLOQUIN_ASSETS; }
    } host;
    engine::Files files{host};
    engine::Typesetter typesetter{files};
    const Row font = rowAt(localised("db_font"), 1);
    const bool fontIsAsset = GetParam().tag.starts_with("zh");
};

// Otherwise another would stand in, unnoticed, and the measures below would be that one's.
TEST_P(TextFit, TheFontIsThere) {
    const std::size_t bold = font.text.rfind(" Bold");
    const bool found =
        fontIsAsset
            ? files.hasAsset(font.text)
            : engine::findFontFamily(font.text.substr(0, bold), bold != std::string::npos).has_value();
    if (!found) fault(font, "there is no font " + font.text);
}

TEST_P(TextFit, InterfaceTexts) {
    std::set<int> placed;
    for (const auto& [place, texts, shownAs, filling] : kInterface) {
        for (game::KEY_TEXT key : texts) {
            const Row row = rowAt(localised("db_text"), static_cast<int>(key));
            if (row.text.empty()) fault(row, "the game shows this line, but it is empty");
            // After a tab, a counted text's form for one.
            for (const std::string& form : row.fields)
                expectFit(row, game::fillPlaceholder(shownAs, game::fillPlaceholder(form, filling)), place);
            placed.insert(row.line);
        }
    }
    for (const Row& row : readTable(localised("db_text"))) {
        if (!row.text.empty() && !placed.contains(row.line)) fault(row, "no place is known for: " + row.text);
    }
}

TEST_P(TextFit, HelpPages) {
    const Place page = box(GetParam().tag == "en" ? 18 : 20, 680, 320);
    for (const Row& row : textsOf(readTable(localised("db_help")), 1)) expectFit(row, row.text, page);
}

TEST_P(TextFit, SpeakersAndTheirLines) {
    for (const Row& row : readTable(localised("db_chara_name"))) expectFit(row, row.field(1), kSpeakerName);
    for (const Script* script : kScripts) {
        for (const Row& row : textsOf(readTable(localised(script->texts)), 3))
            expectFit(row, row.text, kSpokenLine);
    }
}

TEST_P(TextFit, QuestionsAndAnswers) {
    for (const Row& row : textsOf(readTable(localised("db_talk_qa")), 2)) {
        expectFit(row, row.text, row.number(1) == 0 ? kQuestion : kAnswer);
    }
    for (const Row& row : textsOf(readTable(localised("db_fork_qa")), 2)) {
        expectFit(row, row.text, row.number(1) == 0 ? kQuestion : kAnswerBesideStamp);
        if (row.number(1) > 0) expectFit(row, row.text, kAnswerToConfirm);
    }
}

INSTANTIATE_TEST_SUITE_P(In, TextFit, testing::ValuesIn(kLanguages), [](const auto& info) {
    std::string name = info.param.tag;
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace content
