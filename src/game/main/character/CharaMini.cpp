/*
 * Builds the figure from a tree of sprites, with head and hair on the body and the face on the
 * head, and gives it idle movement and an answer to stroking. The parts are first made in init, so
 * that must come before the other calls. Idle life is two loops that renew themselves: face
 * changes are timed on the body sprite and head sways on the head sprite, so stopping a sprite's
 * actions ends its loop. A heart event or a finished stroke breaks into the face loop with a short
 * reaction, which then leads back into it.
 */
#include "game/main/character/CharaMini.h"

#include "game/toolkit/QBRandom.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kBody{.z = 2, .tag = 0};
constexpr Slot kHead{.z = 10, .tag = 1};
constexpr Slot kHair{.z = -1, .tag = 2};
constexpr Slot kFace{.z = 20, .tag = 3};
constexpr Slot kHint{.z = 60, .tag = 7};
constexpr Slot kHintHand{.z = 60, .tag = 8};

constexpr Vec2 kNeck{CHARA_MINI_HEAD_X, CHARA_MINI_HEAD_Y};
constexpr Vec2 kHeadAnchor{CHARA_MINI_HEAD_ANCHOR_X, CHARA_MINI_HEAD_ANCHOR_Y};
constexpr float kTouchWidening = 1.5f;

constexpr int kNormalFace = 1;
constexpr int kLikeFace = 2;
constexpr int kHateFace = 3;
constexpr int kFirstIdleFace = 2;
constexpr float kReactionSeconds = 1.0f;

constexpr std::string_view kBodyTimer = "setBodyAnimation";
constexpr auto kStrokeHint = GameDM::ATT_TYPE::CharaMiniMark;

// Makes the part the first time, and only changes its picture from then on.
void setPart(Sprite*& part, const std::string& picture, Node& parent, Vec2 position, Vec2 anchor, Slot slot) {
    // Position, anchor and slot count only on the first call. Keeping the sprite also keeps its
    // children, so the head and the hint survive a change of the body's picture.
    if (part) return QBUtil::replaceSprite(*part, picture);
    part = &parent.add(QBUI::createSprite(picture, position, anchor), slot);
}

std::string numbered(std::string_view stem, int number) {
    return formatted("%s_%d.png", stem, number);
}

}  // namespace

CharaMini::CharaMini() {
    listen(CUSTOM_EVENT_CHARA_MINI_FACE_LIKE_TEMP, [this] { setFaceForHeartLike(); });
    listen(CUSTOM_EVENT_CHARA_MINI_FACE_HATE_TEMP, [this] { setFaceForHeartHate(); });
}

void CharaMini::init(int stage) {
    stage_ = stage;
    updateChara();
    // Comes after updateChara, because the hint is hung on the body.
    checkAttention();
    if (MAIN_CHARA_BODY_ANIMATION) startBodyAnime();
}

void CharaMini::evolusion(int stage) {
    stage_ = stage;
    updateChara();
    cancelTap();
}

void CharaMini::show() {
    body_->setVisible(true);
    cancelTap();
}

void CharaMini::hide() {
    body_->setVisible(false);
    cancelTap();
}

// --- The figure

std::string CharaMini::param(KEY_STAGE_PARAM key) const {
    return ParamLoader::getStageParam(key, stage_);
}

// The order matters: the head and hair need the body as their parent, and the face needs the head.
void CharaMini::updateChara() {
    setBody();
    setHead();
    setFace();
    if (MAIN_CHARA_HAIR_ENAVLED) setHair();
}

void CharaMini::setBody() {
    setPart(body_, param(KEY_STAGE_PARAM::BodyPicture) + ".png", *this,
            fromCentre(CHARA_MINI_POS_X_CENTER_GAP, CHARA_MINI_POS_Y), anchor::kBottom, kBody);
}

void CharaMini::setHead() {
    setPart(head_, param(KEY_STAGE_PARAM::HeadPicture) + ".png", *body_, kNeck, kHeadAnchor, kHead);
}

void CharaMini::setFace() {
    replaceFace(kNormalFace);
}

void CharaMini::setHair() {
    setPart(hair_, param(KEY_STAGE_PARAM::HairPicture) + ".png", *body_, kNeck, kHeadAnchor, kHair);
}

void CharaMini::replaceFace(int face) {
    setPart(face_, numbered(param(KEY_STAGE_PARAM::FacePicture), face), *head_,
            {CHARA_MINI_FACE_X, CHARA_MINI_FACE_Y}, anchor::kCentre, kFace);
}

// --- Its own little life

void CharaMini::startAction() {
    // Without this stop, a second call would leave two face loops and two head loops running side
    // by side.
    stopAction();
    randomAction();
}

void CharaMini::stopAction() {
    cancelTap();
    stopAllCharaActions();
}

void CharaMini::randomAction() {
    logLine("CharaMini::randomAction");
    setNormalFaceTemp();
    setRandomShakeHeadDelay();
}

void CharaMini::stopAllCharaActions() {
    stopFaceAction();
    stopHeadAction();
}

void CharaMini::setNormalFaceTemp() {
    replaceFace(kNormalFace);
    body_->runAfter(grd().randomFloatAtOnce(5, 10), [this] { setRandomFaceTemp(); });
}

void CharaMini::setRandomFaceTemp() {
    // A face count of 1 is raised to 2, so that the range drawn from is 2 to 2 and not 2 to 1.
    const int lastFace = std::max(QBUtil::stoi(param(KEY_STAGE_PARAM::FaceCount)), kFirstIdleFace);
    // Two statements, so that the face is drawn before its time whatever the compiler's order of arguments.
    const int face = grd().randomIntAtOnce(kFirstIdleFace, lastFace);
    setFaceTemp(face, grd().randomFloatAtOnce(3, 5));
}

