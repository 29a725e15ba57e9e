// Makes the game's sprites, labels and buttons, so that their pictures, fonts and colours are fixed in one
// place. Nothing here adds a node to a parent.
#pragma once

#include "engine/text/BitmapLabel.h"
#include "game/Prelude.h"
#include "game/data/Constants.h"

namespace game {

class QBButtonOnScrollView;
class QBToggleButton;

enum class PictureSource { File, Frame };

struct LabelStyle {
    float size = SIZE_BTN_FONT;
    Colour colour = COLOR_POPUP_TEXT;
    Vec2 anchor = anchor::kCentre;
    Size box;  // Text wraps only in a box.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Centre;
    std::optional<std::string> font;  // The language's interface font, unless another is named.
};

// An empty name means no picture for that state.
struct ButtonPictures {
    std::string_view normal;
    std::string_view pressed;
    std::string_view disabled;
};

struct ButtonTitle {
    std::string text;
    std::string font;  // An asset or a system font; empty for the default.
    float size = SIZE_BTN_FONT;
    Colour colour = kBlack;
};

// The three kinds below are rows of QBUI's tables. Each is called like a function.

struct PictureButtonKind {
    ButtonPictures pictures;
    bool shrinksWhenPressed = true;
    PictureSource source = PictureSource::Frame;

    Handle<Button> operator()(Vec2 position) const;
};

struct TextButtonKind {
    std::string_view on;
    std::string_view off;  // Pressed, and disabled.
    Colour colour;
    float size = SIZE_BTN_FONT;

    Handle<Button> operator()(Vec2 position, std::string title) const;
};

// Digits whose right edge stands at the position.
struct NumberLabelKind {
    std::string_view font;  // A .fnt file, or a strip of equal cells from "0" on.

    Handle<BitmapLabel> operator()(std::string_view digits, Vec2 position, float scale = 1) const;
};

class QBUI {
public:
    QBUI() = delete;

    // --- Pictures and colours

    static Picture loadPicture(std::string_view name, PictureSource source);
    // An atlas frame of that name if there is one, else the file.
    static Handle<Sprite> createSprite(std::string_view name, Vec2 position, Vec2 anchor = anchor::kCentre);
    static Handle<ColourLayer> createColorLayerFull(Colour colour) { return ColourLayer::create(colour); }
    static Handle<ColourLayer> createColorLayer(Size size, Colour colour, Vec2 position);

    // --- Labels

    // The label for game text: from a font file in Chinese, from a system font in the other languages.
    static Handle<Label> createLabelKV(std::string_view text, Vec2 position, const LabelStyle& style = {});
    static Handle<Label> createLabel(std::string_view text, Vec2 position, const LabelStyle& style = {});
    // Without the font file, falls back to a system font.
    static Handle<Label> createLabelTTF(std::string_view text, Vec2 position, const LabelStyle& style = {});
    // Without the font file, null.
    static Handle<Label> createLabelTTFOutline(std::string_view text, Vec2 position, const LabelStyle& style,
                                               Colour outline, int outlineWidth);

    static constexpr NumberLabelKind createLabelAtlasNumber01{"number01.fnt"};
    static constexpr NumberLabelKind createLabelAtlasNumber02{"slot_number.png"};
    static constexpr NumberLabelKind createLabelAtlasNumber03{"slot_number_B.png"};
    static constexpr NumberLabelKind createLabelAtlasNumber04{"win_number.png"};
    static constexpr NumberLabelKind createLabelAtlasNumber05{"lose_number.png"};

    // --- Any button. "Local" pictures are files and "Plist" ones frames; "CQ" ones shrink while pressed.

    static Button::Pictures loadPictures(const ButtonPictures& pictures, PictureSource source);
    static Handle<Button> createButton(Vec2 position, PictureSource source, const ButtonPictures& pictures);
    static Handle<Button> createButtonLocal(Vec2 position, const ButtonPictures& pictures);
    static Handle<Button> createButtonPlist(Vec2 position, const ButtonPictures& pictures);
    static Handle<Button> createButtonCQ(Vec2 position, PictureSource source, const ButtonPictures& pictures);
    static Handle<Button> createButtonWithText(Vec2 position, PictureSource source,
                                               const ButtonPictures& pictures, const ButtonTitle& title);
    static Handle<Button> createButtonLocalWithText(Vec2 position, const ButtonPictures& pictures,
                                                    const ButtonTitle& title);
    static Handle<Button> createButtonPlistWithText(Vec2 position, const ButtonPictures& pictures,
                                                    const ButtonTitle& title);
    static Handle<Button> createButtonPlistWithTextCQ(Vec2 position, const ButtonPictures& pictures,
                                                      const ButtonTitle& title);

    static Handle<QBButtonOnScrollView> createButtonOnScrollView(Vec2 position, PictureSource source,
                                                                 const ButtonPictures& pictures);
    static Handle<QBToggleButton> createToggleButtonConfig(Vec2 position);

    static void buttonSetEnable(Button& button, bool on);
    // Tints the button `off` while it is disabled.
    static void buttonSetEnableManual(Button& button, bool on, Colour off);

    // --- Buttons with a title

