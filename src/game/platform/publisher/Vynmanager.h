// The publisher's module: the canvas fit, the line to the Java side for reward videos and quitting, and the
// cool-downs that lock a video offer after each use.
#pragma once

#include <array>

#include "game/platform/publisher/CoolDown.h"

namespace game {

class VynUpdateNode;

// What the Java side answers.
enum class VynCode {
    GEM_VIDEO_DONE_1 = 1,
    GEM_VIDEO_DONE_2 = 2,
    TALK_VIDEO_DONE = 3,
    EXP_VIDEO_DONE = 4,
    EXIT_APP = 50,
    QUIT_DIALOG_CLOSED = 51,
    NATIVE_QUIT_DIALOG = 99,
};

class Vynmanager {
public:
    // The video offers that have a button to lock. "Exp" is the special food's.
    enum class Video { Item = 1, Talk = 2, Exp = 3 };

    static constexpr unsigned kGuideCoolDownSeconds = 150;
    static constexpr unsigned kSideButtonCoolDownSeconds = 150;

    // Made on first use.
    static Vynmanager& getInstance();
    static void release();

    // Chooses the canvas for a screen whose width / height is `aspect`: the screen's own shape where the
    // limits allow it, else the nearest. `width` and `height` keep their values only for an aspect that is no
    // number.
    static void SHOW_ALL(float minWidth, float maxWidth, float minHeight, float maxHeight, float aspect,
                         float& width, float& height);

    // --- The Java side

    void initJni();
    void VynManagerCallJni(const std::string& command);
    void JavaCallBack(int code);

    // --- The main screen

    // Each new main screen calls this, and then LoadDBAndSetCD. It gets the update node as a child, and hosts
    // the overlays for as long as it lives.
    void setHost(Node& mainScreen);
    void LoadDBAndSetCD();
    // Without a host, these show nothing.
    void CreatADVideoLayerForChara();
    void CreatADVideoLayer();
    void CreatEscLayer();

    // --- Cool-downs

    CoolDown& coolDown(Video video) { return coolDowns_.at(static_cast<std::size_t>(video) - 1); }
    // Each starts its cool-down now.
    void SetItemCD() { coolDown(Video::Item).start(getNowTime()); }
    void SetTalkCD() { coolDown(Video::Talk).start(getNowTime()); }
    void SetExpCD() { coolDown(Video::Exp).start(getNowTime()); }
    void SetInfoCharaCD() { storeGuideStart(getNowTime()); }
    // Seconds until the guide may come: at least 1.
    int GetInfoCharaCD();
    void VynmanagerUpdate(float seconds);

    void reStartCD();
    void SavaCDDB();

    static ClockTime getNowTime() { return ClockTime::now(); }
    static std::string formatTime(int seconds);

    // --- Quitting

    // Whether the game asks for confirmation itself, or leaves that to the Java side.
    bool confirmsQuitInGame() const { return confirmsQuitInGame_; }
    bool isQuitPending() const { return quitPending_; }
    void setQuitPending(bool pending) { quitPending_ = pending; }
    // Saves as on going to the background, and ends the application.
    static void quit();

private:
    // How many main screens were built before this one; counts this one.
    static int getGameTime();
    void startAfresh();
    void LoadCDDB();
    void setCD(ClockTime start, unsigned length, Video kind);
    void storeGuideStart(ClockTime start);
    void showOverlay(Handle<Node> overlay);

    std::array<CoolDown, 3> coolDowns_{
        {{"ItemStartTime", 300}, {"TalkStartTime", 1800}, {"ExpStartTime", 1800}}};
    WeakHandle<VynUpdateNode> updateNode_;  // Its parent is the host.
    bool confirmsQuitInGame_ = true;
    bool quitPending_ = false;
};

}  // namespace game
