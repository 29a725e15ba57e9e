/*
 * Offers a button for each enabled language, named in that language. A tap stores the choice,
 * requests the matching title picture and starts to close the popup. The caller learns of the
 * change only through its own closing callback, as TitleLayer does.
 */
#include "game/shell/popups/LangPopup.h"

#include "game/shell/launch/TitleLayer.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr float kFirstButtonY = 1160;
constexpr float kButtonStep = 150;

struct Choice {
    const char* ownName;
    LOCALIZE_LANG language;
    bool enabled = true;
};

constexpr Choice kChoices[] = {
    {"日本語", LOCALIZE_LANG::Japanese},
    {"English", LOCALIZE_LANG::English},
    {"简体字", LOCALIZE_LANG::SimplifiedChinese, LANG_ZH_HANS_ENABLED},
    {"繁體字", LOCALIZE_LANG::TraditionalChinese, LANG_ZH_HANT_ENABLED},
    {"한국어", LOCALIZE_LANG::Korean, LANG_KR_ENABLED},
    {"ไทย", LOCALIZE_LANG::Thai, LANG_TH_ENABLED},
};

// In the default font, since no one language's font has all these scripts.
Handle<Button> choiceButton(Vec2 position, const Choice& choice) {
    return QBUI::createButtonPlistWithTextCQ(position, {"btn_l_on.png", "btn_l_off.png", "btn_l_off.png"},
                                             {.text = choice.ownName, .colour = COLOR_GENERAL_BTN_L_TEXT});
}

}  // namespace

LangPopup::LangPopup() {
    initPopup();
    initMenu();
}

void LangPopup::initPopup() {
    setBackLayerColor(kDim);
    setPopup("popup_l.png", PictureSource::File, ShowType::Scale);
}

void LangPopup::initMenu() {
    addCloseButton({}, 0);
    float y = kFirstButtonY;
    for (const Choice& choice : kChoices) {
        // Skipped before y moves, so a disabled language leaves no gap: with only Japanese,
        // English and Thai, the buttons stand at 1160, 1010 and 860.
        if (!choice.enabled) continue;
        onTap(picture().add(choiceButton(middle(y), choice)), [this, language = choice.language] {
            // A tap that isn't admitted changes neither the language nor the popup.
            if (!firstChoice_.admit()) return;
            updateLang(language);
            startClosePopup(0);
        });
        y -= kButtonStep;
    }
}

void LangPopup::updateLang(LOCALIZE_LANG language) {
    chooseLanguage(language);
    textures().loadInBackground(TitleLayer::pictureFor(language));  // It shows once we have closed.
}

}  // namespace game
