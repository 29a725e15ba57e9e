// The entries of check.Probe, through which the Java tests reach what nothing in the game calls.
// What the game's side sees goes to the log, on lines that begin with "probe".
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/storage/Files.h"
#include "game/data/GameDM.h"
#include "game/data/Services.h"
#include "game/main/MainLayer.h"
#include "game/platform/LocalNotification.h"
#include "game/platform/ads/Admob.h"
#include "game/platform/ads/Adstir.h"
#include "game/platform/ads/Analytics.h"
#include "game/platform/ads/OwnAdPop.h"
#include "game/platform/ads/RewardVideos.h"
#include "game/platform/publisher/VynBridge.h"
#include "game/platform/purchase/InAppPurchaseJni.h"
#include "game/platform/purchase/InAppPurchaseManager.h"
#include "game/platform/social/NativeLink.h"
#include "game/platform/social/SNSCustom.h"
#include "game/platform/social/SNSModule.h"
#include "game/shell/popups/PrivacyPolicyPopup.h"
#include "hosts/jni/JavaMachine.h"

using namespace game;
using LoomkitExt::NativeLink;

namespace {

// Given to the witness and to the popups alike, so that both are added to the running scene with
// the same order.
constexpr int kOverEverything = 100'000;
// Handed to postTwitter and also listened for by Witness. The two must be the same text, or the
// witness would not log the post.
constexpr const char* kPosted = "posted";

// Lies over everything, and notes whatever reaches it.
class Witness : public InAppPurchaseManager {
public:
    Witness() {
        // One item with one price, so that index 0, which the price listener reads, has an entry.
        setItemID({"only"});
        initPurchasePrice({"?"});
        endListener_ = [](Node*, int index, int status) { logLine("probe purchase %d %d", index, status); };
        // Captures this, which holds because the listener is a member and goes when the witness
        // does.
        priceListener_ = [this](Node*) { logLine("probe price [%s]", getPurchasePrice(0)); };
        restoreListener_ = [](Node*, int status) { logLine("probe restore %d", status); };
        for (const char* event :
             {"adstir", "unity", SNSModule::kCompletedEvent, kPosted, "ce_TalkRecoverFromMovie"}) {
            // The lambda copies the pointer, not the text, so each name must outlive the witness,
            // as a string literal does. The flag is logged as 0 or 1.
            listen(event, [event](const Value& flag) { logLine("probe %s %d", event, flag.asBool()); });
        }
        // Only the began handler passes on the true that noteTouch returns; the others drop it.
        listenToTouches({.began = [](Vec2 point) { return noteTouch("began", point); },
                         .moved = [](Vec2 point) { noteTouch("moved", point); },
                         .ended = [](Vec2 point) { noteTouch("ended", point); },
                         .cancelled = [] { logLine("probe cancelled"); }});
        listenToKeys([](Key key) { logLine("probe key %d", key); });
        listenToAcceleration([](const Acceleration& a) { logLine("probe shake %g %g %g", a.x, a.y, a.z); });
    }

private:
    // Coordinates are rounded to whole units in the log: 12.6 is written as 13.
    static bool noteTouch(const char* phase, Vec2 point) {
        logLine("probe %s %.0f %.0f", phase, point.x, point.y);
        return true;
    }
};

// The scene takes over the handle, so the caller gets a reference to the added popup instead. The
// close listener is set before the caller can start the popup, so an early close is logged too.
template <class Popup>
Popup& addPopup(Handle<Popup> popup) {
    Popup& added = scenes().running()->add(std::move(popup), kOverEverything);
    added.addCloseEventListener([](int code) { logLine("probe closed %d", code); });
    return added;
}

// Searches depth first, the node itself before its children, and returns the first match, or null
// when the tree has no main layer.
MainLayer* findMainLayer(Node& node) {
    if (auto* layer = dynamic_cast<MainLayer*>(&node)) return layer;
    for (const Handle<Node>& child : node.children()) {
        if (MainLayer* layer = findMainLayer(*child)) return layer;
    }
    return nullptr;
}

// Every sync of a save passes through here, where a case can hold the disk up and see who waits for it.
struct Disk {
    // A game that waits for a held disk fails its case, rather than hanging it.
    static constexpr auto kLongestHold = std::chrono::seconds(10);

    // Guards the fields below, which the syncing threads and the Java tests share.
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    // Syncs that have entered fdatasync and not yet come back, whether they wait for a held disk
    // or are in the real call.
    int underWay = 0;
    std::vector<std::thread::id> syncers;  // Since the disk was last held.
};

Disk disk;

}  // namespace

