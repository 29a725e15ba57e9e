// A body picture with a face picture on it. Each is loaded only when its name changes.
#pragma once

#include "game/Prelude.h"

namespace game {

class Figure : public Layer {
protected:
    // Pictures are named FAMILY_body_BODY.png and FAMILY_face_BODY_FACE.png.
    explicit Figure(std::string_view family);

    // An empty body name changes nothing. The position counts only the first time.
    void dress(const std::string& body, const std::string& face, Vec2 position);
    void setFigureTint(Colour tint);
    void setFigureVisible(bool visible);

private:
    void setBody(const std::string& body, Vec2 position);
    void setFace(const std::string& body, const std::string& face);

    std::string_view family_;
    std::string lastBody_;
    std::string lastFace_;
    Sprite* body_ = nullptr;
    Sprite* face_ = nullptr;
};

}  // namespace game
