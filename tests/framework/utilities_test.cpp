/*
 * Checks the framework's small helpers: arithmetic and easing first, then those that mostly need a
 * running app, such as delayed actions, ray casts, touches and logging. Tests on the app set up
 * the simulated host or some objects, let frames or time pass with `RunFrames` and `RunFor`, and
 * read the outcome. Several let callbacks append to one string, so a single comparison covers what
 * was reported, how often and in which order.
 */
#include "engine/camera/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "framework/events/event_listener.h"
#include "framework/intro/logo_handler.h"
#include "framework/utilities/animation_hasher.h"
#include "framework/utilities/application_utils.h"
#include "framework/utilities/bitwise.h"
#include "framework/utilities/device_type_checker.h"
#include "framework/utilities/draw_arrow.h"
#include "framework/utilities/easing_function.h"
#include "framework/utilities/executer.h"
#include "framework/utilities/fibonacci.h"
#include "framework/utilities/internet_connection_checker.h"
#include "framework/utilities/ray_caster.h"
#include "framework/utilities/spawner.h"
#include "framework/utilities/target_looker.h"
#include "framework/utilities/tool_markers.h"
#include "framework/utilities/universal_input.h"
#include "framework/utilities/v_logger.h"
#include "tests/framework/framework_test.h"

namespace VeskStudio {
namespace {

using UtilitiesTest = FrameworkTest;

TEST(Arithmetic, OverflowsAndShiftsAreDefined) {
    EXPECT_EQ(Fibonacci::Simple(100, 2), 300);
    // Twice `INT_MAX` is 4294967294, which wraps to -2 in 32 bits.
    EXPECT_EQ(Fibonacci::Simple(INT_MAX, 1), -2);
    // The 46th number, 1836311903, is the last that fits an `int`. The loop itself computes two
    // further ones, hence `long long`. The sum is taken before `exchange` replaces `next`, so the
    // pairs run (0, 1), (1, 1), (1, 2).
    for (long long n = 0, current = 0, next = 1; n <= 46; ++n, current = std::exchange(next, current + next)) {
        EXPECT_EQ(Fibonacci::Binet(n), current);
    }
    // Results beyond the range stop at `INT_MAX` instead of wrapping as in `Simple`.
    EXPECT_EQ(Fibonacci::Binet(5000), INT_MAX);

    EXPECT_EQ(Bitwise::SetBitValue(31, 0), INT_MIN);
    // The position comes first, then the value. A shift that took 33 modulo 32 would set bit 1 and
    // give 7; a position outside the 32 bits changes nothing.
    EXPECT_EQ(Bitwise::SetBitValue(33, 5), 5);
    EXPECT_EQ(Bitwise::ResetBitValue(2, 5), 1);
    EXPECT_TRUE(Bitwise::GetBitValue(0, 5));
    // All bits of -1 are set, so only the check of the position can make this false.
    EXPECT_FALSE(Bitwise::GetBitValue(-1, -1));
}

TEST(Easing, EachEaseNamesItsCurve) {
    using namespace EasingFunction;
    using enum EasingFunction::Ease;
    const struct {
        EasingFunction::Ease ease;
        // The share of the way from start to end at half time: 0.25 on the way from 10 to 20
        // expects 12.5. `Spring` and `EaseOutElastic` are past the end by then, and `EaseInBack`
        // is still short of its start, at about 9.12.
        float atHalf;
    } cases[] = {{EaseInQuad, 0.25f}, {EaseOutQuint, 0.96875f},   {EaseInCirc, 0.134f},   {Linear, 0.5f},
                 {Spring, 1.051f},    {EaseOutBounce, 0.765625f}, {EaseInBack, -0.0877f}, {EaseOutElastic, 1.0156f}};
    for (const auto& each : cases) {
        EXPECT_NEAR(GetEasingFunction(each.ease)(10, 20, 0.5f), 10 + 10 * each.atHalf, 0.01f);
    }
    // The slope of 10t³ at 0.5 is 30 · 0.25 = 7.5; the start value of 10 plays no part.
    EXPECT_NEAR(GetEasingFunctionDerivative(EaseInCubic)(10, 20, 0.5f), 7.5f, 0.02f);
    EXPECT_NEAR(GetEasingFunctionDerivative(EaseInQuad)(0, 1, 1), 2, 0.01f);
}

TEST_F(UtilitiesTest, TabletsAreLargeAndNotTooLong) {
    // Diagonals are 5.5 inches for the first screen, 9.7 for the next two, which differ only in
    // orientation, and 22.4 for the fourth, which fails by its 2:1 shape. A density of 0 gives no
    // size to judge, so the answer is no.
    const struct {
        Vec2 size;
        float dpi;
        bool isTablet;
    } screens[] = {{{1080, 1920}, 400, false},
                   {{1536, 2048}, 264, true},
                   {{2048, 1536}, 264, true},
                   {{2000, 4000}, 200, false},
                   {{1536, 2048}, 0, false}};
    for (const auto& screen : screens) {
        host.screen.size = screen.size;
        host.screen.dpi = screen.dpi;
        EXPECT_EQ(DeviceTypeChecker::IsTablet(), screen.isTablet) << screen.size.x << " at " << screen.dpi;
    }
}

TEST_F(UtilitiesTest, ADelayedActionWaitsGameTimeAndEndsWithItsHost) {
    std::string ran;
    const auto kept = Object::Create("Kept").AddComponent<Component>();
    const auto disabled = Object::Create("Disabled").AddComponent<Component>();
    Executer::RunAfter(*kept, 1, [&] { ran += "kept"; });
    Executer::RunAfter(*disabled, 1, [&] { ran += "disabled"; });
    disabled->SetEnabled(false);
    Time::SetScale(0.5f);
    // At half speed this is 0.95 s of game time, just short of the delay of 1 s.
    RunFor(1.9s);
    EXPECT_EQ(ran, "");
    // Enabling the host again does not bring its action back: disabling it has ended the wait for
    // good.
    disabled->SetEnabled(true);
    RunFor(3s);
    EXPECT_EQ(ran, "kept");
}

TEST_F(UtilitiesTest, ARayCasterTellsWhatChangedSinceItsLastCast) {
    Object::Create("A", {.at = {0, 0, 3}}).AddComponent<BoxCollider>();
    Object::Create("B", {.at = {0, -3, 0}}).AddComponent<BoxCollider>();
    const auto caster = Object::Create("Caster").AddComponent<RayCaster>();
    caster->startTransform = caster->GetTransform();
    // The line ends at 2, short of A at 3, while the ray of length 5 reaches it. That lets
    // `CastLine` miss what `CastRay` hits.
    caster->endTransform = Object::Create("End", {.at = {0, 0, 2}}).GetTransform();
    caster->rayLength = 5;
    // The unknown name adds no bit, which leaves bit 0 of the default layer.
    caster->layerMask = RayCaster::GetLayerMask("Default", RayCaster::GetLayerMask("Unknown"));
    EXPECT_EQ(caster->layerMask, 1U);

    std::string story;
    const auto note = [&](const char* what) {
        // `what` is copied because it is a parameter of `note`, which has returned by the time a
        // ray hits; `story` outlives the calls.
        return [&story, what](Ref<Collider> hit) { story += what + hit->GetObject().Name(); };
    };
    caster->onRayEnter.Connect(caster, note(" enter "));
    caster->onRayStay.Connect(caster, note(" stay "));
    caster->onRayExit.Connect(caster, note(" exit "));

    EXPECT_TRUE(caster->CastRay());
    caster->CastRay();
    caster->direction = RayCaster::Direction::Down;
    caster->CastRay();
    // Both kinds of cast share the memory of the last hit, so a line that hits nothing still
    // reports the exit from B, which a ray had entered.
    EXPECT_FALSE(caster->CastLine());
    EXPECT_EQ(story, " enter A stay A exit A enter B exit B");
}

TEST_F(UtilitiesTest, TheNearestFreeSpawnPointIsChosen) {
    Object& root = Object::Create("Spawner");
    const auto spawner = root.AddComponent<Spawner>();
    // The inactive point lies right on the spawner and would win by distance, so its absence from
    // the result shows that it is skipped.
    for (const Placement& at : {Placement{.active = false}, {.at = {5, 0, 0}}, {.at = {2, 0, 0}}}) {
        spawner->place2SpawnPoints.emplace_back(root.AddChild("Point", at).GetTransform());
    }
    RunFrames();

    std::vector<float> taken;
    const auto points = spawner->GetPoints(SpawnPlace::Place2);
    while (SpawnPoint* point = Spawner::GetClosestAvailablePointFor(root.GetTransform(), points)) {
        // Marking the point as taken is what ends the loop; otherwise the same point would be the
        // closest each time.
        point->isEmpty = false;
        taken.push_back(point->transform->Position().x);
    }
    EXPECT_THAT(taken, ElementsAre(2, 5));
}

TEST_F(UtilitiesTest, ABillboardTurnsFromTheCameraAndHidesNearIt) {
    Transform& camera = Object::Create("Camera", {.at = {-4, 3, 0}}).AddComponent<Camera>()->GetTransform();
    const auto looker = Object::Create("Sign").AddComponent<TargetLooker>();
    const auto mesh = looker->GetObject().Add<MeshRenderer>("Mesh");
    looker->hideRendererWhenClose = true;
    RunFrames();
    // The direction from the camera at (-4, 3, 0) to the sign at the origin is (4, -3, 0), of
    // length 5. At that distance the mesh stays visible.
    EXPECT_TRUE(Near(looker->GetTransform().Forward(), {0.8f, -0.6f, 0}));
    EXPECT_TRUE(mesh->IsEnabled());

    looker->lockY = true;
    camera.SetPosition({-1, 1, 0});
    RunFrames();
    // With the height ignored, (1, -1, 0) becomes (1, 0, 0). The camera is now about 1.4 away,
    // near enough to hide the mesh.
    EXPECT_TRUE(Near(looker->GetTransform().Forward(), kRight));
    EXPECT_FALSE(mesh->IsEnabled());
}

TEST_F(UtilitiesTest, ConnectivityIsReportedOncePerChange) {
    Object& root = Object::Create("Ui");
    const auto group = root.AddComponent<CanvasGroup>();
    const auto checker = root.Add<InternetConnectionChecker>("Checker");
    std::string story;
    Listen(root, checker->onConnected = VoidEvent::Named("On")).Connect(root, [&] { story += '+'; });
    Listen(root, checker->onDisconnected = VoidEvent::Named("Off")).Connect(root, [&] { story += '-'; });

    RunFor(0.9s);
    EXPECT_EQ(story, "");
    using enum Reachability;
    // The first step reports a connection, the change from local network to carrier data reports
    // nothing, and the last two report a loss and a return. The group on the parent follows each
    // state.
    for (const Reachability now : {LocalNetwork, CarrierData, NotReachable, CarrierData}) {
        host.device.reachability = now;
        RunFor(2.5s);
        EXPECT_EQ(group->interactable, now != NotReachable);
    }
    EXPECT_EQ(story, "+-+");
}

TEST_F(UtilitiesTest, WithoutATouchscreenTheMouseIsOneTouch) {
    host.input.hasTouchscreen = false;
    EXPECT_THROW(UniversalInput::GetTouch(0), std::out_of_range);
    const auto touchAfter = [&](const InputEvent& event) {
        host.input.Send(event);
        RunFrames();
        // The index 3 is deliberate: while the mouse acts as the touch, it is returned for this
        // index as for 0.
        return UniversalInput::GetTouch(3);
    };
    EXPECT_EQ(touchAfter(InputEvents::MouseClick{}).phase, TouchPhase::Began);
    EXPECT_EQ(touchAfter(InputEvents::MouseMove{{30, 0}}).phase, TouchPhase::Moved);
    EXPECT_EQ(UniversalInput::GetTouch(0).deltaPosition.x, 30);
    EXPECT_EQ(UniversalInput::GetTouch(0).rawPosition.x, 30);
    EXPECT_NEAR(UniversalInput::GetTouch(0).deltaTime, frameSeconds, 1e-5);
    // The event repeats the position, so the pointer has not moved although something was sent.
    EXPECT_EQ(touchAfter(InputEvents::MouseMove{{30, 0}}).phase, TouchPhase::Stationary);
    EXPECT_EQ(touchAfter(InputEvents::MouseClick{.down = false}).phase, TouchPhase::Ended);
    // The ended touch is still there for one frame, and gone in the next.
    RunFrames();
    EXPECT_EQ(UniversalInput::TouchCount(), 0);
}

TEST_F(UtilitiesTest, AnArrowSpansItsDirectionAndADebugOneLastsAFrame) {
    const Ref<Object> arrow = DrawArrow::ForGizmo({1, 2, 3}, {4, 0, 0}, {.headLength = 1, .headAngle = 30});
    // The tip is at (5, 2, 3). A head of length 1 at 30 degrees spreads by sin 30° = 0.5 to either
    // side, along z here, so z runs from 2.5 to 3.5.
    const Bounds bounds = arrow->GetComponent<MeshRenderer>()->WorldBounds();
    EXPECT_LT(Distance(bounds.min, {1, 2, 2.5f}), 0.03f);
    EXPECT_LT(Distance(bounds.max, {5, 2, 3.5f}), 0.03f);

    DrawArrow::ForDebug(kZero, kUp);
    DrawArrow::ForDebug(kZero, kZero);
    // The arrow without a direction draws nothing, so these are the gizmo and one debug arrow.
    // After a frame only the gizmo is left.
    EXPECT_EQ(FindComponents<MeshRenderer>().size(), 2u);
    RunFrames();
    EXPECT_EQ(FindComponents<MeshRenderer>().size(), 1u);
}

enum class Pose { Sit };
DESCRIBE_ENUM(Pose, Sit)

TEST(AnimationHasher, KnowsEnumeratorsAndExtraKeys) {
    const AnimationHasher<Pose> hasher({"Speed"});
    EXPECT_EQ(hasher.GetAnimationId(Pose::Sit), AnimatorId("Sit"));
    EXPECT_EQ(hasher.GetAnimationId("Speed"), AnimatorId("Speed"));
    EXPECT_THROW(hasher.GetAnimationId("Run"), std::out_of_range);
    // A value without an enumerator gives an empty result here, where `GetAnimationId` throws for
    // an unknown key.
    EXPECT_FALSE(hasher.TryGetAnimationId(Pose{9}));
}

TEST_F(UtilitiesTest, TheQuitIsNoticed) {
    ApplicationUtils::RunOnStart();
    EXPECT_FALSE(ApplicationUtils::IsQuitting());
    GetApp().Quit();
    EXPECT_TRUE(ApplicationUtils::IsQuitting());
}

TEST_F(UtilitiesTest, TheLoggerTagsItsLinesInDevelopmentBuildsOnly) {
    VLogger::Log("x");
    VLogger::LogError(7);
    VLogger::LogEvent("y");
    for (const char* line : {"<color=orange><b>[VESK]</b></color> x", "<color=red><b>[VESK]</b></color> 7",
                             "<color=white><b>[VESK]</b></color><color=white><b>y</b></color>"}) {
        // In builds without the logger the same calls must leave no line, so the expected count
        // drops to 0.
        EXPECT_EQ(TakeLogged(line), VLogger::kIsCompiledIn ? 1 : 0) << line;
    }
}

TEST_F(UtilitiesTest, TheLogosSecondPartStartsHalfWayAndEndsTheIntro) {
    const auto addPart = [](const char* event) {
        Object& part = Object::Create("Part");
        part.AddComponent<LogoAnimationEvents>();
        return part.AddComponent<Animator>(AnimatorController(Clip(1).Event(0.5f, event)));
    };
    addPart("OnLogoFinished");
    RunFor(1s); // Nobody listens yet.

    addPart("OnSlideHalfWay");
    const auto handler = Object::Create("Logo").AddComponent<LogoHandler>();
    // This part must wait for the other's event at 0.5 s and then needs 0.5 s to reach its own, so
    // the intro ends at about 1 s. Had it started at once, `finishes` would already be 1 after 0.9
    // s.
    handler->logoAnimator = addPart("OnLogoFinished");
    int finishes = 0;
    handler->onIntroFinish.Connect(handler, [&] { ++finishes; });
    RunFor(0.9s);
    EXPECT_EQ(finishes, 0);
    RunFor(0.2s);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(handler->logoAnimator->IsEnabled());
}

} // namespace
} // namespace VeskStudio
