/*
 * Builds a small scene with one permanent and one cycling offer and checks when the manager shows
 * them, where it puts them and what holds them back. The fixture wires cameras, manager and popup
 * in a single build, and the tests then move the clock and look at which objects are active.
 * Offers come out once the onboarding is done, either because a test tells the manager so or
 * because the flag was stored before the scene was built.
 */
#include "arcade_idle/offers/reward_offer_manager.h"
#include "arcade_idle/offers/reward_popup_zone.h"
#include "arcade_idle/onboarding/onboarding.h"
#include "engine/ui/ui.h"
#include "framework/managers/persist_manager.h"
#include "framework/save/idle_files.h"
#include "tests/arcade_idle/inventory_fixture.h"

namespace Testing {
namespace {

class OffersTest : public InventoryFixture {
protected:
    /// A permanent cashier, and a bag that first comes after 2 s, stays for 3 s and is back 1 s later.
    void AddOffers(int spawnPoints) {
        Build([&](Object& root) {
            AddTourCameras(root);
            manager = root.AddComponent<RewardOfferManager>();
            // The points lie at height 9 and the bag at 1, so a test can see that x and z come
            // from the point while the height stays the bag's own.
            for (int i = 1; i <= spawnPoints; ++i) {
                manager->spawnPoints.emplace_back(root.AddChild("Point", {.at = {i, 9, i}}).GetTransform());
            }
            RewardOffer& permanent = manager->rewardOffers[RewardOfferType::Cashier];
            permanent.isNoneConsumable = true;
            // Starts inactive, so finding it active later proves that the manager brought it out.
            permanent.offerObject = cashier = root.AddChild("Cashier", {.active = false});

            RewardOffer& cycling = manager->rewardOffers[RewardOfferType::MoneyBag];
            cycling.offerObject = bag = root.AddChild("Bag", {.at = kUp});
            Object& canvas = AddWorldCanvas(*bag, "Offer", {200, 200})->GetObject();
            cycling.rewardPopupZone = zone = canvas.AddComponent<RewardPopupZone>();
            zone->popup = AddPopup(canvas);
            zone->detailText = AddText(canvas, "Detail");
            zone->rewardButton = AddButton(canvas, "Take");
            zone->activityIndicator = canvas.AddChild("Spinner");
            // This is the time the bag stays out, not the time it is hidden. With the later wait
            // of 1 s a full cycle takes 3 + 1 = 4 s.
            cycling.hideDuration = 3;
            cycling.SetDurations(2, 1);
        });
        RunFrames();
    }

    void AddTourCameras(Object& root) {
        const auto level = root.AddComponent<Game::LevelReferences>();
        level->cameraBrain = Camera::Main()->GetObject().AddComponent<CameraBrain>();
        level->cameraBrain->defaultBlend.seconds = 0.1f;
        level->followerCamInGame = root.Add<VirtualCamera>("Follower");
        level->followerCamTemplate = {"Tour", [](Object& made) { return made.AddComponent<VirtualCamera>(); }};
        level->playerTransform = root.GetTransform();

        const auto onboarding = root.Add<Onboarding>("Onboarding");
        // The onboarding is here for its tour cameras, so its own steps are switched off.
        onboarding->subscriptionDisabled = true;
        const auto items = onboarding->items = root.AddComponent<OnboardingItems>();
        items->playerArrow = root.Add<OnboardingPlayerArrow>("PlayerArrow");
        items->showArrow = root.Add<OnboardingShowArrow>("ShowArrow");
        tours = items->camController = root.Add<OnboardingCamController>("Tours");
        tours->cameras = {root.Add<OnboardingCam>("First"), root.Add<OnboardingCam>("Second")};
    }

    Ref<RewardOfferManager> manager;
    Ref<Object> cashier;
    Ref<Object> bag;
    Ref<RewardPopupZone> zone;
    Ref<OnboardingCamController> tours;
};

TEST_F(OffersTest, OffersWaitForTheOnboardingAndThenComeAndGoAtChangingPoints) {
    AddOffers(3);
    RunFor(5s);
    EXPECT_FALSE(cashier->IsActive());
    EXPECT_FALSE(bag->IsActive());

    manager->OnOnboardingDone();
    RunFor(0.5s);
    // The second call must not restart the wait. The loop begins 1.6 s after the first call, so
    // the bag is due 0.4 s later. A wait restarted here would end after 0.9 s, past the 0.5 s that
    // the loop allows.
    manager->OnOnboardingDone();
    RunFor(1.1s);
    Vec3 last = kZero;
    for (int round = 0; round < 8; ++round) {
        EXPECT_FALSE(bag->IsActive());
        ASSERT_TRUE(RunUntil([&] { return bag->IsActive(); }, 0.5s));
        const Vec3 at = bag->GetTransform().Position();
        EXPECT_NE(at, last);
        EXPECT_EQ(at.y, 1);
        last = at;
        RunFor(2.9s);
        EXPECT_EQ(bag->GetTransform().Position(), at);
        EXPECT_TRUE(bag->IsActive());
        // The bag has now been due for 3.7 s: it left at 3 s and returns at 4 s, so the next round
        // begins inside the gap.
        RunFor(0.8s);
    }
    EXPECT_TRUE(cashier->IsActive());
}

TEST_F(OffersTest, TheCameraVisitsEachOfferOnceForAPlayer) {
    PersistManager::Instance()->SetOnboardingDone(true);
    // This record cannot be loaded, and the offers must work in spite of it. The failure may be
    // logged once over two launches, so the first launch has to leave a record that the second can
    // read.
    Store("RewardTutorials", IdleFiles::GetFilePathBy(IdleFiles::Type::Offers), R"({"Jetpack": 3})");
    for (const int expected : {2, 0}) {
        AddOffers(0);
        int visits = 0;
        // 8 s is longer than the 4 s cycle, so a returning bag has time to draw another visit,
        // which would push the count above 2.
        while (RunUntil([&] { return tours->isShowing; }, 8s)) {
            ++visits;
            ASSERT_TRUE(RunUntil([&] { return !tours->isShowing; }));
        }
        EXPECT_EQ(visits, expected);
        RebootAfterKill();
    }
    EXPECT_EQ(TakeLogged("Loading the offers failed"), 1);
}

TEST_F(OffersTest, AnOfferStaysWhileItsPopupIsOpen) {
    PersistManager::Instance()->SetOnboardingDone(true);
    AddOffers(1);
    RunFor(2.5s);
    zone->isFormatted = true;
    zone->detailTextFormat = "{1} for {0} s";
    zone->formatParams = {"60", "Double money"};
    zone->OnFormatParamsChange();
    // Passing true ends the waiting state: the button is enabled and the spinner hidden.
    zone->HandleActivityIndicator(true);
    zone->popup->Show();
    EXPECT_EQ(zone->detailText->Text(), "Double money for 60 s");
    EXPECT_TRUE(zone->rewardButton->GetIsEnabled());
    EXPECT_FALSE(zone->activityIndicator->IsActive());

    // The bag came at about 2 s and would have left at 5 s, so the open popup must hold it. After
    // closing it has 2 s to go, less than a fresh stay of 3 s.
    EXPECT_FALSE(RunUntil([&] { return !bag->IsActive(); }, 5s));
    zone->popup->Hide();
    EXPECT_TRUE(RunUntil([&] { return !bag->IsActive(); }, 2s));
}

} // namespace
} // namespace Testing
