/*
 * Shakes a transform's scale or rotation about a centre. A list of random turning points is
 * planned when the tween is made; `Apply` moves between neighbouring points and adds the offset to
 * the centre. `ShakenScale` and `ShakenRotation` tell the shared timeline how to read the property
 * and combine it with an offset.
 */
#include "engine/tween/shake.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace Engine {
namespace {

constexpr int kFewestSwings = 2;

/// The offsets at which the swings turn round, with none at all first and last.
std::vector<Vec3> PlanSwings(float seconds, const Shake& shake) {
    Random& random = Random::Shared();
    // Ten swings per second over 0.5 seconds make 5 swings and so 6 offsets. The minimum of two
    // leaves at least one offset between the zeros at the ends.
    const int swings = std::max(kFewestSwings, TruncateToInt(static_cast<float>(shake.vibrato) * seconds));

    std::vector<Vec3> offsets{kZero};
    Vec3 direction = Normalized(random.InsideUnitSphere());
    for (int swing = 0; swing < swings - 1; ++swing) {
        // With 5 swings the fading shares are 1, 0.8, 0.6 and 0.4.
        const float share = shake.fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
        offsets.push_back(direction * (shake.strength * share));
        const float stray = random.Range(-shake.randomness, shake.randomness);
        // Goes back the opposite way, turned by the stray angle about a random axis.
        direction = AngleAxis(stray, random.InsideUnitSphere()) * -direction;
    }
    offsets.push_back(kZero);
    return offsets;
}

struct ShakenScale {
    static Vec3 Get(const Transform& transform) { return transform.LocalScale(); }
    static void Set(Transform& transform, Vec3 base, Vec3 offset) { transform.SetLocalScale(base + offset); }
};

// Rotations combine by multiplying, and the offset's parts serve as Euler angles.
struct ShakenRotation {
    static Quat Get(const Transform& transform) { return transform.LocalRotation(); }
    static void Set(Transform& transform, Quat base, Vec3 offset) { transform.SetLocalRotation(base * Euler(offset)); }
};

template <class Shaken>
class ShakeTimeline final : public Timeline {
public:
    // Further cycles replay the same swings, since the plan is drawn only here.
    ShakeTimeline(Transform& transform, float seconds, const Shake& shake)
        : Timeline(transform, seconds, Ease::Linear), _transform(transform), _offsets(PlanSwings(seconds, shake)) {}

private:
    using Value = std::invoke_result_t<decltype(Shaken::Get), Transform>;

    void Apply(float progress) override {
        // Whatever somebody else has set since the last step is the new centre.
        if (const Value current = Shaken::Get(_transform); current != _written) {
            _centre = current;
        }
        const float position = Clamp01(progress) * static_cast<float>(_offsets.size() - 1);
        // At progress 1 the position is the last index; the cap keeps `swing + 1` within the list.
        // With 6 offsets, progress 0.5 is position 2.5, midway from offset 2 to 3.
        const std::size_t swing = std::min(static_cast<std::size_t>(position), _offsets.size() - 2);
        const float inSwing = Evaluate(Ease::InOutSine, position - static_cast<float>(swing));
        Shaken::Set(_transform, _centre, Lerp(_offsets[swing], _offsets[swing + 1], inSwing));
        // Read back instead of kept from the sum, so that a value the transform stores slightly
        // differently is not taken for somebody else's change.
        _written = Shaken::Get(_transform);
    }

    Transform& _transform;
    std::vector<Vec3> _offsets;
    Value _centre{};
    // Empty until the first step, and an empty optional differs from any value, so that step takes
    // the current state as centre.
    std::optional<Value> _written;
};

} // namespace

Tween ShakeScale(Ref<Transform> transform, float seconds, Shake shake) {
    return Tween(std::make_shared<ShakeTimeline<ShakenScale>>(*transform, seconds, shake));
}

Tween ShakeRotation(Ref<Transform> transform, float seconds, Shake shake) {
    return Tween(std::make_shared<ShakeTimeline<ShakenRotation>>(*transform, seconds, shake));
}

} // namespace Engine
