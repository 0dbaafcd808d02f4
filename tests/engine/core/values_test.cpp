/*
 * Pins down the conventions of the basic value types: rotations, rounding, curves, random ranges
 * and the names of described enums and types. Each test compares results with values worked out by
 * hand.
 */
#include <climits>
#include <set>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "tests/support/app_test.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(MathTest, EulerAnglesAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
    // Z takes right to up, X takes up to forward, and Y takes forward back to right. Another order
    // would end elsewhere.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
    // The last two have a pitch of 90 and 270, where yaw and roll turn about the same axis. With a
    // roll of 0 the angles still come back unchanged.
    for (const Vec3 angles : {Vec3{10, 200, 30}, Vec3{300, 0, 180}, Vec3{90, 45, 0}, Vec3{270, 100, 0}}) {
        EXPECT_TRUE(Near(ToEuler(Euler(angles)), angles, 0.05f));
    }
}

TEST(MathTest, DegenerateInputsGiveDefinedResults) {
    // Up and down are parallel to the usual up vector, and opposite directions have no unique axis
    // to turn about.
    for (const Vec3 direction : {kUp, -kUp, -kForward, Normalized(Vec3{1, 2, 3})}) {
        EXPECT_TRUE(Near(LookRotation(direction) * kForward, direction));
        EXPECT_TRUE(Near(FromToRotation(-direction, direction) * -direction, direction));
    }
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    EXPECT_EQ(TruncateToInt(NAN), 0);
    // Values out of range stop at the limit, and NaN becomes 0, where a plain cast would be
    // undefined.
    EXPECT_EQ(TruncateToInt(-1e30), INT_MIN);
    EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(CurveTest, FollowsItsSlopesAndIsLevelOutsideItsKeys) {
    EXPECT_FLOAT_EQ(Curve::Linear(2, 4).Evaluate(0.25f), 2.5f);
    // The smooth curve 3t² - 2t³ gives 0.1875 - 0.03125 at a quarter.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve::Linear(2, 4).Evaluate(-1), 2);
    EXPECT_EQ(Curve::Linear(2, 4).Evaluate(9), 4);
}

TEST(RandomTest, ASeedRepeatsAndAnIntegerRangeExcludesItsEnd) {
    Random first(7);
    Random second(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        const int number = first.Range(-1, 2);
        EXPECT_EQ(number, second.Range(-1, 2));
        seen.insert(number);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range returns its start.
    EXPECT_EQ(first.Range(5, 5), 5);
}

// The values have a gap and run against the order of declaration, so names must be found by value
// and not by position.
enum class Weather { Sun = 3, LightRain = 1 };
DESCRIBE_ENUM(Weather, Sun, LightRain)

TEST(DescribeTest, EnumeratorsAndTypesGoByName) {
    EXPECT_EQ(EnumName(Weather::LightRain), "LightRain");
    EXPECT_EQ(EnumName(Weather{2}), "");
    EXPECT_EQ(ParseEnum<Weather>("sun"), std::nullopt);
    EXPECT_EQ(ParseEnum<Weather>("sun", LetterCase::Ignore), Weather::Sun);
    EXPECT_EQ(TypeName<Weather>(), "Weather");
    // A template goes by its bare name, without its arguments.
    EXPECT_EQ(TypeName<Ref<Object>>(), "Ref");
}

} // namespace
} // namespace Engine
