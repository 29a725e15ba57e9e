/*
 * Builds the whole debug log as one scrolling list when the layer is constructed. The lines are
 * read once, so entries logged later appear only in a newly made layer. The list's height follows
 * from the number of lines, and the close button leads back to the debug scene.
 */
#include "game/shell/debug/DebugLogLayer.h"

#include "engine/widget/ScrollView.h"
#include "game/shell/TransScenes.h"
#include "game/shell/debug/DebugLayer.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Colour kListColour{255, 255, 0};
constexpr float kTopMargin = 50;
constexpr float kBottomMargin = 100;
constexpr float kLineHeight = 23;
constexpr float kTextSize = 20;
constexpr float kCloseY = -618;

}  // namespace

DebugLogLayer::DebugLogLayer() {
    initBackLayer();
    initScroll();
    initMenu();
}

void DebugLogLayer::initBackLayer() {
    setBackLayerColor(kWhite, DebugLayer::kBackLayer);
}

void DebugLogLayer::initScroll() {
    const std::vector<std::string> lines = gdm().getDebugLog();
    const Size canvas = canvasSize();
    // The spare line keeps the height above zero for an empty log: no lines give 23, ten give 253.
    const float listHeight = kLineHeight * float(lines.size() + 1);
    // A short log gets a window just as high as itself; a long one is cut to the canvas less both
    // margins, and scrolls.
    const float windowHeight = std::min(listHeight, canvas.height - kTopMargin - kBottomMargin);

    ScrollView& list = add(ScrollView::create({canvas.width, windowHeight}), DebugLayer::kContentZ);
    list.setAnchor(anchor::kTop);
    list.setPosition({canvas.width / 2, canvas.height - kTopMargin});
    list.setBackground(kListColour);
    list.setBarAlwaysShown(true);
    list.setContentHeight(listHeight);

    // Heights count up from the content's bottom, so the first line starts at the top: with ten
    // lines at 241.5, and the last at 34.5.
    float y = listHeight - kLineHeight / 2;
    for (const std::string& line : lines) {
        list.content().add(
            QBUI::createLabel(line, {canvas.width / 2, y}, {.size = kTextSize, .colour = kBlack}));
        y -= kLineHeight;
    }
}

void DebugLogLayer::initMenu() {
    Button& close = add(QBUI::createButtonDebugText(fromCentre(0, kCloseY), "閉じる"), DebugLayer::kContentZ);
    onTap(close, {.sparkle = false, .sound = false}, [] { gts().toDebugScene(); });
}

}  // namespace game
