// The entries through which the Java side answers the game. Each may be called on any thread and at any time:
// the game's own functions hand the news over to its thread, and drop it while there is no game.
#include "game/platform/ads/Admob.h"
#include "game/platform/ads/RewardVideos.h"
#include "game/platform/publisher/VynBridge.h"
#include "game/platform/purchase/InAppPurchaseJni.h"
#include "game/platform/social/SNSModule.h"
#include "hosts/jni/JavaMachine.h"
#include "hosts/jni/JniWebPage.h"

using namespace game;
using News = hosts::JniWebPage::News;

namespace {

// Hands the answer over with its text last. Out of memory, the text cannot be read: the caller then gets the
// OutOfMemoryError, and the game nothing.
template <class Receive, class... Leading>
void receiveWithText(JNIEnv& env, jstring text, Receive receive, Leading... leading) {
    // Read here, on the calling thread, because the JNIEnv and the local reference are valid only
    // on it and only during this call. The receiver gets a string of its own that can outlive
    // both.
    std::string read = hosts::fromJava(env, text);
    // Only a pending exception holds the news back; a null text is delivered as an empty one. The
    // leading values keep their order, so a finished page arrives as page, News::Finished, url.
    if (!env.ExceptionCheck()) receive(leading..., std::move(read));
}

}  // namespace

extern "C" {

// --- The publisher module

JNIEXPORT void Java_jp_co_dorvo_quillo_GlintMainActivity_VynCallC(JNIEnv*, jobject, jint code) {
    // The code is passed on as it came. By JNI's naming rule the function's name spells the Java
    // package, class and method, so it must change together with the Java declaration.
    receiveJavaCode(code);
}

// --- Web pages

JNIEXPORT void Java_org_velloquin_HostServices_webPageFinished(JNIEnv* env, jclass, jint page, jstring url) {
    // The page number says which web page the news is about, and so goes along with every kind of
    // it.
    receiveWithText(*env, url, hosts::JniWebPage::receive, page, News::Finished);
}

JNIEXPORT void Java_org_velloquin_HostServices_webPageFailed(JNIEnv* env, jclass, jint page, jstring url) {
    // Carries the address only; no reason for the failure comes with it.
    receiveWithText(*env, url, hosts::JniWebPage::receive, page, News::Failed);
}

JNIEXPORT void Java_org_velloquin_HostServices_webPageAsksToLoad(JNIEnv* env, jclass, jint page,
                                                                 jstring url) {
    // This only passes the question on. The entry returns nothing, so Java cannot learn the
    // decision from the call itself.
    receiveWithText(*env, url, hosts::JniWebPage::receive, page, News::AsksToLoad);
}

// --- Purchases

JNIEXPORT void Java_org_loomkit_cpp_AppActivity_inAppPurchaseCallback(JNIEnv*, jobject, jint index,
                                                                      jint status) {
    // Both values are plain integers, so swapping them would compile without complaint: the index
    // comes first, then the status.
    InAppPurchaseJni::receivePurchaseEnd(index, status);
}

JNIEXPORT void Java_org_loomkit_cpp_AppActivity_inAppPurchasePriceCallback(JNIEnv* env, jobject, jint index,
                                                                           jstring price) {
    // The price is text, not a number, and so takes the route that checks for a failed conversion.
    receiveWithText(*env, price, InAppPurchaseJni::receivePrice, index);
}

JNIEXPORT void Java_org_loomkit_cpp_AppActivity_inAppPurchaseRestoreCallback(JNIEnv*, jobject, jint status) {
    // Unlike a purchase this has no index: the status is for the restoration as a whole.
    InAppPurchaseJni::receiveRestoreEnd(status);
}

// --- Social posts

JNIEXPORT void Java_org_loomkit_cpp_AppActivity_onPostTwitterCompleted(JNIEnv*, jobject) {
    // Both outcomes of a post end in the same receiver, told apart only by the flag.
    SNSModule::receivePostEnd(true);
}

JNIEXPORT void Java_org_loomkit_cpp_AppActivity_onPostTwitterFailed(JNIEnv*, jobject) {
    SNSModule::receivePostEnd(false);
}

// --- Reward videos

JNIEXPORT void Java_com_adstir_AdstirModule_AdstirVideoModule_onVideoCompletedSuccess(JNIEnv*, jobject) {
    // An underscore in a JNI name separates packages, so AdstirModule is read as a package here
    // and AdstirVideoModule as the class. A nested class would need _00024 in its name.
    AdstirVideoModule::receiveEnd(true);
}

JNIEXPORT void Java_com_adstir_AdstirModule_AdstirVideoModule_onVideoCancel(JNIEnv*, jobject) {
    // A cancelled video still has to be reported, as false, because the completion entry is not
    // the one Java calls for it.
    AdstirVideoModule::receiveEnd(false);
}

JNIEXPORT void Java_com_unityads_UnityAdsModule_UnityAdsModule_onVideoCompletedSuccess(JNIEnv*, jobject) {
    // Has the same method names as the other video module, but a receiver of its own, so an end is
    // credited to the module that played the video.
    UnityAdsModule::receiveEnd(true);
}

JNIEXPORT void Java_com_unityads_UnityAdsModule_UnityAdsModule_onVideoCancel(JNIEnv*, jobject) {
    UnityAdsModule::receiveEnd(false);
}

// --- Banners

JNIEXPORT void Java_com_admob_AdmobModule_AdmobModule_onAdLoaded(JNIEnv*, jobject) {
    // The five banner entries differ only in the AdNews they pass; one receiver takes them all.
    AdmobModule::receive(AdNews::Loaded);
}

JNIEXPORT void Java_com_admob_AdmobModule_AdmobModule_onAdFailedToLoad(JNIEnv*, jobject) {
    // No error code is passed on, only the fact of the failure.
    AdmobModule::receive(AdNews::FailedToLoad);
}

JNIEXPORT void Java_com_admob_AdmobModule_AdmobModule_onAdOpened(JNIEnv*, jobject) {
    AdmobModule::receive(AdNews::Opened);
}

JNIEXPORT void Java_com_admob_AdmobModule_AdmobModule_onAdClosed(JNIEnv*, jobject) {
    AdmobModule::receive(AdNews::Closed);
}

JNIEXPORT void Java_com_admob_AdmobModule_AdmobModule_onAdLeftApplication(JNIEnv*, jobject) {
    AdmobModule::receive(AdNews::LeftApplication);
}

// --- Interstitials

JNIEXPORT void Java_com_admob_AdmobModule_AdmobIsModule_onAdLoaded(JNIEnv*, jobject) {
    // These entries repeat the banner's method names. Only the class part of the JNI name,
    // AdmobIsModule, separates the two sets, so each must keep calling the receiver of that same
    // class.
    AdmobIsModule::receive(AdNews::Loaded);
}

JNIEXPORT void Java_com_admob_AdmobModule_AdmobIsModule_onAdFailedToLoad(JNIEnv*, jobject) {
    AdmobIsModule::receive(AdNews::FailedToLoad);
}

JNIEXPORT void Java_com_admob_AdmobModule_AdmobIsModule_onAdOpened(JNIEnv*, jobject) {
    AdmobIsModule::receive(AdNews::Opened);
}

JNIEXPORT void Java_com_admob_AdmobModule_AdmobIsModule_onAdClosed(JNIEnv*, jobject) {
    AdmobIsModule::receive(AdNews::Closed);
}

JNIEXPORT void Java_com_admob_AdmobModule_AdmobIsModule_onAdLeftApplication(JNIEnv*, jobject) {
    AdmobIsModule::receive(AdNews::LeftApplication);
}

}  // extern "C"
