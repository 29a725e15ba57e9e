// Counts shakes of the device. The accelerometer is on for as long as one of these lives.
#pragma once

#include "game/Prelude.h"

namespace game {

class QBDeviceShake : public Node {
public:
    static Handle<QBDeviceShake> create() { return make<QBDeviceShake>(); }
    QBDeviceShake() { setAccelaration(); }
    ~QBDeviceShake() override { removeAccelaration(); }

    // How many strong readings make one shake.
    void setCollectCount(int readings) { collectCount_ = readings; }
    // Hears the total after each shake.
    void addCountEventListener(std::function<void(int)> listener) { countListener_ = std::move(listener); }

private:
    void setAccelaration();
    void removeAccelaration();
    void accelerated(const Acceleration& reading);
    void checkCount();

    int shakes_ = 0;
    int strongReadings_ = 0;
    int collectCount_ = 1;
    std::function<void(int)> countListener_;
};

}  // namespace game
