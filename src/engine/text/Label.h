// Text in a system or TrueType font. Its colour is its tint.
#pragma once

#include <string>

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"
#include "engine/text/Typesetter.h"

namespace engine {

class Label : public Node {
public:
    static Handle<Label> create(std::string_view text, TextStyle style) {
        return make<Label>(text, std::move(style));
    }
    Label(std::string_view text, TextStyle style);

    const std::string& text() const { return text_; }
    // Costs nothing when the text is the same.
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    // A tint would colour both alike.
    void setOutlinedColours(Colour fill, Colour outline);

    const TextLayout& layout() const { return layout_; }

    void draw(Painter& painter, const Pen& pen) override;

private:
    void layOut();
    void paint(float pixelsPerPoint);

    std::string text_;
    TextStyle style_;
    Colour fill_ = kWhite;
    Colour outline_ = kBlack;
    TextLayout layout_;

    Picture painted_;
    Rect paintedArea_;
    float paintedAt_ = 0;  // Pixels a point; 0 when it has to be painted again.
};

}  // namespace engine
