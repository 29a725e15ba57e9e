/*
 * Draws one dot per page and swaps dot pictures as the page changes. initPageGuide stores the
 * pictures and tags each dot by page number, and updatePageGuide finds the dots again by those
 * tags.
 */
#include "game/toolkit/QBPageView.h"

#include "game/toolkit/QBUI.h"
#include "game/toolkit/QBUtil.h"

namespace game {
namespace {

constexpr int kFirstDotTag = 9888;

}  // namespace

void QBPageView::initPageGuide(int current, Guide guide) {
    if (pageCount() < 2) return;
    guide_ = std::move(guide);
    for (int page = 0; page < pageCount(); ++page) {
        // Centres the row: 4 pages with spacing 20 put dots at -30, -10, 10 and 30 from the
        // centre.
        const float fromMiddle = float(page) - float(pageCount() - 1) / 2;
        const Vec2 position = guide_.centre + Vec2{fromMiddle * guide_.spacing, 0};
        add(QBUI::createSprite(page == current ? guide_.on : guide_.off, position), guide_.z,
            kFirstDotTag + page);
    }
}

void QBPageView::updatePageGuide(int current) {
    for (int page = 0; page < pageCount(); ++page) {
        // Pages without a dot are skipped, as when initPageGuide returned early.
        if (auto* dot = child<Sprite>(kFirstDotTag + page))
            QBUtil::replaceSprite(*dot, page == current ? guide_.on : guide_.off);
    }
}

void QBPageView::setDirectionQBCustom(Axis axis) {
    if (axis == Axis::Vertical) setDragDirection(DragDirection::Down);
    setPageAxis(axis);
}

bool QBPageView::scrollPages(float distance) {
    const bool moved = PageView::scrollPages(distance);
    const bool sideways = dragDirection() == DragDirection::Left || dragDirection() == DragDirection::Right;
    // Steps that moved nothing are not reported.
    if (moved && sideways && movingListener_) movingListener_(QBEventType::Moving);
    return moved;
}

}  // namespace game
