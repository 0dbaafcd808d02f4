/*
 * Lets witnesses on zones and walkers write the trigger calls they hear into one shared list, and
 * compares that list with the expected calls in their exact order. A test changes the scene, then
 * takes the calls of the next frames, which also empties the list for the following check. Stays
 * are counted apart, since they repeat for as long as the contact lasts.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace Engine {
namespace {

using namespace Testing;
using Calls = std::vector<std::string>;

class Witness final : public Component {
public:
    explicit Witness(Calls& calls) : _calls(calls) {}

    int stays = 0;
    std::function<void(Collider&)> onEnter = [](Collider&) {};

private:
    void OnTriggerEnter(Collider& other) override {
        // The call is noted before the handler runs, so the note is kept even if the handler
        // destroys one of the two objects.
        _calls.push_back(GetObject().Name() + " meets " + other.GetObject().Name());
        onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override {
        _calls.push_back(GetObject().Name() + " loses " + other.GetObject().Name());
    }

    // The list belongs to the test and must outlive the witness.
    Calls& _calls;
};

class TriggerTest : public PhysicsFixture {
protected:
    Object& AddZone(std::string name, const Placement& placement = {}) {
        Object& zone = Object::Create(std::move(name), placement);
        // The box reaches 1 to each side along x and z, and 0.5 up and down. The zone has no body
        // of its own.
        zone.AddComponent<BoxCollider>(Vec3{2, 1, 2})->SetTrigger(true);
        zone.AddComponent<Witness>(calls);
        return zone;
    }

    Object& AddWalker(Vec3 at) {
        Object& walker = Object::Create("walker", {.at = at});
        walker.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0});
        // A kinematic body does not fall, so a walker stays where its transform is put even in
        // tests without a floor.
        walker.AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
        walker.AddComponent<Witness>(calls);
        return walker;
    }

    Calls CallsOfNextSteps() {
        RunFrames(2);
        return std::exchange(calls, {});
    }

    Calls calls;
    // The zone comes first in both lists because these tests add it before the walker.
    const Calls meeting{"zone meets walker", "walker meets zone"};
    const Calls parting{"zone loses walker", "walker loses zone"};
};

TEST_F(TriggerTest, BothPartiesHearABodyMovedByItsTransformComeStayAndGo) {
    AddFloor();
    Object& zone = AddZone("zone");
    // The zone's side is at 1 and the walker's radius is 0.3, so contact begins at 1.3: here there
    // is a gap of 0.05, and at 1.25 an overlap of 0.05.
    Object& walker = AddWalker({1.35f, 0, 0});
    EXPECT_EQ(CallsOfNextSteps(), Calls{});

    walker.GetTransform().SetPosition({1.25f, 0, 0});
    EXPECT_EQ(CallsOfNextSteps(), meeting);

    const int stays = zone.GetComponent<Witness>()->stays;
    RunFrames(100);
    // The tolerance allows for a physics step more or less than the number of frames.
    EXPECT_NEAR(zone.GetComponent<Witness>()->stays - stays, 100, 1);
    EXPECT_EQ(walker.GetComponent<Witness>()->stays, zone.GetComponent<Witness>()->stays);

    // Still inside the zone's bounding box once that is widened by the radius, but clear of its corner.
    walker.GetTransform().SetPosition({1.25f, 0, 1.25f});
    // The walker's axis is 0.25 past the corner along both x and z, about 0.354 away from it and
    // so beyond the radius of 0.3.
    EXPECT_EQ(CallsOfNextSteps(), parting);
    zone.GetComponent<Witness>()->stays = 0;
    RunFrames(3);
    EXPECT_EQ(zone.GetComponent<Witness>()->stays, 0);
}

TEST_F(TriggerTest, HidingSendsNoExitAndShowingUnderABodySendsAnEnter) {
    Object& zone = AddZone("zone");
    AddWalker(kZero);
    EXPECT_EQ(CallsOfNextSteps(), meeting);

    zone.SetActive(false);
    EXPECT_EQ(CallsOfNextSteps(), Calls{});
    zone.SetActive(true);
    // The zone shown again now comes after the walker in the order of calls, the reverse of
    // `meeting`.
    EXPECT_EQ(CallsOfNextSteps(), (Calls{"walker meets zone", "zone meets walker"}));
    zone.Destroy();
    EXPECT_EQ(CallsOfNextSteps(), Calls{});
}

TEST_F(TriggerTest, AZoneAtScaleZeroTouchesNothingUntilItGrows) {
    Object& zone = AddZone("zone", {.at = {0, 0.5f, 0}, .scale = kZero});
    AddWalker(kZero);
    EXPECT_EQ(CallsOfNextSteps(), Calls{});

    // One scale of zero leaves a flat sheet at height 0.5, which still cuts through the walker.
    zone.GetTransform().SetLocalScale({1, 0, 1});
    EXPECT_EQ(CallsOfNextSteps(), meeting);
    zone.GetTransform().SetLocalScale(0);
    EXPECT_EQ(CallsOfNextSteps(), parting);
}

TEST_F(TriggerTest, EitherPartyCanRuleOutTheOthersLayer) {
    Object& zone = AddZone("zone");
    Object& walker = AddWalker(kZero);
    walker.layer = 3;
    zone.GetComponent<Collider>()->SetContactLayers(~LayerBit(3));
    EXPECT_EQ(CallsOfNextSteps(), Calls{});

    zone.GetComponent<Collider>()->SetContactLayers(LayerBit(3));
    EXPECT_EQ(CallsOfNextSteps(), meeting);
    // The zone still accepts layer 3, but one refusal is enough. Unlike hiding, this does send the
    // exits.
    walker.GetComponent<Collider>()->SetContactLayers(LayerBit(5));
    EXPECT_EQ(CallsOfNextSteps(), parting);
}

TEST_F(TriggerTest, ABodyHearsOfTheCollidersThatItCarriesButNotOfItsOwn) {
    AddZone("zone", {.at = {5, 0, 0}});
    Object& walker = AddWalker(kZero);
    const auto magnet = Object::Create("magnet").AddComponent<SphereCollider>(4.5f);
    magnet->SetTrigger(true);
    // The magnet reaches 4.5 and the zone begins at 4, so they touch, while the walker's own
    // capsule stays far off. The walker's witness hears the zone through the carried collider, but
    // nothing about the magnet overlapping the capsule.
    magnet->GetTransform().SetParent(walker.GetTransform());

    EXPECT_EQ(CallsOfNextSteps(), (Calls{"zone meets magnet", "walker meets zone"}));
}

TEST_F(TriggerTest, AHandlerMayDestroyWhatLaterCallsAreAbout) {
    Object& walker = AddWalker(kZero);
    const Ref<Object> first = AddZone("first");
    const Ref<Object> second = AddZone("second");
    AddZone("third");
    walker.GetComponent<Witness>()->onEnter = [&](Collider&) {
        for (const Ref<Object>& zone : {first, second}) {
            // The handler runs again for the third zone, when both references are already empty.
            if (zone) {
                zone->DestroyNow();
            }
        }
    };

    EXPECT_EQ(CallsOfNextSteps(), (Calls{"walker meets first", "walker meets third", "third meets walker"}));
}

} // namespace
} // namespace Engine
