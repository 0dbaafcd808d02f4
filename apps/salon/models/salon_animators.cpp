#include "apps/salon/models/salon_animators.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "apps/common/character/character_clips.h"
#include "apps/salon/models/care_layout.h"
#include "apps/salon/models/desks.h"

namespace Game::Orchidia {
namespace {

using namespace Joint;

constexpr char kMoving[] = "MovementBlend";
constexpr char kGait[] = "MovementFloat";
constexpr char kMove[] = "Move";
constexpr float kFade = 0.15f;
/// The share of a hop after which it blends into what follows.
constexpr float kLanding = 0.75f;
/// Between waiting impatiently and sitting.
constexpr float kSitThreshold = 0.9f;

Clip GivenCare(CareType care) {
    switch (care) {
        case CareType::HairCut:
            return WorkClip(0.8f)
                .Turn(kLeftArm, Swing({-100, -8, 0}, {-118, 22, 0}, 3))
                .Turn(kRightArm, Swing({-125, -5, 0}, {-95, -5, 0}));
        case CareType::HairWash: return WithArms(WorkClip(0.7f), {-88, 12, 0}, {-108, -22, 0}, 2);
        case CareType::HairDye:
            return WorkClip(1).Turn(kLeftArm, Swing({-85, 8, 0}, {-135, 8, 0}, 2)).Turn(kRightArm, Vec3{-70, 10, 0});
        case CareType::Manicure:
            return WorkClip(1.1f)
                .Turn(kLeftArm, Swing({-98, 28, 0}, {-102, 48, 0}, 3))
                .Turn(kRightArm, Vec3{-80, 5, 0});
        case CareType::Pedicure:
            return WithArms(WorkClip(0.8f), {-88, 12, 0}, {-92, -24, 0}, 3, 0.5f)
                .Turn(kChest, Swing({8, -4, 0}, {12, 4, 0}))
                .Turn(kHead, Vec3{-14, 0, 0});
        case CareType::Perm:
            return WorkClip(1.2f)
                .Turn(kLeftArm, Swing({-95, -15, 0}, {-110, 20, 0}))
                .Turn(kRightArm, Swing({-80, 0, 0}, {-115, 0, 0}, 2));
        case CareType::Spa:
            return WorkClip(1.3f)
                .Turn(kLeftArm, Swing({-65, 10, 0}, {-120, 10, 0}, 2))
                .Turn(kRightArm, Vec3{-55, 10, 0});
        case CareType::Solarium: break;
    }
    return WorkClip();
}

/// Where the hips go in the space of a customer who stands at the machine's entry, facing -z.
Vec3 SeatedHips(CareType care) {
    const CareLayout layout = LayoutOf(care);
    return Euler(0, 180, 0) * (layout.hips - layout.entry);
}

Clip WithLegs(Clip clip, float from, float to) {
    return clip.Turn(kRightLeg, Swing({from, 6, 0}, {to, 6, 0}, 2))
        .Turn(kLeftLeg, Swing({to, -6, 0}, {from, -6, 0}, 2));
}

Clip ReceivedCare(CareType care) {
    Clip seated = SitClip(SeatedHips(care));
    switch (care) {
        case CareType::HairCut: return seated.Turn(kHead, Swing({0, -8, -6}, {0, 8, 6}));
        case CareType::HairWash:
            return WithLegs(seated, -38, -48)
                .Turn(kHips, Vec3{-42, 0, 0})
                .Turn(kHead, Swing({12, -7, 0}, {12, 7, 0}, 3));
        case CareType::HairDye: return seated.Turn(kHead, Swing({4, -14, 0}, {-4, 14, 0}));
        case CareType::Manicure:
            return WithArms(seated, {-74, 0, 4}, {-80, 0, 4}, 2, 0.5f)
                .Turn(kHips, Vec3{5, 0, 0})
                .Turn(kHead, Swing({-10, 0, -6}, {-10, 0, 6}));
        case CareType::Pedicure: return WithLegs(seated, -52, -72);
        case CareType::Perm: return seated.Turn(kHead, Swing({0, 0, -2}, {0, 0, 2}, 10));
        case CareType::Spa:
            return WithArms(seated, {5, 0, 88}, {5, 0, 94})
                .Turn(kHips, Vec3{-20, 0, 0})
                .Move(kHips, Swing(kZero, {0, 0.04f, 0}));
        case CareType::Solarium:
            return WithLegs(WithArms(seated, {0, 0, 24}, {0, 0, 28}), -12, -20)
                .Turn(kHips, Vec3{-76, -90, 0})
                .Turn(kHead, Vec3{8, 25, 0});
    }
    return seated;
}

Clip ByeClip() {
    return WithArms(WaveClip(), {15, 0, 85}, {15, 0, 135}, 2, 0.5f)
        .Turn(kChest, Swing({0, 0, 7}, {0, 0, -7}, 2))
        .Move(kLeftArm, Vec3{-0.07f, 0.04f, 0.04f});
}

/// Rises quickly, holds, and falls back: how far into a stretch the body is at `phase` of the clip.
float Stretch(float phase) {
    return std::min(1.f, 2.2f * std::sin(kPi * phase));
}

/// Both arms stretched up and out, beside the head rather than behind it, and the head thrown back, with a sway: a
/// yawn that reads from afar.
Clip YawnClip() {
    const auto arm = [](float side) {
        return [side](float phase) {
            const float sway = 6 * std::sin(2 * kPi * phase);
            return Lerp(Vec3{0, 0, 20 * side}, Vec3{-10, 0, (142 + sway) * side}, Stretch(phase));
        };
    };
    return Clip(2.2f)
        .Looping()
        .Turn(kRightArm, arm(1))
        .Turn(kLeftArm, arm(-1))
        .Scale(kChest, [](float phase) { return Lerp(kOne, Vec3{0.96f, 1.1f, 0.96f}, Stretch(phase)); })
        .Turn(kChest, [](float phase) { return Vec3{-10, 0, 4 * std::sin(2 * kPi * phase)} * Stretch(phase); })
        .Turn(kHead, [](float phase) { return Vec3{-30, 0, 6 * std::sin(2 * kPi * phase)} * Stretch(phase); })
        .Move(kHips, [](float phase) { return kUp * (0.04f * Stretch(phase)); });
}

/// Both hands waved out to the sides, beyond the head, so that the greeting shows from behind too, with a little
/// bounce.
Clip HelloClip() {
    return WithArms(IdleClip(0.9f), {10, 0, 85}, {10, 0, 135}, 2, 0.25f)
        .Move(kHips, [](float phase) { return kUp * (0.05f * std::abs(std::sin(2 * kPi * phase))); })
        .Turn(kChest, Swing({0, 0, -5}, {0, 0, 5}, 2))
        .Turn(kHead, Swing({-6, 0, -8}, {-6, 0, 8}, 2));
}

Clip ImpatientClip() {
    return WithArms(IdleClip(1.6f), {-55, -35, 0}, {-58, -35, 0})
        .Turn(kRightLeg, Swing({-6, 10, 0}, {-22, 10, 0}, 4))
        .Turn(kHead, Swing({0, -30, 0}, {0, 30, 0}));
}

/// Leaves the state named after a bool once that bool is cleared or the character is told to move.
void LeaveWhenReleased(AnimatorController& controller, const std::string& pose, const std::string& next) {
    controller.From(pose).To(next).When(kMoving).Fade(kFade);
    controller.From(pose).To(next).Unless(pose).Fade(kFade);
}

void AddPose(AnimatorController& controller, const std::string& name, Clip clip) {
    controller.State(name, std::move(clip));
    controller.From(kMove).To(name).When(name).Unless(kMoving).Fade(kFade);
    LeaveWhenReleased(controller, name, kMove);
}

void AddGestures(AnimatorController& controller) {
    AddPose(controller, "Hello", HelloClip());
    AddPose(controller, "Bye", ByeClip());
    AddPose(controller, "Yawn", YawnClip());
}

/// The states that hop into a seat and out of it. The ways to them are the caller's to add.
struct Hops {
    std::string in;
    std::string out;
};

Hops AddSeat(AnimatorController& controller, const std::string& name, Clip seated, Vec3 hips) {
    const Hops hops{"HopTo" + name, "HopFrom" + name};
    controller.State(name, std::move(seated));
    controller.State(hops.in, HopClip(kStandingHips, hips));
    controller.State(hops.out, HopClip(hips, kStandingHips));
    controller.From(hops.in).To(name).AtEnd(kLanding).Fade(kFade);
    controller.From(hops.out).To(kMove).AtEnd(kLanding).Fade(kFade);
    return hops;
}

} // namespace

AnimatorController StaffController() {
    const Clip jog = RunClip(0.52f);
    const Clip sprint = RunClip(0.38f);
    AnimatorController staff;
    staff.State(kMove, BlendTree(kGait, {{0, IdleClip()},
                                         {0.2f, jog},
                                         {0.4f, sprint},
                                         {0.6f, Carrying(sprint)},
                                         {0.8f, Carrying(jog)},
                                         {1, Carrying(IdleClip())}}));
    for (const auto& [care, name] : Enumerators<CareType>()) {
        AddPose(staff, std::string(name), GivenCare(care));
    }
    AddGestures(staff);
    return staff;
}

AnimatorController CustomerController() {
    // At this pace a foot on the floor stands still under a customer who walks 3 m/s.
    const Clip walk = WalkClip(0.55f);
    const Clip showingOff = WithArms(walk, {-100, 25, 0}, {-118, 35, 0}, 1, 0.5f);
    AnimatorController customer;
    customer.State(
        kMove,
        BlendTree(kGait, {{0, IdleClip()}, {0.2f, walk}, {0.4f, walk}, {0.6f, showingOff}, {0.8f, ImpatientClip()}}));
    for (const auto& [care, name] : Enumerators<CareType>()) {
        const Hops hops = AddSeat(customer, std::string(name), ReceivedCare(care), SeatedHips(care));
        customer.From(kMove).To(hops.in).When(name).Unless(kMoving).Fade(kFade);
        LeaveWhenReleased(customer, std::string(name), hops.out);
    }
    AddGestures(customer);

    const Hops chair = AddSeat(customer, "Sit", SitClip(kWaitingChairHips), kWaitingChairHips);
    customer.From(kMove).To(chair.in).When(kMoving).Above(kGait, kSitThreshold).Fade(kFade);
    customer.From("Sit").To(chair.out).Below(kGait, kSitThreshold).Fade(kFade);
    return customer;
}

} // namespace Game::Orchidia
