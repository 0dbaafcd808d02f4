/*
 * Builds small scenes in code and checks the onboarding sections, slot towers, mesh combining and
 * masking by reading back the object tree. StartSections and AddSlotCreator make the starting
 * scenes; a test then calls the component and compares active flags, names, positions or bounds.
 * Onboarding progress lives in PersistManager, so those tests build the sections anew after a
 * restart and set stored progress before building.
 */
#include "arcade_idle/items/idle_item.h"
#include "arcade_idle/items/resource_item.h"
#include "arcade_idle/onboarding/alternative_onboarding.h"
#include "arcade_idle/onboarding/on_boarding_control.h"
#include "arcade_idle/scene_tools/mask_object.h"
#include "arcade_idle/scene_tools/mesh_combiner.h"
#include "arcade_idle/scene_tools/slot_creator.h"
#include "arcade_idle/storages/storage.h"
#include "arcade_idle/tags.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "framework/managers/persist_manager.h"
#include "game_shell/levels/level_settings.h"
#include "tests/game_support/game_test.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace VeskStudio;
using namespace VeskStudio::ArcadeIdleSystem;

/// A triangle whose bounds have that size.
MeshPtr MeshOfSize(Vec3 size) {
    // The bounds start at the origin and end at size, so a mesh of size 1 that stands at x = 5
    // reaches x = 6.
    return Mesh::Create(
        {.vertices = {{.position = kZero}, {.position = {size.x, 0, 0}}, {.position = size}}, .indices = {0, 1, 2}});
}

class SceneToolsTest : public GameTest {
protected:
    SceneToolsTest() : GameTest(Game::GameType::Idle) {}

    /// Three sections, whose pivots lie at x = 10, 20 and 30.
    Ref<OnBoardingControl> StartSections() {
        Ref<OnBoardingControl> control;
        Build([&](Object& root) {
            root.AddChild("Player").tag = Game::Tags::kIdlePlayer;
            control = root.Add<OnBoardingControl>("Control");
            for (const float x : {10.f, 20.f, 30.f}) {
                const auto section = root.Add<AlternativeOnboarding>("Section", {.at = {x, 0, 0}, .active = false});
                section->characterPivot = section->GetTransform();
                control->allOnboardings.emplace_back(section->GetObject());
            }
        });
        RunFrames();
        return control;
    }

    // Writes one sign per section in list order, '#' when active, so "#.." means that only the
    // first one shows.
    static std::string Shown(const OnBoardingControl& control) {
        std::string shown;
        for (const auto& section : control.allOnboardings) {
            shown += section->IsActive() ? '#' : '.';
        }
        return shown;
    }

    /// For two columns, three levels and one row of items that measure 1 x 0.5 x 2.
    static Ref<SlotCreator> AddSlotCreator() {
        const auto logs = ItemNamed<Currency>("logs");
        logs->objectTemplate = Template<ResourceItem>("Log", [logs](Object& root) {
            const auto item = root.AddComponent<ResourceItem>();
            item->currency = logs;
            item->model = root.AddChild("Model").AddComponent<MeshRenderer>(MeshOfSize({1, 0.5f, 2}));
            return item;
        });
        Ref<SlotCreator> creator;
        Build([&](Object& root) {
            root.AddComponent<Storage>()->SetFields(logs, 6);
            creator = root.AddComponent<SlotCreator>();
            creator->towerSizeByAmount = {2, 3, 1};
        });
        return creator;
    }
};

TEST_F(SceneToolsTest, SectionsFollowOneAnotherAcrossRestarts) {
    auto control = StartSections();
    EXPECT_EQ(Shown(*control), "#..");
    // Finishing hides the section but opens no other; the next one waits for OnboardingStart.
    control->OnboardingDone();
    EXPECT_EQ(Shown(*control), "...");
    control->OnboardingStart();
    EXPECT_EQ(Shown(*control), ".#.");

    // The sections are rebuilt inactive, so only the stored count of one finished section can
    // bring back the second and put the character at its pivot, x = 20.
    RebootAfterKill();
    control = StartSections();
    EXPECT_EQ(Shown(*control), ".#.");
    EXPECT_TRUE(Near(control->characterTransform->Position(), {20, 0, 0}));
    // OnboardingStart is not called after this, so the third section stays hidden even after the
    // restart, although the count is 2.
    control->OnboardingDone();

    RebootAfterKill();
    EXPECT_EQ(Shown(*StartSections()), "...");
    EXPECT_EQ(PersistManager::Instance()->OnboardingDoneNumber(), 2);
}

