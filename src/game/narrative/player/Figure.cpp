/*
 * Draws a figure as a body sprite with a face as its child, and swaps their pictures for another
 * look. The first dress creates both; later ones reuse them, so the position counts only that
 * first time.
 */
#include "game/narrative/player/Figure.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kBody{.z = 1, .tag = 0};
constexpr Slot kFace{.z = 1, .tag = 1};

}  // namespace

Figure::Figure(std::string_view bodyPrefix, std::string_view facePrefix)
    : bodyPrefix_(bodyPrefix), facePrefix_(facePrefix) {
    // Lets a fade of the figure reach the body, which in turn passes it on to the face.
    setCascadesOpacity(true);
}

void Figure::dress(const std::string& body, const std::string& face, Vec2 position) {
    // An empty body keeps the last look, even if a face is given.
    if (body.empty()) return;
    if (body != lastBody_) setBody(body, position);
    // A face picture's name contains the body, so a new body needs a new one even when the face
    // stays the same. The body comes first because the face is added to it.
    if (body != lastBody_ || face != lastFace_) setFace(body, face);
    lastBody_ = body;
    lastFace_ = face;
}

void Figure::setBody(const std::string& body, Vec2 position) {
    const std::string picture = formatted("%s%s.png", bodyPrefix_, body);
    if (body_) return QBUtil::replaceSprite(*body_, picture);
    body_ = &add(QBUI::createSprite(picture, position), kBody);
    body_->setCascadesOpacity(true);
}

void Figure::setFace(const std::string& body, const std::string& face) {
    const std::string picture = formatted("%s%s_%s.png", facePrefix_, body, face);
    if (face_) return QBUtil::replaceSprite(*face_, picture);
    face_ = &body_->add(QBUI::createSprite(picture, {}, anchor::kBottomLeft), kFace);
}

void Figure::setFigureTint(Colour tint) {
    // The same dress call creates both sprites, so this test covers the face too.
    if (!body_) return;
    body_->setTint(tint);
    face_->setTint(tint);
}

void Figure::setFigureVisible(bool visible) {
    if (body_) body_->setVisible(visible);
}

}  // namespace game
