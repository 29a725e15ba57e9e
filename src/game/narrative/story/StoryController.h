// Plays one story over its owner's screen: the opening, an event of a stage, or an ending.
// Set the listener, add the layer and start it; it removes itself when the player closes it.
#pragma once

#include "game/data/ParamLoader.h"
#include "game/narrative/player/ScenePlayer.h"

namespace game {

class StoryChara;
class StoryImage;

class StoryController : public ScenePlayer {
public:
    enum class Type { Opening = 0, Stage = 1, Ending = 2 };
    using CloseListener = std::function<void(Type closed)>;

    static Handle<StoryController> create() { return make<StoryController>(); }
    StoryController();
    // `number` is the event or the ending, from 1. What a kind does not have is 0.
    void init(Type type, int stage, int number);

    void addCloseEventListener(CloseListener listener) { closeListener_ = std::move(listener); }
    void startShow();

    void btnSkipTapped() override;
    void btnCloseTapped() override;

private:
    void initParam();
    StoryChara& initChara(bool left, Slot slot);
    bool checkStoryTextSkipMenu() const;
    void playMusic() const;

    void setChara() override;
    void setPortraits();
    void checkShowStoryImage();
    void setStoryImage(int number);
    void setStoryImageHide();

    void checkStoryTextNext(bool back) override;
    void setStoryTextMenu();
    // True for an effect line, which has no words.
    bool setStoryText();
    std::string getVoiceFile(int number) const override;

    void startEffect();
    void evolutionParticle();
    void fadeInEffect();
    void passEffect();
    void endEffect();

    CloseListener closeListener_;
    std::vector<ParamLoader::KEY_STORY_CHARA> records_;
    Type type_ = Type::Opening;
    int stage_ = 0;
    int number_ = 0;
    bool skipAllowed_ = false;
    bool effectWaits_ = false;
    StoryChara& left_;
    StoryChara& right_;
    StoryImage* image_ = nullptr;
};

}  // namespace game
