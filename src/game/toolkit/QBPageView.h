// A page view with a row of dots for the current page, and a listener that hears of sideways drags.
#pragma once

#include "engine/widget/PageView.h"
#include "game/Prelude.h"

namespace game {

class QBPageView : public PageView {
public:
    enum class QBEventType { Moving = 0 };

    struct Guide {
        std::string on;
        std::string off;
        Vec2 centre;
        float spacing = 0;
        int z = 0;
    };

    static Handle<QBPageView> create(Size size) { return make<QBPageView>(size); }
    using PageView::PageView;

    // Hears every step of a drag, not once for each page.
    void addRtEventListener(std::function<void(QBEventType)> listener) {
        movingListener_ = std::move(listener);
    }
    // Add the pages first. A single page gets no dots.
    void initPageGuide(int current, Guide guide);
    void updatePageGuide(int current);
    void setDirectionQBCustom(Axis axis);

private:
    bool scrollPages(float distance) override;

    std::function<void(QBEventType)> movingListener_;
    Guide guide_;
};

}  // namespace game
