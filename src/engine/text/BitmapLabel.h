// One line of text whose characters are cut from a picture.
#pragma once

#include <map>
#include <string>

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

struct BitmapFont {
    struct Glyph {
        Rect inPicture;  // From the picture's top left.
        Vec2 offset;     // Right and down, from the pen's place at the top of the line.
        float advance = 0;
    };

    // A text .fnt file with one page.
    static BitmapFont fromFile(std::string_view name);
    // Equal cells, row by row, for the characters from `first` on.
    static BitmapFont fromGrid(Picture picture, Size cell, char first);

    Picture picture;
    float lineHeight = 0;
    std::map<int, Glyph> glyphs;
};

class BitmapLabel : public Node {
public:
    static Handle<BitmapLabel> create(std::string_view text, BitmapFont font) {
        return make<BitmapLabel>(text, std::move(font));
    }
    BitmapLabel(std::string_view text, BitmapFont font) : font_(std::move(font)) { setText(text); }

    const std::string& text() const { return text_; }
    // Characters that the font lacks are left out.
    void setText(std::string_view text);

    void draw(Painter& painter, const Pen& pen) override;

private:
    BitmapFont font_;
    std::string text_;
    std::vector<BitmapFont::Glyph> line_;
};

}  // namespace engine
