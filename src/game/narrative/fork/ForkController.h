// The scene after the last normal stage, whose question decides what the character becomes.
// Set the listener, add the layer and start it; it removes itself when it has been answered or closed.
#pragma once

#include "game/data/ParamLoader.h"
#include "game/narrative/player/ScenePlayer.h"

namespace game {

class TalkChara;

class ForkController : public ScenePlayer {
public:
    // Hears the chosen branch's stage, or kReplayClosed.
    using CloseListener = std::function<void(int stage)>;
    static constexpr int kReplayClosed = 3;

    static Handle<ForkController> create() { return make<ForkController>(); }
    ForkController();

    void addCloseEventListener(CloseListener listener) { closeListener_ = std::move(listener); }
    // A replay has a close button in place of the question.
    void setDatabook() { replay_ = true; }
    void startShow();

    void btnCloseTapped() override;

private:
    void setChara() override;
    void checkStoryTextNext(bool back) override;
    void setStoryTextMenu();
    void hideStoryTextMenu();
    std::string getVoiceFile(int number) const override;

    void pagedPastEnd() override { checkShowQAPop(); }
    void checkShowQAPop();
    void showQAPop();
    void callbackQAPop(int answer);
    void callbackConfirmPopup(int answer);
    void close(int result);

    CloseListener closeListener_;
    std::vector<ParamLoader::KEY_FORK_TALK_PARAM> records_ = ParamLoader::getForkTalkParam();
    bool replay_ = false;
    TalkChara& chara_;
};

}  // namespace game
