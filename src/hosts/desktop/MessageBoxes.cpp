/*
 * Texts wait in a queue, and the front one is painted over a dimmed window as a sheet of paper
 * with an OK strip beneath it. Each draw lays the text out again and derives its measures from the
 * window's present size, so a resize needs no care. Drawing changes nothing in the queue: the next
 * text appears only after a dismissal.
 */
#include "hosts/desktop/MessageBoxes.h"

#include <SDL.h>

namespace hosts {
namespace {

using engine::Colour;

constexpr Colour kShade{0, 0, 0, 150};
constexpr Colour kPaper{250, 248, 244};
constexpr Colour kButton{224, 220, 212};

// In ems, of which so many span the window's shorter side.
constexpr float kWindowEms = 24;
// With padding on both sides this makes 17 + 2 * 1.5 = 20 ems, which leaves 4 of the 24 free
// across the shorter side.
constexpr float kTextWidth = 17;
constexpr float kPadding = 1.5f;
constexpr float kButtonHeight = 2.5f;

// A null area fills the whole window. Without the blend mode the shade's alpha would be ignored
// and the game behind it hidden.
void fill(SDL_Renderer* renderer, const SDL_FRect* area, Colour colour) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(renderer, area);
}

// In black, which blends the same premultiplied or not.
void write(SDL_Renderer* renderer, engine::Typesetter& typesetter, const engine::TextLayout& layout,
           float left, float top) {
    const auto [image, area] = typesetter.paint(layout, 1, engine::kBlack, engine::kBlack);
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                          image.height),
        SDL_DestroyTexture);
    // Without a texture the text is left out of this frame. The next draw tries again, since no
    // texture outlives the call.
    if (!texture) return;
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * int(sizeof(engine::Pixel)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The painted area counts upwards from the layout's bottom, while SDL counts downwards. In a
    // layout 40 high, an area reaching up to 35 starts 5 pixels below the top.
    const SDL_Rect place{int(left + area.x), int(top + layout.size.height - area.maxY()), image.width,
                         image.height};
    SDL_RenderCopy(renderer, texture.get(), nullptr, &place);
}

}  // namespace

void MessageBoxes::add(const std::string& title, const std::string& message) {
    // An empty title adds no blank line above the message.
    texts_.push_back(title.empty() ? message : title + '\n' + message);
}

void MessageBoxes::draw(engine::Typesetter& typesetter) const {
    if (!isOpen()) return;
    const engine::Size window = surface_.pixelSize();
    // A window of 480 by 800 gives an em of 20 pixels, whichever way round it is held.
    const float em = std::min(window.width, window.height) / kWindowEms;
    const float padding = kPadding * em;
    const auto message = typesetter.layOut(text(), {.size = em, .box = {kTextWidth * em, 0}});

    const float width = message.size.width + 2 * padding;
    const float height = message.size.height + 2 * padding;
    // Paper and button are centred as one block. In a window 800 high, a paper of 200 and a button
    // of 50 start at (800 - 200 - 50) / 2 = 275.
    const SDL_FRect paper{(window.width - width) / 2, (window.height - height - kButtonHeight * em) / 2,
                          width, height};
    const SDL_FRect button{paper.x, paper.y + height, width, kButtonHeight * em};

    SDL_Renderer* renderer = surface_.renderer();
    fill(renderer, nullptr, kShade);
    fill(renderer, &paper, kPaper);
    fill(renderer, &button, kButton);
    write(renderer, typesetter, message, paper.x + padding, paper.y + padding);
    write(renderer, typesetter, typesetter.layOut("OK", {.size = em, .box = {button.w, button.h}}), button.x,
          button.y);
}

}  // namespace hosts