TEST_F(SceneToolsTest, WithEverySectionFinishedNothingShowsAndFinishingDoesNotFail) {
    // Three finished equals the number of sections: none is left to open, and the character stays
    // at the origin.
    PersistManager::Instance()->SetOnboardingDoneNumber(3);
    const auto control = StartSections();
    EXPECT_EQ(Shown(*control), "...");
    EXPECT_TRUE(Near(control->characterTransform->Position(), kZero));
    control->OnboardingDone();
    EXPECT_TRUE(PersistManager::Instance()->IsOnboardingDone());
}

TEST_F(SceneToolsTest, ATowerIsSpacedByItsItemAndReplacesTheLastOne) {
    const auto creator = AddSlotCreator();
    const auto& slots = creator->GetStorage()->slots;
    creator->CreateTower();
    // No frame runs before the check on this slot, so the second CreateTower must have destroyed
    // it by the time it returns.
    const auto old = slots.front();
    creator->CreateTower();

    EXPECT_FALSE(old);
    ASSERT_EQ(slots.size(), 6U);
    // Two columns, three levels and one row make 6 slots, the last being (1,2,0). It lies 1 x 1
    // across, 2 x 0.5 up and 0 x 2 deep, hence {1, 1, 0}.
    EXPECT_EQ(slots.back()->GetObject().Name(), "Slot(1,2,0)");
    EXPECT_TRUE(Near(slots.back()->LocalPosition(), {1, 1, 0}));
    EXPECT_FALSE(creator->GetComponentInChildren<ResourceItem>());
}

TEST_F(SceneToolsTest, KeptModelsAreTheStoragesItemsUntilTheyAreRemoved) {
    const auto creator = AddSlotCreator();
    const auto storage = creator->GetStorage();
    // With this flag the created items stay in the slots and count as the storage's stock; in the
    // test above, which leaves it alone, none remain.
    creator->dontDestroyCreatedItemsModel = true;
    creator->CreateTower();
    EXPECT_TRUE(storage->IsFull());

    creator->RemoveModels();
    RunFrames();
    EXPECT_TRUE(storage->IsEmpty());
    EXPECT_EQ(creator->slotParent->ChildCount(), 6);
    EXPECT_FALSE(creator->GetComponentInChildren<ResourceItem>());
    EXPECT_FALSE(creator->GetComponentInChildren<MeshRenderer>());

    creator->RemoveTower();
    EXPECT_TRUE(storage->slots.empty());
    EXPECT_EQ(creator->GetTransform().ChildCount(), 0);
}

TEST_F(SceneToolsTest, MeshesCombineWhereTheyStandAndMaskingSparesASharedMaterial) {
    // The target and both sources share one material. Masking must change the queue for the target
    // alone, so the target has to end up with a material of its own.
    const MaterialPtr shared = Material::Create({});
    Ref<MeshCombiner> combiner;
    Build([&](Object& root) {
        combiner = root.AddComponent<MeshCombiner>();
        combiner->targetMeshFilter = root.AddComponent<MeshRenderer>(nullptr, shared);
        for (const float x : {0.f, 5.f}) {
            Object& source = root.AddChild("Source", {.at = {x, 0, 0}});
            combiner->sourceMeshFilters.push_back(source.AddComponent<MeshRenderer>(MeshOfSize(kOne), shared));
        }
        root.AddComponent<MaskObject>()->ObjMasked = {root};
    });
    combiner->CombineMeshes();
    RunFrames();

    MeshRenderer& target = *combiner->targetMeshFilter;
    EXPECT_EQ(target.mesh->TriangleCount(), 2U);
    // The second triangle stands at x = 5 and is 1 wide, so the combined mesh reaches 6; if the
    // sources' positions were ignored it would end at 1.
    EXPECT_TRUE(Near(target.mesh->LocalBounds().max, {6, 1, 1}));
    EXPECT_EQ(target.material->renderQueue, 3002);
    EXPECT_FALSE(shared->renderQueue);
}

} // namespace

} // namespace Testing
