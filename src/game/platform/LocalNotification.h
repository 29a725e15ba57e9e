// The game's one system notification: a reminder that the special food is all back.
#pragma once

#include <string>
#include <string_view>

namespace game {

// The calls to the Java side, which tells notifications apart by their tag alone. A host without
// notifications is no error.
class LocalNotificationModule {
public:
    LocalNotificationModule() = delete;

    static void setLocalNotification(int delaySeconds, const std::string& message, std::string_view id,
                                     std::string_view key, int tag);
    static void cancelLocalNotification(std::string_view id, std::string_view key, int tag);
    // The Java side has no such call.
    static void cancelLocalNotificationAll() {}
};

class LocalNotificationCustom {
public:
    LocalNotificationCustom() = delete;

    static void cancelAll();
    // Replaces the reminder. `remainSec` is how long the next special food still takes.
    static void setSpFoodRecover(int remainSec);
    static void setLocalNotificationChara(int delaySeconds, const std::string& message);
};

}  // namespace game
