// A web page that the Java side lays over the game's surface, where the game's web view stands. Each page has
// a number of its own, never used again in the process, by which the Java side answers for it.
#pragma once

#include <jni.h>

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/Host.h"

namespace hosts {

class JniWebPage : public engine::WebPage {
public:
    enum class News { Finished, Failed, AsksToLoad };

    // From any thread. Acted on at the start of the game's next frame; dropped if the page has closed by
    // then, or if it answers for a load that a later one has replaced. Each load is answered once and in
    // turn, by its address alone, so the page tells them apart by counting.
    static void receive(jint page, News news, std::string url);

    JniWebPage(engine::Host& host, Listener listener);
    ~JniWebPage() override;
    JniWebPage(const JniWebPage&) = delete;
    JniWebPage& operator=(const JniWebPage&) = delete;

    void load(const std::string& url, bool scaleToFit) override;
    void place(const engine::Rect& pixels) override;

private:
    struct Load {
        std::string url;
        bool refused = false;  // The Java side threw, or has no pages: whatever it said, the load fails.
    };

    void hear(News news, const std::string& url);
    // Whether that was the answer for the last of the loads of `url` still waiting for one.
    bool countAnswer(const std::string& url);

    engine::Host& host_;
    Listener listener_;
    jint number_;
    bool scaleToFit_ = true;
    std::optional<Load> loading_;            // The latest, until its answer.
    std::map<std::string, int> unanswered_;  // By address, the loads that the Java side still owes us.
    std::array<int, 4> placed_ = {};         // Left, top, width and height; all 0 while hidden.
};

}  // namespace hosts
