/*
 * Turns the Back key into one question about quitting.
 */
#include "game/shell/AndroidKeyController.h"

#include "game/platform/publisher/Vynmanager.h"

namespace game {

void AndroidKeyController::initKeyPad() {
    listenToKeys([](Key key) {
        if (key == Key::Back) askToQuit();
    });
}

void AndroidKeyController::askToQuit() {
    Vynmanager& publisher = Vynmanager::getInstance();
    if (publisher.isQuitPending()) return;
    // Set before asking, so that pressing Back again while the question is pending does not ask
    // twice.
    publisher.setQuitPending(true);
    if (publisher.confirmsQuitInGame()) {
        publisher.CreatEscLayer();
    } else {
        publisher.VynManagerCallJni("Quit");
    }
}

}  // namespace game
