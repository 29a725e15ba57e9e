// The desktop's message boxes, drawn over the game one at a time. SDL's own box would stop the frames,
// and under X11 has no fonts for most of the game's languages.
#pragma once

#include <deque>
#include <string>

#include "engine/text/Typesetter.h"
#include "hosts/common/Surface.h"

namespace hosts {

class MessageBoxes {
public:
    explicit MessageBoxes(Surface& surface) : surface_(surface) {}

    void add(const std::string& title, const std::string& message);
    bool isOpen() const { return !texts_.empty(); }
    // These two need an open box.
    const std::string& text() const { return texts_.front(); }
    void dismiss() { texts_.pop_front(); }

    void draw(engine::Typesetter& typesetter) const;

private:
    Surface& surface_;
    std::deque<std::string> texts_;
};

}  // namespace hosts
