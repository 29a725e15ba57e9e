// Banners and interstitials, which the host's Adstir classes show. Its videos are in RewardVideos.h.
#pragma once

#include <string>

namespace game {

class AdstirBanner {
public:
    static void createAdViewBottom(const std::string& media, int spot);
    static void showAdViewBottom(int index);
    static void hideAdViewBottom(int index);
};

class AdstirIs {
public:
    static void init(const std::string& media, int spot);
    static void showIS(int index);
};

}  // namespace game
