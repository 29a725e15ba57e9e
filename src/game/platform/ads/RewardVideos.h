// The two networks' reward videos. `showMovie` names an event, which is posted when the video is over: with
// true when it was watched to its end. `receiveEnd` is the Java side's word of that, from any thread.
#pragma once

#include <string>

namespace game {

class AdstirVideoModule {
public:
    static void init(const std::string& media, int spot);
    static void showMovie(std::string event);
    static bool checkShowMovie();
    static void receiveEnd(bool watched);

    // The Java side loads its videos unasked.
    static void preLoad(const std::string& /*media*/, int /*spot*/) {}
    static void load() {}
};

class UnityAdsModule {
public:
    static void init(const std::string& gameId);
    static void showMovie(std::string event);
    static void hideMovie();
    static bool checkShowMovie();
    static void receiveEnd(bool watched);
};

// At the end of a game: the end of a video that it asked for is news to nobody.
void forgetRequestedVideos();

}  // namespace game
