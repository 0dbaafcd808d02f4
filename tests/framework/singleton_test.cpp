/*
 * Exercises singleton components across scene changes, a quit and a restart, then the settings
 * object that is read from an asset at start. The tests run on the app of the shared fixture,
 * whose two empty scenes let `ChangeScene` replace the first with the second. A reference that
 * turns false after a step shows that its object was destroyed.
 */
#include "framework/singleton/singleton.h"

#include "tests/framework/framework_test.h"

namespace VeskStudio {
namespace {

struct Janitor final : Singleton<Janitor> {};

struct EarlyBird final : Component {
    // The negative order puts this `OnCreate` ahead of the janitor's, although the janitor is
    // added first, so the lookup meets a component that is not created yet.
    static constexpr int kExecutionOrder = -1;
    void OnCreate() override { found = Janitor::Instance(); }
    Ref<Janitor> found;
};

class SingletonTest : public FrameworkTest {
protected:
    SingletonTest() { definition.scenes = {{"First", {}}, {"Second", {}}}; }
    static void ChangeScene() { Scenes::Current().Load("Second"); }
};

TEST_F(SingletonTest, TheFirstOfTwoStaysAndSurvivesSceneLoads) {
    const auto first = Object::Create("First").AddComponent<Janitor>();
    const Ref<Object> second = Object::Create("Second");
    second->AddComponent<Janitor>();
    RunFrames();
    // The reference is to the object, so this shows that the duplicate takes its whole object with
    // it.
    EXPECT_FALSE(second);

    ChangeScene();
    ASSERT_TRUE(first);
    EXPECT_EQ(Janitor::Instance(), first);
}

TEST_F(SingletonTest, OneOfALevelGoesWithItAndIsReplacedOnDemand) {
    Build([](Object& root) { root.AddComponent<Janitor>()->dontDestroy = false; });
    ChangeScene();
    // `Instance` would create a new one and hide the loss, hence the lookup that only looks.
    EXPECT_FALSE(Janitor::ExistingInstance());

    const auto made = Janitor::Instance();
    EXPECT_EQ(made->GetObject().Name(), "Janitor");
    ChangeScene();
    EXPECT_TRUE(made);
}

TEST_F(SingletonTest, OneFoundBeforeItsCreationIsNeitherDestroyedNorKept) {
    Object& root = Build([](Object& built) {
        built.Add<Janitor>("Janitor");
        built.AddComponent<EarlyBird>();
    });
    RunFrames();
    const auto found = root.GetComponent<EarlyBird>()->found;
    ASSERT_TRUE(found);
    EXPECT_EQ(found, root.GetComponentInChildren<Janitor>());
    ChangeScene();
    EXPECT_FALSE(found);
}

TEST_F(SingletonTest, NothingIsCreatedAfterTheQuitButTheNextAppStartsAfresh) {
    const auto janitor = Janitor::Instance();
    GetApp().Quit();
    // With the old one gone, `Instance` has nothing to return and would have to create.
    janitor->GetObject().DestroyNow();
    EXPECT_FALSE(Janitor::Instance());
    Restart();
    EXPECT_TRUE(Janitor::Instance());
}

struct Unshipped : BaseSettings<Unshipped> {
    static void Describe(auto&) {}
};

TEST_F(SingletonTest, SettingsAreFoundByTypeNameAndShared) {
    GameSettings::Current().followerSpeed = 7;
    EXPECT_EQ(GameSettings::Current().followerSpeed, 7);
    EXPECT_EQ(GameSettings::Current().AppendFilePath("PersistData"), "Vesk/PersistData");
    EXPECT_EQ(Unshipped::CurrentOrNull(), nullptr);
}

TEST_F(SingletonTest, ABadPasswordStopsTheAppWithoutBeingShown) {
    assets.Write("GameSettings.json", R"({"savePassword": "hunter2"})");
    const std::string error = ErrorOf([&] { Restart(); });
    EXPECT_THAT(error, AllOf(HasSubstr("GameSettings.json"), HasSubstr("savePassword"), Not(HasSubstr("hunter2"))));
}

TEST_F(SingletonTest, ASaveFolderThatLeadsOutOfTheDataFolderStopsTheApp) {
    // One character more than the 255 that common file systems allow in a name.
    const std::string tooLong(256, 'v');
    for (const std::string_view folder : {"../Vesk", "Saves/../../Vesk", "/tmp/Vesk", "Ve\\u0000sk", tooLong.c_str()}) {
        assets.Write("GameSettings.json",
                     fmt::format(R"({{"savePassword": "{}", "gameSaveDataFolder": "{}"}})", kPassword, folder));
        EXPECT_THAT(ErrorOf([&] { Restart(); }),
                    HasSubstr("GameSettings.json: gameSaveDataFolder: expected the name of a folder inside the data"))
            << folder;
    }
    assets.Write("GameSettings.json",
                 fmt::format(R"({{"savePassword": "{}", "gameSaveDataFolder": "Saves/Vesk"}})", kPassword));
    Restart();
    EXPECT_EQ(GameSettings::Current().AppendFilePath("PersistData"), "Saves/Vesk/PersistData");
}

} // namespace
} // namespace VeskStudio
