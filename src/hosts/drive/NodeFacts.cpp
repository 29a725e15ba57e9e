/*
 * Reads facts off a scene node by its run-time type: the class name comes from type information,
 * the rest from trying casts to the kinds that carry the fact. A node of another kind yields an
 * empty optional, so a caller can tell "has none" from an empty text.
 */
#include "hosts/drive/NodeFacts.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace hosts {

std::string classNameOf(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    // The demangler allocates with malloc, hence std::free. It gives null on failure, and the
    // mangled name then stands in.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    std::string_view name = readable ? readable.get() : mangled;
    // Template arguments go first, as they may hold colons themselves: "a::Box<b::C>" becomes
    // "a::Box", then "Box". Without a colon, rfind gives npos, which plus 1 wraps to 0 and keeps
    // the whole name.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

std::optional<std::string> pictureOf(const engine::Node& node) {
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) return std::string(sprite->picture().name);
    if (auto* button = dynamic_cast<const engine::Button*>(&node))
        return std::string(button->pictures().normal.name);
    return std::nullopt;
}

std::optional<std::string> textOf(const engine::Node& node) {
    if (auto* label = dynamic_cast<const engine::Label*>(&node)) return label->text();
    if (auto* label = dynamic_cast<const engine::BitmapLabel*>(&node)) return label->text();
    auto* button = dynamic_cast<const engine::Button*>(&node);
    return button && button->title() ? textOf(*button->title()) : std::nullopt;
}

std::optional<bool> enabledOf(const engine::Node& node) {
    if (auto* button = dynamic_cast<const engine::Button*>(&node)) return button->isEnabled();
    return std::nullopt;
}

}  // namespace hosts
