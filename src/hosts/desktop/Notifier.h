// Shows notifications through the desktop's service on the session bus. It never waits for the bus,
// and on a desktop without one it does nothing.
#pragma once

#include <memory>
#include <string>

struct DBusConnection;

namespace hosts {

class Notifier {
public:
    void show(const std::string& title, const std::string& text);
    // Carries the conversation with the bus a step further.
    void poll();

private:
    struct Hangup {
        void operator()(DBusConnection* bus) const;
    };

    void connect();

    // Kept open, since some desktops withdraw a notification when its sender leaves.
    std::unique_ptr<DBusConnection, Hangup> bus_;
};

}  // namespace hosts
