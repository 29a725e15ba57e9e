/*
 * Lays out the settings from one table, kRows: a caption and a slider for each row, starting at
 * the saved level. When a slider reports a new level, the row's static callback stores it with
 * gdm(), saves, and then makes it take effect. The callbacks need no popup, so the table can hold
 * them as plain function pointers.
 */
#include "game/shell/SettingPop.h"

#include "game/platform/LocalNotification.h"
#include "game/shell/SettingSlider.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr int kSliderZ = 20;
constexpr Slot kText{.z = 30};
constexpr Slot kClose{.z = 40};
constexpr int kCloseCode = 2;

constexpr float kTitleY = 666;
constexpr float kCaptionX = 60;
constexpr float kSliderX = 332;

// `level` reads the saved level when the slider is built; `changed` receives the new one. Captions
// and sliders share `y`, which keeps them on one line.
struct Row {
    KEY_TEXT caption;
    float y;
    std::string_view gauge;
    int levelCount;
    int (*level)();
    void (*changed)(int level);
};

constexpr std::array kRows{
    Row{KEY_TEXT::SettingsMusic, 536, "setting01.png", 3, [] { return gdm().getVolumeLevelBGM(); },
        SettingPop::callbackBGM},
    Row{KEY_TEXT::SettingsSounds, 405, "setting01.png", 3, [] { return gdm().getVolumeLevelSE(); },
        SettingPop::callbackSE},
    Row{KEY_TEXT::SettingsVoices, 274, "setting01.png", 3, [] { return gdm().getVolumeLevelVOICE(); },
        SettingPop::callbackVOICE},
    Row{KEY_TEXT::SettingsNotifications, 143, "setting02.png", 2, [] { return int(gdm().isNotifEnabled()); },
        SettingPop::callbackNotif},
};

// Call this after the new level has been set, since it saves the data as it stands before having
// the volumes loaded again.
void applyVolumes() {
    gdm().saveGameData();
    gam().loadVolume();
}

}  // namespace

SettingPop::SettingPop() : QBBasePopup("popup_m.png") {
    initTitle();
    initMenu();
    initSubTitle();
    initSlider();
}

void SettingPop::initTitle() {
    picture().add(QBUI::createLabelKV(text(KEY_TEXT::SettingsTitle), middle(kTitleY), {.size = 40}), kText);
}

void SettingPop::initMenu() {
    addCloseButton(kClose, kCloseCode);
}

void SettingPop::initSubTitle() {
    for (const Row& row : kRows)
        picture().add(QBUI::createLabelKV(text(row.caption), {kCaptionX, row.y}, {.anchor = anchor::kLeft}),
                      kText);
}

void SettingPop::initSlider() {
    for (int tag = 0; const Row& row : kRows) {
        // Tags run from 0 to 3 in the order of the table.
        SettingSlider& slider = picture().add(SettingSlider::create(), kSliderZ, tag++);
        slider.init(row.gauge, "setting03.png", {kSliderX, row.y}, row.levelCount, row.level());
        slider.addReplaceEventListener(row.changed);
    }
}

void SettingPop::callbackBGM(int level) {
    gdm().setVolumeLevelBGM(level);
    applyVolumes();
    // Music takes this further step after the reload; effects and voices do not.
    gam().setBgmVolume();
}

void SettingPop::callbackSE(int level) {
    gdm().setVolumeLevelSE(level);
    applyVolumes();
}

void SettingPop::callbackVOICE(int level) {
    gdm().setVolumeLevelVOICE(level);
    applyVolumes();
}

void SettingPop::callbackNotif(int level) {
    // The switch is a slider of two levels: 1, on, is at the left and 0, off, at the right.
    gdm().setNotifEnabled(level != 0);
    gdm().saveGameData();
    // Reminders already scheduled would still appear after the switch is off. Switching on
    // schedules none here.
    if (level == 0) LocalNotificationCustom::cancelAll();
}

}  // namespace game
