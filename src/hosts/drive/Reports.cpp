/*
 * Converts the driver's live state into JSON: the node tree, the recorded effects and the frame
 * costs. The tree is walked recursively from the running scene, each node contributing its own
 * fields plus those optional facts it has. Lists share one helper that applies a describing
 * function to each item, and fractional measures are rounded on the way out.
 */
#include "hosts/drive/Reports.h"

#include "hosts/drive/NodeFacts.h"

namespace hosts {
namespace {

// A float printed as a double trails off into noise.
double tidy(double number) {
    // Keeps three decimals: 0.1f widens to about 0.100000001, which times 1000 rounds to 100 and
    // comes out as 0.1.
    return std::round(number * 1000) / 1000;
}

template <class Range, class Describe>
Json listOf(const Range& items, Describe describe) {
    // Made an array explicitly, so that an empty list prints as [] and not as null.
    Json list = Json::array();
    for (const auto& item : items) list.push_back(describe(item));
    return list;
}

Json describeValue(const engine::Value& value) {
    if (value.is<bool>()) return value.asBool();
    if (value.is<long long>()) return value.asWhole();
    if (value.is<double>()) return value.asDouble();
    // Whatever is none of the kinds above is reported by its text form.
    return value.asText();
}

Json describeNode(const engine::Node& node) {
    const engine::Rect box = node.boxOnCanvas();
    Json facts{{"class", classNameOf(node)},
               {"tag", node.tag()},
               {"z", node.z()},
               {"visible", node.isShown()},
               {"opacity", node.opacity()},
               {"box", {tidy(box.x), tidy(box.y), tidy(box.width), tidy(box.height)}}};
    // These three keys are present only when the node has such a fact, so readers must expect them
    // to be absent.
    if (const auto picture = pictureOf(node)) facts["picture"] = *picture;
    if (const auto text = textOf(node)) facts["text"] = *text;
    if (const auto enabled = enabledOf(node)) facts["enabled"] = *enabled;
    // Recurses once per level of the tree, keeping the order in which the node holds its children.
    facts["children"] = listOf(node.children(), [](const auto& child) { return describeNode(*child); });
    return facts;
}

Json describeSound(const Effects::Sound& sound) {
    return {{"file", sound.file}, {"loop", sound.loop}, {"volume", tidy(sound.volume)}};
}

Json describeCall(const Effects::JavaCall& call) {
    return {
        {"class", call.className}, {"method", call.method}, {"args", listOf(call.arguments, describeValue)}};
}

Json describeBox(const Effects::Box& box) {
    return {{"title", box.title}, {"message", box.message}};
}

}  // namespace

Json reportTree(engine::Engine& engine) {
    const engine::Size canvas = engine.canvasSize();
    // Null while no scene runs; "root" is then null, though the canvas is still reported.
    const engine::Scene* scene = engine.scenes().running();
    return {{"canvas", {tidy(canvas.width), tidy(canvas.height)}},
            {"root", scene ? describeNode(*scene) : Json()}};
}

Json reportEffects(const DriverHost& host) {
    const Effects& effects = host.effects();
    return {{"sounds", listOf(effects.sounds, describeSound)},
            {"java", listOf(effects.java, describeCall)},
            {"boxes", listOf(effects.boxes, describeBox)},
            {"missing", effects.missing},
            {"log", host.latestLog()}};
}

Json reportCosts(const FrameCosts& costs) {
    // The draw calls and quads are those of the last frame alone, not sums over the run.
    return {{"update_us", tidy(costs.updateMicroseconds)},
            {"frame_ms", tidy(costs.frameMilliseconds)},
            {"worst_ms", tidy(costs.worstMilliseconds)},
            {"draw_calls", costs.lastFrame.drawCalls},
            {"quads", costs.lastFrame.quads}};
}

}  // namespace hosts
