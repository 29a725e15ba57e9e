/*
 * Builds nodes in layers. Small helpers place a node, pick its font and set the pressed scale; the
 * general label and button functions combine them; the named buttons only supply pictures and
 * titles. The kind structs run the other way: their call operators go back into QBUI's general
 * functions, or build the node themselves in the case of number labels. Each call makes a new
 * node, and the caller has to add it to the scene.
 */
#include "game/toolkit/QBUI.h"

#include "engine/storage/Files.h"
#include "game/data/Localisation.h"
#include "game/data/ParamLoader.h"
#include "game/toolkit/widgets/QBButtonOnScrollView.h"
#include "game/toolkit/widgets/QBToggleButton.h"

namespace game {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kCloseButtonInset = 30;
constexpr Size kDigitCell{23, 51};
constexpr float kDebugTitleSize = 20;
constexpr float kLongDebugTitleSize = 25;

// Keeps the concrete node type, so a caller gets back a Handle<Sprite> or Handle<Label> and not a
// plain node.
template <class T>
Handle<T> placed(Handle<T> node, Vec2 position, Vec2 anchor = anchor::kCentre) {
    node->setPosition(position);
    node->setAnchor(anchor);
    return node;
}

// Changes the button it is given and hands it back, so that it can wrap any creating call.
Handle<Button> shrinking(Handle<Button> button) {
    button->setPressedScale(kPressedScale);
    return button;
}

// The default is looked up at each call, not stored in the style, so one style can serve every
// language.
std::string fontOf(const LabelStyle& style) {
    return style.font ? *style.font : ParamLoader::getFontName();
}

// A name that matches no asset is taken as the name of a system font.
FontSource sourceOf(const std::string& font) {
    return files().hasAsset(font) ? FontSource::Asset : FontSource::System;
}

Handle<Label> label(std::string_view text, Vec2 position, const LabelStyle& style, FontSource source,
                    float outlineWidth = 0) {
    const TextStyle textStyle{fontOf(style),       source,      style.size, style.box, style.align,
                              style.verticalAlign, outlineWidth};
    auto made = placed(Label::create(text, textStyle), position, style.anchor);
    // A width of 0 means no outline. An outlined label gets its text colour from
    // setOutlinedColours in createLabelTTFOutline instead.
    if (outlineWidth == 0) made->setTint(style.colour);
    return made;
}

}  // namespace

Handle<Button> PictureButtonKind::operator()(Vec2 position) const {
    auto button = QBUI::createButton(position, source, pictures);
    return shrinksWhenPressed ? shrinking(button) : button;
}

Handle<Button> TextButtonKind::operator()(Vec2 position, std::string title) const {
    // The off picture fills both the pressed and the disabled slot. The title uses the language's
    // interface font, as a kind has no font of its own.
    return QBUI::createButtonPlistWithTextCQ(position, {on, off, off},
                                             {std::move(title), ParamLoader::getFontName(), size, colour});
}

Handle<BitmapLabel> NumberLabelKind::operator()(std::string_view digits, Vec2 position, float scale) const {
    // Any name without the .fnt ending is cut into cells of 23 by 51, starting at '0'. So '7' is
    // the eighth cell, 161 from the left edge of the strip.
    BitmapFont glyphs = font.ends_with(".fnt")
                            ? BitmapFont::fromFile(font)
                            : BitmapFont::fromGrid(textures().frameOrFile(font), kDigitCell, '0');
    // With the right edge fixed, a longer number grows to the left: going from 99 to 100 doesn't
    // move the last digit.
    auto made = placed(BitmapLabel::create(digits, std::move(glyphs)), position, anchor::kRight);
    made->setScale(scale);
    return made;
}

Picture QBUI::loadPicture(std::string_view name, PictureSource source) {
    // Looks only where it is told to. Unlike createSprite, it doesn't try the file when there is
    // no such frame.
    return source == PictureSource::Frame ? textures().frame(name) : textures().file(name);
}

