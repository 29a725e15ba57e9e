/*
 * Opens picture files, here or on another thread, and keeps them by name. A file not yet kept goes
 * through startOpening, which shares work already under way, and then keep, which stores it in
 * loose_ and queues its texture in unprepared_ for prepare. The maps are keyed by views into
 * names_, so a name must pass through lastingName before it becomes a key. Frames hold their
 * atlas's texture, which keeps it out of reach of purge.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/graphics/Renderer.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// For pictures that nobody holds: one that fills the screen, or a few popups.
constexpr float kSpareBytes = 8 << 20;

Rect toRect(const PixelRect& r) {
    return {float(r.x), float(r.y), float(r.width), float(r.height)};
}

Result<PackedImage> openAtlasFile(const std::string& path, const TextureKey& key) {
    const Result<std::string> bytes = readFile(path);
    return bytes ? openAtlas(*bytes, key) : bytes.failure();
}

// May run on another thread, so it works from its arguments alone and touches nothing of the
// cache. A missing path gives an empty picture, not a failure, so keep does not report it as
// broken.
Result<Picture> openPicture(const std::optional<std::string>& path, const TextureKey& key) {
    if (!path) return Picture{};
    Result<PackedImage> packed = path->ends_with(".pvr.ccz") ? openAtlasFile(*path, key) : openPng(*path);
    if (!packed) return packed.failure();
    return Picture::whole(make<Texture>(std::move(*packed), *path));
}

// A count of one means that the entry in loose_ is the last holder; a frame or a pending load
// result would add to it.
bool isSpare(const Picture& cached) {
    return cached.texture.use_count() == 1;
}

}  // namespace

Picture TextureCache::file(std::string_view name) {
    if (name.empty()) return {};
    if (const auto kept = loose_.find(name); kept != loose_.end()) return kept->second;
    return keep(name, startOpening(name, std::launch::deferred).get());
}

Picture TextureCache::frame(std::string_view name) {
    if (name.empty()) return {};
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    files_.reportMissing(name);
    return {.name = lastingName(name)};
}

void TextureCache::loadInBackground(std::string_view name, LoadListener listener) {
    loads_.push_back({std::string(name), startOpening(name, std::launch::async), std::move(listener)});
}

void TextureCache::waitForBackgroundLoads() {
    for (const BackgroundLoad& load : loads_) load.result.wait();
}

void TextureCache::deliverBackgroundLoads() {
    // Loads that a listener starts are left for a later frame.
    for (std::size_t due = loads_.size(); due > 0; --due) {
        // Stops at the first load still at work, so that listeners run in the order of asking. A
        // deferred result never times out; get runs it here.
        if (loads_.front().result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
        const BackgroundLoad load = std::move(loads_.front());
        loads_.pop_front();
        const Picture picture = keep(load.name, load.result.get());
        if (load.listener) load.listener(picture);
    }
}

std::shared_future<Result<Picture>> TextureCache::startOpening(std::string_view name, std::launch when) {
    if (const auto kept = loose_.find(name); kept != loose_.end()) {
        return std::async(std::launch::deferred,
                          [picture = kept->second] { return Result<Picture>(picture); });
    }
    // Sharing the result spares a second opening; file then waits for the other thread if that has
    // not finished.
    const auto underWay = std::ranges::find(loads_, name, &BackgroundLoad::name);
    if (underWay != loads_.end()) return underWay->result;
    return std::async(when, openPicture, files_.findAsset(name), key_);
}

Picture TextureCache::keep(std::string_view name, const Result<Picture>& opened) {
    if (!opened) files_.reportBroken(name, opened.failure());
    Picture picture = opened ? *opened : Picture{};
    picture.name = lastingName(name);
    if (!picture) return picture;

    const auto [entry, isNew] = loose_.try_emplace(picture.name, picture);
    picture = entry->second;
    if (isNew) {
        // The local copy makes the new texture's count at least two, so a purge here cannot drop
        // it.
        keepWithinBudget();
        std::erase_if(unprepared_, [](const WeakHandle<Texture>& texture) { return texture.expired(); });
        unprepared_.push_back(picture.texture);
    }
    return picture;
}

// Going over the budget drops every spare picture, not just the excess.
void TextureCache::keepWithinBudget() {
    float spareBytes = 0;
    for (const auto& [name, picture] : loose_) {
        if (isSpare(picture)) spareBytes += picture.size.width * picture.size.height * sizeof(Pixel);
    }
    if (spareBytes > kSpareBytes) purge();
}

void TextureCache::prepare(Renderer& renderer) {
    for (bool uploadedOne = false; !unprepared_.empty(); unprepared_.pop_front()) {
        const Handle<Texture> texture = unprepared_.front().lock();
        if (!texture) continue;
        texture->unpackInBackground();
        // With A and B both unpacked, a call that uploads A goes on to B and returns; B stays in
        // front for the next call. Had B still been packed, its unpacking would at least have
        // begun.
        if (!texture->isUnpacked() || uploadedOne) return;
        uploadedOne = renderer.upload(*texture);
    }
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
    std::erase_if(loose_, [](const auto& entry) { return isSpare(entry.second); });
}

// A set never moves its elements and nothing is erased from names_, so the view stays valid as
// long as the cache.
std::string_view TextureCache::lastingName(std::string_view name) {
    const auto known = names_.find(name);
    return known != names_.end() ? *known : *names_.emplace(name).first;
}

}  // namespace engine
