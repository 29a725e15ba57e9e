/*
 * Moves one food sprite through a cycle: Idle above the screen, Falling, Lying, Rising and Idle
 * again. The callbacks at the end of the sprite's action sequences set the next state, while put()
 * skips the fall and goes straight to Lying. The glitter belongs to Lying: settle() starts it and
 * startRise() ends it.
 */
#include "game/main/food/Esa.h"

#include "game/toolkit/QBRandom.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kSprite{.z = 10, .tag = 0};

// Heights and areas count from the canvas's centre.
constexpr float kParkingHeight = 1082;
constexpr float kFloorFront = -424;
constexpr float kFloorBack = -50;
constexpr float kFloorMargin = 50;
constexpr Rect kCharactersPlace{-120, -230, 265, 230};
constexpr Rect kGuidesCorner{-395, -430, 235, 220};

constexpr float kFallSeconds = 0.5f;
constexpr float kRiseSeconds = 0.3f;

struct Bounce {
    float seconds;
    Vec2 reach;  // From where the item first lands, going right.
    float height;
};
constexpr Bounce kFirstBounce{0.3f, {20, -8}, 100};
// Both reaches count from the aim, so this bounce goes 20 further sideways and the item rests 40
// from the aim, still inside kFloorMargin's 50.
constexpr Bounce kSecondBounce{0.2f, {40, -10}, 40};

float parkingY() {
    return canvasCentre().y + kParkingHeight;
}

Vec2 gaugePoint() {
    return fromCentre(-170, 602);
}

}  // namespace

void Esa::init(int stage) {
    stage_ = stage;
    createChara();
}

void Esa::createChara() {
    setChara(*this, ParamLoader::getStageParam(KEY_STAGE_PARAM::FoodPicture, stage_), ANIME_NUM_ESA,
             {.position = {0, parkingY()}, .slot = kSprite, .secondsEach = 0.3f});
}

void Esa::removeChara() {
    sprite().removeFromParent();
    removeCharaAnimeAll();
}

void Esa::updateChara(int stage) {
    if (stage == stage_) return;
    // The old sprite goes first, as init() puts the new one in the same slot.
    removeChara();
    init(stage);
}

Vec2 Esa::getRandomPoint() {
    // Draws again until the point misses both areas, so they must leave some of the floor free or
    // this never ends.
    while (true) {
        const Vec2 point{grd().randomFloatAtOnce(kFloorMargin, canvasSize().width - kFloorMargin),
                         canvasCentre().y + grd().randomFloatAtOnce(kFloorFront, kFloorBack)};
        const Vec2 offset = point - canvasCentre();
        if (!kCharactersPlace.contains(offset) && !kGuidesCorner.contains(offset)) return point;
    }
}

void Esa::put(Vec2 point) {
    sprite().setPosition(point);
    show();
    setZod(point.y);
    settle();
}

void Esa::startFall(int stage, bool bonus) {
    status_ = Status::Falling;
    updateChara(stage);
    fall(bonus);
}

void Esa::fall(bool bonus) {
    const Vec2 aim = getRandomPoint();
    const float side = grd().randomBernoulliAtOnce(0.5f) ? 1 : -1;
    sprite().setPosition({aim.x, parkingY()});
    show();
    const auto bounce = [aim, side](const Bounce& next) {
        return jumpTo(next.seconds, aim + Vec2{next.reach.x * side, next.reach.y}, next.height);
    };
    // settle() comes last because startEffect() reads the sprite's position. The item is Lying,
    // and so can be eaten, 0.5 + 0.3 + 0.2 = 1 second after the start.
    sprite().run(sequence(moveTo(kFallSeconds, aim), call([this, bonus] { fallSE(bonus); }),
                          bounce(kFirstBounce), bounce(kSecondBounce), call([this] { settle(); })));
    setZod(aim.y - 18);
}

void Esa::fallSE(bool bonus) {
    gam().seEsaDrop();
    if (bonus) return;
    for (const float bounceSeconds : {0.3f, 0.4f}) runAfter(bounceSeconds, [] { gam().seEsaDrop(); });
}

void Esa::settle() {
    startEffect();
    status_ = Status::Lying;
}

void Esa::startRise() {
    stopEffect();
    status_ = Status::Rising;
    // Posted at departure: ExpCounter itself waits 0.3 seconds, as long as the flight, before it
    // counts up.
    post(CUSTOM_EVENT_EXP_COUNTER_ADD);
    sprite().run(sequence(easeOut(moveTo(kRiseSeconds, gaugePoint()), 2.0f), vanish(), place({0, parkingY()}),
                          call([this] { status_ = Status::Idle; })));
}

void Esa::startEffect() {
    ParticleController::esakira(*this, sprite().position() + Vec2{0, 10});
}

void Esa::stopEffect() {
    ParticleController::endEsakira(*this);
}

// The lower an item lies, the nearer it is.
void Esa::setZod(float y) {
    // Runs from 0 at the back of the floor, centre - 50, to 374 at the front, centre - 424.
    setZ(static_cast<int>(canvasCentre().y + kFloorBack - y));
}

}  // namespace game
