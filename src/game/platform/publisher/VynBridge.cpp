/*
 * Sends text commands to one Java method, and hands codes from Java over to the registered module.
 */
#include "game/platform/publisher/VynBridge.h"

#include "game/platform/publisher/Vynmanager.h"

namespace game {
namespace {

constexpr JavaMethod kCommand{"jp/co/dorvo/quillo/GlintMainActivity", "VynCallJava", "(Ljava/lang/String;)V"};

Vynmanager* mVynmanager = nullptr;

void logDropped(int code) {
    logLine("Vyn ------ no module is registered for code %d", code);
}

}  // namespace

void initVynmanager(Vynmanager* module) {
    mVynmanager = module;
}

void VynCallJava(const std::string& command) {
    const bool sent = bool(host().callJava(kCommand, {command}));
    logLine(sent ? "Vyn ------ VynCallJava %s" : "Vyn ------ VynCallJava failed: %s", command);
}

void receiveJavaCode(int code) {
    // The module is looked up when the code is acted on, not when it arrives, so one unregistered
    // in between is not called.
    const bool handedOver = Engine::handOver([code] {
        if (mVynmanager) {
            mVynmanager->JavaCallBack(code);
        } else {
            logDropped(code);
        }
    });
    // A code that could not be handed over is logged and not tried again.
    if (!handedOver) logDropped(code);
}

}  // namespace game
