// The help: six full-screen pages, turned by a swipe or an arrow. Only the last one can be closed.
#pragma once

#include "game/toolkit/Motions.h"
#include "game/toolkit/QBBaseLayer.h"
#include "game/toolkit/QBPageView.h"

namespace game {

class HelpPop : public QBBaseLayer {
public:
    using CloseListener = std::function<void(bool firstPlay)>;

    static Handle<HelpPop> create() { return make<HelpPop>(); }
    HelpPop() { setModal(); }

    // The flag is only handed back to the close listener.
    void init(bool firstPlay);
    void addCloseEventListener(CloseListener listener) { closeListener_ = std::move(listener); }

    // Shows the buttons that belong to the current page, or none.
    void setBtnVisible(bool visible);
    void startArrowAnimation();
    void stopArrowAnimation();

private:
    void initBackLayer();
    void initPageView();
    void initMenu();
    Button& addArrow(Handle<Button> arrow, Slot slot, int pagesOnward);
    void setArrowAnimation(int tag, Towards first);
    void pageviewCallBackEnd();
    void pageviewCallBackMoving() { setBtnVisible(false); }
    void close();

    QBPageView* pages_ = nullptr;
    Button* left_ = nullptr;
    Button* right_ = nullptr;
    Button* close_ = nullptr;
    int page_ = 0;
    bool firstPlay_ = false;
    CloseListener closeListener_;
};

}  // namespace game
