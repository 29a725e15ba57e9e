// A row (or column) of pages that snaps to one at a time.
#pragma once

#include "engine/widget/DragView.h"

namespace engine {

class PageView : public DragView {
public:
    enum class DragDirection { Left, Right, Up, Down };

    static Handle<PageView> create(Size size) { return make<PageView>(size); }
    explicit PageView(Size size) : DragView(size, Axis::Horizontal), turnThreshold_(size.width / 2) {}

    // An empty page of the view's size, to be filled.
    Node& addPage();
    int pageCount() const { return int(content().children().size()); }
    int currentPage() const { return page_; }
    // Glides there; a number past either end means that end.
    void scrollToPage(int page);

    // A drag this long turns the page, and so does a flick.
    void setTurnThreshold(float distance) { turnThreshold_ = distance; }
    // Called whenever the pages come to rest, also on the page that they started from.
    void setSettledListener(std::function<void()> listener) { settledListener_ = std::move(listener); }

protected:
    void setPageAxis(Axis axis);
    DragDirection dragDirection() const { return dragDirection_; }
    void setDragDirection(DragDirection direction) { dragDirection_ = direction; }
    // One step of a drag. False when the pages could not move.
    virtual bool scrollPages(float distance);

private:
    bool isMoving() const override { return settling_; }
    void dragged(float distance) override;
    void released(float velocity) override;
    void coast(float seconds) override;

    // From one page to the next: rightwards or downwards.
    Vec2 pageStep() const;
    void setShownPage(float page);

    int page_ = 0;
    float shownPage_ = 0;
    float pagesDragged_ = 0;  // By the finger that is down, which may have caught them in mid-turn.
    bool settling_ = false;
    float turnThreshold_;
    DragDirection dragDirection_ = DragDirection::Left;
    std::function<void()> settledListener_;
};

}  // namespace engine
