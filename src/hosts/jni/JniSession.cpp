/*
 * Opens and runs one game on an off-screen surface for a Java caller. Opening checks the size and
 * folder names, then acquires the surface and the claim on the save folder, and gives up at the
 * first failure. Afterwards the caller alternates between advancing time and copying out the
 * picture.
 */
#include "hosts/jni/JniSession.h"

#include <algorithm>
#include <utility>

#include "hosts/common/Device.h"

namespace hosts {
namespace {

// A stall is not played out in one leap.
constexpr float kLongestFrame = 0.5f;

// Written so that NaN fails as well, since it satisfies no comparison.
bool isSide(float pixels) {
    return pixels >= 1 && pixels <= engine::Image::kMaxSide;
}

}  // namespace

engine::Result<std::unique_ptr<JniSession>> JniSession::open(const JavaMachine& java, const Setup& setup,
                                                             std::unique_ptr<engine::App>& app) {
    if (!isSide(setup.size.width) || !isSide(setup.size.height)) {
        return engine::Failure{"no surface has that size"};
    }
    if (setup.folders.assets.empty() || setup.folders.saves.empty()) {
        return engine::Failure{"both folders must be named"};
    }
    // The system reads a name only up to a NUL, and would take it for another folder's.
    for (const auto& [kind, name] :
         {std::pair{"assets", &setup.folders.assets}, {"save", &setup.folders.saves}}) {
        if (name->find('\0') != std::string::npos) {
            return engine::Failure{std::string("the name of the ") + kind + " folder holds a NUL character"};
        }
    }
    if (const auto assets = findAssetsFolder(setup.folders.assets); !assets) return assets.failure();
    auto surface = Surface::openOffscreen(setup.size);
    if (!surface) return surface.failure();
    // On failure the surface just opened is released by its owner.
    auto claim = SaveFolderClaim::take(setup.folders.saves);
    if (!claim) return claim.failure();
    // The app is moved only here, so after any earlier failure the caller still owns it.
    return std::make_unique<JniSession>(java, setup, std::move(*surface), std::move(*claim), std::move(app));
}

// The host borrows the surface and the game borrows the host, so the members must be declared in
// that order; they are built in it and destroyed in reverse.
JniSession::JniSession(const JavaMachine& java, const Setup& setup, std::unique_ptr<Surface> surface,
                       std::unique_ptr<SaveFolderClaim> claim, std::unique_ptr<engine::App> app)
    : surface_(std::move(surface)),
      claim_(std::move(claim)),
      host_(java, setup.folders, parseLocale(setup.locale), *surface_),
      game_(host_, std::move(app), Saving::InBackground) {}

void JniSession::advance(float seconds) {
    // Zero, negative and NaN all count as 0, while 2 seconds are cut to 0.5.
    engine().advance(seconds > 0 ? std::min(seconds, kLongestFrame) : 0);
}

bool JniSession::drawInto(std::span<std::byte> pixels) {
    const engine::Image frame = engine().screenshot();
    const auto bytes = std::as_bytes(std::span(frame.pixels));
    // A buffer that is too small is left untouched; in a larger one the bytes past the picture
    // keep their old contents.
    if (bytes.empty() || bytes.size() > pixels.size()) return false;
    std::ranges::copy(bytes, pixels.begin());
    return true;
}

}  // namespace hosts
