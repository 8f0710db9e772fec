/*
 * Plays the shop's advertisement package from draw to expiry, and the interstitials that come with
 * every so many applies or rankings. Time is moved by SetNow and the advertising service is told
 * by script to close or fail; the outcome is read from the purchase record, the texts on screen
 * and the recorded calls. One test swaps the recorder for the desktop's own advertising, to go
 * through a real advertisement on screen.
 */
#include <set>

#include "avatar/MainSceneAvatarController.h"
#include "data/tables/ServiceLookups.h"
#include "platform/desktop/HouseAdvertising.h"
#include "tests/scenarios/HubScenario.h"
#include "unlocks/store/PackageItemUtility.h"
#include "unlocks/store/StorePopup.h"

namespace {

using namespace Lumo;

class ShopScenario : public Drive::HubScenario {
protected:
    static LocalPurchaseInfoData& Record() { return Saves().PurchaseInfo(); }

    void Open() {
        Enter();
        GoTo(MainType::Shop);
    }
    // Leaves the shop before moving the clock, so that the page is opened anew at the new time.
    void VisitAt(const std::string& time) {
        GoTo(MainType::Main);
        SetNow(time);
        GoTo(MainType::Shop);
    }
    // A missing button is a valid answer here, hence Try and not Play.
    bool IsOnOffer() { return Try("expect target StoreScrollItem.OnClickBuy")["ok"].AsBool(); }
    /// The desktop's own advertising in place of the recorder.
    void UseHouseAdvertising() {
        auto house = std::make_unique<Platform::HouseAdvertising>(Device().mailbox);
        // Has to be copied before the assignment below, which drops the recorder.
        house->house = Device().advertising->house;
        Device().advertising = std::move(house);
    }
};

TEST_F(ShopScenario, ThePackageIsDrawnRunsEndsAndIsDrawnAgain) {
    _options.device.now = "2027-03-01 10:00:00";
    PlayAnotherRun("until page Main\n" + ToPage(MainType::Shop));
    // With another seed a fresh draw would probably differ, so an equal package points to the
    // stored one.
    _options.game.seed += 1;
    Enter();
    const int drawn = Record().PrevAdPackage;
    GoTo(MainType::Shop);
    EXPECT_EQ(Record().PrevAdPackage, drawn) << "one draw a period, restarts included";
    const PackageItemCSVData* package = PackageItemUtility::GetPackageItemInfo(drawn);
    ASSERT_TRUE(package);
    const auto kind = static_cast<PurchasePartsType>(package->PurchaseParts().front());

    Play("expect text " + package->PackageItemNameCode + "\ntap StoreScrollItem.OnClickBuy");
    Confirm();
    EXPECT_EQ(Record().AdPackage.Index, drawn);
    EXPECT_TRUE(PackageItemUtility::IsPurchaseNewMark(kind));
    // The duration is in minutes and the countdown has just begun: 1440 would show 23 h 59 min.
    Play(fmt::format("expect text {} h 59 min", package->AdPackgeDuration / 60 - 1));
    EXPECT_FALSE(IsOnOffer());

    // The package has run out by now, but the next offer is not there yet; at 18:01 the same day
    // it is.
    VisitAt("2027-03-02 17:58:00");
    Play("expect text SHOP_ABSPACKAGE_SUCC_TIME_2");
    EXPECT_FALSE(IsOnOffer());
    EXPECT_FALSE(PackageItemUtility::IsPurchaseNewMark(kind));

    std::set<int> offers;
    // Ten visits, two days apart, have to bring at least three different packages.
    for (int day = 2; day <= 20; day += 2) {
        VisitAt(fmt::format("2027-03-{:02} 18:01:00", day));
        EXPECT_TRUE(IsOnOffer());
        offers.insert(Record().PrevAdPackage);
    }
    EXPECT_GT(offers.size(), 2u);
}

TEST_F(ShopScenario, ARefusedOrFailedAdvertisementStartsNothing) {
    Open();
    // Each round has to leave the offer as it was, and the second one buys on what the first left.
    for (const char* lines : {"service ad close\ntap StoreScrollItem.OnClickBuy\nuntil text AD_MSG_REWARD_FAIL",
                              "service ad fail\ntap StoreScrollItem.OnClickBuy\nuntil text AD_LOADFAIL"}) {
        Play(lines);
        Confirm();
        EXPECT_EQ(Record().AdPackage.Index, -1);
        EXPECT_TRUE(IsOnOffer());
    }
}

TEST_F(ShopScenario, AStartedPackageIsNoLongerOfferedWhenItsBoxIsDismissed) {
    Open();
    // The package runs from the end of the advertisement, before its box is answered, so leaving
    // the box by its exit button cannot undo it.
    Play("tap StoreScrollItem.OnClickBuy\ntap MessageBox.ClickExitBtn\nwait 0.5\nexpect text SHOP_PURCHASE_DONE");
    EXPECT_FALSE(IsOnOffer());
}

TEST_F(ShopScenario, ThePopUpSellsTheSameOfferAsThePage) {
    Enter();
    StorePopup::Instance()->OpenPop();
    Play("expect popup StorePopup\ntap StoreScrollItem.OnClickBuy");
    Confirm();
    Play("expect text SHOP_PURCHASE_DONE\nback\nuntil not popup StorePopup");
    GoTo(MainType::Shop);
    Play("expect text SHOP_PURCHASE_DONE");
}

TEST_F(ShopScenario, TheHouseAdvertisementRewardsOnlyThoseWhoWatchItToItsEnd) {
    UseHouseAdvertising();
    Open();
    // Going back after one second breaks the advertisement off, and no reward is given.
    Play(R"(
        tap StoreScrollItem.OnClickBuy
        until popup HouseAdvertisement
        wait 1
        back
        until text AD_MSG_REWARD_FAIL)");
    Confirm();
    // This time the reward's text is awaited before closing.
    Play("tap StoreScrollItem.OnClickBuy\nuntil text AD_HOUSE_REWARD_EARNED\ntap HouseAdvertisement.OnClickClose#2");
    Confirm();
    EXPECT_NE(Record().AdPackage.Index, -1);
}

using InterstitialScenario = Drive::HubScenario;

TEST_F(InterstitialScenario, ComesWithEveryNthApplyWhichGoesThroughEvenWhenItFails) {
    Enter();
    GoTo(MainType::DressRoom);
    Play("tap DressRoomCategoryScrollItemUI.OnClickIcon#1");
    const int every = ADCountUtility::GetADCountDataInfo("DRESS_CHANGE")->ViewADCount;
    for (int apply = 1; apply <= 3 * every; ++apply) {
        // The first interstitial is shown and the later ones fail, which is why three loads end in
        // a single show.
        if (apply == every + 1) Play("service ad fail");
        // Alternates between items 3 and 2, so that every apply has a change to make.
        Play(fmt::format("tap DressRoomPartItemUI.OnClickItem#{}\ntap DressRoomUI.OnClickApplyCharacter\nwait 0.6",
                         2 + apply % 2));
        // Whole division: if every third apply counted, the loads would run 0, 0, 1, 1, 1, 2.
        EXPECT_EQ(std::ssize(Calls("ad", "load")), apply / every);
        EXPECT_FALSE(MainSceneAvatarController::Instance()->Avatar()->IsCheckPrevAvatarChange()) << apply;
    }
    EXPECT_EQ(Calls("ad", "show").size(), 1u);
}

TEST_F(InterstitialScenario, ComesBeforeEveryNthRankingWhichOpensEvenWhenItFails) {
    Enter();
    const int every = ADCountUtility::GetADCountDataInfo("MAIN_FANRANK")->ViewADCount;
    for (int opening = 1; opening <= 2 * every; ++opening) {
        // The second interstitial fails, and the ranking still has to open in the line below.
        if (opening == every + 1) Play("service ad fail");
        Play("tap MainMenuScene.OnClickRanking\nuntil popup RankingPop\nwait 0.5\nback\nwait 0.5");
        EXPECT_EQ(std::ssize(Calls("ad", "load")), opening / every);
    }
}

}  // namespace
