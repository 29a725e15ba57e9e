/*
 * Builds the conditions by which a test names a thing on the screen, and searches the node tree
 * for what meets them. A Look pairs a function on one node with a description, and combining looks
 * combines both, so a failure can spell out what was sought. Whether a node can be seen is judged
 * separately, in visitSeen. Both seenIn and outlineOf go through it, so an outline lists the same
 * nodes that a search had to choose from.
 */
#include "play/Look.h"

#include <fnmatch.h>

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "hosts/drive/NodeFacts.h"

namespace play {
namespace {

using engine::Node;
using engine::Rect;

// A node without a name fits no pattern, not even "*". With no flags set, fnmatch lets "*" run
// across slashes too.
bool matches(const std::string& pattern, const std::optional<std::string>& name) {
    return name && fnmatch(pattern.c_str(), name->c_str(), 0) == 0;
}

// Buttons, enabled or not, and nodes with neither picture nor text never count as faded. For the
// rest, an opacity of exactly 0 is looked for in the node itself and then upwards, as far as the
// parents pass their opacity on.
bool isFadedOut(const Node& node) {
    if (hosts::enabledOf(node) || !(hosts::pictureOf(node) || hosts::textOf(node))) return false;
    for (const Node* n = &node; n && (n == &node || n->cascadesOpacity()); n = n->parent()) {
        if (n->opacity() == 0) return true;
    }
    return false;
}

// A node without a size is only a holder, and is seen wherever it is.
bool showsIn(const Node& node, const Rect& window) {
    return Rect::of(node.size()).empty() || !node.boxOnCanvas().overlap(window).empty();
}

// A hidden node ends its whole branch, while one that is faded or outside the window is merely
// skipped, since its children may still show. The window is passed by value, so a clipping node
// narrows it for its own descendants and not for its siblings.
template <class NodeType, class Visit>
void visitSeen(NodeType& node, Rect window, int depth, Visit visit) {
    if (!node.isVisible()) return;
    if (showsIn(node, window) && !isFadedOut(node)) visit(node, depth);
    if (node.clipsChildren()) window = window.overlap(node.boxOnCanvas());
    for (const auto& child : node.children()) visitSeen<NodeType>(*child, window, depth + 1, visit);
}

// Looks at descendants only, never at the node itself, and does not enter hidden branches.
bool holds(const Node& node, const Look& look) {
    return std::ranges::any_of(node.children(), [&](const auto& child) {
        return child->isVisible() && (look.fits(*child) || holds(*child, look));
    });
}

}  // namespace

Look Look::in(const Look& ancestor) const {
    // The ancestor is captured by copy, so the new look may outlive the argument. The search
    // starts at the parent: a node is not in itself.
    return *this && Look{"in " + ancestor.description, [ancestor](const Node& node) {
                             for (const Node* above = node.parent(); above; above = above->parent()) {
                                 if (ancestor.fits(*above)) return true;
                             }
                             return false;
                         }};
}

Look Look::holding(const Look& descendant) const {
    return *this && Look{"holding " + descendant.description,
                         [descendant](const Node& node) { return holds(node, descendant); }};
}

Look Look::tagged(int tag) const {
    return *this &&
           Look{"tagged " + std::to_string(tag), [tag](const Node& node) { return node.tag() == tag; }};
}

// Both functions are copied into the result. The second is not asked when the first says no.
Look Look::operator&&(const Look& other) const {
    return {description + ' ' + other.description,
            [first = fits, second = other.fits](const Node& node) { return first(node) && second(node); }};
}

Look ofClass(const std::string& pattern) {
    return {pattern, [pattern](const Node& node) { return matches(pattern, hosts::classNameOf(node)); }};
}

Look withPicture(const std::string& pattern) {
    return {"picture " + pattern,
            [pattern](const Node& node) { return matches(pattern, hosts::pictureOf(node)); }};
}

Look withText(const std::string& text) {
    return {"text \"" + text + '"', [text](const Node& node) { return hosts::textOf(node) == text; }};
}

Look withTextPart(const std::string& part) {
    return {"text with \"" + part + '"', [part](const Node& node) {
                return hosts::textOf(node).value_or("").find(part) != std::string::npos;
            }};
}

Look anyText() {
    return {"a text", [](const Node& node) { return !hosts::textOf(node).value_or("").empty(); }};
}

Look anyButton() {
    // A disabled button is a button too: what counts is that there is an answer, not which one.
    return {"a button", [](const Node& node) { return hosts::enabledOf(node).has_value(); }};
}

Look anything() {
    return {"anything", [](const Node&) { return true; }};
}

std::vector<Node*> seenIn(Node& root, const Look& look) {
    std::vector<Node*> found;
    visitSeen(root, Rect::of(engine::canvasSize()), 0, [&](Node& node, int) {
        if (look.fits(node)) found.push_back(&node);
    });
    return found;
}

std::string outlineOf(const Node& root) {
    std::string outline;
    visitSeen(root, Rect::of(engine::canvasSize()), 0, [&](const Node& node, int depth) {
        const engine::Vec2 centre = node.boxOnCanvas().centre();
        outline += std::string(depth, ' ') + hosts::classNameOf(node);
        if (node.tag() != engine::Slot::kNoTag) outline += " #" + std::to_string(node.tag());
        if (const auto picture = hosts::pictureOf(node)) outline += ' ' + *picture;
        if (const auto text = hosts::textOf(node)) outline += " \"" + *text + '"';
        // For a node that is no button the optional is empty, which does not equal false, so
        // nothing is added.
        if (hosts::enabledOf(node) == false) outline += " disabled";
        outline += engine::formatted(" (%.0f, %.0f)\n", centre.x, centre.y);
    });
    return outline;
}

}  // namespace play
