/*
 * Lays out a large popup from two tables, one of banners and one of paragraphs. A tap on a banner
 * hands its number to transStore, which looks up the page and leaves the popup open.
 */
#include "game/shell/popups/UpdateInfoPopup.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr int kContentZ = 1;
constexpr Slot kClose{.z = kContentZ, .tag = 0};
constexpr int kCloseCode = 2;

struct Banner {
    int number;  // Also its tag.
    float y;
    std::string_view page;
};

// The rows are 145 apart. The numbers double as tags in the picture, so they must stay clear of
// the cross's 0 and the paragraphs' 4 and 5.
constexpr std::array<Banner, 3> kBanners{{
    {1, 474, URL_ANDROID_BANNER01},
    {2, 329, URL_ANDROID_BANNER02},
    {3, 184, URL_ANDROID_BANNER03},
}};

struct Paragraph {
    KEY_TEXT key;
    int tag;
    float y;
    LabelStyle style;
};

const Paragraph kParagraphs[] = {
    {KEY_TEXT::UpdateInfoUpper, 4, 990, {.size = 27, .box = {630, 150}}},
    {KEY_TEXT::UpdateInfoLower, 5, 682, {.size = 24, .box = {630, 90}}},
};

}  // namespace

UpdateInfoPopup::UpdateInfoPopup() : QBBasePopup("popup_l.png") {
    addCloseButton(kClose, kCloseCode);
    for (const Banner& banner : kBanners) {
        auto button = QBUI::createButtonUpdateInfo(middle(banner.y), banner.number);
        onTap(picture().add(button, kContentZ, banner.number), {.sparkle = false},
              [number = banner.number] { transStore(number); });
    }
    for (const Paragraph& paragraph : kParagraphs) {
        // Read afresh: on the title, the language may just have been changed.
        const std::string words = ParamLoader::getParamTextWithLoad(paragraph.key);
        picture().add(QBUI::createLabel(words, middle(paragraph.y), paragraph.style), kContentZ,
                      paragraph.tag);
    }
}

std::string_view UpdateInfoPopup::transStore(int banner) {
    const auto* found = std::ranges::find(kBanners, banner, &Banner::number);
    // Number 2 finds the second entry, while 7 finds none and falls back to the front one. The
    // table must therefore keep its default banner first and never be empty.
    return (found != kBanners.end() ? *found : kBanners.front()).page;
}

}  // namespace game
