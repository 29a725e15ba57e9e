/*
 * Checks both ways of buying. GemPacks sells through an installed PurchaseService, where the test
 * answers as the store through its listener, and InAppPurchaseForCustom turns the answers into
 * saved gems and scene events. The other tests drive InAppPurchaseManager and
 * InAppPurchaseController with answers as they come from the Java side. The service and the
 * controllers are shared by the program, so tests that set them up also have to clear them.
 */
#include <gmock/gmock.h>

#include "game/data/DataTest.h"
#include "game/platform/purchase/InAppPurchaseController.h"
#include "game/platform/purchase/InAppPurchaseForCustom.h"
#include "game/platform/purchase/InAppPurchaseJni.h"
#include "game/platform/purchase/InAppPurchaseManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Status = IAPController::IAPStatus;

StoreProduct pack(int index) {
    // The pack with index 1 gets the name "pack1" and the price "$2". An index outside the list of
    // ids throws.
    return {formatted("pack%d", index), IN_APP_PURCHASE_IDS.at(index), formatted("$%d", index + 1)};
}

// A store that answers a request for products at once and merely notes the orders. How a purchase
// ends is up to the test, which calls the listener made public here.
struct FakeStore : PurchaseService {
    using PurchaseService::listener;

    void setVerbose(bool) override {}
    void connect() override {}
    void fetchProducts() override { listener()->onProductRequestSuccess(catalogue); }
    void buy(const std::string& name) override { orders.push_back(name); }
    void recoverPurchases() override {}

    // The packs stand in reverse order, so a price matched by its position in the answer would end
    // up at the wrong pack.
    std::vector<StoreProduct> catalogue{pack(3), pack(2), pack(1), pack(0)};
    std::vector<std::string> orders;
};

class GemPacks : public DataTest {
protected:
    GemPacks() {
        // The store is installed before the seller is created, so the seller starts out with a
        // service to sell through.
        PurchaseService::install(&store);
        seller = InAppPurchaseForCustom::create();
        scene.listen(CALLBACK_IAP_FOR_POP, [this](const Value& status) { ends.push_back(status.asInt()); });
        scene.listen(CALLBACK_IAP_PRICE_FOR_POP, [this] { ++priceAnswers; });
    }
    ~GemPacks() override {
        IAPController::destroyInstance();
        // The store is a member of this fixture, so the program must let go of it before it is
        // destroyed.
        PurchaseService::install(nullptr);
    }

    // Launches again before reading, so that gems count here when they were saved and not just
    // held in memory.
    int gemsAtNextStart() {
        launch();
        return gdm().getItemGem();
    }

    FakeStore store;
    Handle<InAppPurchaseForCustom> seller;
    std::vector<int> ends;
    int priceAnswers = 0;
};

TEST_F(GemPacks, OnlyAFinishedPurchaseOfAKnownPackGivesGems) {
    launch();
    int balloons = 0;
    scene.listen(CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION, [&] { ++balloons; });
    seller->requestAppPurchasePrice();
    seller->putAppPurchase(1);
    EXPECT_THAT(store.orders, ElementsAre("pack1"));

    store.listener()->onFailure(pack(1), "declined");
    store.listener()->onCanceled(pack(1));
    // A success for an unknown id still ends with 0, like a real one, but brings neither gems nor
    // a balloon. The 25 gems and the single balloon come from the next line.
    store.listener()->onSuccess({.id = "another game's"});
    store.listener()->onSuccess(pack(1));
    EXPECT_THAT(ends, ElementsAre(1, 2, 0, 0));
    EXPECT_EQ(balloons, 1);
    EXPECT_EQ(gemsAtNextStart(), INIT_ITEM_GEM + 25);
}

TEST_F(GemPacks, APurchaseStopsAtTheCapButNeverTakesGemsAway) {
    launch();
    constexpr int kMost = std::numeric_limits<int>::max();
    // The first amount is cut at the cap of 9999. The second already lies above it and must not be
    // lowered, and the third would overflow an int if the gems were simply added.
    for (const auto& [before, after] : {std::pair{9800, 9999}, {10'004, 10'004}, {kMost, kMost}}) {
        gdm().setItemGem(before);
        store.listener()->onSuccess(pack(3));
        EXPECT_EQ(gemsAtNextStart(), after);
    }
}

