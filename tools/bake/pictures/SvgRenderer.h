// Plain SVG to pixels, one pixel to a point.
#pragma once

#include <string_view>

#include "engine/graphics/Image.h"

namespace bake {

// Safe on any thread.
engine::Result<engine::Image> renderSvg(std::string_view document);

// Another version may draw other pixels.
std::string_view svgRendererVersion();

}  // namespace bake