Handle<Sprite> QBUI::createSprite(std::string_view name, Vec2 position, Vec2 anchor) {
    return placed(Sprite::create(textures().frameOrFile(name)), position, anchor);
}

Handle<ColourLayer> QBUI::createColorLayer(Size size, Colour colour, Vec2 position) {
    // The position is the layer's bottom left corner, not its centre as for the sprites and
    // buttons here.
    return placed(ColourLayer::create(colour, size), position, anchor::kBottomLeft);
}

Handle<Label> QBUI::createLabelKV(std::string_view text, Vec2 position, const LabelStyle& style) {
    // Read when the label is made, so a later change of language doesn't alter the font of labels
    // that already exist.
    const LOCALIZE_LANG language = getLocaLizedLanguageWithDB();
    const bool chinese =
        language == LOCALIZE_LANG::SimplifiedChinese || language == LOCALIZE_LANG::TraditionalChinese;
    return chinese ? createLabelTTF(text, position, style) : createLabel(text, position, style);
}

Handle<Label> QBUI::createLabel(std::string_view text, Vec2 position, const LabelStyle& style) {
    // Uses the system source even if the style names a font that exists as an asset.
    return label(text, position, style, FontSource::System);
}

Handle<Label> QBUI::createLabelTTF(std::string_view text, Vec2 position, const LabelStyle& style) {
    return label(text, position, style, sourceOf(fontOf(style)));
}

Handle<Label> QBUI::createLabelTTFOutline(std::string_view text, Vec2 position, const LabelStyle& style,
                                          Colour outline, int outlineWidth) {
    // An outline needs a font file, so there is no fallback to a system font as in createLabelTTF.
    // Callers must check for null before using the label.
    if (!files().hasAsset(fontOf(style))) {
        logLine("[ERROR!!] Font:[%s]が見つかりません", fontOf(style));
        return nullptr;
    }
    auto made = label(text, position, style, FontSource::Asset, float(outlineWidth));
    made->setOutlinedColours(style.colour, outline);
    return made;
}

Button::Pictures QBUI::loadPictures(const ButtonPictures& pictures, PictureSource source) {
    // Names left out of ButtonPictures are empty views, and are passed on as they are.
    return {loadPicture(pictures.normal, source), loadPicture(pictures.pressed, source),
            loadPicture(pictures.disabled, source)};
}

Handle<Button> QBUI::createButton(Vec2 position, PictureSource source, const ButtonPictures& pictures) {
    return placed(Button::create(loadPictures(pictures, source)), position);
}

Handle<Button> QBUI::createButtonLocal(Vec2 position, const ButtonPictures& pictures) {
    return createButton(position, PictureSource::File, pictures);
}

Handle<Button> QBUI::createButtonPlist(Vec2 position, const ButtonPictures& pictures) {
    return createButton(position, PictureSource::Frame, pictures);
}

Handle<Button> QBUI::createButtonCQ(Vec2 position, PictureSource source, const ButtonPictures& pictures) {
    return shrinking(createButton(position, source, pictures));
}

Handle<Button> QBUI::createButtonWithText(Vec2 position, PictureSource source, const ButtonPictures& pictures,
                                          const ButtonTitle& title) {
    auto button = createButton(position, source, pictures);
    // An empty text leaves the button without any title, so the font and colour given with it have
    // no effect.
    if (!title.text.empty())
        button->setTitle(title.text, {title.font, sourceOf(title.font), title.size}, title.colour);
    return button;
}

Handle<Button> QBUI::createButtonLocalWithText(Vec2 position, const ButtonPictures& pictures,
                                               const ButtonTitle& title) {
    return createButtonWithText(position, PictureSource::File, pictures, title);
}

Handle<Button> QBUI::createButtonPlistWithText(Vec2 position, const ButtonPictures& pictures,
                                               const ButtonTitle& title) {
    return createButtonWithText(position, PictureSource::Frame, pictures, title);
}