void CharaMini::setFaceTemp(int face, float seconds) {
    replaceFace(face);
    body_->runAfter(seconds, [this] { setNormalFaceTemp(); });
}

void CharaMini::setFaceForHeartLike() {
    // Drops the pending face timer, which would otherwise cut the reaction short and start a
    // second loop. After one second setNormalFaceTemp takes up the idle loop again.
    body_->stopActions();
    setFaceTemp(kLikeFace, kReactionSeconds);
}

void CharaMini::setFaceForHeartHate() {
    body_->stopActions();
    setFaceTemp(kHateFace, kReactionSeconds);
}

void CharaMini::stopFaceAction() {
    body_->stopActions();
    replaceFace(kNormalFace);
}

void CharaMini::setRandomShakeHeadDelay() {
    head_->runAfter(grd().randomFloatAtOnce(2, 4), [this] { setRandomShakeHead(); });
}

void CharaMini::setRandomShakeHead() {
    // One sway takes 0.5 + 1 + 0.5 = 2 seconds and ends upright, so repeats join smoothly. The
    // number of repeats is drawn once for both sprites, which keeps the hair in step with the
    // head.
    const Action sway = repeat(sequence(rotateTo(0.5f, -5), rotateTo(1.0f, 5), rotateTo(0.5f, 0)),
                               grd().randomIntAtOnce(1, 3));
    head_->run(sequence(sway, call([this] { setRandomShakeHeadDelay(); })));
    if (hair_) hair_->run(sway);
}

// The hair too, or it would sway on behind a head that stands still.
void CharaMini::stopHeadAction() {
    for (Sprite* part : {head_, hair_}) {
        if (!part) continue;
        part->stopActions();
        part->setRotation(0);
        part->setScale(1);
    }
}

void CharaMini::startPoyonHead() {
    std::vector<Action> wobble;
    // Only the height changes, in six steps of 0.1 seconds, and the last one returns the head to
    // its full size.
    for (const float height : {0.9f, 1.05f, 1.0f, 0.95f, 1.02f, 1.0f})
        wobble.push_back(scaleTo(0.1f, Vec2{1, height}));
    head_->setScale(1);
    head_->run(sequence(wobble));
}

void CharaMini::startBodyAnime() {
    if (MAIN_CHARA_BODY_ANIMATION_PATTERN == 2)
        scheduleEvery(kBodyTimer, 5.0f, [this] { setBodyAnimation(); });
}

void CharaMini::stopBodyAnime() {
    // The face timers run on the body too, so this ends the face loop as well as the pose.
    body_->stopActions();
    cancelSchedule(kBodyTimer);
}

void CharaMini::setBodyAnimation() {
    const auto pose = [this](int number) {
        return call([this, number] {
            // The stage is read when the pose is struck, so an evolution in mid-animation gets the
            // new stage's picture. Two or three rounds of 0.4 seconds end well before the next
            // five-second tick.
            QBUtil::replaceSprite(*body_, numbered(param(KEY_STAGE_PARAM::BodyPicture), number));
        });
    };
    body_->run(repeat(sequence(delay(0.2f), pose(2), delay(0.2f), pose(1)), grd().randomIntAtOnce(2, 3)));
}

// --- Stroking

bool CharaMini::isTap(Vec2 point) const {
    return QBUtil::getRectWithSprite(*body_, kTouchWidening, 1).contains(point);
}

bool CharaMini::tapBegin(Vec2 point) {
    // Only the start of a touch is tested against the figure. Later moves count wherever they go,
    // until cancelTap drops the stroke.
    if (!isTap(point)) return false;
    logLine("[CharaTap!!]");
    stroke_.emplace();
    checkTap(point);
    return true;
}

void CharaMini::tapMove(Vec2 point) {
    checkTap(point);
}

void CharaMini::cancelTap() {
    stroke_.reset();
    logLine("タップリセット cnt=[%d]", 0);
}

void CharaMini::checkTap(Vec2 point) {
    // The finger's x is taken relative to the body. Moves without an open stroke, or which follow
    // does not accept, change nothing else.
    if (!stroke_ || !stroke_->follow(point.x - body_->position().x)) return;
    post(CUSTOM_EVENT_HEART_SHOW);
    setFaceForHeartLike();
    gdm().addNadeNadeCount();
    removeAttention();
}

// The saved flag is set by the first finished stroke, so until then the hint comes back each time
// the figure is initialised.
void CharaMini::checkAttention() {
    if (!hint_ && !gdm().isShowAttention(kStrokeHint)) setAttention();
}

void CharaMini::setAttention() {
    hint_ = &body_->add(QBUI::createSprite("attention01.png", {body_->size().width / 2, 255}), kHint);
    const Vec2 start = hint_->size().centre() - Vec2{0, 82};
    Sprite& hand = hint_->add(QBUI::createSprite("attention02.png", start), kHintHand);
    hand.run(forever(sequence(moveTo(0.5f, start + Vec2{135, 0}), moveTo(0.5f, start))));
}

void CharaMini::removeAttention() {
    if (!hint_) return;
    // The pointer is cleared as the hint goes, so later strokes return above and the save happens
    // only when a hint was showing.
    std::exchange(hint_, nullptr)->removeFromParent();
    gdm().setShowAttention(kStrokeHint, true);
    gdm().saveMainData();
}

}  // namespace game
