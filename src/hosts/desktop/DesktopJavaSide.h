// Plays the part of the Java activity on a desktop, so that every button leads somewhere. It has no
// videos: each counts as watched a second after it was asked for.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/java/JavaCall.h"

namespace hosts {

class DesktopJavaSide {
public:
    struct Outlets {
        std::function<void(int code)> answer;
        std::function<void(const std::string& text)> remind;
    };

    explicit DesktopJavaSide(Outlets outlets) : outlets_(std::move(outlets)) {}

    // Times are the wall clock's, which goes on while the machine sleeps, as the game's stocks do.
    engine::JavaAnswer call(const engine::JavaMethod& method, const engine::Value::List& arguments,
                            double now);
    // Gives the answers and shows the reminders that have fallen due.
    void poll(double now);

private:
    struct Video {
        double end;
        int code;
    };
    struct Reminder {
        double due;
        std::string text;
    };

    void obey(const std::string& command, double now);

    Outlets outlets_;
    std::vector<Video> videos_;
    std::map<int, Reminder> remindersByTag_;
};

}  // namespace hosts