    // clang-format off
    static constexpr TextButtonKind createButtonSmall{"btn_s_on.png", "btn_s_off.png", COLOR_GENERAL_BTN_S_TEXT};
    static constexpr TextButtonKind createButtonLarge{"btn_l_on.png", "btn_l_off.png", COLOR_GENERAL_BTN_L_TEXT};
    static constexpr TextButtonKind createButtonMovieSmall{"btn_s_move.png", "btn_s_off.png", COLOR_GENERAL_BTN_MOVIE_TEXT};
    static constexpr TextButtonKind createButtonMovieLarge{"btn_l_move.png", "btn_l_off.png", COLOR_GENERAL_BTN_MOVIE_TEXT};
    static constexpr TextButtonKind createButtonBuySmall{"btn_s_buy.png", "btn_s_off.png", COLOR_GENERAL_BTN_BUY_TEXT};
    static constexpr TextButtonKind createButtonBuyLarge{"btn_l_buy.png", "btn_l_off.png", COLOR_GENERAL_BTN_BUY_TEXT};
    static constexpr TextButtonKind createButtonEnd{"btn_end.png", "btn_end_off.png", COLOR_QA_BTN_TEXT};
    static constexpr TextButtonKind createButtonAnswer{"btn_answer.png", "", COLOR_QA_BTN_TEXT, FONT_SIZE_QA_ANSWER};
    static constexpr TextButtonKind createButtonStorySmall{"btn_story_on.png", "btn_story_off.png", COLOR_STORY_BTN_TEXT};
    static constexpr TextButtonKind createButtonStoryLarge{"btn_story_l_on.png", "btn_story_l_off.png", COLOR_STORY_BTN_TEXT};
    // clang-format on

    // --- Buttons that are a picture

    static constexpr PictureButtonKind createButtonMenuHelp{{"main_ui_menu_help.png"}};
    static constexpr PictureButtonKind createButtonMenuReview{{"main_ui_menu_review.png"}};
    static constexpr PictureButtonKind createButtonMenuApp{{"main_ui_menu_app.png"}};
    static constexpr PictureButtonKind createButtonMenuSetting{{"main_ui_menu_set.png"}};
    static constexpr PictureButtonKind createButtonMenuSpecial{{"main_ui_menu_sc.png"}};
    static constexpr PictureButtonKind createButtonMenuTwitter{{"main_ui_menu_tw.png"}};
    static constexpr PictureButtonKind createButtonMenuWeibo{{"main_ui_menu_weibo.png"}};
    static constexpr PictureButtonKind createButtonMainMenuEXPL{{"main_ui_exp.png"}};
    static constexpr PictureButtonKind createButtonMainMenuTalk{{"main_ui_emo.png"}};
    static constexpr PictureButtonKind createButtonMainMenuShop{{"main_ui_item.png"}};
    static constexpr PictureButtonKind createButtonMainMenuData{{"main_ui_data.png"}};
    static constexpr PictureButtonKind createButtonBaloonPlus{{"main_ui_shopitem.png"}};
    static constexpr PictureButtonKind createButtonEmoAtt{{"main_ui_item_attention.png"}};
    static constexpr PictureButtonKind createButtonTalk{
        {"main_ui_talk.png", "main_ui_talk_off.png", "main_ui_talk_off.png"}};
    static constexpr PictureButtonKind createButtonTextLeft{{"pb_btn_left.png"}};
    static constexpr PictureButtonKind createButtonTextRight{{"pb_btn_right.png"}};
    static constexpr PictureButtonKind createButtonTextSkip{{"talk_03.png", "talk_03_off.png"}, false};
    static constexpr PictureButtonKind createButtonTextClose{{"talk_02.png", "talk_02_off.png"}, false};
    static constexpr PictureButtonKind createButtonPopLeft = createButtonTextLeft;
    static constexpr PictureButtonKind createButtonPopRight = createButtonTextRight;
    static constexpr PictureButtonKind createButtonTwitterL{{"pb_l_twitter.png"}};
    static constexpr PictureButtonKind createButtonTwitterS{{"pb_s_twitter.png"}};
    static constexpr PictureButtonKind createButtonWeiboL{{"pb_l_weibo.png"}};
    static constexpr PictureButtonKind createButtonMovieL{{"pb_l_movie.png"}};
    static constexpr PictureButtonKind createButtonLang{{"title_language.png"}};
    static constexpr PictureButtonKind createButtonTitleFukidashi{
        {"sp_fukidashi.png", "sp_fukidashi.png", "sp_fukidashi.png"}};
    static constexpr PictureButtonKind createButtonPrivacypolicy{
        {"privacypolicy.png"}, true, PictureSource::File};

    static Handle<Button> createButtonPopClose(Vec2 position);
    // For the top right corner of a popup's picture.
    static Handle<Button> createButtonPopClose(const Node& picture);
    static Handle<Button> createButtonClosePopup(Vec2 position, std::string_view normal,
                                                 std::string_view pressed);
    static Handle<Button> createButtonUpdateInfo(Vec2 position, int banner);
    // The large share button of the service that posts go to in the current language.
    static Handle<Button> createButtonShare(Vec2 position);

    // --- Debug buttons

    static Handle<Button> createButtonDebug(Vec2 position, const ButtonTitle& title);
    static Handle<Button> createButtonDebugText(Vec2 position, std::string title);
    static Handle<Button> createButtonDebugLong(Vec2 position, std::string title);
    static Handle<Button> createButtonTransDebug(Vec2 position);
};

}  // namespace game
