/*
 * Turns codes from Java into game events, puts overlays on the current main screen, and runs the
 * cool-downs. initJni() registers the instance with the bridge, and each main screen then hooks in
 * through its update node, which brings frame time and leads to the host. The three video waits
 * count down in memory from their stored starts, while the guide's wait is worked out from the
 * store at each query.
 */
#include "game/platform/publisher/Vynmanager.h"

#include "engine/storage/KeyValueStore.h"
#include "game/data/Constants.h"
#include "game/platform/publisher/VynBridge.h"
#include "game/platform/publisher/VynOverlay.h"
#include "game/platform/publisher/VynUpdateNode.h"
#include "game/toolkit/QBUtil.h"

namespace game {
namespace {

constexpr std::string_view kBuildCountKey = "GameTime";
constexpr std::string_view kGuideStartKey = "InfoCharaStartTime";
constexpr std::string_view kSideButtonStartKey = "SideButtonStartTime";

constexpr unsigned kFirstGuideWaitSeconds = 30;
constexpr int kOverlayZ = 9999;

std::unique_ptr<Vynmanager> instance;

}  // namespace

Vynmanager& Vynmanager::getInstance() {
    if (!instance) instance = std::make_unique<Vynmanager>();
    return *instance;
}

void Vynmanager::release() {
    // Unregistering comes first, so that a code acted on later finds no module rather than a
    // pointer to a destroyed one.
    initVynmanager(nullptr);
    instance.reset();
}

// --- The Java side

void Vynmanager::initJni() {
    // Its stored starts move with a change of the clock during play, as the timers' do, from launch on.
    for (const std::string_view key : {kGuideStartKey, kSideButtonStartKey})
        store().followClockUnder(std::string(key));
    for (const CoolDown& each : coolDowns_) each.keepOnTheClock();
    // The module is registered before "start" is sent, so that codes sent in answer find it.
    initVynmanager(this);
    VynCallJava("start");
    logLine("Vyn ------ Vynmanager::initJni");
}

void Vynmanager::VynManagerCallJni(const std::string& command) {
    VynCallJava(command);
}

void Vynmanager::JavaCallBack(int code) {
    logLine("Vyn ------ Vynmanager::JavaCallBack %d", code);
    // The host sends other codes too, such as 98 and 100, which ask nothing of the game.
    switch (static_cast<VynCode>(code)) {
        case VynCode::GEM_VIDEO_DONE_1:
        case VynCode::GEM_VIDEO_DONE_2:
            return post(CUSTOM_EVENT_MOVIE_COMPLETE_AD_CHARA);
        case VynCode::TALK_VIDEO_DONE:
            return post(CUSTOM_EVENT_TALK_RECOVER_FROM_MOVIE);
        case VynCode::EXP_VIDEO_DONE:
            return post(CUSTOM_EVENT_EXPL_RECOVER_FROM_MOVIE);
        case VynCode::EXIT_APP:
            return quit();
        case VynCode::QUIT_DIALOG_CLOSED:
            return setQuitPending(false);
        case VynCode::NATIVE_QUIT_DIALOG:
            // Nothing sets this back to true, so the choice lasts as long as the instance.
            confirmsQuitInGame_ = false;
            return;
    }
}

void Vynmanager::quit() {
    Engine::current().enterBackground();
    Engine::current().end();
}

// --- The main screen

void Vynmanager::setHost(Node& mainScreen) {
    // The handle now points to the newest screen's node, so later overlays go there.
    updateNode_ = handleTo(mainScreen.add(VynUpdateNode::create()));
}

void Vynmanager::CreatADVideoLayerForChara() {
    showOverlay(VynADLayerForChara::create());
}

void Vynmanager::CreatADVideoLayer() {
    showOverlay(VynADVideoLayer::create());
}

void Vynmanager::CreatEscLayer() {
    showOverlay(VynESCLayer::create());
}

void Vynmanager::showOverlay(Handle<Node> overlay) {
    const auto node = updateNode_.lock();
    // The overlay becomes a sibling of the update node. Without a host it is dropped here,
    // unshown.
    if (node && node->parent()) node->parent()->add(std::move(overlay), kOverlayZ);
}

// --- Cool-downs

void Vynmanager::LoadDBAndSetCD() {
    // getGameTime() also counts the screen, so it must be called just once for each; a second call
    // would no longer return 0 for a new player.
    if (getGameTime() == 0) {
        startAfresh();
    } else {
        LoadCDDB();
    }
}

int Vynmanager::getGameTime() {
    const int builds = store().read(kBuildCountKey);
    // At the highest int the count stays put instead of overflowing.
    store().write(kBuildCountKey, saturatingAdd(builds, 1));
    return builds;
}

// A new player finds every video ready, and meets the guide early.
void Vynmanager::startAfresh() {
    const ClockTime now = getNowTime();
    // 150 - 30 puts the start 120 seconds back, so GetInfoCharaCD() first gives 150 - 120 + 1 =
    // 31.
    storeGuideStart(now.earlierBy(kGuideCoolDownSeconds - kFirstGuideWaitSeconds));
    // A start one full length back leaves nothing to wait when LoadCDDB() reads it for the next
    // screen.
    for (CoolDown& each : coolDowns_) each.storeStart(now.earlierBy(each.length()));
}

void Vynmanager::LoadCDDB() {
    for (Video kind : {Video::Item, Video::Talk, Video::Exp}) {
        // A talk video started 600 seconds ago resumes with 1800 - 600 = 1200 seconds.
        setCD(coolDown(kind).storedStart(getNowTime()), coolDown(kind).length(), kind);
    }
}

void Vynmanager::setCD(ClockTime start, unsigned length, Video kind) {
    coolDown(kind).resume(start, length, getNowTime());
}

void Vynmanager::storeGuideStart(ClockTime start) {
    store().writeTime(kGuideStartKey, start);
}

// Read from the store, which keeps it on the clock.
int Vynmanager::GetInfoCharaCD() {
    const ClockTime now = getNowTime();
    const long long waited = now.since(CoolDown::startAsOf(kGuideStartKey, now));
    // Having waited 0 seconds gives 151, 40 gives 111, and 150 or more gives 1.
    return int(kGuideCoolDownSeconds - std::min<long long>(waited, kGuideCoolDownSeconds)) + 1;
}

void Vynmanager::VynmanagerUpdate(float seconds) {
    for (CoolDown& each : coolDowns_) each.advance(seconds);
}

void Vynmanager::reStartCD() {
    // The node's wait can be reset only while its screen lives; the start is stored in either
    // case.
    if (const auto node = updateNode_.lock()) node->reStartCD();
    SavaCDDB();
}

void Vynmanager::SavaCDDB() {
    store().writeTime(kSideButtonStartKey, getNowTime());
}

std::string Vynmanager::formatTime(int seconds) {
    return QBUtil::formatTime01(seconds);
}

}  // namespace game