TEST_F(GemPacks, GemsBoughtBeforeTheSavesAreLoadedAreGrantedOnce) {
    store.listener()->onSuccess(pack(0));
    store.listener()->onSuccess(pack(2));
    // The saves are not loaded yet, so this call must leave the held gems waiting. After the
    // launch the first call grants them and the second finds nothing left. The two packs together
    // are worth 155.
    seller->saveHoldItem();
    launch();
    seller->saveHoldItem();
    seller->saveHoldItem();
    EXPECT_EQ(gemsAtNextStart(), INIT_ITEM_GEM + 155);
}

TEST_F(GemPacks, APackThatIsNotOfferedFailsAtOnce) {
    store.catalogue = {pack(0)};
    seller->requestAppPurchasePrice();
    // Pack 1 exists but is missing from the store's answer, while -1 and MAX_IAP_ITEM lie outside
    // the list. Each fails with 1 and no order reaches the store.
    for (const int index : {1, -1, MAX_IAP_ITEM}) {
        seller->putAppPurchase(index);
        EXPECT_EQ(seller->getPurchasePrice(index), "");
    }
    EXPECT_THAT(ends, ElementsAre(1, 1, 1));
    EXPECT_THAT(store.orders, IsEmpty());
}

TEST_F(GemPacks, PricesAreCompleteWithFourAndOutlastAnEmptyOrFailedAnswer) {
    // This entry is pack 2, as the catalogue runs backwards. An empty price counts as none, so the
    // prices are not complete.
    store.catalogue[1].price.clear();
    seller->requestAppPurchasePrice();
    EXPECT_FALSE(seller->isPriceGetEnd());

    store.catalogue[1] = pack(2);
    seller->requestAppPurchasePrice();
    store.listener()->onProductRequestSuccess({});
    store.listener()->onProductRequestFailure("offline");
    EXPECT_TRUE(seller->isPriceGetEnd());
    EXPECT_EQ(seller->getPurchasePrice(0), "$1");
    // Both requests, the empty answer and the failed one are each reported, so a waiting shop
    // hears of a failure too.
    EXPECT_EQ(priceAnswers, 4);
}

TEST_F(GemPacks, AnAnswerMayComeAfterTheSellerHasGone) {
    // The store's listener stays in place when the seller goes, so a late success has to cope with
    // there being nobody to tell.
    seller.reset();
    store.listener()->onSuccess(pack(0));
    EXPECT_THAT(ends, IsEmpty());
}

TEST_F(GemPacks, WithoutAStoreTheShopIsStillAnswered) {
    PurchaseService::install(nullptr);
    // Removing the instance makes the seller below start with a controller that has no store
    // behind it.
    IAPController::destroyInstance();
    InAppPurchaseForCustom::create()->requestAppPurchasePrice();
    EXPECT_EQ(priceAnswers, 1);
}

TEST_F(GemPacks, ARestoreSucceedsOnlyWhenSomethingCameBack) {
    struct Restorer : IAPController {
        Restorer() {
            restoreListener_ = [this](Status status) { ends.push_back(status); };
        }
        std::vector<Status> ends;
    } restorer;

    restorer.onRestored(pack(0));
    restorer.onRestoreComplete(true, "");
    restorer.onRestoreComplete(false, "offline");
    restorer.Restore();
    // The pack that came back earlier belongs to the finished restore. This one ends without an
    // error but brought nothing, so it is a failure.
    restorer.onRestoreComplete(true, "");
    EXPECT_THAT(restorer.ends, ElementsAre(Status::Success, Status::Failure, Status::Failure));
}

// A manager with two items that notes its ends as pairs of index and status. The "?" prices are
// there from the start and do not count as answers.
struct TwoItemShop : InAppPurchaseManager {
    TwoItemShop() {
        setItemID({"small", "large"});
        initPurchasePrice({"?", "?"});
        initPurchaseText({"Small", "Large"});
        endListener_ = [this](Node*, int index, int status) { ends.emplace_back(index, status); };
        priceListener_ = [this](Node*) { ++completions; };
    }

    std::vector<std::pair<int, int>> ends;
    int completions = 0;
};

using ActivityPurchases = support::EngineTest;

