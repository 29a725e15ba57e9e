// The game's social posts: their texts and pictures, and the service that they go to.
#pragma once

#include "game/Prelude.h"

namespace game {

class SNSCustom {
public:
    enum class PostType { General = 0, Strokes = 1 };

    // Made on first use.
    static SNSCustom& sharedModule();
    static void release();
    SNSCustom();

    // Goes to Weibo instead where the language calls for it. When the post is over, `completionEvent` is
    // posted, with true if it went out. Only a general post has a choice of picture.
    static void postTwitter(PostType type, std::string completionEvent, int imageNumber);
    static std::string makeText(PostType type);

    // Dims the running scene while the service's own screen lies over it.
    static void showShadow();
    static void hideShadow();

private:
    void callbackPostTwitterCompleted(const Value& posted) const;

    std::string completionEvent_;
    Subscription completions_;
};

}  // namespace game
