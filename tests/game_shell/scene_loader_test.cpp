/*
 * Loads, unloads and activates scenes through the scene loader and compares what happened with a
 * list in which "+" marks a loaded scene, "-" an unloaded one and "done" a completed set of
 * default scenes. The loader is built into the running app by each test with its own default
 * scenes. Requests finish over several frames, so a test lets time pass before it reads the list.
 */
#include "game_shell/scenes/scene_loader.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "framework/events/event_listener.h"
#include "tests/support/app_test.h"

namespace Game {
namespace {

using namespace Testing;
using ::testing::ElementsAre;

class SceneLoaderTest : public AppTest {
protected:
    // The scenes are empty, since the tests look at their names and order alone.
    SceneLoaderTest() { definition.scenes = {{"Splash", {}}, {"Initialize", {}}, {"GameUI", {}}}; }

    void AddLoader(const std::vector<DefaultSceneNames>& defaults) {
        Build([&](Object& root) {
            const auto loader = root.AddComponent<SceneLoader>();
            root.AddComponent<Animator>();
            root.AddComponent<SceneTransition>();
            loader->defaultScenesToLoad = defaults;
            // The event is created and listened to in one step, while the loader is still being
            // built, so no scene is missed.
            Listen(root, loader->onSceneLoaded = SceneEvent::Named("Loaded")).Connect(root, [this](Ref<Scene> scene) {
                story.push_back("+" + scene->Name());
            });
            Listen(root, loader->onSceneUnloaded = SceneEvent::Named("Gone")).Connect(root, [this](Ref<Scene> scene) {
                story.push_back("-" + scene->Name());
            });
        });
        RunFrames();
    }

    ScenesLoadProgress NoteCompletion() {
        return [this](float progress, bool completed) {
            // A progress that is not a number fails both comparisons, so a division of zero by
            // zero would be caught here as well.
            EXPECT_TRUE(progress >= 0 && progress <= 1) << progress;
            if (completed) {
                story.emplace_back("done");
            }
        };
    }

    std::vector<std::string> story;
};

TEST_F(SceneLoaderTest, LoadsTheDefaultScenesThatAreMissingInTheirOrder) {
    AddLoader({DefaultSceneNames::GameUI, DefaultSceneNames::Initialize});
    SceneLoader::StartDefaultScenes(NoteCompletion());
    RunFor(1s);
    EXPECT_EQ(SceneLoader::LastScene()->Name(), "Initialize");

    // One default scene is taken away, so the second start has to load GameUI and leave Initialize
    // alone.
    SceneLoader::UnloadSceneAsync("GameUI");
    RunFor(1s);
    EXPECT_FALSE(SceneLoader::IsDefaultScenesLoaded());
    SceneLoader::StartDefaultScenes(NoteCompletion());
    RunFor(1s);
    EXPECT_THAT(story, ElementsAre("+GameUI", "+Initialize", "done", "-GameUI", "+GameUI", "done"));
}

TEST_F(SceneLoaderTest, WithoutDefaultScenesItIsDoneAtOnceAndProgressIsStillANumber) {
    AddLoader({});
    SceneLoader::StartDefaultScenes(NoteCompletion());
    StartRoutine(GetApp(), SceneLoader::LoadSceneRoutine("GameUI", LoadMode::Additive, NoteCompletion()));
    RunFor(1s);
    // The one "done" comes from the empty set of default scenes. Loading a single scene adds none.
    EXPECT_THAT(story, ElementsAre("done", "+GameUI"));
}

TEST_F(SceneLoaderTest, RequestsThatChangeNothingAreDropped) {
    AddLoader({});
    // Splash is already loaded, so both loads are dropped. GameUI is not, so it can be neither
    // unloaded nor made active.
    SceneLoader::LoadScene("Splash", LoadMode::Additive);
    SceneLoader::LoadSceneAsync("Splash", LoadMode::Additive);
    SceneLoader::UnloadSceneAsync("GameUI");
    SceneLoader::SetSceneActive("GameUI");
    RunFor(1s);
    EXPECT_THAT(story, ElementsAre());
    EXPECT_EQ(SceneLoader::ActiveScene()->Name(), "Splash");
}

TEST_F(SceneLoaderTest, AWipeInIsWaitedForAndAWipeOutIsNot) {
    AddLoader({});
    const auto wipe = [](SceneTransitionType type) {
        return StartRoutine(GetApp(), SceneLoader::AnimateSceneTransitionRoutine(type));
    };
    const Task in = wipe(SceneTransitionType::CircleWipeIn);
    // The wipe in is still being waited for after 0.65 seconds.
    RunFor(0.65s);
    EXPECT_FALSE(in.IsDone());
    const Task out = wipe(SceneTransitionType::CircleWipeOut);
    RunFrames(2);
    EXPECT_TRUE(in.IsDone());
    // The wipe out began two frames ago, far less than the wipe in took, and its routine is
    // already over.
    EXPECT_TRUE(out.IsDone());
}

} // namespace
} // namespace Game
