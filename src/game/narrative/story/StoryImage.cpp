/*
 * Shows numbered pictures through one sprite, which is made on the first `show` and reused after
 * that. Its position and scale are chosen at that moment from the type, so `init` has to come
 * first. On the main screen, `show` also sets off particles, a sound and a timed `hide`.
 */
#include "game/narrative/story/StoryImage.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kPicture{.z = 1, .tag = 10};
constexpr float kCelebrationSeconds = 2.0f;

struct Placement {
    Vec2 position;
    float scale;
};

Placement placementOf(StoryImage::Type type) {
    if (type == StoryImage::Type::Story) return {fromCentre(0, 384), 0.74f};
    if (type == StoryImage::Type::EvolutionPop) return {{375, 500}, 0.61f};
    return {fromCentre(0, 58), 1.0f};
}

}  // namespace

void StoryImage::show(int number) {
    // The first test matters for number 0, which equals the starting `lastNumber_` while there is
    // no sprite yet.
    if (!picture_ || number != lastNumber_) setPicture(number);
    picture_->setVisible(true);
    if (type_ == Type::MainScreen) celebrate();
}

void StoryImage::hide() {
    if (picture_) picture_->setVisible(false);
}

void StoryImage::setPicture(int number) {
    lastNumber_ = number;
    // Kept in a member because showing the same number again skips this method, and `celebrate`
    // still needs the sound.
    sound_ = formatted("%s.mp3", ParamLoader::getStageParam(KEY_STAGE_PARAM::StoryPictureSound, number));
    // Picture 7 is story_image07.png.
    const std::string name = formatted("story_image%02d.png", number);
    if (picture_) return QBUtil::replaceSprite(*picture_, name);
    const Placement placement = placementOf(type_);
    picture_ = &add(QBUI::createSprite(name, placement.position), kPicture);
    picture_->setScale(placement.scale);
}

void StoryImage::celebrate() {
    ParticleController::expLarge(*this, picture_->position());
    scheduleOnce("hideTimer", kCelebrationSeconds, [this] { hide(); });
    gam().seExpL(sound_);
}

}  // namespace game