TEST_F(ActivityPurchases, PricesAreCompleteWhenEveryItemHasOneSinceTheRequest) {
    TwoItemShop shop;
    // This price comes before the request, so item 1 still has to be answered afterwards. The
    // unknown id in between does not complete the list either.
    shop.appPurchasePriceCallbackFromJava(1, "unasked");
    shop.requestAppPurchasePrice();
    shop.appPurchasePriceCallbackFromJava(0, "$1");
    shop.appPurchasePriceCallback(nullptr, "unknown", "$9");
    EXPECT_EQ(shop.completions, 0);
    shop.appPurchasePriceCallback(nullptr, "large", "$2");
    EXPECT_EQ(shop.completions, 1);
    EXPECT_EQ(shop.getPurchasePrice(1), "$2");
}

// Given by name, a restore is reported as a success of its item, but from Java by index it stays a
// restore without an item. A success for an unknown name becomes an error, and ends without an
// item carry the index -1.
TEST_F(ActivityPurchases, OnlyASuccessNamesItsItem) {
    TwoItemShop shop;
    shop.appPurchaseEndCallback(nullptr, "large", IAP_RTN_RESTORE);
    shop.appPurchaseEndCallback(nullptr, "unknown", IAP_RTN_SUCCESS);
    shop.appPurchaseEndCallback(nullptr, "large", IAP_RTN_CANCEL);
    shop.appPurchaseEndCallbackFromJava(1, IAP_RTN_SUCCESS);
    shop.appPurchaseEndCallbackFromJava(1, IAP_RTN_RESTORE);
    EXPECT_THAT(shop.ends,
                ElementsAre(Pair(1, IAP_RTN_SUCCESS), Pair(-1, IAP_RTN_ERROR_PURCHASE),
                            Pair(-1, IAP_RTN_CANCEL), Pair(1, IAP_RTN_SUCCESS), Pair(-1, IAP_RTN_RESTORE)));
}

TEST_F(ActivityPurchases, AnIndexOutsideItsListIsRefused) {
    // The list has two items, so 2 is the first index past its end. All the calls together give
    // one error and nothing is sent to Java.
    for (const int index : {-1, 2}) {
        TwoItemShop shop;
        shop.setPurchasePrice(index, "$1");
        shop.setPurchaseText(index, "Huge");
        shop.appPurchasePriceCallbackFromJava(index, "$1");
        shop.putAppPurchase(index);
        shop.appPurchaseEndCallbackFromJava(index, IAP_RTN_SUCCESS);
        EXPECT_EQ(shop.getPurchasePrice(index) + shop.getPurchaseText(index), "");
        EXPECT_THAT(shop.ends, ElementsAre(Pair(-1, IAP_RTN_ERROR_PURCHASE)));
    }
    EXPECT_THAT(host.javaCalls, IsEmpty());
}

TEST_F(ActivityPurchases, AnAnswerForAManagerThatHasGoneIsDropped) {
    auto first = make<TwoItemShop>();
    // The answer waits for the next frame, and by then its manager is gone. The second manager is
    // made after that and hears just its own answer.
    InAppPurchaseJni::receivePurchaseEnd(0, IAP_RTN_SUCCESS);
    first.reset();
    wait(kFrame);

    TwoItemShop second;
    InAppPurchaseJni::receivePurchaseEnd(1, IAP_RTN_SUCCESS);
    wait(kFrame);
    EXPECT_THAT(second.ends, ElementsAre(Pair(1, IAP_RTN_SUCCESS)));
}

TEST(NativePurchases, APurchaseStillUnderWayIsNotAnEnd) {
    std::vector<int> ends;
    auto& controller = InAppPurchaseController::createInstance();
    controller.endListener = [&](Node*, const std::string&, int status) { ends.push_back(status); };
    InAppPurchaseController::endPurchaseCallback("small", IAP_RTN_PURCHASING);
    InAppPurchaseController::endPurchaseCallback("small", IAP_RTN_CANCEL);
    // The controller outlives this test, while its listener refers to the local list, so the
    // listener is removed before the list goes.
    controller.endListener = nullptr;
    EXPECT_THAT(ends, ElementsAre(IAP_RTN_CANCEL));
}

}  // namespace
}  // namespace game
