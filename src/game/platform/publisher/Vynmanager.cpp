#include "game/platform/publisher/Vynmanager.h"

#include "game/platform/publisher/VynBridge.h"

namespace game {
namespace {

std::unique_ptr<Vynmanager> instance;

}  // namespace

Vynmanager& Vynmanager::getInstance() {
    if (!instance) instance = std::make_unique<Vynmanager>();
    return *instance;
}

void Vynmanager::release() {
    initVynmanager(nullptr);
    instance.reset();
}

void Vynmanager::initJni() {
    initVynmanager(this);
    VynCallJava("start");
    logLine("Vyn ------ Vynmanager::initJni");
}

void Vynmanager::VynManagerCallJni(const std::string& command) {
    VynCallJava(command);
}

void Vynmanager::JavaCallBack(int code) {
    logLine("Vyn ------ Vynmanager::JavaCallBack %d", code);
}

}  // namespace game
