/*
 * Chooses a canvas size within the given limits for a screen of the given aspect, width over
 * height, which must be positive. The cases are tried in order and the first that applies sets
 * width and height; if none does, both keep the caller's values.
 */
#include "game/platform/publisher/Vynmanager.h"

namespace game {

void Vynmanager::SHOW_ALL(float minWidth, float maxWidth, float minHeight, float maxHeight, float aspect,
                          float& width, float& height) {
    // The heights that the narrowest and the widest canvas would need on this screen.
    const float narrow = minWidth / aspect;
    const float wide = maxWidth / aspect;
    // With widths of 600 to 900, heights of 1000 to 1200 and an aspect of 0.7, narrow is about 857
    // and wide about 1286. Only the last case applies, and it gives 700 by 1000.
    const struct {
        bool applies;
        Size canvas;
    } cases[] = {
        {minHeight <= narrow && wide <= maxHeight, {maxWidth, wide}},
        {minHeight <= narrow && narrow <= maxHeight && wide > maxHeight, {minWidth, narrow}},
        {minHeight > narrow && wide <= maxHeight && wide >= minHeight, {maxWidth, wide}},
        {narrow > maxHeight, {minWidth, maxHeight}},  // Bars above and below.
        {wide < minHeight, {maxWidth, minHeight}},    // Bars left and right.
        {narrow < minHeight && wide > maxHeight, {minHeight * aspect, minHeight}},
    };

    const auto* chosen = std::ranges::find_if(cases, [](const auto& c) { return c.applies; });
    if (chosen != std::end(cases)) {
        width = chosen->canvas.width;
        height = chosen->canvas.height;
        logLine("Vyn---_%d-------------TW : %f , TH : %f", chosen - cases + 1, width, height);
    }
    logLine("Vyn---_7-------------TW : %f , TH : %f", width, height);
}

}  // namespace game
