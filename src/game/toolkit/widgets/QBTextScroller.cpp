/*
 * Stacks labels downwards on one layer, `roll_`, then moves that whole layer up at a steady 75
 * points a second. `init` adds up the text's height and `setTextInitialPositionH` keeps the
 * starting height; `start` works out its distances from both, so they come first.
 */
#include "game/toolkit/widgets/QBTextScroller.h"

#include "game/toolkit/QBUI.h"

namespace game {
namespace {

constexpr Slot kBackground{.z = 10, .tag = 1};
constexpr Slot kRoll{.z = 20, .tag = 0};
constexpr Slot kLine{.z = 30, .tag = 2};
constexpr int kDebugColourZ = 1;
constexpr Colour kDebugColour{255, 140, 0, 100};

constexpr float kTopMargin = 10;
constexpr float kLineSpacing = 15;
constexpr float kPointsPerSecond = 75;

Action rise(float distance) {
    return moveBy(distance / kPointsPerSecond, {0, distance});
}

// Refers to the member instead of copying it, so a listener set after `start` is still called, and
// the scroller has to outlive the action.
Action notify(const std::function<void()>& listener) {
    return call([&listener] {
        if (listener) listener();
    });
}

}  // namespace

QBTextScroller::QBTextScroller() : roll_(add(Layer::create(), kRoll)) {
    roll_.setAnchor(anchor::kBottomLeft);
    setTextInitialPositionH(0);
}

void QBTextScroller::init(const std::vector<std::string>& lines, float size, const std::string& font,
                          Colour colour) {
    logLine("テキストルクロール:行数[%zd]", lines.size());
    // With size 20 the lines sit 30, 65 and 100 below the top, and three of them leave a height of
    // 135.
    textHeight_ = size + kTopMargin;
    for (const std::string& line : lines) {
        const Vec2 position{roll_.size().width / 2, roll_.size().height - textHeight_};
        roll_.add(QBUI::createLabelKV(line, position, {.size = size, .colour = colour, .font = font}), kLine);
        textHeight_ += size + kLineSpacing;
    }
}

void QBTextScroller::init(const Value::List& lines, float size, const std::string& font, Colour colour) {
    std::vector<std::string> texts;
    for (const Value& line : lines) texts.push_back(line.asText());
    init(texts, size, font, colour);
}

void QBTextScroller::setTextInitialPositionH(float height) {
    startHeight_ = height;
    roll_.setPosition({0, height - canvasSize().height});
}

void QBTextScroller::setBackGroundColor(Colour colour) {
    add(QBUI::createColorLayer(canvasSize(), colour, {}), kBackground);
}

void QBTextScroller::setDebugBgColor() {
    roll_.add(QBUI::createColorLayer(roll_.size(), kDebugColour, {}), kDebugColourZ);
}

void QBTextScroller::start() {
    logLine("[テキストスクロールスタート]");
    // With a canvas 1000 high, a text height of 135 and a start at 0, the first rise is 635 and
    // the second 500.
    const float halfScreen = canvasSize().height / 2;
    roll_.run(sequence(rise(halfScreen + textHeight_ - startHeight_), notify(halfwayListener_),
                       rise(halfScreen), notify(finishedListener_)));
}

}  // namespace game
