#include "engine/graphics/TextureCache.h"

#include "engine/storage/Files.h"

namespace engine {
namespace {

Rect toRect(const PixelRect& r) {
    return {float(r.x), float(r.y), float(r.width), float(r.height)};
}

Picture trimmed(Image image) {
    const Rect whole{0, 0, float(image.width), float(image.height)};
    // One clear pixel stays on each side, for the filter to fade into.
    const Rect inked = toRect(image.inkedArea());
    const Rect kept = Rect{inked.x - 1, inked.y - 1, inked.width + 2, inked.height + 2}.overlap(whole);
    if (kept != whole) image = image.cropped({int(kept.x), int(kept.y), int(kept.width), int(kept.height)});
    return {make<Texture>(std::move(image)), Rect::of(kept.size()), kept.origin(), whole.size()};
}

Result<Picture> decode(const std::optional<std::string>& path, const TextureKey& key) {
    if (!path) return Picture{};
    const Result<std::string> bytes = readFile(*path);
    if (!bytes) return bytes.failure();
    const bool isAtlas = path->ends_with(".pvr.ccz");
    Result<Image> image = isAtlas ? openAtlas(*bytes, key) : decodePng(*bytes);
    if (!image) return image.failure();
    return isAtlas ? Picture::whole(make<Texture>(std::move(*image))) : trimmed(std::move(*image));
}

}  // namespace

TextureCache::TextureCache(Files& files, std::function<void(Texture&)> loaded)
    : files_(files), loaded_(std::move(loaded)) {}

Picture TextureCache::file(std::string_view name) {
    if (name.empty()) return {};
    if (const auto kept = loose_.find(name); kept != loose_.end()) return kept->second;
    return keep(name, startDecoding(name, std::launch::deferred).get());
}

Picture TextureCache::frame(std::string_view name) {
    if (name.empty()) return {};
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    files_.reportMissing(name);
    return {.name = lastingName(name)};
}

void TextureCache::loadInBackground(std::string_view name, LoadListener listener) {
    loads_.push_back({std::string(name), startDecoding(name, std::launch::async), std::move(listener)});
}

void TextureCache::waitForBackgroundLoads() {
    for (const BackgroundLoad& load : loads_) load.result.wait();
}

void TextureCache::deliverBackgroundLoads() {
    // Loads that a listener starts are left for a later frame.
    for (std::size_t due = loads_.size(); due > 0; --due) {
        if (loads_.front().result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
        const BackgroundLoad load = std::move(loads_.front());
        loads_.pop_front();
        const Picture picture = keep(load.name, load.result.get());
        if (load.listener) load.listener(picture);
    }
}

std::shared_future<Result<Picture>> TextureCache::startDecoding(std::string_view name, std::launch when) {
    if (const auto kept = loose_.find(name); kept != loose_.end()) {
        return std::async(std::launch::deferred,
                          [picture = kept->second] { return Result<Picture>(picture); });
    }
    const auto underWay = std::ranges::find(loads_, name, &BackgroundLoad::name);
    if (underWay != loads_.end()) return underWay->result;
    return std::async(when, decode, files_.findAsset(name), key_);
}

Picture TextureCache::keep(std::string_view name, const Result<Picture>& decoded) {
    if (!decoded) files_.reportBroken(name, decoded.failure());
    Picture picture = decoded ? *decoded : Picture{};
    picture.name = lastingName(name);
    if (!picture) return picture;
    loaded_(*picture.texture);
    return loose_.try_emplace(picture.name, picture).first->second;
}

bool TextureCache::addFrames(std::string_view frameList, const Picture& atlas) {
    const std::optional<std::string> bytes = files_.readAsset(frameList);
    if (!bytes) return false;
    const Result<FrameList> list = readFrameList(*bytes);
    if (!list) {
        files_.reportBroken(frameList, list.failure());
        return false;
    }
    const Handle<Texture> texture = atlas ? atlas.texture : file(list->textureFile).texture;
    if (!texture) return false;
    for (const AtlasFrame& frame : list->frames) {
        const std::string_view name = lastingName(frame.name);
        frames_[name] = {texture,
                         toRect(frame.inAtlas),
                         {float(frame.trimLeft), float(frame.trimTop)},
                         {float(frame.fullWidth), float(frame.fullHeight)},
                         name};
    }
    return true;
}

void TextureCache::removeFrame(std::string_view name) {
    frames_.erase(name);
}

void TextureCache::purge() {
    std::erase_if(loose_, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
}

std::string_view TextureCache::lastingName(std::string_view name) {
    const auto known = names_.find(name);
    return known != names_.end() ? *known : *names_.emplace(name).first;
}

}  // namespace engine
