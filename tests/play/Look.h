// How a journey points at something on the screen:
//   withPicture("pb_close*").in(ofClass("SettingPop"))
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace play {

struct Look {
    std::string description;
    std::function<bool(const engine::Node&)> fits;

    // Somewhere below a node with that look.
    Look in(const Look& ancestor) const;
    // With that look somewhere below it: a button, say, known by its icon.
    Look holding(const Look& descendant) const;
    Look tagged(int tag) const;
    // Has both looks.
    Look operator&&(const Look& other) const;
};

// By the exact class, as the driver's tree names it. Pictures and classes take the shell's * ? and [].
Look ofClass(const std::string& pattern);
Look withPicture(const std::string& pattern);
Look withText(const std::string& text);
Look withTextPart(const std::string& part);
Look anyText();
Look anyButton();
Look anything();

// The nodes that a player can see and that fit, back to front. A player does not see what is hidden, lies
// off the canvas or outside a scroll view's window, nor a picture or text that has faded to nothing.
// Being covered by something else does not count.
std::vector<engine::Node*> seenIn(engine::Node& root, const Look& look);

// One line for each node seen, to show in a failure.
std::string outlineOf(const engine::Node& root);

}  // namespace play
