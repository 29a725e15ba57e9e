// A system-style message box: a title, a message, and one to three buttons. Any button closes it at once.
#pragma once

#include "game/toolkit/QBBasePopup.h"

namespace game {

class QBMsgbox : public QBBasePopup {
public:
    // The first three, and the last, bring titles of their own, which follow any that the caller gives.
    enum class Type {
        NoYesJapanese = 0,
        NoYes = 1,
        CancelOk = 2,
        TwoSideBySide = 3,
        TwoStacked = 4,
        ThreeStacked = 5,
        One = 6,
        Ok = 7,
    };
    // Buttons are numbered from 1: from the left, or from the bottom.
    using ButtonListener = std::function<void(int button)>;

    static Handle<QBMsgbox> create() { return make<QBMsgbox>(); }

    void init(Type type, std::string title, std::string message);
    // The button numbered `emphasised` is bold; 0 for none.
    void init(Type type, std::string title, std::string message, int emphasised,
              const std::vector<std::string>& labels);
    void addTouchEventListener(ButtonListener listener) { buttonListener_ = std::move(listener); }

private:
    void initPop();
    void initMenu();
    void initMsg() { initMsgNormal(); }
    void initMsgNormal();
    void buttonTaped(int number);

    std::string title_;
    std::string message_;
    std::vector<std::string> labels_;
    Type type_ = Type::NoYesJapanese;
    int emphasised_ = 0;
    ButtonListener buttonListener_;
};

}  // namespace game
