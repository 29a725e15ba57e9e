/*
 * Builds a row of picture pages with dots below, two arrows and a close button, and keeps the
 * buttons in step with the page shown. A turn by arrow or swipe hides all the buttons; when the
 * view settles, page_ is read back from it and the fitting buttons return. page_ changes only
 * then, so it names the last settled page during a turn.
 */
#include "game/shell/HelpPop.h"

#include "game/data/Localisation.h"
#include "game/toolkit/QBBasePopup.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kBack{.z = 1, .tag = 0};
constexpr Slot kPages{.z = 10, .tag = 4};
constexpr Slot kLeftArrow{.z = 50, .tag = 1};
constexpr Slot kRightArrow{.z = 50, .tag = 2};
constexpr Slot kClose{.z = 50, .tag = 3};
constexpr Slot kPagePicture{.z = 1};

constexpr int kPageCount = MAX_HELP_PAGE - 1;
constexpr int kPageTurnedEvent = 0;
constexpr float kTurnThreshold = 160;
constexpr float kArrowOffset = 326;
constexpr Vec2 kTextPosition{360, 210};
constexpr Size kTextBox{680, 320};
constexpr Vec2 kDotsOffset{0, -568};  // From the middle of the canvas, like the next.
constexpr Vec2 kCloseOffset{335, 580};

// Languages in the Latin alphabet need more letters to say the same.
float textSize() {
    using enum LOCALIZE_LANG;
    const LOCALIZE_LANG language = getLocaLizedLanguageWithDB();
    return language == English || language == French || language == Italian || language == Spanish ? 18 : 20;
}

}  // namespace

void HelpPop::init(bool firstPlay) {
    firstPlay_ = firstPlay;
    // The order matters: the pages must exist before an arrow can turn them, and
    // startArrowAnimation() finds the arrows by the tags that initMenu() gives them.
    initBackLayer();
    initPageView();
    initMenu();
    startArrowAnimation();
}

void HelpPop::initBackLayer() {
    setBackLayerColor(QBBasePopup::kDim, kBack);
}

void HelpPop::initPageView() {
    pages_ = &add(QBPageView::create(canvasSize()), kPages);
    pages_->setTurnThreshold(kTurnThreshold);

    const ParamLoader::Texts texts = ParamLoader::getHelpText();
    const LabelStyle style{.size = textSize(),
                           .colour = COLOR_HELP_TEXT,
                           .box = kTextBox,
                           .align = Align::Left,
                           .verticalAlign = VerticalAlign::Top};
    for (int i = 0; i < kPageCount; ++i) {
        // Pages count from 0 and pictures from 1, so page 0 shows help_01.png.
        auto picture = QBUI::createSprite(formatted("help_%02d.png", i + 1), canvasCentre());
        // If there are fewer texts than pages, the remaining pages show their picture alone.
        if (i < std::ssize(texts)) picture->add(QBUI::createLabelKV(texts[i], kTextPosition, style));
        pages_->addPage().add(picture, kPagePicture);
    }

    pages_->initPageGuide(
        page_,
        {.on = "on.png", .off = "off.png", .centre = canvasCentre() + kDotsOffset, .spacing = 60, .z = 30});
    pages_->setSettledListener([this] { pageviewCallBackEnd(); });
    pages_->addRtEventListener([this](QBPageView::QBEventType) { pageviewCallBackMoving(); });
    pages_->scrollToPage(page_);
}

void HelpPop::initMenu() {
    left_ = &addArrow(QBUI::createButtonPopLeft(fromCentre(-kArrowOffset, 0)), kLeftArrow, -1);
    right_ = &addArrow(QBUI::createButtonPopRight(fromCentre(kArrowOffset, 0)), kRightArrow, +1);
    close_ = &add(QBUI::createButtonPopClose(canvasCentre() + kCloseOffset), kClose);
    onTap(*close_, {.sparkle = false}, [this] { close(); });
    setBtnVisible(true);
}

Button& HelpPop::addArrow(Handle<Button> arrow, Slot slot, int pagesOnward) {
    // Read before the handle is moved away in the next statement.
    const Vec2 restingPlace = arrow->position();
    return onTap(add(std::move(arrow), slot), {.sparkleAt = restingPlace}, [this, pagesOnward] {
        // Hidden for the whole turn, so a second tap cannot ask for another page while page_ is
        // still the old one.
        setBtnVisible(false);
        pages_->scrollToPage(page_ + pagesOnward);
    });
}

void HelpPop::setBtnVisible(bool visible) {
    // Of six pages, page 0 has only the right arrow, pages 1 to 4 have both, and page 5 has the
    // left arrow and the close button.
    const bool last = page_ == kPageCount - 1;
    left_->setVisible(visible && page_ > 0);
    right_->setVisible(visible && !last);
    close_->setVisible(visible && last);
}

void HelpPop::startArrowAnimation() {
    setArrowAnimation(kLeftArrow.tag, Towards::Left);
    setArrowAnimation(kRightArrow.tag, Towards::Right);
}

void HelpPop::setArrowAnimation(int tag, Towards first) {
    startWiggling(*child(tag), first);
}

void HelpPop::stopArrowAnimation() {
    left_->stopActions();
    right_->stopActions();
}

void HelpPop::pageviewCallBackEnd() {
    // Taken from the view and not counted up or down, so a swipe that falls back to the same page
    // is also right.
    page_ = pages_->currentPage();
    logLine("HelpPop::pageviewCallBackMoveEnd [%d]", kPageTurnedEvent);
    logLine("Helpページ:[%zd]", page_);
    setBtnVisible(true);
    pages_->updatePageGuide(page_);
}

void HelpPop::close() {
    if (closeListener_) closeListener_(firstPlay_);
    // Last, because leaving the parent may destroy this popup.
    removeFromParent();
}

}  // namespace game
