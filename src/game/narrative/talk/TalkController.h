// Plays talks with the large character: an introduction, a question, the answer's branch, and the hearts that
// change its emotion. While talks are left, a curtain then offers another. Each talk spends one as it starts.
#pragma once

#include "game/data/ParamLoader.h"
#include "game/narrative/player/ScenePlayer.h"
#include "game/narrative/talk/TalkFront.h"

namespace game {

class HeartControllerForTalk;
class TalkChara;

class TalkController : public ScenePlayer {
public:
    // Hears (0, 0) when the talking is over; the layer then removes itself.
    using CloseListener = std::function<void(int, int)>;

    static Handle<TalkController> create() { return make<TalkController>(); }
    TalkController();
    void init(int stage);

    void addCloseEventListener(CloseListener listener) { closeListener_ = std::move(listener); }
    // At a stage that has no talks, this ends it at once.
    void start();

    void btnCloseTapped() override;
    void btnMovieTapped() override;

private:
    using TALK_TYPE = ParamLoader::TALK_TYPE;
    enum class Sequel { Curtain = 0, VideoOffer = 1, End = 2 };

    bool hasTalks() const { return !ParamLoader::getTalkStage(stage_).empty(); }
    void setParam();
    void selectQA();
    void getTalkInfo(TALK_TYPE type);
    void updateStoryTextRemain();
    void updateDBRemainCount() const;
    void playMusic() const;
    void startShow(bool first);
    void setStoryFrameVisible(bool visible);

    void setChara() override;
    void checkStoryTextNext(bool back) override;
    void checkStoryTextMenu();
    std::string getVoiceFile(int number) const override;

    void pagedPastEnd() override { checkShowQAPop(); }
    void checkShowQAPop();
    void showQAPop();
    void callbackQAPop(int answer);

    void checkTalkEnd();
    void startHeartRiseEffect();
    void riseHeartHigh(bool like);
    void riseHeartLow(bool like);
    void follow(Sequel sequel);
    void callbackFrontMenu(TalkFront::Choice choice);
    void endTalkEvent();

    // A video in exchange for more talks. No branch is followed by this offer at present.
    void setStoryTextMovie();
    void setStoryTextMenuMovie(bool visible) { textBox().setMenuVisibleMovie(visible); }
    void checkShowMovie() {}
    void movieComplete(bool watched);
    void showGetPopup();

    CloseListener closeListener_;
    ParamLoader::KEY_TALK_QA_PARAM answers_;
    std::vector<ParamLoader::KEY_TALK_PARAM> records_;
    int stage_ = 0;
    int talk_ = 0;
    TALK_TYPE type_ = TALK_TYPE::Introduction;
    bool videoOffered_ = false;
    TalkChara& chara_;
    TalkFront& curtain_;
    HeartControllerForTalk& hearts_;
};

}  // namespace game