Handle<Button> QBUI::createButtonPlistWithTextCQ(Vec2 position, const ButtonPictures& pictures,
                                                 const ButtonTitle& title) {
    // The shrinking is applied last, to a button that already has its pictures and title.
    return shrinking(createButtonPlistWithText(position, pictures, title));
}

Handle<QBButtonOnScrollView> QBUI::createButtonOnScrollView(Vec2 position, PictureSource source,
                                                            const ButtonPictures& pictures) {
    // Shares the picture loading and placing of createButton, but makes the scroll view's own
    // button type, which createButton can't return.
    return placed(QBButtonOnScrollView::create(loadPictures(pictures, source)), position);
}

Handle<QBToggleButton> QBUI::createToggleButtonConfig(Vec2 position) {
    return QBToggleButton::create(position, PictureSource::Frame,
                                  {"btn_onoff01.png", "btn_onoff01.png", "btn_onoff02.png"});
}

// Sets the look and the state together, so that the two can't disagree. buttonSetEnableManual
// leaves the brightness alone and shows the state by tint.
void QBUI::buttonSetEnable(Button& button, bool on) {
    button.setBright(on);
    button.setEnabled(on);
}

void QBUI::buttonSetEnableManual(Button& button, bool on, Colour off) {
    button.setEnabled(on);
    // Enabling resets the tint to white, so a tint set elsewhere is lost.
    button.setTint(on ? kWhite : off);
}

Handle<Button> QBUI::createButtonPopClose(Vec2 position) {
    return createButtonCQ(position, PictureSource::Frame, {"pb_close.png"});
}

Handle<Button> QBUI::createButtonPopClose(const Node& picture) {
    // Measured from the picture's own origin, so the button belongs inside that picture. A picture
    // of 600 by 400 puts it at 570, 370.
    return createButtonPopClose(
        Vec2{picture.size().width - kCloseButtonInset, picture.size().height - kCloseButtonInset});
}

Handle<Button> QBUI::createButtonClosePopup(Vec2 position, std::string_view normal,
                                            std::string_view pressed) {
    // The pressed picture also serves as the disabled one. This button doesn't shrink, unlike
    // those from createButtonPopClose.
    return createButtonPlist(position, {normal, pressed, pressed});
}

Handle<Button> QBUI::createButtonUpdateInfo(Vec2 position, int banner) {
    // Banner 3 gives "banner03.png". ButtonPictures only views the formatted name, which lives
    // until the end of this statement, after the picture has been loaded.
    return createButtonCQ(position, PictureSource::Frame, {formatted("banner%02d.png", banner)});
}

Handle<Button> QBUI::createButtonShare(Vec2 position) {
    // Both are table entries called like functions, so they take the same position and give the
    // same kind of handle.
    return postsGoToWeibo() ? createButtonWeiboL(position) : createButtonTwitterL(position);
}

Handle<Button> QBUI::createButtonDebug(Vec2 position, const ButtonTitle& title) {
    return createButtonLocalWithText(position, {"btn_debug001.png"}, title);
}

Handle<Button> QBUI::createButtonDebugText(Vec2 position, std::string title) {
    // The font and colour not named here keep the defaults of ButtonTitle.
    return createButtonDebug(position, {.text = std::move(title), .size = kDebugTitleSize});
}

Handle<Button> QBUI::createButtonDebugLong(Vec2 position, std::string title) {
    return createButtonLocalWithText(position, {"btn_debug_long.png"},
                                     {.text = std::move(title), .size = kLongDebugTitleSize});
}

Handle<Button> QBUI::createButtonTransDebug(Vec2 position) {
    // Goes through createButtonDebugText and createButtonDebug, so a change to either also shows
    // here.
    return createButtonDebugText(position, "デバッグ");
}

}  // namespace game
