#include "hosts/jni/JniWebPage.h"

#include <atomic>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "hosts/jni/JniHost.h"

namespace hosts {
namespace {

using engine::JavaMethod;

constexpr JavaMethod kLoad{kHostServices, "loadWebPage", "(ILjava/lang/String;Z)V"};
constexpr JavaMethod kPlace{kHostServices, "placeWebPage", "(IIIII)V"};
constexpr JavaMethod kClose{kHostServices, "closeWebPage", "(I)V"};

// Numbers go on counting from one game to the next, so that a late answer cannot reach a newer page.
std::atomic<jint> lastNumber = 0;
// Only the game's thread touches this.
std::map<jint, JniWebPage*> openPages;

}  // namespace

void JniWebPage::receive(jint page, News news, std::string url) {
    engine::Engine::handOver([page, news, url = std::move(url)] {
        if (const auto open = openPages.find(page); open != openPages.end()) open->second->hear(news, url);
    });
}

JniWebPage::JniWebPage(engine::Host& host, Listener listener)
    : host_(host), listener_(std::move(listener)), number_(++lastNumber) {
    openPages.emplace(number_, this);
}

JniWebPage::~JniWebPage() {
    openPages.erase(number_);
    host_.callJava(kClose, {number_});
}

void JniWebPage::load(const std::string& url, bool scaleToFit) {
    scaleToFit_ = scaleToFit;
    if (listener_.mayLoad && !listener_.mayLoad(url)) return;
    loading_ = Load{url};
    ++unanswered_[url];
    if (host_.callJava(kLoad, {number_, url, scaleToFit})) return;
    // A Java side without pages fails every load, as a page that cannot be reached would; so does one that
    // throws, even after answering.
    loading_->refused = true;
    receive(number_, News::Failed, url);
}

// Called every frame; the Java side hears only of a change.
void JniWebPage::place(const engine::Rect& pixels) {
    const auto whole = [](float length) { return static_cast<int>(std::lround(length)); };
    const std::array<int, 4> box = pixels.empty() ? std::array<int, 4>{}
                                                  : std::array{whole(pixels.x), whole(pixels.y),
                                                               whole(pixels.width), whole(pixels.height)};
    if (std::exchange(placed_, box) == box) return;
    host_.callJava(kPlace, {number_, box[0], box[1], box[2], box[3]});
}

void JniWebPage::hear(News news, const std::string& url) {
    // The page follows a link only when the game allows it: the store's own pages, say, open outside.
    if (news == News::AsksToLoad) return load(url, scaleToFit_);
    // The game hears once of the latest load, and of no other: a web view reports a load that another
    // interrupted as failed, even when the other is a reload of the same address.
    const bool last = countAnswer(url);
    if (!loading_ || loading_->url != url || (loading_->refused ? news != News::Failed : !last)) return;
    loading_.reset();
    const auto& heard = news == News::Finished ? listener_.loaded : listener_.failed;
    if (heard) heard(url);
}

bool JniWebPage::countAnswer(const std::string& url) {
    const auto waiting = unanswered_.find(url);
    if (waiting == unanswered_.end() || --waiting->second > 0) return false;
    unanswered_.erase(waiting);
    return true;
}

}  // namespace hosts
