/*
 * Keeps a single reminder with the Java side for the moment the special food stock is full again.
 * Every set and cancel made by LocalNotificationCustom uses the same tag, so they all concern the
 * same notification.
 */
#include "game/platform/LocalNotification.h"

#include "game/main/stocks/StockRules.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr std::string_view kJavaClass = "org/loomkit/cpp/LocalNotification";
constexpr JavaMethod kSet{kJavaClass, "setLocalNotification", "(Ljava/lang/String;II)V"};
constexpr JavaMethod kCancel{kJavaClass, "cancelLocalNotification", "(I)V"};

}  // namespace

// The id and key stop here: Java receives the message, the delay and the tag, in the order its
// signature expects, which is not the order of these parameters.
void LocalNotificationModule::setLocalNotification(int delaySeconds, const std::string& message,
                                                   std::string_view /*id*/, std::string_view /*key*/,
                                                   int tag) {
    host().callJava(kSet, {message, delaySeconds, tag});
}

void LocalNotificationModule::cancelLocalNotification(std::string_view /*id*/, std::string_view /*key*/,
                                                      int tag) {
    host().callJava(kCancel, {tag});
}

void LocalNotificationCustom::cancelAll() {
    LocalNotificationModule::cancelLocalNotification(LOCAL_NOTIF_ID_EXP_LARGE, LOCAL_NOTIF_KEY,
                                                     LOCAL_NOTIF_TAG);
}

void LocalNotificationCustom::setSpFoodRecover(int remainSec) {
    // Cancelling comes before the check below, so a full stock also leaves no old reminder behind.
    cancelAll();
    const int missing = kSpecialFoodStock.capacity - kSpecialFoodStock.count();
    if (missing <= 0) return;
    // The running wait covers the first missing food, and each further one adds a whole period.
    // With 3 missing, 100 seconds left and 600 seconds each, the delay is 100 + 2 * 600 = 1300.
    setLocalNotificationChara(remainSec + (missing - 1) * kSpecialFoodStock.secondsEach,
                              text(KEY_TEXT::SpecialFoodReminder));
}

void LocalNotificationCustom::setLocalNotificationChara(int delaySeconds, const std::string& message) {
    LocalNotificationModule::setLocalNotification(delaySeconds, message, LOCAL_NOTIF_ID_EXP_LARGE,
                                                  LOCAL_NOTIF_KEY, LOCAL_NOTIF_TAG);
}

}  // namespace game