// In place of the C library's, for this library's own calls alone, since it shows no symbol but its entries.
extern "C" int fdatasync(int descriptor) {
    // RTLD_NEXT looks past this library, so it finds the C library's function; a call by name
    // would come back here without end. The static makes the lookup happen once.
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    {
        // The lock ends with this block, before the real call, so that a slow disk keeps neither
        // other syncs nor the tests' questions waiting.
        std::unique_lock lock(disk.mutex);
        // Noted before the wait, so that a case can already see a sync that is being held up.
        disk.syncers.push_back(std::this_thread::get_id());
        ++disk.underWay;
        // The wait gives up the mutex, so holdTheDisk can take it to let go. After the longest
        // hold the sync goes on even if the disk is still held.
        disk.released.wait_for(lock, Disk::kLongestHold, [] { return !disk.held; });
    }
    const int result = real(descriptor);
    const std::lock_guard lock(disk.mutex);
    --disk.underWay;
    return result;
}

extern "C" {

JNIEXPORT void Java_check_Probe_addWitness(JNIEnv*, jclass) {
    scenes().running()->add(make<Witness>(), kOverEverything);
    Engine::current().setAccelerometerEnabled(true);
}

JNIEXPORT void Java_check_Probe_askForVideos(JNIEnv*, jclass) {
    // These are event names that Witness listens for, so the witness has to be added before this
    // if the answers are to be logged.
    AdstirVideoModule::showMovie("adstir");
    UnityAdsModule::showMovie("unity");
}

JNIEXPORT void Java_check_Probe_post(JNIEnv*, jclass) {
    SNSCustom::postTwitter(SNSCustom::PostType::General, kPosted, 1);
}

JNIEXPORT void Java_check_Probe_openPrivacyPolicy(JNIEnv*, jclass) {
    addPopup(PrivacyPolicyPopup::create()).startShowPopup();
}

// It shows itself once its page has loaded.
JNIEXPORT void Java_check_Probe_openOwnAd(JNIEnv*, jclass) {
    addPopup(make<OwnAdPop>());
}

// 0, 1 or 2: the privacy policy, the own ad or the game's page in the store.
JNIEXPORT jstring Java_check_Probe_webAddress(JNIEnv* env, jclass, jint which) {
    constexpr std::array kAddresses{URL_PRIVACY_POLICY, URL_ANDROID_OWN_AD, URL_ANDROID_STORE};
    // The index is checked: 3 throws, and so does -1, which turns into a huge unsigned number.
    return hosts::toJava(*env, kAddresses.at(which));
}

JNIEXPORT jboolean Java_check_Probe_isPlaying(JNIEnv*, jclass) {
    const MainLayer* layer = findMainLayer(*scenes().running());
    // Without a main layer in the running scene the answer is false, the same as for a stopped
    // game.
    return layer && layer->isPlaying();
}

JNIEXPORT void Java_check_Probe_holdTheDisk(JNIEnv*, jclass, jboolean held) {
    const std::lock_guard lock(disk.mutex);
    // Cleared at a hold but not at a release, so that a case can let the disk go and still count
    // the syncs made since it was held.
    if (held) disk.syncers.clear();
    disk.held = held;
    // Waiters look at held again when woken, so a notification that comes with a new hold releases
    // nobody.
    disk.released.notify_all();
}

JNIEXPORT jint Java_check_Probe_syncsOnThisThread(JNIEnv*, jclass) {
    const std::lock_guard lock(disk.mutex);
    // Each sync left one entry, so a thread that synced three times counts 3. The thread asked
    // about is the calling one, so the case must call this on the thread it wants to know about.
    return static_cast<jint>(std::ranges::count(disk.syncers, std::this_thread::get_id()));
}

JNIEXPORT jint Java_check_Probe_syncsUnderWay(JNIEnv*, jclass) {
    const std::lock_guard lock(disk.mutex);
    return disk.underWay;
}

// Whether the disk already has everything that the game holds: saving it all again writes nothing.
JNIEXPORT jboolean Java_check_Probe_savesAgainWithoutWriting(JNIEnv*, jclass) {
    // Read in a lambda so that the lock is gone before the saving starts. Every sync needs this
    // mutex, and would be stuck if it were still held here.
    const auto syncsBefore = [] {
        const std::lock_guard lock(disk.mutex);
        return disk.syncers.size();
    }();
    gdm().saveDataAll();
    // Writes still under way must reach fdatasync before the second count, or they would be
    // missed.
    files().finishWriting();
    const std::lock_guard lock(disk.mutex);
    // A write is noticed by its sync alone. Holding the disk anew in between would clear the list
    // and spoil the comparison.
    return disk.syncers.size() == syncsBefore;
}

// The ad calls carry different numbers and texts, so that each can be told by its arguments. The
// top and bottom banners get opposite flags, which would show up if the two were swapped.
JNIEXPORT void Java_check_Probe_callEveryMethod(JNIEnv*, jclass) {
    VynCallJava("Quit");
    LocalNotificationModule::setLocalNotification(3600, "full", "id", "key", 7);
    LocalNotificationModule::cancelLocalNotification("id", "key", 7);
    InAppPurchaseJni::requestProduct();
    InAppPurchaseJni::requestPurchasing(2);
    InAppPurchaseJni::requestRestore();
    AdmobModule::createAdViewTop("top", true, false);
    AdmobModule::createAdViewBottom("bottom", false, true);
    // Depends on the canvas: with a height of 1,136 units it is 284.
    AdmobModule::createAdViewFromBottom("raised", canvasSize().height / 4, true, false);
    AdmobModule::showADView(1);
    AdmobModule::hideADView(2);
    AdmobIsModule::initAd("first");
    AdmobIsModule::createAd("second");
    AdmobIsModule::showAd(3);
    AdstirBanner::createAdViewBottom("media", 4);
    AdstirBanner::showAdViewBottom(5);
    AdstirBanner::hideAdViewBottom(6);
    AdstirIs::init("media", 7);
    AdstirIs::showIS(8);
    AdstirVideoModule::init("media", 9);
    AdstirVideoModule::showMovie("adstir");
    logLine("probe ready %d", AdstirVideoModule::checkShowMovie());
    UnityAdsModule::init("game");
    UnityAdsModule::showMovie("unity");
    UnityAdsModule::hideMovie();
    logLine("probe ready %d", UnityAdsModule::checkShowMovie());
    Analytics::postItemEvent(Analytics::ITEM_CATEGORY::Drink, Analytics::ITEM_NAME::DrinkUsed);
    SNSModule::launchTwitter("hello", "01.png");
    // Unlike the call above, this one has text outside ASCII and a picture name with no extension.
    SNSModule::launchWeibo("你好", "01");
    NativeLink::launchUrl("https://example.com/");
    NativeLink::launchUrlEncording("one", "two");
    NativeLink::vibration();
    logLine("probe version %s", NativeLink::getVersion());
    host().setAccelerometerEnabled(false);
    host().showMessageBox("title", "message");
    host().openUrl("https://example.org/");
}

JNIEXPORT jstring Java_check_Probe_version(JNIEnv* env, jclass) {
    return hosts::toJava(*env, NativeLink::getVersion());
}

JNIEXPORT jboolean Java_check_Probe_isVideoReady(JNIEnv*, jclass) {
    return UnityAdsModule::checkShowMovie();
}

JNIEXPORT jboolean Java_check_Probe_lacksMethod(JNIEnv* env, jclass, jstring name, jstring signature) {
    const std::string methodName = hosts::fromJava(*env, name);
    const std::string methodSignature = hosts::fromJava(*env, signature);
    // Only the class is fixed. This is a call with an empty argument list and not a mere lookup,
    // so use names that may be called.
    const JavaMethod method{"org/loomkit/cpp/AppActivity", methodName, methodSignature};
    return host().callJava(method, {}).status == JavaAnswer::Status::NoMethod;
}

JNIEXPORT void Java_check_Probe_vibrateFromANativeThread(JNIEnv*, jclass) {
    // A new native thread is not attached to the Java machine, so the call must cope with that
    // before it can reach Java. The join keeps the entry from returning until the call is over.
    std::thread(NativeLink::vibration).join();
}

JNIEXPORT void Java_check_Probe_sendAwkwardTexts(JNIEnv*, jclass) {
    using namespace std::string_literals;
    // The star U+1F31F takes four bytes in UTF-8 and two chars in Java. The s suffix keeps the
    // text's full length, where a plain literal would end at the nul, and the byte 0xff occurs in
    // no valid UTF-8.
    NativeLink::launchUrlEncording("星 \U0001F31F", "nul \0 broken \xff"s);
}

}  // extern "C"
