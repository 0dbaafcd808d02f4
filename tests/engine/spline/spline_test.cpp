/*
 * Sends followers along splines and checks their pace, their facing and the points and ends they
 * report. The events are gathered in one string, with a digit for each point and a bar for each
 * end, so their order is checked too. Listeners may pause, redirect or destroy the follower from
 * within an event, and the tests check what it does afterwards.
 */
#include <algorithm>

#include "engine/spline/spline_follower.h"
#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace Testing;

class SplineTest : public AppTest {
protected:
    static Ref<Spline> AddSpline(std::initializer_list<Vec3> points) {
        const auto spline = Object::Create("Spline").AddComponent<Spline>();
        for (const Vec3 point : points) {
            spline->AddPoint(point);
        }
        return spline;
    }

    /// Notes the number of each point reached in `events`, and a bar for each end.
    Ref<SplineFollower> AddFollower(Ref<Spline> spline, float speed) {
        const auto follower = Object::Create("Follower").AddComponent<SplineFollower>();
        follower->spline = spline;
        follower->speed = speed;
        follower->onControlPointReached.Connect(follower, [this](const SplineMoveEvent& event) {
            const auto& points = event.spline->controlPoints;
            events += std::to_string(std::find(points.begin(), points.end(), event.controlPoint) - points.begin());
            // The follower must stand on the point while the event runs, even if the frame carries
            // it further.
            EXPECT_TRUE(Near(event.follower->GetTransform().Position(), event.controlPoint->Position()));
        });
        follower->onEndReached.Connect(follower, [this] { events += '|'; });
        return follower;
    }

    static Ref<Spline> AddStraight() { return AddSpline({kZero, {1, 0, 0}, {4, 0, 0}}); }

    std::string events;
};

TEST_F(SplineTest, AFollowerRoundsABendAtAnEvenSpeedFacingItsWay) {
    const auto follower = AddFollower(AddSpline({kZero, {0, 0, 1}, {2, 0, 6}, {8, 0, 6}}), 3);
    Transform& transform = follower->GetTransform();
    for (int frame = 0; frame < 240; ++frame) {
        const Vec3 before = transform.Position();
        RunFrames();
        // The distance covered in one frame of a sixtieth of a second, times 60, is the speed.
        ASSERT_NEAR(Distance(transform.Position(), before) * 60, 3, 0.1f);
        ASSERT_LT(Angle(transform.Forward(), transform.Position() - before), 3);
    }
    // Four seconds at speed 3 make 12, still short of the end, as the points are over 12.3 apart
    // in straight lines.
    EXPECT_NEAR(follower->Position(), 12, 0.01f);
}

TEST_F(SplineTest, TheLengthFollowsThePointsAndTheKindOfLine) {
    const auto spline = AddSpline({kZero, {3, 0, 0}, {3, 0, 4}});
    EXPECT_GT(spline->Length(), 7.05f);
    spline->smooth = false;
    EXPECT_NEAR(spline->Length(), 7, 1e-3f);
    // Moving a point must show in the next length: 3 + 1 = 4 instead of 3 + 4 = 7.
    spline->controlPoints[2]->SetPosition({3, 0, 1});
    EXPECT_NEAR(spline->Length(), 4, 1e-3f);
}

TEST_F(SplineTest, EveryPointAndEndIsReportedOnceHoweverLongTheFrame) {
    // One run from `start` over `distance` on a line of length 4 with its points at 0, 1 and 4.
    // Looping from 0 over 9.5 passes 1, 4, 5, 8 and 9, which gives "12|12|1", and stops at 9.5 - 8
    // = 1.5.
    struct Case {
        SplineClamping clamping;
        float start;
        float distance;
        std::string events;
        float end;
    };
    for (const Case& row :
         {Case{SplineClamping::Clamp, 0, 9.5f, "12|", 4}, Case{SplineClamping::Clamp, 2, -9, "10|", 0},
          Case{SplineClamping::Loop, 0, 9.5f, "12|12|1", 1.5f},
          Case{SplineClamping::PingPong, 1, 9.5f, "2|10|1", 2.5f}}) {
        for (const int frames : {1, 50}) {
            // The speed is chosen so that the same distance takes either a single frame or 50 of
            // them, and both must report the same events.
            const auto follower = AddFollower(AddStraight(), row.distance * 60 / static_cast<float>(frames));
            follower->spline->smooth = false;
            follower->clamping = row.clamping;
            follower->SetPosition(row.start);
            RunFrames(frames);
            EXPECT_EQ(std::exchange(events, {}), row.events);
            EXPECT_NEAR(follower->Position(), row.end, 1e-3f);
            // This follower must not add its events to those of the next case.
            follower->SetEnabled(false);
        }
    }
}

TEST_F(SplineTest, ListenersPauseItOnAPointAndSendItOnToAnotherSpline) {
    const auto first = AddStraight();
    const auto second = AddSpline({{4, 0, 0}, {4, 0, 50}});
    const auto follower = AddFollower(first, 7);
    follower->onControlPointReached.Connect(follower, [&](const SplineMoveEvent& event) {
        if (event.controlPoint == first->controlPoints[1]) {
            follower->Pause();
        }
    });
    follower->onEndReached.Connect(follower, [&] {
        // The rest of the distance continues on the new spline. Of the 7 units covered after
        // Play(), 3 finish the first line and 4 lead along the second.
        follower->spline = second;
        follower->SetPosition(0);
    });
    RunFor(1s);
    EXPECT_TRUE(Near(follower->GetTransform().Position(), {1, 0, 0}));

    follower->Play();
    RunFor(1s);
    EXPECT_EQ(events, "12|");
    EXPECT_TRUE(Near(follower->GetTransform().Position(), {4, 0, 4}, 0.01f));
}

TEST_F(SplineTest, PointsThatShareAPlaceAreAllReached) {
    const auto follower = AddFollower(AddSpline({kOne, kOne, kOne}), 1);
    // The line has no length, so both points and the end are reached at once. The follower is gone
    // after that and must not report again.
    follower->onEndReached.Connect(follower, [&] { follower->GetObject().DestroyNow(); });
    RunFrames(2);
    EXPECT_EQ(events, "12|");
}

} // namespace
} // namespace Engine
