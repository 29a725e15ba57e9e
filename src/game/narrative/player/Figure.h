// A body picture with a face picture on it. Each is loaded only when its name changes.
#pragma once

#include "game/Prelude.h"

namespace game {

class Figure : public Layer {
protected:
    // The pictures' names go on with BODY.png and BODY_FACE.png.
    Figure(std::string_view bodyPrefix, std::string_view facePrefix);

    // An empty body name changes nothing. The position counts only the first time.
    void dress(const std::string& body, const std::string& face, Vec2 position);
    void setFigureTint(Colour tint);
    void setFigureVisible(bool visible);

private:
    void setBody(const std::string& body, Vec2 position);
    void setFace(const std::string& body, const std::string& face);

    std::string_view bodyPrefix_;
    std::string_view facePrefix_;
    std::string lastBody_;
    std::string lastFace_;
    Sprite* body_ = nullptr;
    Sprite* face_ = nullptr;
};

}  // namespace game
