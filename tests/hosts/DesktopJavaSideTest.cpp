/*
 * Plays the game's side of the Java bridge: makes calls at a given time, then polls at later times
 * and looks at what was delivered. The clock is just the number passed in, so nothing here waits.
 * Video commands are answered with codes and reminders with their text, and the two lists keep
 * what arrived.
 */
#include "hosts/desktop/DesktopJavaSide.h"

#include <gtest/gtest.h>

namespace hosts {
namespace {

constexpr const char* kReminders = "org/loomkit/cpp/LocalNotification";
constexpr engine::JavaMethod kCommand{"jp/co/dorvo/quillo/GlintMainActivity", "VynCallJava"};
constexpr engine::JavaMethod kRemind{kReminders, "setLocalNotification"};
constexpr engine::JavaMethod kCancel{kReminders, "cancelLocalNotification"};

class DesktopJava : public testing::Test {
protected:
    std::vector<int> codes;
    std::vector<std::string> reminders;
    // Declared last, since its callbacks write to the two lists: they are built before it and
    // outlive it.
    DesktopJavaSide java{{.answer = [this](int code) { codes.push_back(code); },
                          .remind = [this](const std::string& text) { reminders.push_back(text); }}};
};

TEST_F(DesktopJava, EachVideoIsAnsweredOnceWithItsCodeASecondLater) {
    for (const char* command : {"start", "ShowVideo_InfoChara", "ShowVideo_Item", "ShowVideo_Talk"}) {
        EXPECT_TRUE(java.call(kCommand, {command}, 100));
    }
    // Half a second after the rest, so it is due at 101.5 and the poll at 101 must leave it out.
    java.call(kCommand, {"ShowVideo_Exp"}, 100.5);

    java.poll(100.9);
    EXPECT_TRUE(codes.empty());
    java.poll(101);
    EXPECT_EQ(codes, (std::vector{1, 2, 3}));
    java.poll(200);
    EXPECT_EQ(codes, (std::vector{1, 2, 3, 4}));
}

TEST_F(DesktopJava, OnlyTheLatestUncancelledReminderOfATagIsShown) {
    java.call(kRemind, {"replaced", 10, 7}, 0);
    // The same tag, 7, replaces the reminder due at 10. The new delay counts from this call: 5 +
    // 3600 = 3605.
    java.call(kRemind, {"full again", 3600, 7}, 5);
    java.call(kRemind, {"cancelled", 10, 8}, 5);
    java.call(kCancel, {8}, 6);

    java.poll(3604);
    EXPECT_TRUE(reminders.empty());
    java.poll(3605);
    java.poll(9999);
    EXPECT_EQ(reminders, std::vector<std::string>{"full again"});
}

TEST_F(DesktopJava, WhatItDoesNotOfferIsNotFound) {
    using Status = engine::JavaAnswer::Status;
    EXPECT_EQ(java.call({"org/example/Shop", "buy"}, {}, 0).status, Status::NoClass);
    // The class and method exist, but a call with the wrong arguments counts as no such method.
    EXPECT_EQ(java.call(kRemind, {"too few arguments"}, 0).status, Status::NoMethod);
}

}  // namespace
}  // namespace hosts
