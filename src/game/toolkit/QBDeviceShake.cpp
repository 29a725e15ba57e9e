/*
 * Turns accelerometer readings into shakes. A reading above the threshold on any one axis is
 * strong, and collectCount_ strong readings make a shake, whose running total goes to the
 * listener.
 */
#include "game/toolkit/QBDeviceShake.h"

namespace game {
namespace {

constexpr double kThresholdG = 1.5;

}  // namespace

void QBDeviceShake::setAccelaration() {
    Engine::current().setAccelerometerEnabled(true);
    listenToAcceleration([this](const Acceleration& reading) { accelerated(reading); });
}

void QBDeviceShake::removeAccelaration() {
    stopListeningToAcceleration();
    Engine::current().setAccelerometerEnabled(false);
}

void QBDeviceShake::accelerated(const Acceleration& reading) {
    // Shared by every instance. A reading that arrives while another is being handled, listener
    // included, is dropped.
    static bool busy = false;
    if (std::exchange(busy, true)) return;
    if (std::max({std::abs(reading.x), std::abs(reading.y), std::abs(reading.z)}) > kThresholdG) checkCount();
    busy = false;
}

void QBDeviceShake::checkCount() {
    // Weak readings in between don't reset the count, so strong ones need not be consecutive.
    if (++strongReadings_ < collectCount_) return;
    logLine("シェイク[%d]回", shakes_);
    strongReadings_ = 0;
    ++shakes_;
    if (countListener_) countListener_(shakes_);
}

}  // namespace game
