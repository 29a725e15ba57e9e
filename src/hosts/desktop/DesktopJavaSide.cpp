/*
 * Java calls are matched by class, method name and argument count, and what they ask for is stored
 * with the time it falls due. Nothing is delivered during the call itself: a later poll compares
 * the stored times with the time it is given and hands whatever is due to the outlets. The calls
 * and the polls must therefore take their times from the same clock.
 */
#include "hosts/desktop/DesktopJavaSide.h"

#include <utility>

namespace hosts {
namespace {

using Status = engine::JavaAnswer::Status;

constexpr std::string_view kActivityClass = "jp/co/dorvo/quillo/GlintMainActivity";
constexpr std::string_view kNotificationClass = "org/loomkit/cpp/LocalNotification";

constexpr double kVideoSeconds = 1;
constexpr std::pair<std::string_view, int> kVideoCodes[] = {
    {"ShowVideo_InfoChara", 1},
    {"ShowVideo_Item", 2},
    {"ShowVideo_Talk", 3},
    {"ShowVideo_Exp", 4},
};

}  // namespace

engine::JavaAnswer DesktopJavaSide::call(const engine::JavaMethod& method,
                                         const engine::Value::List& arguments, double now) {
    // The argument count is part of the match, so the indexing below stays in range. A known
    // method with the wrong count ends as NoMethod.
    const auto is = [&](std::string_view className, std::string_view name, std::size_t argumentCount) {
        return method.className == className && method.name == name && arguments.size() == argumentCount;
    };
    if (is(kActivityClass, "VynCallJava", 1)) {
        obey(arguments[0].asText(), now);
    } else if (is(kNotificationClass, "setLocalNotification", 3)) {
        // A second reminder under the same tag replaces the first. With now at 1000 and a delay of
        // 60, it falls due at 1060.
        remindersByTag_[arguments[2].asInt()] = {now + arguments[1].asInt(), arguments[0].asText()};
    } else if (is(kNotificationClass, "cancelLocalNotification", 1)) {
        remindersByTag_.erase(arguments[0].asInt());
    } else {
        const bool known = method.className == kActivityClass || method.className == kNotificationClass;
        return {known ? Status::NoMethod : Status::NoClass};
    }
    return {Status::Called};
}

// A command that is not in the table does nothing, though the call still reports Called.
void DesktopJavaSide::obey(const std::string& command, double now) {
    for (const auto& [name, code] : kVideoCodes) {
        if (command == name) videos_.push_back({now + kVideoSeconds, code});
    }
}

void DesktopJavaSide::poll(double now) {
    // Each video gets the same delay, so while the clock does not run backwards the front one is
    // due first.
    while (!videos_.empty() && videos_.front().end <= now) {
        // The entry is gone before its answer is given, so an outlet that asks for another video
        // finds the list in order.
        const int code = videos_.front().code;
        videos_.erase(videos_.begin());
        outlets_.answer(code);
    }
    // The outlet runs in the middle of this walk over the map, so it must not cancel reminders
    // itself.
    std::erase_if(remindersByTag_, [&](const auto& entry) {
        const Reminder& reminder = entry.second;
        if (reminder.due <= now) outlets_.remind(reminder.text);
        return reminder.due <= now;
    });
}

}  // namespace hosts
