/*
 * Defines four small scenes and records their loading and unloading as a string of names marked
 * with plus and minus. The listeners are connected before the first scene, so the string begins
 * with the first scene's own arrival. The tests then check how loads and unloads queue up and what
 * each leaves in the world.
 */
#include "engine/scene/scenes.h"

#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace Testing;

class ScenesTest : public AppTest {
protected:
    ScenesTest() {
        for (const std::string name : {"Menu", "Town", "Cave"}) {
            definition.scenes.push_back({name, [name](Object& root) { root.AddChild(name + " sign").tag = "Sign"; }});
        }
        // Asking a childless object for its child at index 1 throws, after "Half" has already been
        // added. That leaves a partly built scene to clean up.
        definition.scenes.push_back({"Broken", [](Object& root) { root.AddChild("Half").GetTransform().Child(1); }});
        definition.beforeFirstScene.emplace_back([this](App& app) {
            Scenes::Current().onLoaded.Connect(app, [this](auto scene, LoadMode) { news += "+" + scene->Name(); });
            Scenes::Current().onUnloaded.Connect(app, [this](Ref<Scene> scene) { news += "-" + scene->Name(); });
        });
        definition.afterFirstScene.emplace_back([this](App&) { news += " started "; });
    }

    // The name is taken by value because a coroutine keeps its own copy of such a parameter, while
    // a reference could outlive the caller's string.
    static Routine LoadHeld(std::string name) {
        const SceneOperation load = Scenes::Current().LoadAsync(name, LoadMode::Additive);
        load.HoldActivation();
        co_await load;
    }

    std::string news;
};

TEST_F(ScenesTest, ASingleLoadReplacesAllButWhatIsKept) {
    Scenes& scenes = Scenes::Current();
    const Ref<Scene> town = scenes.Load("Town", LoadMode::Additive);
    // Loading additively does not change the active scene, and new objects go into the active one.
    EXPECT_EQ(Object::Create("Leaflet").GetScene().Name(), "Menu");
    scenes.SetActive(town);
    EXPECT_EQ(Object::Create("Cart").GetScene().Name(), "Town");
    FindObject("Town sign")->KeepAcrossScenes();

    // Index 2 is Cave, counting from Menu at 0. The two signs left are Cave's own and the kept one
    // from Town.
    scenes.Load(2);
    EXPECT_EQ(news, "+Menu started +Town-Town-Menu+Cave");
    EXPECT_FALSE(town);
    EXPECT_FALSE(FindObject("Cart"));
    EXPECT_EQ(FindObjectsWithTag("Sign").size(), 2U);
    EXPECT_EQ(scenes.Active().Name(), "Cave");
}

TEST_F(ScenesTest, AHeldLoadWaitsAndKeepsLaterOperationsInOrder) {
    const SceneOperation load = Scenes::Current().LoadAsync("Town", LoadMode::Additive);
    load.HoldActivation();
    const SceneOperation unload = Scenes::Current().Find("Menu")->UnloadAsync();
    RunFrames(10);
    EXPECT_EQ(load.Progress(), 0.9f);
    // The unload was asked for later, so it waits behind the held load instead of overtaking it.
    EXPECT_FALSE(unload.IsDone());

    load.AllowActivation();
    ASSERT_TRUE(RunUntil([&] { return unload.IsDone(); }));
    EXPECT_EQ(news, "+Menu started +Town-Menu");
}

TEST_F(ScenesTest, AHeldLoadWhoseWaiterWasStoppedBlocksNothing) {
    const Task waiter = StartRoutine(GetApp(), LoadHeld("Town"));
    RunFrames(3);
    Scenes::Current().LoadAsync("Cave", LoadMode::Additive);
    // Stopping the routine drops the held load with it, so Cave can arrive and Town never does.
    waiter.Stop();
    RunFrames(3);
    EXPECT_EQ(news, "+Menu started +Cave");
}

TEST_F(ScenesTest, ASceneThatCannotBeBuiltLeavesNothingBehind) {
    EXPECT_THROW(Scenes::Current().LoadAsync("Moon"), std::invalid_argument);
    EXPECT_THROW(Scenes::Current().Load("Broken", LoadMode::Additive), std::out_of_range);
    EXPECT_FALSE(FindObject("Half"));
    EXPECT_EQ(Scenes::Current().Loaded().size(), 1U);
    EXPECT_EQ(Scenes::Current().Active().Name(), "Menu");
}

} // namespace
} // namespace Engine
