// One row of the settings: a sloped gauge whose arrow is tapped or dragged to a level, the highest at the
// left.
#pragma once

#include "game/Prelude.h"

namespace game {

class SettingSlider : public Layer {
public:
    using Listener = std::function<void(int level)>;

    static Handle<SettingSlider> create() { return make<SettingSlider>(); }

    // `base` is the middle of the gauge's left edge. There are at least two levels.
    void init(std::string_view gauge, std::string_view arrow, Vec2 base, int levelCount, int level);
    // Hears of a new level once, when the finger lifts.
    void addReplaceEventListener(Listener listener) { listener_ = std::move(listener); }

    Vec2 levelToPoint(int level) const;
    int tapPointToLevel(Vec2 point) const;
    bool isTapGauge(Vec2 point) const;
    bool isTapArrow(Vec2 point) const;
    Vec2 getAdjustParentPoint(Vec2 onCanvas) const { return fromCanvas(onCanvas); }

private:
    void initTouch();
    void initGauge(std::string_view picture);
    void initArrow(std::string_view picture);
    bool reaches(Vec2 point) const { return isTapArrow(point) || isTapGauge(point); }
    bool belongsToAnotherRow(Vec2 point) const;
    bool checkTap(Vec2 point);
    void moveArrow(Vec2 point);
    void checkTapEnd();
    void setArrowNowLevelPos() { arrow_->setPosition(levelToPoint(level_)); }
    Vec2 onSlope(float x) const;

    Sprite* gauge_ = nullptr;
    Sprite* arrow_ = nullptr;
    Vec2 base_;
    int levelCount_ = 2;
    int level_ = 0;
    bool dragging_ = false;
    Vec2 tapPoint_;
    Listener listener_;
};

}  // namespace game
