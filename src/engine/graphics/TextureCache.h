// Finds pictures by name: loose files, and the frames of the atlases.
//
// Asking for a file is cheap: its pixels are unpacked on another thread and uploaded over the next frames,
// and only a frame that shows them sooner has to wait. So to have a picture ready in time, ask for it early
// and hold on to it. Those that nobody holds are kept for a while, as far as a small budget allows.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <set>
#include <string>

#include "engine/core/Result.h"
#include "engine/graphics/AtlasFile.h"
#include "engine/graphics/Picture.h"

namespace engine {

class Files;
class Renderer;

class TextureCache {
public:
    using LoadListener = std::function<void(const Picture&)>;

    explicit TextureCache(Files& files) : files_(files) {}

    void setKey(const TextureKey& key) { key_ = key; }

    // A picture that cannot be had is reported once and comes back empty. So does an empty name, silently.
    Picture file(std::string_view name);
    Picture frame(std::string_view name);
    Picture frameOrFile(std::string_view name) { return hasFrame(name) ? frame(name) : file(name); }
    bool hasFrame(std::string_view name) const { return frames_.contains(name); }

    // Reads and deciphers on another thread. The listener runs at the start of a later frame, even after a
    // failure.
    void loadInBackground(std::string_view name, LoadListener listener = {});
    void waitForBackgroundLoads();
    void deliverBackgroundLoads();

    // Registers a frame list's frames, cut from that atlas or else from the one that the list names.
    bool addFrames(std::string_view frameList, const Picture& atlas = {});
    void removeFrame(std::string_view name);

    // Once a drawn frame: takes the textures a step towards the device, one at a time, oldest first.
    void prepare(Renderer& renderer);
    bool isPreparing() const { return !unprepared_.empty(); }

    // Frees what no sprite and no atlas frame holds.
    void purge();

private:
    struct BackgroundLoad {
        std::string name;
        std::shared_future<Result<Picture>> result;
        LoadListener listener;
    };

    std::shared_future<Result<Picture>> startOpening(std::string_view name, std::launch when);
    Picture keep(std::string_view name, const Result<Picture>& opened);
    void keepWithinBudget();
    std::string_view lastingName(std::string_view name);

    Files& files_;
    TextureKey key_{};
    std::set<std::string, std::less<>> names_;
    std::map<std::string_view, Picture> loose_;
    std::map<std::string_view, Picture> frames_;
    std::list<BackgroundLoad> loads_;
    std::deque<WeakHandle<Texture>> unprepared_;
};

}  // namespace engine
