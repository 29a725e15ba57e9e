/*
 * Notifications travel over a private D-Bus connection, opened by the first one shown and kept for
 * those that follow. Showing one only queues it, and regular polls are needed to complete the
 * handshake and move the traffic without blocking. A poll that finds the connection lost drops it,
 * so that the next notification connects afresh.
 */
#include "hosts/desktop/Notifier.h"

#include <dbus/dbus.h>

#include <cstdlib>

namespace hosts {
namespace {

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kServicePath = "/org/freedesktop/Notifications";
constexpr dbus_uint32_t kReplacesNothing = 0;
constexpr dbus_int32_t kUsualDuration = -1;

// libdbus's own search would start a bus where there is none.
std::string sessionBusAddress() {
    // The variable wins over the usual socket in the runtime folder: a folder /run/me gives
    // unix:path=/run/me/bus. With neither set the result is empty, which connect() turns down.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return address;
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    return folder ? "unix:path=" + std::string(folder) + "/bus" : "";
}

// The service's name doubles as its interface, which holds for both services called here. The
// sender keeps its own reference to a queued message, so this one may be released straight after
// sending.
Message methodCall(const char* service, const char* path, const char* method) {
    return {dbus_message_new_method_call(service, path, service, method), dbus_message_unref};
}

// libdbus takes the address of the value, which for a string is the address of the pointer and not
// of its characters.
void appendText(DBusMessageIter& arguments, const char* text) {
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &text);
}

// Even an empty array has to be opened and closed, because its element type is part of the
// message's signature.
void appendEmptyArray(DBusMessageIter& arguments, const char* elementType) {
    DBusMessageIter array;
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, elementType, &array);
    dbus_message_iter_close_container(&arguments, &array);
}

// The order and types of the arguments must add up to the signature susssasa{sv}i, or the service
// will not accept the call.
Message notification(const std::string& title, const std::string& text) {
    Message message = methodCall(kService, kServicePath, "Notify");
    DBusMessageIter arguments;
    dbus_message_iter_init_append(message.get(), &arguments);
    appendText(arguments, title.c_str());  // The application's name.
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &kReplacesNothing);
    appendText(arguments, "");  // No icon.
    appendText(arguments, title.c_str());
    appendText(arguments, text.c_str());
    appendEmptyArray(arguments, "s");     // No actions.
    appendEmptyArray(arguments, "{sv}");  // No hints.
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &kUsualDuration);
    return message;
}

}  // namespace

// libdbus wants a private connection closed before its last reference is given up.
void Notifier::Hangup::operator()(DBusConnection* bus) const {
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
}

void Notifier::show(const std::string& title, const std::string& text) {
    // libdbus ends the process over a text that is not UTF-8.
    if (!dbus_validate_utf8((title + ' ' + text).c_str(), nullptr)) return;
    // If connecting fails, this notification is dropped and the next one tries again.
    if (!bus_) connect();
    if (bus_) dbus_connection_send(bus_.get(), notification(title, text).get(), nullptr);
}

void Notifier::poll() {
    if (!bus_) return;
    // The timeout of 0 makes this return at once. Replies are of no interest, but would pile up in
    // the queue if they were not taken out.
    const bool connected = dbus_connection_read_write(bus_.get(), 0);
    while (DBusMessage* reply = dbus_connection_pop_message(bus_.get())) dbus_message_unref(reply);
    if (!connected) bus_.reset();
}

void Notifier::connect() {
    const std::string address = sessionBusAddress();
    // This turns down an empty address, and also autolaunch:, which would start a bus. The
    // greeting below must be the first message on the connection, ahead of any notification.
    if (!address.starts_with("unix:")) return;
    bus_.reset(dbus_connection_open_private(address.c_str(), nullptr));
    // The greeting is queued by hand, because dbus_bus_register() would wait for its answer.
    if (bus_)
        dbus_connection_send(bus_.get(), methodCall(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, "Hello").get(),
                             nullptr);
}

}  // namespace hosts
